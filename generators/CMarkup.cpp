#include "generators/CMarkup.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"
#include "platform/CPathParts.h"

namespace {
// How a text is turned into a piece of a single-quoted script string.
struct Escapes {
    bool backslash = false;    // \ becomes \\ .
    bool quote = false;        // " becomes %22 (links and attributes in double quotes).
    bool lineBreaks = true;    // CR and LF become \r and \n.
};

// Which characters may need an escape; all others are copied in runs.
struct SpecialTable {
    unsigned char special[256] = {};
    constexpr SpecialTable() {
        for (const unsigned char c : {'\\', '\'', '"', '\r', '\n'}) special[c] = 1;
    }
};
constexpr SpecialTable kSpecial;

// The most bytes one character may become.
constexpr size_t Growth(Escapes e) { return e.quote ? 3 : 2; }

char* Put(char* p, const char* s, size_t n) { return CTextBuilder::Copy(p, s, n); }

// Whether no character of the text needs an escape; branch-free and four at a
// time, as texts seldom hold any.
inline bool IsClean(const char* s, size_t n) {
    const auto special = [&](size_t i) { return kSpecial.special[static_cast<unsigned char>(s[i])]; };
    unsigned a = 0, b = 0, c = 0, d = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        a |= special(i);
        b |= special(i + 1);
        c |= special(i + 2);
        d |= special(i + 3);
    }
    for (; i < n; ++i) a |= special(i);
    return (a | b | c | d) == 0;
}

// The escaping of a text that holds a character to escape.
char* WriteEscapedSlow(char* p, const std::string& text, Escapes e) {
    const char* s = text.data();
    const char* const end = s + text.size();
    for (;;) {
        while (s != end && !kSpecial.special[static_cast<unsigned char>(*s)]) *p++ = *s++;
        if (s == end) return p;
        switch (*s++) {
        case '\\':
            *p++ = '\\';
            if (e.backslash) *p++ = '\\';
            break;
        case '\'': p = Put(p, "\\'", 2); break;
        case '"': p = e.quote ? Put(p, "%22", 3) : Put(p, "\"", 1); break;
        case '\r': p = e.lineBreaks ? Put(p, "\\r", 2) : Put(p, "\r", 1); break;
        default: p = e.lineBreaks ? Put(p, "\\n", 2) : Put(p, "\n", 1); break;
        }
    }
}

// Writes text escaped at p, which has room for Growth(e) bytes per character; a
// clean text, the common case, is one copy.
inline char* WriteEscaped(char* p, const std::string& text, Escapes e) {
    if (IsClean(text.data(), text.size())) return Put(p, text.data(), text.size());
    return WriteEscapedSlow(p, text, e);
}

template <bool backslash, bool quote, bool lineBreaks>
char* WriteEscapedText(char* p, const void* text, const void*) {
    return WriteEscaped(p, *static_cast<const std::string*>(text),
                        {.backslash = backslash, .quote = quote, .lineBreaks = lineBreaks});
}

template <bool backslash, bool quote, bool lineBreaks>
CTextBuilder::Piece EscapedPiece(const std::string& text) {
    constexpr Escapes e{.backslash = backslash, .quote = quote, .lineBreaks = lineBreaks};
    return {Growth(e) * text.size(), &WriteEscapedText<backslash, quote, lineBreaks>, &text, nullptr};
}

void AppendEscaped(std::string& out, const std::string& text, Escapes e) {
    const size_t old = out.size();
    out.resize(old + Growth(e) * text.size());
    char* const begin = out.data();
    out.resize(WriteEscaped(begin + old, text, e) - begin);
}

// "#RRGGBB" from 0x00BBGGRR, 7 bytes.
char* WriteColor(char* p, COLORREF color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *p++ = '#';
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned byte = (color >> shift) & 0xFF;
        *p++ = kHex[byte >> 4];
        *p++ = kHex[byte & 0xF];
    }
    return p;
}

constexpr std::string_view kFontOpen = "<font color=";
constexpr std::string_view kFontClose = "</font>";

char* WriteLabel(char* p, const void* source, const void*) {
    const CMenuItem& item = *static_cast<const CMenuItem*>(source);
    if (IsNoColor(item.TextColor)) return WriteEscaped(p, item.Text, {.backslash = true});
    p = Put(p, kFontOpen.data(), kFontOpen.size());
    p = WriteColor(p, item.TextColor);
    *p++ = '>';
    p = WriteEscaped(p, item.Text, {.backslash = true});
    return Put(p, kFontClose.data(), kFontClose.size());
}

char* WriteLink(char* p, const void* source, const void* prefix) {
    const Escapes e{.backslash = true, .quote = true};
    p = WriteEscaped(p, *static_cast<const std::string*>(prefix), e);
    return WriteEscaped(p, static_cast<const CMenuItem*>(source)->Url, e);
}

