#include "generators/CGenerationContext.h"

#include <algorithm>

#include "generators/CMarkup.h"
#include "model/CMenuDef.h"

namespace {
// A LOGFONT height may be negative, which asks for a character height instead of a cell height.
// Only the amount is used here, so -16 and 16 both give 16.
int32_t FontSizeOf(const LOGFONT& font) {
    // Widened first, so that the lowest height does not overflow.
    const int64_t h = font.lfHeight;
    return static_cast<int32_t>(h < 0 ? -h : h);
}

const char* FontStyleOf(const LOGFONT& font) {
    return font.lfItalic ? "italic" : "normal";
}

std::string BgColorAttr(const std::string& colorText) {
    return "bgcolor=" + colorText;
}
}  // namespace

CGenerationContext::CGenerationContext(const CMenuDef& m, int32_t exportMode)
    : Menu(m), ExportMode(exportMode) {
    using C = CMarkup;
    const bool noMenuColor = IsNoColor(m.MenuColor);
    MenuColorText = noMenuColor ? std::string() : C::ColorToText(m.MenuColor);
    MenuBgAttr = noMenuColor ? std::string() : BgColorAttr(MenuColorText);

    FontColorText = C::ColorToText(m.FontColor);
    FontHighlightText = IsNoColor(m.FontHighlight) ? FontColorText : C::ColorToText(m.FontHighlight);
    HighlightText = C::ColorToText(m.SubmenuHighlight);
    SubmenuFontColorText = C::ColorToText(m.FontColor);
    SubmenuColorText = C::ColorToText(m.MenuColor);

    BorderColorText = C::ColorToText(m.BorderColor);
    BorderBgAttr = m.BorderSize == 0 ? std::string() : BgColorAttr(BorderColorText);
    CellBorderColorText = C::ColorToText(m.CellBorderColor);
    CellBorderBgAttr = m.CellBorderSize == 0 ? std::string() : BgColorAttr(CellBorderColorText);
    ItemBorderColorText = C::ColorToText(m.ItemBorderColor);
    SpaceColorText = C::ColorToText(m.SpaceColor);

    SeparatorColorText = C::ColorToText(
        m.OptionEditSeparator == 0 && m.MenuType == MENU_RELATIVE ? m.FontColor : m.SeparatorColor);

    FontSize = FontSizeOf(m.Font);
    TopTextHeight = static_cast<int32_t>(int64_t{FontSize} / 3 + FontSize + 2 * int64_t{m.BorderSize});
    FontStyleText = FontStyleOf(m.Font);
    FontWeightText = std::to_string(m.Font.lfWeight);

    SubmenuFontSize = FontSize;
    SubmenuFontStyleText = FontStyleText;
    SubmenuFontWeightText = FontWeightText;
    SubmenuFontHighlightText = FontHighlightText;
    if (m.OptionEditFont) {
        SubmenuFontSize = FontSizeOf(m.SubmenuFont);
        SubmenuFontStyleText = FontStyleOf(m.SubmenuFont);
        SubmenuFontWeightText = std::to_string(m.SubmenuFont.lfWeight);
        SubmenuFontHighlightText = C::ColorToText(m.SubmenuFontHighlight);
        SubmenuFontColorText = C::ColorToText(m.SubmenuFontColor);
        if (IsNoColor(m.SubmenuFontHighlight)) SubmenuFontHighlightText = SubmenuFontColorText;
    }

    // Style and alignment texts come from files and typing unchecked and land in script
    // strings, attributes and style text.
    SubmenuBorderStyle = m.BorderStyle;
    SubmenuBorderWidth = m.BorderSize;
    SubmenuBorderColorText = BorderColorText;
    if (m.OptionEditColors) {
        SubmenuColorText = C::ColorToText(m.SubmenuColor);
        SubmenuBorderStyle = m.SubmenuBorderStyle;
        SubmenuBorderWidth = m.SubmenuBorderSize;
        SubmenuBorderColorText = C::ColorToText(m.SubmenuBorderColor);
    }

    // Only the exact no-colour value falls back here, unlike every other colour.
    IconBackText = m.IconBackColor == NO_COLOR ? SubmenuColorText : C::ColorToText(m.IconBackColor);
    IconColorText = C::ColorToText(m.IconColor);

    SubmenuBorderStyleText = C::StyleText(SubmenuBorderStyle);

    AlignText = C::AttributeText(m.Align);
    AlignStyleText = C::StyleText(m.Align);
    EffectiveAlign = m.TopImage > 0 ? "CENTER" : AlignText;
    EffectiveAlignStyleText = m.TopImage > 0 ? "CENTER" : AlignStyleText;
    FaceText = C::FaceText(m.Font);
    SubmenuFaceText = C::FaceText(m.SubmenuFont);
}

// Both branches fill the same seven names, so one template can serve top items and sub items.
std::array<CScriptWriter::Field, 7> CGenerationContext::FontFields(bool submenu) const {
    if (submenu)
        return {{{"id", Menu.MenuId},
                 {"color", SubmenuFontColorText},
                 {"hover", SubmenuFontHighlightText},
                 {"weight", SubmenuFontWeightText},
                 {"face", SubmenuFaceText},
                 {"size", SubmenuFontSize},
                 {"style", SubmenuFontStyleText}}};
    return {{{"id", Menu.MenuId},
             {"color", FontColorText},
             {"hover", FontHighlightText},
             {"weight", FontWeightText},
             {"face", FaceText},
             {"size", FontSize},
             {"style", FontStyleText}}};
}

void CGenerationContext::LayoutFixedPositions(const CMenuItem* first, int32_t x, int32_t y, int32_t width) {
    const CMenuDef& m = Menu;
    // Rows of a layer lie one cell spacing apart. Under a DOCTYPE a cell's height is
    // that of its content, so its padding comes on top; without one the height holds
    // the padding. Browsers take negative paddings and spacings as 0.
    int64_t step =
        int64_t{m.SubmenuItemHeight} + 2 * int64_t{m.ItemBorderSize} + std::max<int64_t>(m.SpaceSize, 0);
    // With a height of 20, an item border of 1 and a spacing of 2 the step is 24; a padding of 3
    // makes it 30 here.
    if (m.DocType == 1) step += 2 * std::max<int64_t>(m.SubmenuPadding, 0);
    for (const CMenuItem* i = first; i; i = i->Next) {
        SetPosition(*i, x, y);
        if (i->FirstChild) {
            // The shift is the percentage of the width by which a submenu overlaps its parent. A
            // width of 150 and a shift of 10 give 135; a shift of 0 starts at the right edge, and
            // one above 100 moves left of the parent's x.
            const int64_t shifted = CMenuDef::Wrap32(int64_t{width} * (100 - int64_t{m.SubmenuShift})) / 100;
            const int32_t subX =
                CMenuDef::Wrap32(int64_t{x} + shifted + m.SubmenuOffsetX + i->SubmenuOffsetX);
            const int32_t subY = CMenuDef::Wrap32(int64_t{y} + m.SubmenuOffsetY + i->SubmenuOffsetY);
            // The first child gets exactly subX and subY, and that is the place CFixedLayer later
            // reads for the whole layer. A null chain places nothing.
            LayoutFixedPositions(i->FirstChild, subX, subY, m.SubmenuWidth);
        }
        y = CMenuDef::Wrap32(int64_t{y} + step);
    }
}

CGenerationContext::Position CGenerationContext::PositionOf(const CMenuItem& item) const {
    const auto found = m_positions.find(&item);
    return found == m_positions.end() ? Position{} : found->second;
}
