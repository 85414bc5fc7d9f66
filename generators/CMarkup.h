#pragma once
#include <cstdint>
#include <string>

#include "platform/Colors.h"
#include "platform/LogFont.h"

class CMenuDef;
class CMenuItem;
class CScriptWriter;

// The markup pieces the three generators share: colour texts, escaping, item
// texts ready for single-quoted script strings, icons, arrows and the NOSCRIPT list.
//
// Line breaks: every text that lands inside a single-quoted script string (labels,
// links, tooltips, targets, onClick code, extra HTML, picture addresses, custom
// arrows) has its CR and LF written as the escapes \r and \n, because a raw line
// break ends the string and breaks the whole menu. GetHtmlText keeps its own rule
// (LF and TAB become blanks, CR is dropped), and the NOSCRIPT list, which is plain
// HTML, keeps its line breaks as they are.
class CMarkup {
public:
    // "#RRGGBB" from 0x00BBGGRR; the top eight bits are ignored.
    static std::string ColorToText(COLORREF color);

    // ---- a menu text escaped for the place it lands (listed in docs/architecture.md) ----
    // A single-quoted script string: backslashes doubled, apostrophes escaped (and line
    // breaks, see above).
    static std::string EscapeScriptText(const std::string& text);
    // A double-quoted attribute inside a script string (align=, face=): a double quote
    // becomes &quot;, then as EscapeScriptText.
    static std::string AttributeText(const std::string& text);
    // An address in a double-quoted attribute inside a script string (src=, background=):
    // a double quote becomes %22, then as EscapeScriptText.
    static std::string UrlText(const std::string& text);
    // An address in a double-quoted attribute of plain HTML (<base href>): a double quote
    // becomes %22, nothing else changes.
    static std::string HtmlUrlText(const std::string& text);
    // A CSS value, in a style sheet or a STYLE attribute: every byte that could end the
    // declaration, the rule, a string, a comment or the style element ( ; { } ( ) [ ] ' "
    // \ * < > and control bytes, and & which a STYLE attribute would decode) becomes a
    // CSS escape such as "\3b ", so the value stays one part of its declaration. Letters,
    // digits, blanks, the other punctuation and bytes above 127 stay, so usual values are
    // written unchanged.
    static std::string CssValue(const std::string& text);
    // CssValue inside a script string: style text written by document.write.
    static std::string StyleText(const std::string& text);
    // A face name up to its first zero byte (at most 32 bytes), as StyleText writes it.
    static std::string FaceText(const LOGFONT& font);

    // ---- one item's texts, each ready for its place in a script string ----
    // The label, in a font element of its colour when it has one.
    static std::string GetLabelText(const CMenuItem& item);
    // prefix + Url, for an attribute in double quotes: a double quote becomes %22.
    static std::string GetLinkUrl(const CMenuItem& item, const std::string& prefix);
    static std::string GetTooltipText(const CMenuItem& item);  // escaped like a link
    static std::string GetTargetText(const CMenuItem& item);   // escaped like a link
    // Html on one line: LF and TAB become blanks, CR is dropped.
    static std::string GetHtmlText(const CMenuItem& item);
    // Appends ` onClick="..."` to attributes when the item has onClick code.
    static void AppendOnClick(const CMenuItem& item, std::string& attributes);
    // The address of the item's icon picture for the exported script.
    static std::string GetIconImageUrl(const CMenuItem& item, const std::string& prefix);

    // ---- menu-wide markup ----
    static std::string GetNoScriptHtml(const CMenuDef& menu);

    // ---- small shared values ----
    // Which items get an arrow cell: the low 16 bits of ArrowStyle (0 none,
    // 1 submenus only, 2 top menu and submenus).
    static uint32_t ArrowMode(const CMenuDef& menu);
    // Whether the sub items get an arrow column (arrow modes 1 and 2).
    static bool HasSubmenuArrows(const CMenuDef& menu);
    // Whether the submenu of parent has an icon column: icon mode 2 or 3, unless bit 0
    // of the parent's SubmenuFlags turns it off.
    static bool HasIconColumn(const CMenuDef& menu, const CMenuItem& parent);
    // The hide delay of the timers in milliseconds: AutoHideDelay x 1000 truncated
    // toward zero; a delay beyond the range of a 32-bit number is held at its end.
    static int32_t HideDelayMs(const CMenuDef& menu);

    // The browser detection and the start of showmenu that the Standard and Fixed
    // scripts share, up to the last visibility line of showmenu.
    static void WriteBrowserCheck(CScriptWriter& w, const std::string& menuId);
    // hidemenu, which the Standard and Fixed scripts share.
    static void WriteHideMenuFunction(CScriptWriter& w, const std::string& menuId);
};