char* WriteHtml(char* p, const void* source, const void*) {
    for (const char c : static_cast<const CMenuItem*>(source)->Html) {
        switch (c) {
        case '\'': p = Put(p, "\\'", 2); break;
        case '\\': p = Put(p, "\\\\", 2); break;
        case '\n':
        case '\t': *p++ = ' '; break;
        case '\r': break;
        default: *p++ = c;
        }
    }
    return p;
}

std::string Escaped(const std::string& text, Escapes e) {
    std::string out;
    AppendEscaped(out, text, e);
    return out;
}

void AppendLabel(const CMenuItem& item, bool lineBreaks, std::string& out) {
    // In the NOSCRIPT list (no line-break escapes) the label is HTML, not a script string.
    const Escapes e{.backslash = lineBreaks, .lineBreaks = lineBreaks};
    if (IsNoColor(item.TextColor)) return AppendEscaped(out, item.Text, e);
    // The font element holds no apostrophe or line break, so only the label needs escaping.
    out.append("<font color=").append(CMarkup::ColorToText(item.TextColor)).append(">");
    AppendEscaped(out, item.Text, e);
    out.append("</font>");
}

void AppendLink(const CMenuItem& item, const std::string& prefix, bool lineBreaks, std::string& out) {
    const Escapes e{.backslash = lineBreaks, .quote = true, .lineBreaks = lineBreaks};
    AppendEscaped(out, prefix, e);
    AppendEscaped(out, item.Url, e);
}

// The picture of an icon: IconImage itself for the preview, its address on the site
// for the exported script.
std::string PictureHtml(const CMenuDef& menu, const CMenuItem& item) {
    const std::string src =
        menu.ExportMode == 1 ? CMarkup::GetIconImageUrl(item, menu.ImagePath) : item.IconImage;
    return CTextBuilder::Format("<img src=\"%s\" border=0>", CMarkup::EscapeScriptText(src));
}

// The symbol of an icon; an apostrophe or backslash as the symbol would end the
// script string, so it is escaped like any other text.
std::string SymbolHtml(const CMenuDef& menu, const CMenuItem& item, const char* tmpl) {
    return CTextBuilder::Format(tmpl, CMarkup::EscapeScriptText(item.IconFont), menu.IconColorText,
                                CMarkup::EscapeScriptText(std::string(1, static_cast<char>(item.IconChar))));
}
}  // namespace

std::string CMarkup::ColorToText(COLORREF color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s = "#";
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned byte = (color >> shift) & 0xFF;
        s.push_back(kHex[byte >> 4]);
        s.push_back(kHex[byte & 0xF]);
    }
    return s;
}

std::string CMarkup::EscapeScriptText(const std::string& text) {
    return Escaped(text, {.backslash = true});
}

std::string CMarkup::FaceText(const LOGFONT& font) {
    return EscapeScriptText(std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof(font.lfFaceName))));
}

std::string CMarkup::EscapeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\r') out.append("\\r");
        else if (c == '\n') out.append("\\n");
        else out.push_back(c);
    }
    return out;
}

void CMarkup::AppendLabelText(const CMenuItem& item, std::string& out) { AppendLabel(item, true, out); }

void CMarkup::AppendLinkUrl(const CMenuItem& item, const std::string& prefix, std::string& out) {
    AppendLink(item, prefix, true, out);
}

void CMarkup::AppendTooltipText(const CMenuItem& item, std::string& out) {
    AppendEscaped(out, item.Tooltip, {.backslash = true, .quote = true});
}

void CMarkup::AppendTargetText(const CMenuItem& item, std::string& out) {
    AppendEscaped(out, item.Target, {.backslash = true, .quote = true});
}

void CMarkup::AppendHtmlText(const CMenuItem& item, std::string& out) { CTextBuilder::Append(out, HtmlText(item)); }

CTextBuilder::Piece CMarkup::LabelText(const CMenuItem& item) {
    const size_t font = IsNoColor(item.TextColor) ? 0 : kFontOpen.size() + 8 + kFontClose.size();
    return {font + 2 * item.Text.size(), &WriteLabel, &item, nullptr};
}

CTextBuilder::Piece CMarkup::LinkUrl(const CMenuItem& item, const std::string& prefix) {
    return {3 * (prefix.size() + item.Url.size()), &WriteLink, &item, &prefix};
}

CTextBuilder::Piece CMarkup::TooltipText(const CMenuItem& item) { return EscapedPiece<true, true, true>(item.Tooltip); }

CTextBuilder::Piece CMarkup::TargetText(const CMenuItem& item) { return EscapedPiece<true, true, true>(item.Target); }

CTextBuilder::Piece CMarkup::HtmlText(const CMenuItem& item) {
    return {2 * item.Html.size(), &WriteHtml, &item, nullptr};
}

CTextBuilder::Piece CMarkup::ScriptText(const std::string& text) { return EscapedPiece<true, false, true>(text); }

std::string CMarkup::GetLabelText(const CMenuItem& item) {
    std::string out;
    AppendLabelText(item, out);
    return out;
}

std::string CMarkup::GetLinkUrl(const CMenuItem& item, const std::string& prefix) {
    std::string out;
    AppendLinkUrl(item, prefix, out);
    return out;
}

