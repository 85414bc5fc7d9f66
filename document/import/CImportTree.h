#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The structure a source gave, before it becomes a menu: items of any depth, their texts
// in UTF-8, each with the line of the source it came from (0 where the source has none),
// and what the reading left out.
struct CImportItem {
    std::string text, url, target, tooltip;
    int line = 0;
    std::vector<CImportItem> children;
};

struct CImportTree {
    std::vector<CImportItem> items;
    // What the source held and the tree leaves out, each counted, in the program's language
    // ("2 ссылки навигации ...").
    std::vector<std::string> dropped;
    // How many items below the third level Flatten moved into it.
    size_t flattened = 0;

    // How many items there are, sub items included.
    size_t Count() const;
    // How many levels the items span.
    int Height() const;
};

// A source that cannot be read as what it claims to be: the message names the line or
// element it stopped at.
class CImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The error of a line: text (marked QV_TR_NOOP, translated here) holds %1 for the line
    // and %2, %3 for the values.
    static CImportError AtLine(int line, const char* text, std::string_view a = {}, std::string_view b = {});
};
