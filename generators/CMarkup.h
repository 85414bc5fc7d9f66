#pragma once
#include <cstdint>
#include <string>

#include "generators/CTextBuilder.h"
#include "platform/Colors.h"
#include "platform/LogFont.h"

class CMenuDef;
class CMenuItem;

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
    // Backslashes doubled, then apostrophes escaped (and line breaks, see above).
    static std::string EscapeScriptText(const std::string& text);

    // ---- one item's texts ----
    static std::string GetLabelText(const CMenuItem& item);
    static std::string GetLinkUrl(const CMenuItem& item, const std::string& prefix);
    static std::string GetTooltipText(const CMenuItem& item);
    static std::string GetTargetText(const CMenuItem& item);
    static std::string GetHtmlText(const CMenuItem& item);
    static void AppendOnClick(const CMenuItem& item, std::string& attributes);
    static std::string GetIconImageUrl(const CMenuItem& item, const std::string& prefix);

    // The same texts appended to out, for generators that reuse their buffers.
    static void AppendLabelText(const CMenuItem& item, std::string& out);
    static void AppendLinkUrl(const CMenuItem& item, const std::string& prefix, std::string& out);
    static void AppendTooltipText(const CMenuItem& item, std::string& out);
    static void AppendTargetText(const CMenuItem& item, std::string& out);
    static void AppendHtmlText(const CMenuItem& item, std::string& out);

    // The same texts as pieces that write themselves into a filled template; the
    // item (and prefix) must outlive the template call.
    static CTextBuilder::Piece LabelText(const CMenuItem& item);
    static CTextBuilder::Piece LinkUrl(const CMenuItem& item, const std::string& prefix);
    static CTextBuilder::Piece TooltipText(const CMenuItem& item);
    static CTextBuilder::Piece TargetText(const CMenuItem& item);
    static CTextBuilder::Piece HtmlText(const CMenuItem& item);
    // EscapeScriptText as a piece.
    static CTextBuilder::Piece ScriptText(const std::string& text);
    // A face name up to its first zero byte (at most 32 bytes), escaped as EscapeScriptText does.
    static std::string FaceText(const LOGFONT& font);

    // ---- menu-wide markup (read the derived texts of the current generation) ----
    static std::string GetTopIconHtml(const CMenuDef& menu, const CMenuItem& item);
    static std::string GetSubIconHtml(const CMenuDef& menu, const CMenuItem& item);
    static std::string GetArrowHtml(const CMenuDef& menu, const CMenuItem& item);
    static std::string GetNoScriptHtml(const CMenuDef& menu);

    // ---- small shared values ----
    // Which items get an arrow cell: the low 16 bits of ArrowStyle (0 none,
    // 1 submenus only, 2 top menu and submenus).
    static uint32_t ArrowMode(const CMenuDef& menu);
    // The hide delay of the timers in milliseconds: AutoHideDelay x 1000 truncated
    // toward zero; a delay beyond the range of a 32-bit number is held at its end.
    static int32_t HideDelayMs(const CMenuDef& menu);
    // CR and LF written as the script escapes \r and \n; nothing else changes.
    static std::string EscapeLineBreaks(const std::string& text);

    // The browser detection and the start of showmenu that the Standard and Fixed
    // scripts share, up to the last visibility line of showmenu.
    static void AppendBrowserCheck(const std::string& menuId, CTextBuilder& add);
};