std::string CMarkup::GetTooltipText(const CMenuItem& item) {
    std::string out;
    AppendTooltipText(item, out);
    return out;
}

std::string CMarkup::GetTargetText(const CMenuItem& item) {
    std::string out;
    AppendTargetText(item, out);
    return out;
}

std::string CMarkup::GetHtmlText(const CMenuItem& item) {
    std::string out;
    AppendHtmlText(item, out);
    return out;
}

void CMarkup::AppendOnClick(const CMenuItem& item, std::string& attributes) {
    if (item.OnClick.empty()) return;
    attributes.append(" onClick=\"");
    AppendEscaped(attributes, item.OnClick, {.backslash = true});
    attributes.push_back('"');
}

std::string CMarkup::GetIconImageUrl(const CMenuItem& item, const std::string& prefix) {
    const std::string& image = item.IconImage;
    if (image.compare(0, 4, "http") == 0) return image;
    // A picture on the author's computer is published beside the page under its bare name.
    if (CPathParts::IsLocalPicture(image)) return prefix + CPathParts::FileNameWithExtension(image);
    return prefix + image;
}

std::string CMarkup::GetTopIconHtml(const CMenuDef& menu, const CMenuItem& item) {
    if (menu.IconMode != 1 && menu.IconMode != 3) return {};
    if (!item.IconImage.empty()) return PictureHtml(menu, item);
    if (item.IconChar != 0) return SymbolHtml(menu, item, "<font face=\"%s\" color=%s>%s</font>&nbsp;");
    return {};
}

std::string CMarkup::GetSubIconHtml(const CMenuDef& menu, const CMenuItem& item) {
    if (!item.IconImage.empty()) return PictureHtml(menu, item);
    if (item.IconChar != 0) return SymbolHtml(menu, item, "<font face=\"%s\" color=%s>%s</font>");
    return "&nbsp";  // no semicolon: the cell has always been written so
}

std::string CMarkup::GetArrowHtml(const CMenuDef& menu, const CMenuItem& item) {
    // Top items are the ones without a parent; asking the menu would walk its top chain.
    const bool down = item.Parent == nullptr && menu.MenuStyle == STYLE_HORIZONTAL;
    if (!item.FirstChild) return "&nbsp;";
    const std::string& custom = down ? menu.BackArrow : menu.ForwardArrow;
    // Typed HTML such as <img src='back.gif'> lands inside a single-quoted string.
    if (!custom.empty()) return EscapeScriptText(custom);
    switch (menu.ArrowStyle >> 16) {
    case 0:
        return CTextBuilder::Format("<font face=\"webdings\" color=%s>%c</font>", menu.SeparatorColorText,
                                    down ? '6' : '4');
    case 1:
        return CTextBuilder::Format("<font color=%s>%s</font>", menu.SeparatorColorText, down ? "&darr;" : "&rarr;");
    default:
        return "&nbsp;";
    }
}

std::string CMarkup::GetNoScriptHtml(const CMenuDef& menu) {
    std::string out;
    CTextBuilder add(out);
    add("<NOSCRIPT><FONT COLOR=%s>", ColorToText(menu.FontColor));
    for (const CMenuItem* item = menu.FirstItem; item; item = item->Next) {
        add.Raw("<a href=\"");
        AppendLink(*item, menu.UrlPrefix, false, out);
        add.Raw("\">");
        AppendLabel(*item, false, out);
        add.Raw("</a>");
        if (item->Next) add("&nbsp;%s&nbsp;", menu.Separator);
    }
    add.Raw("</FONT></NOSCRIPT>\r\n");
    return out;
}

uint32_t CMarkup::ArrowMode(const CMenuDef& menu) { return menu.ArrowStyle & 0xFFFF; }

int32_t CMarkup::HideDelayMs(const CMenuDef& menu) {
    const double ms = std::trunc(menu.AutoHideDelay * 1000.0);
    if (std::isnan(ms)) return 0;
    if (ms >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (ms <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(ms);
}

void CMarkup::AppendBrowserCheck(const std::string& menuId, CTextBuilder& add) {
    add("var thisbrowser%s\r\n", menuId);
    add("var hidetimer%s = null;\r\n", menuId);
    add("if(document.layers){ thisbrowser%s='NN4'; }\r\n", menuId);
    add("if(document.all){ thisbrowser%s='IE'; }\r\n", menuId);
    add("if(!document.all && document.getElementById){ thisbrowser%s='NN6'; }\r\n", menuId);

    add("function showmenu%s(menuname)\r\n{\r\n", menuId);
    add("if(thisbrowser%s=='NN4') document.layers[menuname].visibility = 'visible';\r\n", menuId);
    add("if(thisbrowser%s=='IE') document.all[menuname].style.visibility = 'visible';\r\n", menuId);
    add("if(thisbrowser%s=='NN6') document.getElementById(menuname).style.visibility = 'visible';\r\n", menuId);
}
