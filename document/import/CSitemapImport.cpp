#include "document/import/CSitemapImport.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/CAsciiText.h"
#include "platform/CTranslation.h"

namespace {
struct Page {
    std::string url, title;
    int line;
};

// The line of an offset of the document, for the messages.
int LineAt(const std::string& xml, ptrdiff_t offset) {
    const auto end = xml.begin() + std::clamp<ptrdiff_t>(offset, 0, ptrdiff_t(xml.size()));
    return 1 + int(std::count(xml.begin(), end, '\n'));
}

// Lines of offsets asked in document order: each count goes on from the last one, so a
// sitemap of many entries is read once rather than once an entry.
class LineCounter {
public:
    explicit LineCounter(const std::string& xml) : m_xml(xml) {}
    int At(ptrdiff_t offset) {
        offset = std::clamp<ptrdiff_t>(offset, 0, ptrdiff_t(m_xml.size()));
        if (offset < m_offset) return LineAt(m_xml, offset);
        m_line += int(std::count(m_xml.begin() + m_offset, m_xml.begin() + offset, '\n'));
        m_offset = offset;
        return m_line;
    }

private:
    const std::string& m_xml;
    ptrdiff_t m_offset = 0;
    int m_line = 1;
};

// The element's name without its namespace prefix.
const char* Local(const pugi::xml_node& n) {
    const char* name = n.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

pugi::xml_node Child(const pugi::xml_node& parent, const char* local) {
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element && std::strcmp(Local(c), local) == 0) return c;
    return {};
}

// What the parser stopped at, in the program's language; the parser's own English for a
// status a buffer's parse does not give.
std::string ParseProblem(const pugi::xml_parse_result& r) {
    static const struct {
        pugi::xml_parse_status status;
        const char* text;
    } kTexts[] = {
        {pugi::status_unrecognized_tag, QV_TR_NOOP("Core", "непонятно, что это за тег")},
        {pugi::status_bad_pi, QV_TR_NOOP("Core", "ошибка в объявлении документа или в инструкции обработки")},
        {pugi::status_bad_comment, QV_TR_NOOP("Core", "ошибка в комментарии")},
        {pugi::status_bad_cdata, QV_TR_NOOP("Core", "ошибка в разделе CDATA")},
        {pugi::status_bad_doctype, QV_TR_NOOP("Core", "ошибка в объявлении типа документа")},
        {pugi::status_bad_pcdata, QV_TR_NOOP("Core", "ошибка в тексте между тегами")},
        {pugi::status_bad_start_element, QV_TR_NOOP("Core", "ошибка в открывающем теге")},
        {pugi::status_bad_attribute, QV_TR_NOOP("Core", "ошибка в атрибуте")},
        {pugi::status_bad_end_element, QV_TR_NOOP("Core", "ошибка в закрывающем теге")},
        {pugi::status_end_element_mismatch, QV_TR_NOOP("Core", "открывающий и закрывающий теги не совпадают")},
        {pugi::status_no_document_element, QV_TR_NOOP("Core", "в документе нет ни одного элемента")},
    };
    for (const auto& t : kTexts)
        if (t.status == r.status) return CTranslation::Text(t.text);
    return CTranslation::Fill(QV_TR("Core", "ошибка XML: %1"), {r.description()});
}

// An error at a line of the sitemap called name ("" for the one read first, else "s1.xml: ").
CImportError AtLineOf(const std::string& name, int line, const char* text, std::string_view value = {}) {
    return CImportError(name + CImportError::AtLine(line, text, value).what());
}

pugi::xml_document Parse(const std::string& xml, const std::string& name) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r)
        throw AtLineOf(name, LineAt(xml, r.offset), QV_TR_NOOP("Core", "строка %1: %2"), ParseProblem(r));
    return doc;
}

// The sitemaps an index names, each read once however often it is named.
struct IndexFiles {
    std::set<std::string> read;
    size_t namedAgain = 0;
};

