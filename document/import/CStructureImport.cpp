/*
 * Turns the bytes of a structure file into a tree of items and puts such a tree into a menu.
 * ReadFile detects the kind and hands over to ReadSource, which reads through Read and then
 * flattens; Apply is a separate later step, so a caller can show Summary in between. Texts stay in
 * UTF-8 in the tree and are converted only by Apply. Problems of the source or of a text leave
 * here as CImportError, with file errors turned into it.
 */
#include "document/import/CStructureImport.h"

#include <memory>

#include "document/import/CCsvImport.h"
#include "document/import/CHtmlImport.h"
#include "document/import/CJsonImport.h"
#include "document/import/COutlineImport.h"
#include "model/CMenuDef.h"
#include "model/CMenuItem.h"
#include "model/CProjectFile.h"
#include "platform/CAsciiText.h"
#include "platform/CCodePage.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CTranslation.h"

namespace {
// Indexed by the value of Source, so the order must be that of the enum; a new source needs an
// entry here, in both message tables below and in the loop of SourceNamed.
constexpr const char* kNames[] = {"html", "sitemap", "outline", "csv", "json"};
// By source, in the order of kNames.
constexpr const char* kNotUtf8[] = {
    QV_TR_NOOP("Core", "страница не в кодировке UTF-8"), QV_TR_NOOP("Core", "карта сайта не в кодировке UTF-8"),
    QV_TR_NOOP("Core", "текст структуры не в кодировке UTF-8"), QV_TR_NOOP("Core", "файл CSV не в кодировке UTF-8"),
    QV_TR_NOOP("Core", "файл JSON не в кодировке UTF-8")};
constexpr const char* kNoItems[] = {
    QV_TR_NOOP("Core", "на странице нет пунктов"), QV_TR_NOOP("Core", "в карте сайта нет пунктов"),
    QV_TR_NOOP("Core", "в тексте структуры нет пунктов"), QV_TR_NOOP("Core", "в файле CSV нет пунктов"),
    QV_TR_NOOP("Core", "в файле JSON нет пунктов")};

// rfind from position 0 compares at the start only, so the rest of the file is not searched when
// there is no mark.
std::string WithoutBom(const std::string& bytes) {
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
}

// An item and everything below it, in order, as one list.
void Collect(std::vector<CImportItem>& items, std::vector<CImportItem>& out) {
    for (CImportItem& i : items) {
        // The children are taken out before the item itself is moved to out, so it arrives there
        // without them and they can follow it as siblings.
        std::vector<CImportItem> below = std::move(i.children);
        i.children.clear();
        out.push_back(std::move(i));
        Collect(below, out);
    }
}

// level counts from 0: with kLevels at 3, levels 0 and 1 only pass the call down, and the lists of
// level 2 are flattened. Returns how many items moved up.
size_t FlattenBelow(std::vector<CImportItem>& items, int level) {
    if (level + 1 < CStructureImport::kLevels) {
        size_t moved = 0;
        for (CImportItem& i : items) moved += FlattenBelow(i.children, level + 1);
        return moved;
    }
    // The last level: every item below it follows its third-level ancestor, in order.
    std::vector<CImportItem> flat;
    // Example: a third-level list A, D, where A holds B and B holds C, becomes A, B, C, D; flat
    // has 4 items, the list had 2, so 2 moved.
    Collect(items, flat);
    // Counted before the assignment below; Collect moves the items' contents out but leaves the
    // size of the list as it was.
    const size_t moved = flat.size() - items.size();
    items = std::move(flat);
    return moved;
}

std::string Convert(const std::string& text, const std::string& codePage, int line) {
    try {
        return CCodePage::FromUtf8(text, codePage);
    } catch (const CCodePage::Error& e) {
        // Without a line number the converter's message goes out alone instead of naming a line
        // that does not exist.
        if (line <= 0) throw CImportError(e.what());
        throw CImportError::AtLine(line, QV_TR_NOOP("Core", "строка %1: %2"), e.what());
    }
}

// The tree with its texts in codePage; raises before anything is built.
std::vector<CImportItem> Converted(const std::vector<CImportItem>& items, const std::string& codePage) {
    // Builds a second tree and leaves the source as it is; a failure at any depth throws the
    // half-built copy away.
    std::vector<CImportItem> out;
    out.reserve(items.size());
    for (const CImportItem& i : items)
        out.push_back({Convert(i.text, codePage, i.line), Convert(i.url, codePage, i.line),
                       Convert(i.target, codePage, i.line), Convert(i.tooltip, codePage, i.line), i.line,
                       Converted(i.children, codePage)});
    return out;
}

CImportTree ReadAny(const std::string& bytes, CStructureImport::Source source, const std::string& select,
                    const CSitemapImport::FileReader& readFile) {
    using Source = CStructureImport::Source;
    // A page goes to its reader as it came, mark included and with no UTF-8 check; the other kinds
    // are stripped and checked first.
    if (source == Source::Html) return CHtmlImport::Read(bytes, select);
    const std::string text = WithoutBom(bytes);
    if (!CCodePage::IsValidUtf8(text))
        throw CImportError(CTranslation::Text(kNotUtf8[static_cast<int>(source)]));
    // Outline is what default stands for. readFile matters to a sitemap only.
    switch (source) {
        case Source::Sitemap: return CSitemapImport::Read(text, readFile);
        case Source::Csv: return CCsvImport::Read(text);
        case Source::Json: return CJsonImport::Read(text);
        default: return COutlineImport::Read(text);
    }
}

// Works depth first. A null parent means the top level, where last keeps the order by naming the
// item to insert after; it is null for the first one. Below that, each item is appended to its
// parent.
void Build(const std::vector<CImportItem>& items, CMenuDef& menu, CMenuItem* parent) {
    CMenuItem* last = nullptr;
    for (const CImportItem& i : items) {
        CMenuItem* item = parent ? menu.AppendSubItem(parent) : menu.InsertItemAfter(last);
        last = item;
        item->Text = i.text;
        item->Url = i.url;
        item->Tooltip = i.tooltip;
        // An empty target is not written, so the item keeps the one it was created with.
        if (!i.target.empty()) item->Target = i.target;
        Build(i.children, menu, item);
    }
}
}  // namespace

