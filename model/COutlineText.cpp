/*
 * Parses indented text into a tree of entries, makes linked menu items of the entries, and writes
 * an item back as such text. Parse is a single pass over the lines with a stack of open entries;
 * the other functions recurse over the finished tree. Writing and reading meet in the tab, which
 * both indents and separates, so FormatInto clears it out of the texts first.
 */
#include "model/COutlineText.h"

#include "model/CMenuItem.h"
#include "platform/CAsciiText.h"

namespace {

constexpr int kTabWidth = 2;  // a tab indents as far as two spaces

std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

// Siblings of item itself are not followed, so Format yields one item with what lies below it.
void FormatInto(const CMenuItem& item, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth), '\t');
    out += OneLine(item.Text);
    if (!item.Url.empty()) out += '\t' + OneLine(item.Url);
    out += '\n';
    for (const CMenuItem* c = item.FirstChild; c; c = c->Next) FormatInto(*c, depth + 1, out);
}

}  // namespace

// With lines indented 0, 4 and 2, the second becomes a child of the first. The third closes the
// second, finds the first shallower than itself and becomes its child too, so both end up side by
// side.
std::vector<COutlineText::Entry> COutlineText::Parse(const std::string& text) {
    std::vector<Entry> roots;
    // The open entries from the top down, each with the indentation of its line.
    struct Open {
        int indent;
        // The list that holds the entry; the open entry is its last element. Entries move when
        // their list grows, but deeper open entries are popped before a push into a shallower
        // list, so the pointers left on the stack stay valid.
        std::vector<Entry>* siblings;
    };
    std::vector<Open> open;
    size_t pos = 0;
    // At pos == text.size() one last empty line is read and skipped, after which pos passes the
    // end.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int indent = 0;
        size_t i = 0;
        for (; i < line.size() && (line[i] == ' ' || line[i] == '\t'); ++i) indent += line[i] == '\t' ? kTabWidth : 1;
        const std::string rest = line.substr(i);
        if (CAsciiText::Trim(rest).empty()) continue;
        Entry entry;
        // The first tab after the indentation separates; later ones stay in the URL, apart from
        // those trimmed at its ends.
        const auto tab = rest.find('\t');
        entry.text = CAsciiText::Trim(rest.substr(0, tab));
        if (tab != std::string::npos) entry.url = CAsciiText::Trim(rest.substr(tab + 1));

        // Close the entries this line is no sub item of; it becomes a sibling of the
        // last one left that is indented no deeper, or a sub item of a shallower one.
        while (!open.empty() && open.back().indent > indent) open.pop_back();
        std::vector<Entry>* siblings = &roots;
        if (!open.empty()) {
            if (open.back().indent == indent) {
                siblings = open.back().siblings;
                open.pop_back();
            } else {
                siblings = &open.back().siblings->back().children;
            }
        }
        siblings->push_back(std::move(entry));
        open.push_back({indent, siblings});
    }
    return roots;
}

int COutlineText::Height(const std::vector<Entry>& entries) {
    int deepest = 0;
    for (const Entry& e : entries) {
        const int h = 1 + Height(e.children);
        if (h > deepest) deepest = h;
    }
    return deepest;
}

size_t COutlineText::Count(const std::vector<Entry>& entries) {
    size_t n = 0;
    for (const Entry& e : entries) n += 1 + Count(e.children);
    return n;
}

CMenuItem* COutlineText::MakeItems(const std::vector<Entry>& entries, CMenuItem* parent) {
    CMenuItem* first = nullptr;
    CMenuItem* last = nullptr;
    for (const Entry& e : entries) {
        auto* item = new CMenuItem(parent);
        item->Text = e.text;
        item->Url = e.url;
        if (last) last->Next = item; else first = item;
        last = item;
        // Chains of sub items are linked in here, so just the outermost chain is left to the
        // caller.
        item->FirstChild = MakeItems(e.children, item);
    }
    return first;
}

std::string COutlineText::Format(const CMenuItem& item) {
    std::string out;
    FormatInto(item, 0, out);
    return out;
}
