#include "platform/CAsciiText.h"

namespace {
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string CAsciiText::Lower(std::string s) {
    for (char& c : s) c = LowerChar(c);
    return s;
}

bool CAsciiText::StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (LowerChar(text[i]) != lowerPrefix[i]) return false;
    return true;
}

std::string CAsciiText::Trim(std::string_view s, std::string_view blanks) {
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}
