#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "generators/CScriptWriter.h"

class CMenuDef;
class CMenuItem;

// What one generation works out from a menu: the style texts the templates read,
// the picture folder of the run and the places of a fixed menu's layers. The menu
// itself is only read, so a preview can be drawn from a copy or on another thread,
// and the document's menu changes only by commands.
class CGenerationContext {
public:
    // Computes every derived text from the stored fields of menu, which must outlive
    // the context. exportMode: 1 for the exported script file, 0 for the preview page.
    CGenerationContext(const CMenuDef& menu, int32_t exportMode);
    CGenerationContext(const CGenerationContext&) = delete;
    CGenerationContext& operator=(const CGenerationContext&) = delete;

    const CMenuDef& Menu;
    const int32_t ExportMode;

    // ---- derived texts, computed with the context ----
    // Align for an align= attribute, and for a text-align of the style text; the top
    // items' Effective one is "CENTER" under a top decoration.
    std::string AlignText;
    std::string EffectiveAlign;
    std::string AlignStyleText;
    std::string EffectiveAlignStyleText;
    std::string MenuBgAttr;      // also set by the Standard and Fixed generators
    std::string MenuColorText;
    std::string IconBackText;
    std::string IconColorText;
    std::string FontColorText;
    std::string FontHighlightText;
    std::string HighlightText;
    std::string SubmenuFontColorText;
    std::string SubmenuColorText;
    std::string BorderColorText;
    std::string CellBorderColorText;
    std::string BorderBgAttr;
    std::string CellBorderBgAttr;
    std::string ItemBorderColorText;
    std::string SpaceColorText;
    std::string SeparatorColorText;
    int32_t FontSize = 0;
    int32_t TopTextHeight = 0;  // the Standard generator puts its row height here
    std::string FontStyleText;
    std::string FontWeightText;
    int32_t SubmenuFontSize = 0;
    std::string SubmenuFontStyleText;
    std::string SubmenuFontWeightText;
    std::string SubmenuFontHighlightText;
    std::string SubmenuBorderStyle;      // as the menu holds it
    std::string SubmenuBorderStyleText;  // escaped for the style text of a script
    int32_t SubmenuBorderWidth = 0;
    std::string SubmenuBorderColorText;
    std::string FaceText;  // the face names, escaped for the style text of a script
    std::string SubmenuFaceText;

    // The values of the font rules every script writes, for the top items or the sub
    // items: id, color, hover, weight, face, size and style.
    std::array<CScriptWriter::Field, 7> FontFields(bool submenu) const;

    // ---- set by the Standard and Fixed generators ----
    std::string ImagePath;           // ImagePrefix in the exported script, else empty
    std::string DecorSeparatorCell;  // the cell between two decorated top items

    // ---- the layout of a fixed menu ----
    struct Position {
        int32_t PosX = 0;
        int32_t PosY = 0;
    };
    // Places a chain of items and, recursively, their submenus: the rows of a layer
    // one item height (with borders, spacing and, under a DOCTYPE, padding) apart.
    void LayoutFixedPositions(const CMenuItem* first, int32_t x, int32_t y, int32_t width);
    void SetPosition(const CMenuItem& item, int32_t x, int32_t y) { m_positions[&item] = {x, y}; }
    // The place of an item; (0, 0) for an item the layout has not placed.
    Position PositionOf(const CMenuItem& item) const;

private:
    std::unordered_map<const CMenuItem*, Position> m_positions;
};