std::optional<CStructureImport::Source> CStructureImport::SourceNamed(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) return static_cast<Source>(i);
    return std::nullopt;
}

const char* CStructureImport::NameOf(Source source) { return kNames[static_cast<int>(source)]; }

CStructureImport::Source CStructureImport::Detect(const std::string& bytes) {
    const std::string text = WithoutBom(bytes);
    const size_t start = text.find_first_not_of(" \t\r\n");
    // Also keeps text[start] and head[0] below within bounds for an empty or blank file.
    if (start == std::string::npos) return Source::Outline;
    if (text[start] == '{') return Source::Json;
    // Only the first 4096 bytes from the first visible character are searched, in lower case. A
    // file starting with "<" whose sitemap root does not show up there counts as a page.
    const std::string head = CAsciiText::Lower(text.substr(start, 4096));
    if (head[0] == '<') {
        if (head.find("<urlset") != std::string::npos || head.find("<sitemapindex") != std::string::npos)
            return Source::Sitemap;
        return Source::Html;
    }
    // A CSV needs a header row: the separator must occur in the first line along with "text" or
    // "path". "Text;Url" passes if the separator found is ";", while "About us" is an outline.
    const std::string first = head.substr(0, head.find('\n'));
    const char sep = CCsvImport::Separator(first);
    if (first.find(sep) != std::string::npos &&
        (first.find("text") != std::string::npos || first.find("path") != std::string::npos))
        return Source::Csv;
    return Source::Outline;
}

CImportTree CStructureImport::Read(const std::string& bytes, Source source, const std::string& select,
                                   const CSitemapImport::FileReader& readFile) {
    CImportTree tree = ReadAny(bytes, source, select, readFile);
    // An import that finds nothing would make an empty project without a word.
    if (tree.items.empty()) throw CImportError(CTranslation::Text(kNoItems[static_cast<int>(source)]));
    return tree;
}

