/*
 * Rewrites an outline line by line into the form COutlineText parses, then turns the parsed
 * entries into items. The number of each line kept is stored beside it and given back to the
 * entries in the same order.
 */
#include "document/import/COutlineImport.h"

#include "model/COutlineText.h"

namespace {
// next is shared by the whole recursion and moves on before the children, so entries meet their
// lines from top to bottom. This relies on one entry for each line kept.
void Convert(const std::vector<COutlineText::Entry>& entries, const std::vector<int>& lines, size_t& next,
             std::vector<CImportItem>& out) {
    for (const COutlineText::Entry& e : entries) {
        CImportItem item{e.text, e.url, {}, {}, next < lines.size() ? lines[next] : 0, {}};
        ++next;
        Convert(e.children, lines, next, item.children);
        out.push_back(std::move(item));
    }
}
}  // namespace

CImportTree COutlineImport::Read(const std::string& utf8) {
    // The outline in the clipboard's own form, and the line of each entry (the blank lines
    // it skips aside), for a text that has to be refused later.
    std::string outline;
    std::vector<int> lines;
    int number = 0;
    for (size_t pos = 0; pos <= utf8.size();) {
        size_t end = utf8.find('\n', pos);
        if (end == std::string::npos) end = utf8.size();
        std::string line = utf8.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        // Removes a list bullet and the blanks after it but keeps the indent, which carries the
        // level: "  - Home" becomes "  Home".
        if ((line[start] == '-' || line[start] == '*') && start + 1 < line.size() &&
            (line[start + 1] == ' ' || line[start + 1] == '\t'))
            line.erase(start, line.find_first_not_of(" \t", start + 1) - start);
        // "Home | index.htm" becomes the text, a tab and the address; a line that already has a
        // tab after its indent is left alone.
        if (const size_t bar = line.find(" | ", start); bar != std::string::npos && line.find('\t', start) == std::string::npos)
            line = line.substr(0, bar) + "\t" + line.substr(bar + 3);
        // Checked again, as a line holding only a bullet is blank by now.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        lines.push_back(number);
        outline += line + '\n';
    }
    CImportTree tree;
    size_t next = 0;
    Convert(COutlineText::Parse(outline), lines, next, tree.items);
    return tree;
}
