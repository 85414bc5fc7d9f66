#pragma once
#include <string>

#include "platform/Colors.h"

class CMenuDef;
class CMenuItem;

// The markup pieces the three generators share: colour texts, escaping, item
// texts ready for single-quoted script strings, icons, arrows and the NOSCRIPT list.
class CMarkup {
public:
    // "#RRGGBB" from 0x00BBGGRR; the top eight bits are ignored.
    static std::string ColorToText(COLORREF color);
    // Backslashes doubled, then apostrophes escaped.
    static std::string EscapeScriptText(const std::string& text);

    // ---- one item's texts ----
    static std::string GetLabelText(const CMenuItem& item);
    static std::string GetLinkUrl(const CMenuItem& item, const std::string& prefix);
    static std::string GetTooltipText(const CMenuItem& item);
    static std::string GetTargetText(const CMenuItem& item);
    static std::string GetHtmlText(const CMenuItem& item);
    static void AppendOnClick(const CMenuItem& item, std::string& attributes);
    static std::string GetIconImageUrl(const CMenuItem& item, const std::string& prefix);

    // ---- menu-wide markup (read the derived texts of the current generation) ----
    static std::string GetTopIconHtml(const CMenuDef& menu, const CMenuItem& item);
    static std::string GetSubIconHtml(const CMenuDef& menu, const CMenuItem& item);
    static std::string GetArrowHtml(const CMenuDef& menu, const CMenuItem& item);
    static std::string GetNoScriptHtml(const CMenuDef& menu);
};
