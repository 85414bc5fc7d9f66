/*
 * Turns menu texts, colours and flags into the pieces of markup and script that the generators
 * paste into their output. Apart from CssValue and GetHtmlText, which follow rules of their own,
 * the escaping functions all end in AppendEscaped and differ only in the Escapes they hand it.
 * Script escaping must be applied once per text, because a second pass would double the
 * backslashes added by the first. The two Write functions send script lines straight to a
 * CScriptWriter and rely on the same menu ID to connect their variables and functions. No state is
 * kept between calls.
 */
#include "generators/CMarkup.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"
#include "platform/CPathParts.h"

namespace {
// How a text is turned into a piece of a single-quoted script string.
struct Escapes {
    // The defaults suit a script string, so a call names only the fields in which its place
    // differs.
    bool backslash = false;         // \ becomes \\ .
    // Null leaves a double quote as it is, which labels need because they may hold markup with
    // quoted attributes.
    const char* quote = nullptr;    // what " becomes: %22 in addresses, &quot; in other attributes.
    bool lineBreaks = true;         // CR and LF become \r and \n.
    bool apostrophe = true;         // ' becomes \' .
};

// Copies the runs between special characters whole and replaces each special one in a single pass,
// so inserted backslashes are not scanned again. With backslash set, C:\it's becomes C:\\it\'s.
void AppendEscaped(std::string& out, const std::string& text, Escapes e) {
    size_t from = 0;
    for (size_t at; (at = text.find_first_of("\\'\"\r\n", from)) != std::string::npos; from = at + 1) {
        out.append(text, from, at - from);
        switch (text[at]) {
            case '\\':
                out.append(e.backslash ? "\\\\" : "\\");
                break;
            case '\'':
                out.append(e.apostrophe ? "\\'" : "'");
                break;
            case '"':
                out.append(e.quote ? e.quote : "\"");
                break;
            case '\r':
                out.append(e.lineBreaks ? "\\r" : "\r");
                break;
            default:
                out.append(e.lineBreaks ? "\\n" : "\n");
                break;
        }
    }
    // The rest after the last special character. If the text ends with one, from equals the size,
    // which append accepts and adds nothing.
    out.append(text, from);
}

std::string Escaped(const std::string& text, Escapes e) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text, e);
    return out;
}

// The label and link in two forms: for a script string, and (without line-break
// escapes) as plain HTML for the NOSCRIPT list.
std::string Label(const CMenuItem& item, bool inScript) {
    const Escapes e{.backslash = inScript, .lineBreaks = inScript};
    if (IsNoColor(item.TextColor)) return Escaped(item.Text, e);
    // The font element holds no apostrophe or line break, so only the label needs escaping.
    std::string out = "<font color=" + CMarkup::ColorToText(item.TextColor) + ">";
    AppendEscaped(out, item.Text, e);
    return out + "</font>";
}

// Prefix and address are escaped separately by one rule; as the rule looks at single characters,
// the result equals escaping the joined text.
std::string Link(const CMenuItem& item, const std::string& prefix, bool inScript) {
    const Escapes e{.backslash = inScript, .quote = "%22", .lineBreaks = inScript};
    std::string out = Escaped(prefix, e);
    AppendEscaped(out, item.Url, e);
    return out;
}

}  // namespace

std::string CMarkup::ColorToText(COLORREF color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s = "#";
    // Red sits in the lowest byte, so walking upwards yields red, green, blue: 0x00FF8040 gives
    // #4080FF.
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

std::string CMarkup::AttributeText(const std::string& text) {
    return Escaped(text, {.backslash = true, .quote = "&quot;"});
}

std::string CMarkup::UrlText(const std::string& text) {
    return Escaped(text, {.backslash = true, .quote = "%22"});
}

// Plain HTML has no script engine to take the backslashes away again, so all the script escapes
// are switched off here.
std::string CMarkup::HtmlUrlText(const std::string& text) {
    return Escaped(text, {.quote = "%22", .lineBreaks = false, .apostrophe = false});
}

std::string CMarkup::CssValue(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // The range test must come before strchr, which would also find a zero byte, as the
        // terminator of its list. The blank is let through separately because the range starts
        // above it.
        if (b >= 0x80 || (b > 0x20 && b < 0x7F && !std::strchr(";{}()[]'\"\\*<>&", ch)) || b == ' ') {
            out.push_back(ch);
            continue;
        }
        // A zero would be read as U+FFFD anyway; the blank ends the escape, so a
        // following hex digit or blank is read as itself.
        out.push_back('\\');
        // Small values get one digit: a line feed becomes "\a " and a semicolon "\3b ".
        if (b >= 0x10) out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
        out.push_back(' ');
    }
    return out;
}

std::string CMarkup::StyleText(const std::string& text) {
    // The order matters. CssValue turns a semicolon into "\3b ", the script step doubles that
    // backslash, and the browser's script engine halves it again before the CSS is read. The other
    // way round, the script's own backslashes would be escaped for CSS.
    return EscapeScriptText(CssValue(text));
}

std::string CMarkup::FaceText(const LOGFONT& font) {
    return StyleText(FaceNameOf(font));
}

std::string CMarkup::GetLabelText(const CMenuItem& item) {
    return Label(item, true);
}

std::string CMarkup::GetLinkUrl(const CMenuItem& item, const std::string& prefix) {
    return Link(item, prefix, true);
}

std::string CMarkup::GetTooltipText(const CMenuItem& item) {
    return Escaped(item.Tooltip, {.backslash = true, .quote = "%22"});
}

