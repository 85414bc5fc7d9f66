/*
 * Turns menu texts into forms that fit the place where they are written. HTML text and attributes
 * share one escaper, addresses are percent-encoded and then pass through it, and CSS strings go
 * byte by byte through AppendCssChar. CssContent also reads HTML first, so that entities arrive as
 * characters. All functions work on bytes and keep no state.
 */
#include "generators/CModernText.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The format must match the type of value, and the result must fit 16 bytes; the longest one used,
// "\10FFFF " with its space, takes 8 and the end mark.
template <typename T>
void AppendHex(std::string& out, const char* format, T value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

// The blank after the hex digits ends the escape. Without it a quote followed by "a" would read as
// \22a, another character, instead of \22 and a. Bytes from 0x80 up pass unchanged, so multibyte
// characters stay whole.
void AppendCssChar(std::string& out, unsigned char c) {
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&')
        AppendHex(out, "\\%X ", c);
    else
        out += char(c);
}

struct Entity {
    const char* name;
    unsigned long cp;
};
// The entities the designer offers for separators and arrows, and the common ones.
const Entity kEntities[] = {
    {"amp", '&'},     {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
    {"nbsp", 0xA0},   {"middot", 0xB7},   {"bull", 0x2022},   {"ndash", 0x2013},  {"mdash", 0x2014},
    {"raquo", 0xBB},  {"laquo", 0xAB},    {"rarr", 0x2192},   {"larr", 0x2190},   {"darr", 0x2193},
    {"uarr", 0x2191}, {"rsaquo", 0x203A}, {"lsaquo", 0x2039}, {"hellip", 0x2026}, {"copy", 0xA9},
};
}  // namespace

namespace {
// The markup characters of text as entities; quotes too where the text stands in an attribute.
std::string EscapeMarkup(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += quotes ? "&quot;" : "\"";
                break;
            case '\'':
                out += quotes ? "&#39;" : "'";
                break;
            default:
                out += c;
        }
    }
    return out;
}
}  // namespace

std::string CModernText::Html(std::string_view text) {
    return EscapeMarkup(text, false);
}

std::string CModernText::Attribute(std::string_view text) {
    return EscapeMarkup(text, true);
}

// Percent signs stay, so an address that is already encoded is not encoded twice. Example: a b&c
// becomes a%20b and then, through Attribute, a%20b&amp;c.
std::string CModernText::Url(std::string_view address) {
    std::string encoded;
    encoded.reserve(address.size());
    for (unsigned char c : address) {
        if (c < 0x20 || c == 0x7F || c == ' ' || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`')
            AppendHex(encoded, "%%%02X", c);
        else
            encoded += char(c);
    }
    return Attribute(encoded);
}

std::string CModernText::CssString(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) AppendCssChar(out, c);
    out += '"';
    return out;
}

std::string CModernText::CssContent(std::string_view html) {
    std::string out = "\"";
    for (size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') {
            const size_t end = html.find('>', i);
            // A tag that is never closed drops the rest of the text.
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        if (c != '&') {
            AppendCssChar(out, static_cast<unsigned char>(c));
            continue;
        }
        const size_t semi = html.find(';', i);
        // An entity name may have up to 9 characters; with a semicolon further away the ampersand
        // is plain text.
        if (semi == std::string_view::npos || semi - i > 10) {
            AppendCssChar(out, '&');
            continue;
        }
        const std::string_view name = html.substr(i + 1, semi - i - 1);
        bool known = false;
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits(name.substr(hex ? 2 : 1));
            char* endp = nullptr;
            const unsigned long cp = std::strtoul(digits.c_str(), &endp, hex ? 16 : 10);
            // The number counts only if strtoul used every digit and the value is a code point
            // above 0: "&#8226;" gives \2022, "&#12x;" stays as typed.
            if (!digits.empty() && endp && *endp == 0 && cp > 0 && cp <= 0x10FFFF) {
                AppendHex(out, "\\%lX ", cp);
                known = true;
            }
        } else {
            for (const Entity& e : kEntities) {
                if (name == e.name) {
                    AppendHex(out, "\\%lX ", e.cp);
                    known = true;
                    break;
                }
            }
        }
        // For an unknown entity only the ampersand is written here; the loop then copies its name
        // as ordinary text.
        if (known)
            i = semi;
        else
            AppendCssChar(out, '&');
    }
    out += '"';
    return out;
}

std::string CModernText::IdSuffix(std::string_view menuId) {
    std::string out;
    for (unsigned char c : menuId) {
        // The underscore is not in the list on purpose: it starts an escape, so it becomes _5F
        // itself. That keeps "a b" (a_20b) apart from "a_20b" (a_5F20b).
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')
            out += char(c);
        else
            AppendHex(out, "_%02X", c);
    }
    return out;
}
