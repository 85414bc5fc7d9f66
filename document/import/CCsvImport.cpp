/*
 * Turns CSV text into a tree of menu items. Read picks the separator from the header row, has
 * Records split the text, maps the header's names to column numbers and then places the rows in
 * the order they come. A row goes where its path says if there is a path column, else where its
 * level says, else to the top level. A row that cannot be placed raises an error with its line and
 * ends the reading, so no partial tree comes back.
 */
#include "document/import/CCsvImport.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/CAsciiText.h"
#include "platform/CTranslation.h"

namespace {
// The column is -1 for a name the header lacks, and a row may be shorter than the header; both
// read as an empty string.
std::string At(const CCsvImport::Record& r, int column) {
    return column >= 0 && static_cast<size_t>(column) < r.fields.size() ? r.fields[column] : std::string();
}
}  // namespace

// Only the first line is counted, and a tie goes to the comma: level;text;url has two semicolons
// against no comma and gives ';', while a header of one column gives ','.
char CCsvImport::Separator(const std::string& text) {
    const std::string header = text.substr(0, text.find('\n'));
    return std::count(header.begin(), header.end(), ';') > std::count(header.begin(), header.end(), ',') ? ';' : ',';
}

std::vector<CCsvImport::Record> CCsvImport::Records(const std::string& text, char separator) {
    std::vector<Record> records;
    Record record{{}, 1};
    std::string field;
    int line = 1;
    // quoted holds between the quotes. wasQuoted says the field began with a quote, so it is not
    // trimmed and only a separator, a blank or a line end may follow its closing quote. any says
    // the record has begun, which tells an empty line from one holding an empty quoted field.
    bool quoted = false, wasQuoted = false, any = false;
    auto endField = [&] {
        record.fields.push_back(wasQuoted ? field : CAsciiText::Trim(field));
        field.clear();
        wasQuoted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one, so "a ""b""" reads as a "b"; the
            // second is skipped, or it would close the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // A line break inside quotes belongs to the field but still counts, or the lines
                // named for later records would be too low.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a field only after nothing but blanks, and those blanks are dropped.
        if (c == '"' && CAsciiText::Trim(field).empty()) {
            field.clear();
            quoted = wasQuoted = any = true;
        } else if (c == '"' || (wasQuoted && c != separator && c != '\r' && c != '\n' && c != ' ')) {
            throw CImportError::AtLine(line, QV_TR_NOOP("Core", "строка %1: кавычка внутри поля, которое начинается не с кавычки"));
        } else if (c == separator) {
            endField();
            // A separator promises another field, so a line ending in one gives a last, empty
            // field.
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF is one line end and must not be counted twice; a lone CR ends a line too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // An empty line gives no record, yet the line number below still moves on.
            if (any || !field.empty()) {
                endField();
                records.push_back(std::move(record));
            }
            record = Record{{}, ++line};
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The record's first line is named, since the counter has run on to the end of the text by
    // now.
    if (quoted) throw CImportError::AtLine(record.line, QV_TR_NOOP("Core", "строка %1: поле в кавычках не закрыто до конца файла"));
    // The last record may lack a line end.
    if (any || !field.empty()) {
        endField();
        records.push_back(std::move(record));
    }
    return records;
}

CImportTree CCsvImport::Read(const std::string& utf8) {
    const std::vector<Record> records = Records(utf8, Separator(utf8));
    if (records.empty()) throw CImportError(QV_TR("Core", "в файле нет строки заголовка"));
    std::map<std::string, int> column;
    // Names are compared without regard to case or outer blanks; emplace keeps the first of two
    // columns with the same name.
    for (size_t i = 0; i < records[0].fields.size(); ++i) column.emplace(CAsciiText::Lower(CAsciiText::Trim(records[0].fields[i])), int(i));
    auto find = [&](const char* name) { auto it = column.find(name); return it == column.end() ? -1 : it->second; };
    const int level = find("level"), text = find("text"), url = find("url"), target = find("target"),
              tooltip = find("tooltip"), path = find("path");
    // Either of the two can give an item its text; a level alone cannot.
    if (path < 0 && text < 0)
        throw CImportError(QV_TR("Core", "строка 1: в строке заголовка нет столбца text или path (level,text,url,target,tooltip)"));

    CImportTree tree;
    std::string others;
    size_t otherCount = 0;
    for (const std::string& field : records[0].fields)
        if (static const std::set<std::string> known{"level", "text", "url", "target", "tooltip", "path"};
            !known.count(CAsciiText::Lower(CAsciiText::Trim(field)))) {
            others += (otherCount++ ? ", " : "") + CAsciiText::Trim(field);
        }
    if (otherCount > 0)
        tree.dropped.push_back(CTranslation::Fill(CTranslation::Plural(otherCount, QV_TR_NOOP("Core", "%1 столбец (%2)"),
                                                                       QV_TR_NOOP("Core", "%1 столбца (%2)"),
                                                                       QV_TR_NOOP("Core", "%1 столбцов (%2)")),
                                                  {std::to_string(otherCount), others}));
    // The chain of the last item of each level, where the next deeper item goes.
    std::vector<std::vector<CImportItem>*> open{&tree.items};
    for (size_t r = 1; r < records.size(); ++r) {
        const Record& rec = records[r];
        CImportItem item{At(rec, text), At(rec, url), At(rec, target), At(rec, tooltip), rec.line, {}};
        if (path >= 0) {
            // Each step of the path is an item found among its siblings by its text, or made.
            std::vector<CImportItem>* siblings = &tree.items;
            std::string rest = At(rec, path);
            if (CAsciiText::Trim(rest).empty()) throw CImportError::AtLine(rec.line, QV_TR_NOOP("Core", "строка %1: путь пуст"));
            // Each slash ends a parent: Products/Laptops/Gaming goes down through Products and
            // Laptops and leaves Gaming in rest for the item itself.
            for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest.erase(0, slash + 1)) {
                const std::string step = CAsciiText::Trim(rest.substr(0, slash));
                // Searched from the end, so of several siblings with the same text the latest one
                // takes the row.
                auto it = std::find_if(siblings->rbegin(), siblings->rend(), [&](const CImportItem& i) { return i.text == step; });
                if (it == siblings->rend()) {
                    // A parent made here has no address, and that is how a later row of its own
                    // finds it below.
                    siblings->push_back({step, {}, {}, {}, rec.line, {}});
                    siblings = &siblings->back().children;
                } else {
                    siblings = &it->children;
                }
            }
            // The row's own text wins over the last step of its path.
            if (text < 0 || item.text.empty()) item.text = CAsciiText::Trim(rest);
            // A row of its own for an item a longer path made already gives that item its fields.
            auto made = std::find_if(siblings->begin(), siblings->end(), [&](const CImportItem& i) {
                return i.text == item.text && i.url.empty() && !i.children.empty();
            });
            if (made != siblings->end()) {
                // The children are moved over first, because the assignment replaces the whole
                // item.
                item.children = std::move(made->children);
                *made = std::move(item);
            } else {
                siblings->push_back(std::move(item));
            }
            continue;
        }
        int depth = 1;
        if (level >= 0) {
            const std::string v = CAsciiText::Trim(At(rec, level));
            const auto res = std::from_chars(v.data(), v.data() + v.size(), depth);
            // The whole value has to be a number, so 2a, 0 and an empty level are refused.
            if (res.ec != std::errc() || res.ptr != v.data() + v.size() || depth < 1)
                throw CImportError::AtLine(rec.line, QV_TR_NOOP("Core", "строка %1: уровень «%2» — не число от 1 и выше"), v);
            // open holds one list more than the last row's level: after a level 1 row its size is
            // 2, so level 2 fits and level 3 is refused. The first row can only be level 1.
            if (depth > int(open.size()))
                throw CImportError::AtLine(rec.line, QV_TR_NOOP("Core", "строка %1: уровень %2 идёт после уровня %3 без уровней между ними"),
                                          std::to_string(depth), std::to_string(open.size() - 1));
        }
        // The deeper lists are dropped before the push, because adding an item may move its
        // siblings in memory and leave pointers to their children dangling. The lists that stay
        // are not inside the one that grows.
        open.resize(depth);
        open.back()->push_back(std::move(item));
        open.push_back(&open.back()->back().children);
    }
    return tree;
}