std::string CMarkup::GetTargetText(const CMenuItem& item) {
    return Escaped(item.Target, {.backslash = true, .quote = "%22"});
}

// Double quotes stay, since Html is markup with attributes of its own. A CR LF pair leaves one
// blank, because only the LF is replaced.
std::string CMarkup::GetHtmlText(const CMenuItem& item) {
    std::string out;
    out.reserve(item.Html.size());
    for (const char c : item.Html) {
        switch (c) {
            case '\'':
                out.append("\\'");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
            case '\t':
                out.push_back(' ');
                break;
            case '\r':
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

void CMarkup::AppendOnClick(const CMenuItem& item, std::string& attributes) {
    if (item.OnClick.empty()) return;
    attributes.append(" onClick=\"");
    AppendEscaped(attributes, item.OnClick, {.backslash = true});
    attributes.push_back('"');
}

// The address comes back unescaped; the caller escapes it for its place, as PictureHtml does with
// UrlText.
std::string CMarkup::GetIconImageUrl(const CMenuItem& item, const std::string& prefix) {
    const std::string& image = item.IconImage;
    // An address that starts with http is complete already and must not get the prefix. On a text
    // shorter than four characters compare just reports a difference.
    if (image.compare(0, 4, "http") == 0) return image;
    // A picture on the author's computer is published beside the page under its bare name.
    if (CPathParts::IsLocalPicture(image)) return prefix + CPathParts::FileNameWithExtension(image);
    return prefix + image;
}

// Lists the top items only; submenus are not visited.
std::string CMarkup::GetNoScriptHtml(const CMenuDef& menu) {
    std::string out = "<NOSCRIPT><FONT COLOR=" + ColorToText(menu.FontColor) + ">";
    for (const CMenuItem* item = menu.FirstItem; item; item = item->Next) {
        out += "<a href=\"" + Link(*item, menu.UrlPrefix, false) + "\">" + Label(*item, false) + "</a>";
        // Written between items, not after the last: three items get two separators.
        if (item->Next) out += "&nbsp;" + menu.Separator + "&nbsp;";
    }
    return out + "</FONT></NOSCRIPT>\r\n";
}

// The high half of ArrowStyle selects the drawing of the arrow instead, so 0x00010002 is mode 2
// with drawing 1.
uint32_t CMarkup::ArrowMode(const CMenuDef& menu) {
    return menu.ArrowStyle & 0xFFFF;
}

bool CMarkup::HasSubmenuArrows(const CMenuDef& menu) {
    const uint32_t mode = ArrowMode(menu);
    return mode == 1 || mode == 2;
}

bool CMarkup::HasIconColumn(const CMenuDef& menu, const CMenuItem& parent) {
    // The parentheses around the & are needed, because == binds tighter in C++.
    return (menu.IconMode == 2 || menu.IconMode == 3) && (parent.SubmenuFlags & 1) == 0;
}

int32_t CMarkup::HideDelayMs(const CMenuDef& menu) {
    const double ms = std::trunc(menu.AutoHideDelay * 1000.0);
    // NaN has to be caught first: it fails both range tests below, and converting it to an integer
    // is undefined.
    if (std::isnan(ms)) return 0;
    // Held before the cast, since converting a double outside the range of int32_t is undefined. A
    // delay of 3000000 seconds gives 3000000000 ms and is held at 2147483647.
    if (ms >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (ms <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(ms);
}

// Leaves showmenu without its closing brace, so the caller can add lines to the body and must then
// close it. Each variable and function name ends in the menu ID, which keeps menus with different
// IDs on one page apart.
void CMarkup::WriteBrowserCheck(CScriptWriter& w, const std::string& menuId) {
    const CScriptWriter::Fields id = {{"id", menuId}};
    w.Write("var thisbrowser${id}\r\n", id);
    w.Write("var hidetimer${id} = null;\r\n", id);
    w.Write("if(document.layers){ thisbrowser${id}='NN4'; }\r\n", id);
    w.Write("if(document.all){ thisbrowser${id}='IE'; }\r\n", id);
    // Excludes document.all so that a browser offering both ways of access stays 'IE' and is not
    // overwritten here.
    w.Write("if(!document.all && document.getElementById){ thisbrowser${id}='NN6'; }\r\n", id);

    w.Write("function showmenu${id}(menuname)\r\n{\r\n", id);
    w.Write("if(thisbrowser${id}=='NN4') document.layers[menuname].visibility = 'visible';\r\n", id);
    w.Write("if(thisbrowser${id}=='IE') document.all[menuname].style.visibility = 'visible';\r\n", id);
    w.Write("if(thisbrowser${id}=='NN6') document.getElementById(menuname).style.visibility = 'visible';\r\n",
            id);
}

// The function written here reads the thisbrowser variable that WriteBrowserCheck declares, so
// both must be called with the same menuId and end up in the same page.
void CMarkup::WriteHideMenuFunction(CScriptWriter& w, const std::string& menuId) {
    const CScriptWriter::Fields id = {{"id", menuId}};
    w.Write("function hidemenu${id}(menuname)\r\n{\r\n", id);
    w.Write("if(thisbrowser${id}=='NN4') document.layers[menuname].visibility = 'hidden';\r\n", id);
    w.Write("if(thisbrowser${id}=='IE') document.all[menuname].style.visibility = 'hidden';\r\n", id);
    w.Write("if(thisbrowser${id}=='NN6') document.getElementById(menuname).style.visibility = 'hidden';\r\n",
            id);
    w.Append("}\r\n");
}
