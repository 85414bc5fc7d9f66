#pragma once
#include <string>

// What the clipboard holds for the item commands, in the two forms put on it together:
// the items in the program's own JSON (under its own type, so that only this program
// reads them) and plain text, the form any other program reads and writes. Both are
// UTF-8; either may be empty.
struct CClipboardContent {
    // The type the items' JSON goes under beside the plain text.
    static constexpr const char* kItemsMimeType = "application/x-quorvane-items+json";

    std::string itemsJson;
    std::string text;
};