CSitemapImport::FileReader CStructureImport::FilesBeside(const std::string& folder) {
    // folder is captured by value, so the reader may outlive the call that made it.
    return [folder](const std::string& name) {
        try {
            if (!name.empty() && name.find("..") == std::string::npos) {
                const std::vector<uint8_t> bytes = CProjectFile::ReadAll(folder + name);
                return std::string(bytes.begin(), bytes.end());
            }
        } catch (const CFileException&) {
        }
        // Reached by an empty name, a name with ".." and a failed read alike, so the caller gets
        // one message for the three.
        throw CImportError(CTranslation::Fill(QV_TR("Core", "карту сайта %1 из индекса нельзя прочитать рядом с ним"), {name}));
    };
}

CImportTree CStructureImport::ReadFile(const std::string& path, Source& kind) {
    std::string bytes;
    try {
        const std::vector<uint8_t> read = CProjectFile::ReadAll(path);
        bytes.assign(read.begin(), read.end());
    } catch (const CFileException& e) {
        throw CImportError(CTranslation::Fill(QV_TR("Core", "файл нельзя прочитать: %1"), {e.GetErrorMessage()}));
    }
    // kind is set once the bytes are in and before they are parsed.
    kind = Detect(bytes);
    return ReadSource(bytes, path, kind, {});
}

CImportTree CStructureImport::ReadSource(const std::string& bytes, const std::string& path, Source source,
                                         const std::string& select) {
    CImportTree tree = Read(bytes, source, select, FilesBeside(CPathParts::Split(path).DriveAndFolder()));
    Flatten(tree);
    return tree;
}

void CStructureImport::Flatten(CImportTree& tree) {
    // Added to, not assigned. A second call adds 0, since the third level has no children left.
    tree.flattened += FlattenBelow(tree.items, 0);
}

std::string CStructureImport::FlattenedNote(size_t moved) {
    return CTranslation::Fill(
        CTranslation::Plural(moved, QV_TR_NOOP("Core", "%1 пункт глубже третьего уровня перенесён на третий уровень"),
                             QV_TR_NOOP("Core", "%1 пункта глубже третьего уровня перенесены на третий уровень"),
                             QV_TR_NOOP("Core", "%1 пунктов глубже третьего уровня перенесены на третий уровень")),
        {std::to_string(moved)});
}

void CStructureImport::Apply(const CImportTree& tree, const std::string& codePage, CMenuDef& menu) {
    // Must stay ahead of the deletion: a text that cannot be converted throws here, while the old
    // items still exist.
    const std::vector<CImportItem> items = Converted(tree.items, codePage);
    CMenuDef::DeleteItemChain(menu.FirstItem);
    // Both pointers are cleared so that neither refers to a deleted item while Build inserts.
    menu.FirstItem = nullptr;
    menu.CurrentItem = nullptr;
    Build(items, menu, nullptr);
    menu.CurrentItem = menu.FirstItem;
}

std::string CStructureImport::Summary(const CImportTree& tree) {
    // By the form of the levels' count (one, other), then of the items' count.
    static constexpr const char* kCounts[2][3] = {
        {QV_TR_NOOP("Core", "%1 пункт на %2 уровне"), QV_TR_NOOP("Core", "%1 пункта на %2 уровне"),
         QV_TR_NOOP("Core", "%1 пунктов на %2 уровне")},
        {QV_TR_NOOP("Core", "%1 пункт на %2 уровнях"), QV_TR_NOOP("Core", "%1 пункта на %2 уровнях"),
         QV_TR_NOOP("Core", "%1 пунктов на %2 уровнях")}};
    const size_t n = tree.Count();
    const int height = tree.Height();
    // The levels pick the row and the items the column. With form 1 for 3 and form 2 for 12, as in
    // Russian, 12 items on 3 levels take row 1, column 2: "12 пунктов на 3 уровнях".
    const char* counts = kCounts[CTranslation::PluralForm(size_t(height)) == 0 ? 0 : 1][CTranslation::PluralForm(n)];
    std::string out = CTranslation::Fill(CTranslation::Text(counts), {std::to_string(n), std::to_string(height)}) + "\n";
    for (const std::string& d : tree.dropped) out += CTranslation::Fill(QV_TR("Core", "не взято: %1"), {d}) + "\n";
    if (tree.flattened > 0) out += FlattenedNote(tree.flattened) + "\n";
    return out;
}
