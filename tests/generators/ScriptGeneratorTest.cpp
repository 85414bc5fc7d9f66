// The derived style texts and the dispatch of the generation entry.
#include "GeneratedScriptGolden.h"

using namespace golden;

TEST(ScriptGenerator, DerivedTextsOfDefaultStyle) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.Font.lfHeight = -12;
    m.CellBorderSize = 2;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.MenuColorText, "#C0C0C0");
    EXPECT_EQ(m.MenuBgAttr, "bgcolor=#C0C0C0");
    EXPECT_EQ(m.FontColorText, "#000000");
    EXPECT_EQ(m.FontHighlightText, "#FFFFFF");
    EXPECT_EQ(m.HighlightText, "#606060");
    EXPECT_EQ(m.SubmenuFontColorText, "#000000");
    EXPECT_EQ(m.SubmenuColorText, "#C0C0C0");
    EXPECT_EQ(m.BorderBgAttr, "bgcolor=#808080");
    EXPECT_EQ(m.CellBorderBgAttr, "bgcolor=#808080");
    EXPECT_EQ(m.SeparatorColorText, "#FF0000");
    EXPECT_EQ(m.FontSize, 12);
    EXPECT_EQ(m.TopTextHeight, 18);
    EXPECT_EQ(m.FontStyleText, "normal");
    EXPECT_EQ(m.FontWeightText, "700");
    EXPECT_EQ(m.SubmenuFontSize, 12);
    EXPECT_EQ(m.SubmenuBorderStyleText, "solid");
    EXPECT_EQ(m.SubmenuBorderWidth, 1);
    EXPECT_EQ(m.SubmenuBorderColorText, "#808080");
    EXPECT_EQ(m.IconBackText, "#C0C0C0");
    EXPECT_EQ(m.EffectiveAlign, "LEFT");
}

TEST(ScriptGenerator, NoColourFallbacks) {
    CMenuDef m;
    Reset(m, MENU_RELATIVE, STYLE_HORIZONTAL);
    m.MenuColor = NO_COLOR;
    m.FontHighlight = 0xFF00FF00;  // any value with the top byte set is no colour
    m.FontColor = 0x00FF00;
    m.BorderSize = 0;
    m.CellBorderSize = 0;
    m.IconBackColor = 0xFF000001;  // not exactly no colour: written as a colour
    m.TopImage = 1;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.MenuColorText, "");
    EXPECT_EQ(m.MenuBgAttr, "");
    EXPECT_EQ(m.SubmenuColorText, "#000000");
    EXPECT_EQ(m.FontHighlightText, "#00FF00");
    EXPECT_EQ(m.BorderBgAttr, "");
    EXPECT_EQ(m.CellBorderBgAttr, "");
    EXPECT_EQ(m.SeparatorColorText, "#00FF00");  // a relative menu's separator follows the font
    EXPECT_EQ(m.IconBackText, "#010000");
    EXPECT_EQ(m.EffectiveAlign, "CENTER");
    m.OptionEditSeparator = 1;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.SeparatorColorText, "#FF0000");
}

TEST(ScriptGenerator, SubmenuOwnColoursAndFont) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.OptionEditColors = 1;
    m.OptionEditFont = 1;
    m.SubmenuColor = NO_COLOR | 0x123456;
    m.SubmenuBorderStyle = "ridge";
    m.SubmenuBorderSize = 4;
    m.SubmenuFont.lfHeight = 9;
    m.SubmenuFont.lfWeight = 400;
    m.SubmenuFont.lfItalic = 1;
    m.SubmenuFontHighlight = 0x0000FF;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.SubmenuColorText, "#563412");  // never empty: the low 24 bits
    EXPECT_EQ(m.SubmenuBorderStyleText, "ridge");
    EXPECT_EQ(m.SubmenuBorderWidth, 4);
    EXPECT_EQ(m.SubmenuBorderColorText, "#404040");
    EXPECT_EQ(m.SubmenuFontSize, 9);
    EXPECT_EQ(m.SubmenuFontStyleText, "italic");
    EXPECT_EQ(m.SubmenuFontWeightText, "400");
    EXPECT_EQ(m.SubmenuFontColorText, "#800000");
    EXPECT_EQ(m.SubmenuFontHighlightText, "#FF0000");
    EXPECT_EQ(m.IconBackText, "#563412");
    m.SubmenuFontHighlight = NO_COLOR;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.SubmenuFontHighlightText, "#800000");
    m.OptionEditFont = 0;
    m.FontHighlight = 0x00FF00;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.SubmenuFontHighlightText, "#00FF00");
    EXPECT_EQ(m.SubmenuFontColorText, "#000000");
}

TEST(ScriptGenerator, LowestFontHeightDoesNotOverflow) {
    CMenuDef m;
    m.Font.lfHeight = INT32_MIN;
    CScriptGenerator::ComputeDerivedTexts(m);
    EXPECT_EQ(m.FontSize, INT32_MIN);  // wraps as a 32-bit value would
}

TEST(ScriptGenerator, DispatchesByMenuType) {
    CMenuDef m;
    Reset(m, 7, STYLE_HORIZONTAL);
    m.JavaScript = "function mine() {}\r\n";
    Top(m, "A", "1");
    EXPECT_EQ(CScriptGenerator::Generate(m, 1), "function mine() {}\r\n");
    EXPECT_EQ(m.ExportMode, 1);
    m.MenuType = MENU_STANDARD;
    const std::string standard = CScriptGenerator::Generate(m, 0);
    EXPECT_EQ(m.ExportMode, 0);
    EXPECT_EQ(standard.rfind("function mine() {}\r\ndocument.write('<STYLE type=\"text/css\">');", 0), 0u);
    // The standard run stores its own top text height; the next run recomputes it.
    EXPECT_EQ(m.TopTextHeight, 20);
    m.MenuType = MENU_RELATIVE;
    CScriptGenerator::Generate(m, 0);
    EXPECT_EQ(m.TopTextHeight, 18);
}
