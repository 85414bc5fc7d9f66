#include "generators/CScriptGenerator.h"

#include <algorithm>
#include <cstdint>

#include "generators/CFixedGenerator.h"
#include "generators/CMarkup.h"
#include "generators/CRelativeGenerator.h"
#include "generators/CScriptSink.h"
#include "generators/CStandardGenerator.h"
#include "model/CMenuDef.h"

namespace {
int32_t FontSizeOf(const LOGFONT& font) {
    // Widened first, so that the lowest height does not overflow.
    const int64_t h = font.lfHeight;
    return static_cast<int32_t>(h < 0 ? -h : h);
}

const char* FontStyleOf(const LOGFONT& font) { return font.lfItalic ? "italic" : "normal"; }

std::string BgColorAttr(const std::string& colorText) { return "bgcolor=" + colorText; }

// A first guess of the script's length: every item writes its texts and a fixed run
// of markup around them. Growing the text from there is cheap; starting small is not.
size_t EstimatedLength(const CMenuItem* chain, size_t markupPerItem) {
    size_t length = 0;
    for (const CMenuItem* i = chain; i; i = i->Next)
        length += markupPerItem +
                  2 * (i->Text.size() + i->Url.size() + i->Tooltip.size() + i->Html.size() + i->OnClick.size()) +
                  EstimatedLength(i->FirstChild, markupPerItem);
    return length;
}

// The markup an item writes around its texts: a relative menu item is one call of a
// few dozen bytes, a standard or fixed one about a kilobyte of layers and handlers.
size_t MarkupPerItem(const CMenuDef& menu) {
    return menu.MenuType == MENU_RELATIVE ? 192 + 3 * menu.MenuId.size() : 1024;
}
}  // namespace

void CScriptGenerator::ComputeDerivedTexts(CMenuDef& m) {
    using C = CMarkup;
    const bool noMenuColor = IsNoColor(m.MenuColor);
    m.MenuColorText = noMenuColor ? std::string() : C::ColorToText(m.MenuColor);
    m.MenuBgAttr = noMenuColor ? std::string() : BgColorAttr(m.MenuColorText);

    m.FontColorText = C::ColorToText(m.FontColor);
    m.FontHighlightText = IsNoColor(m.FontHighlight) ? m.FontColorText : C::ColorToText(m.FontHighlight);
    m.HighlightText = C::ColorToText(m.SubmenuHighlight);
    m.SubmenuFontColorText = C::ColorToText(m.FontColor);
    m.SubmenuColorText = C::ColorToText(m.MenuColor);

    m.BorderColorText = C::ColorToText(m.BorderColor);
    m.BorderBgAttr = m.BorderSize == 0 ? std::string() : BgColorAttr(m.BorderColorText);
    m.CellBorderColorText = C::ColorToText(m.CellBorderColor);
    m.CellBorderBgAttr = m.CellBorderSize == 0 ? std::string() : BgColorAttr(m.CellBorderColorText);
    m.ItemBorderColorText = C::ColorToText(m.ItemBorderColor);
    m.SpaceColorText = C::ColorToText(m.SpaceColor);

    m.SeparatorColorText = C::ColorToText(
        m.OptionEditSeparator == 0 && m.MenuType == MENU_RELATIVE ? m.FontColor : m.SeparatorColor);

    m.FontSize = FontSizeOf(m.Font);
    m.TopTextHeight = static_cast<int32_t>(int64_t{m.FontSize} / 3 + m.FontSize + 2 * int64_t{m.BorderSize});
    m.FontStyleText = FontStyleOf(m.Font);
    m.FontWeightText = std::to_string(m.Font.lfWeight);

    m.SubmenuFontSize = m.FontSize;
    m.SubmenuFontStyleText = m.FontStyleText;
    m.SubmenuFontWeightText = m.FontWeightText;
    m.SubmenuFontHighlightText = m.FontHighlightText;
    if (m.OptionEditFont) {
        m.SubmenuFontSize = FontSizeOf(m.SubmenuFont);
        m.SubmenuFontStyleText = FontStyleOf(m.SubmenuFont);
        m.SubmenuFontWeightText = std::to_string(m.SubmenuFont.lfWeight);
        m.SubmenuFontHighlightText = C::ColorToText(m.SubmenuFontHighlight);
        m.SubmenuFontColorText = C::ColorToText(m.SubmenuFontColor);
        if (IsNoColor(m.SubmenuFontHighlight)) m.SubmenuFontHighlightText = m.SubmenuFontColorText;
    }

    // Style and alignment texts come from files and typing unchecked and land in script strings.
    m.SubmenuBorderStyleText = C::EscapeScriptText(m.BorderStyle);
    m.SubmenuBorderWidth = m.BorderSize;
    m.SubmenuBorderColorText = m.BorderColorText;
    if (m.OptionEditColors) {
        m.SubmenuColorText = C::ColorToText(m.SubmenuColor);
        m.SubmenuBorderStyleText = C::EscapeScriptText(m.SubmenuBorderStyle);
        m.SubmenuBorderWidth = m.SubmenuBorderSize;
        m.SubmenuBorderColorText = C::ColorToText(m.SubmenuBorderColor);
    }

    // Only the exact no-colour value falls back here, unlike every other colour.
    m.IconBackText = m.IconBackColor == NO_COLOR ? m.SubmenuColorText : C::ColorToText(m.IconBackColor);
    m.IconColorText = C::ColorToText(m.IconColor);

    m.EffectiveAlign = m.TopImage > 0 ? "CENTER" : C::EscapeScriptText(m.Align);
}

namespace {
void GenerateInto(CMenuDef& menu, int exportMode, std::string& out, CScriptSink* sink) {
    menu.ExportMode = exportMode;
    size_t room = menu.JavaScript.size() + 2 * menu.ExtraHtml.size() + 8192 +
                  EstimatedLength(menu.FirstItem, MarkupPerItem(menu));
    // Pieces handed on leave only a little to hold at a time.
    if (sink) room = std::min(room, menu.JavaScript.size() + 2 * menu.ExtraHtml.size() + 2 * CScriptSink::kSpillSize);
    out.reserve(room);
    out = menu.JavaScript;
    CScriptGenerator::ComputeDerivedTexts(menu);
    switch (menu.MenuType) {
    case MENU_RELATIVE: CRelativeGenerator::Generate(menu, out, sink); break;
    case MENU_FIXED: CFixedGenerator::Generate(menu, out, sink); break;
    case MENU_STANDARD: CStandardGenerator::Generate(menu, out, sink); break;
    default: break;
    }
}
}  // namespace

std::string CScriptGenerator::Generate(CMenuDef& menu, int exportMode) {
    std::string out;
    GenerateInto(menu, exportMode, out, nullptr);
    return out;
}

void CScriptGenerator::Generate(CMenuDef& menu, int exportMode, CScriptSink& sink) {
    std::string out;
    GenerateInto(menu, exportMode, out, &sink);
    if (!out.empty()) sink.Write(out);
}
