#pragma once
#include <string>
#include <vector>

class CMenuItem;

// A tree of items as plain text, the form other programs and people write: one item a
// line, "Text<TAB>URL" (the URL and its tab may be left out), each level indented one
// step deeper than its parent. A step is a tab or two spaces, or any consistent run of
// spaces: a line indented deeper than the line before is its sub item, one indented as
// an earlier line is that line's sibling. A list of lines without indentation is a list
// of items on one level. Texts stay the bytes they are; a caller converts code pages.
class COutlineText {
public:
    struct Entry {
        std::string text;
        std::string url;
        std::vector<Entry> children;
    };

    // The entries of text, in order. Blank lines are skipped and "\r\n" ends a line as
    // "\n" does; the text and the URL lose the blanks around them. Any depth is kept:
    // how many levels a menu takes is its business (Height).
    static std::vector<Entry> Parse(const std::string& text);
    // How many levels the entries span (0 for none).
    static int Height(const std::vector<Entry>& entries);
    // How many entries there are, sub entries included.
    static size_t Count(const std::vector<Entry>& entries);

    // New items for the entries, each a fresh item (own key, the defaults of a new item)
    // with the entry's text and URL, chained through Next under parent (null: top items).
    // Returns the first of the chain; the caller links it in and owns it.
    static CMenuItem* MakeItems(const std::vector<Entry>& entries, CMenuItem* parent);

    // The outline of item and its sub items: tabs for the levels below item, a tab
    // before the URL when there is one, "\n" after each line. Tabs and line breaks
    // inside a text or URL become blanks, so the outline reads back the same tree.
    static std::string Format(const CMenuItem& item);
};