void Collect(const std::string& xml, const std::string& name, const CSitemapImport::FileReader& readFile,
             int depth, std::vector<Page>& pages, IndexFiles& files) {
    const pugi::xml_document doc = Parse(xml, name);
    const pugi::xml_node root = doc.document_element();
    const bool index = std::strcmp(Local(root), "sitemapindex") == 0;
    if (!index && std::strcmp(Local(root), "urlset") != 0)
        throw AtLineOf(name, LineAt(xml, root.offset_debug()),
                       QV_TR_NOOP("Core", "строка %1: <%2> — не <urlset> и не <sitemapindex>"), root.name());
    LineCounter lines(xml);
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        const int line = lines.At(entry.offset_debug());
        const std::string loc = CAsciiText::Trim(Child(entry, "loc").text().get(), " \t\r\n");
        if (loc.empty())
            throw AtLineOf(name, line, QV_TR_NOOP("Core", "строка %1: в <%2> нет <loc>"), entry.name());
        if (!index) {
            std::string title = CAsciiText::Trim(Child(entry, "title").text().get(), " \t\r\n");
            pages.push_back({loc, title, line});
            continue;
        }
        if (depth > 0)
            throw AtLineOf(name, line, QV_TR_NOOP("Core", "строка %1: индекс карт сайта внутри индекса"));
        std::string file = loc.substr(0, loc.find_first_of("?#"));
        file = file.substr(file.find_last_of('/') + 1);
        if (!files.read.insert(file).second) {
            ++files.namedAgain;
            continue;
        }
        Collect(readFile(file), file + ": ", readFile, depth + 1, pages, files);
    }
}

// The path of an address, split into its steps ("/a/b/" → a, b); the scheme and host go.
std::vector<std::string> Steps(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    if (const size_t scheme = path.find("://"); scheme != std::string::npos) {
        const size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? std::string() : path.substr(slash);
    }
    std::vector<std::string> steps;
    for (size_t pos = 0; pos < path.size();) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        if (end > pos) steps.push_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    // "index.html" is the page of its folder.
    if (!steps.empty() && (steps.back() == "index.html" || steps.back() == "index.htm")) steps.pop_back();
    return steps;
}

std::string Decoded(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}
}  // namespace

std::string CSitemapImport::Readable(const std::string& segment) {
    std::string s = Decoded(segment);
    if (const size_t dot = s.rfind('.'); dot != std::string::npos && dot > 0 && s.size() - dot <= 5) s.erase(dot);
    for (char& c : s)
        if (c == '-' || c == '_') c = ' ';
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

CImportTree CSitemapImport::Read(const std::string& xml, const FileReader& readFile) {
    std::vector<Page> pages;
    IndexFiles files;
    Collect(xml, {}, readFile, 0, pages, files);
    CImportTree tree;
    if (files.namedAgain > 0)
        tree.dropped.push_back(CTranslation::Fill(
            CTranslation::Plural(files.namedAgain,
                                 QV_TR_NOOP("Core", "%1 карта сайта, которую индекс называет ещё раз (каждая читается однажды)"),
                                 QV_TR_NOOP("Core", "%1 карты сайта, которые индекс называет ещё раз (каждая читается однажды)"),
                                 QV_TR_NOOP("Core", "%1 карт сайта, которые индекс называет ещё раз (каждая читается однажды)")),
            {std::to_string(files.namedAgain)}));
    for (const Page& page : pages) {
        const std::vector<std::string> steps = Steps(page.url);
        if (steps.empty()) {
            // The site's root is its home page, first on the top level.
            tree.items.insert(tree.items.begin(), {page.title.empty() ? "Home" : page.title, page.url, {}, {}, page.line, {}});
            continue;
        }
        std::vector<CImportItem>* siblings = &tree.items;
        for (size_t i = 0; i < steps.size(); ++i) {
            const bool last = i + 1 == steps.size();
            // Items are found by their path step, kept in the tooltip's place until the end.
            auto it = std::find_if(siblings->begin(), siblings->end(), [&](const CImportItem& c) { return c.target == steps[i]; });
            if (it == siblings->end()) {
                siblings->push_back({Readable(steps[i]), {}, steps[i], {}, page.line, {}});
                it = siblings->end() - 1;
            }
            if (last) {
                if (!it->url.empty()) {
                    // The same page twice: a second item, as the sitemap lists it.
                    siblings->push_back({Readable(steps[i]), {}, {}, {}, page.line, {}});
                    it = siblings->end() - 1;
                }
                it->url = page.url;
                it->line = page.line;
                if (!page.title.empty()) it->text = page.title;
            }
            siblings = &it->children;
        }
    }
    // The path steps were only the key to find an item by.
    std::function<void(std::vector<CImportItem>&)> clear = [&](std::vector<CImportItem>& items) {
        for (CImportItem& i : items) {
            i.target.clear();
            clear(i.children);
        }
    };
    clear(tree.items);
    return tree;
}
