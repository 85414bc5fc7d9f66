#pragma once
#include <string>
#include <string_view>

// Escaping of menu texts for each place of the modern export: HTML text, a quoted
// attribute, an address inside an attribute, and a CSS string or identifier.
class CModernText {
public:
    // & < > as entities.
    static std::string Html(std::string_view text);
    // & < > " ' as entities, for a value in double quotes.
    static std::string Attribute(std::string_view text);
    // An address for href or src: blanks, quotes, angle brackets and control characters
    // percent-encoded, then escaped as an attribute. Schemes are the author's and stay.
    static std::string Url(std::string_view address);
    // A double-quoted CSS string: quotes, backslashes, "<" and control characters as
    // CSS escapes, so the text can end neither the string nor a style element.
    static std::string CssString(std::string_view text);
    // The text of a separator written as HTML ("&gt;", "&nbsp;", "&#8226;") as a CSS
    // string for content: entities become CSS escapes, tags are dropped.
    static std::string CssContent(std::string_view html);
    // A menu ID as the suffix of element ids and classes: letters, digits and '-' stay,
    // every other byte becomes "_XX", so that distinct IDs never meet.
    static std::string IdSuffix(std::string_view menuId);
};
