#pragma once
#include <string>
#include <string_view>

// The few text steps the readers share, on bytes: ASCII letters change case and ASCII
// blanks are trimmed, every other byte (of UTF-8 or of a code page) stays as it is, so
// the result never depends on the process's locale.
class CAsciiText {
public:
    // s with A-Z as a-z.
    static std::string Lower(std::string s);
    // True when text begins with lowerPrefix (written in lower case), letters in any case.
    static bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix);
    // s without the blanks at its ends (space and tab unless told).
    static std::string Trim(std::string_view s, std::string_view blanks = " \t");
};
