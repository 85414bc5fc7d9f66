// The derived style texts and the dispatch of the generation entry.
#include <thread>
#include <vector>

#include "GeneratedScriptGolden.h"
#include "generators/CGenerationContext.h"

using namespace golden;

TEST(ScriptGenerator, DerivedTextsOfDefaultStyle) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    // A negative height is a character height in pixels, and FontSize holds its magnitude, 12.
    m.Font.lfHeight = -12;
    m.CellBorderSize = 2;
    const CGenerationContext c1(m, 1);
    EXPECT_EQ(c1.MenuColorText, "#C0C0C0");
    EXPECT_EQ(c1.MenuBgAttr, "bgcolor=#C0C0C0");
    EXPECT_EQ(c1.FontColorText, "#000000");
    EXPECT_EQ(c1.FontHighlightText, "#FFFFFF");
    EXPECT_EQ(c1.HighlightText, "#606060");
    EXPECT_EQ(c1.SubmenuFontColorText, "#000000");
    EXPECT_EQ(c1.SubmenuColorText, "#C0C0C0");
    EXPECT_EQ(c1.BorderBgAttr, "bgcolor=#808080");
    EXPECT_EQ(c1.CellBorderBgAttr, "bgcolor=#808080");
    EXPECT_EQ(c1.SeparatorColorText, "#FF0000");
    EXPECT_EQ(c1.FontSize, 12);
    // This is the font size 12 plus 6 for padding and spacing. The cell border of 2 is not in it
    // yet; the standard generator adds that when it runs.
    EXPECT_EQ(c1.TopTextHeight, 18);
    EXPECT_EQ(c1.FontStyleText, "normal");
    EXPECT_EQ(c1.FontWeightText, "700");
    EXPECT_EQ(c1.SubmenuFontSize, 12);
    EXPECT_EQ(c1.SubmenuBorderStyleText, "solid");
    EXPECT_EQ(c1.SubmenuBorderWidth, 1);
    EXPECT_EQ(c1.SubmenuBorderColorText, "#808080");
    EXPECT_EQ(c1.IconBackText, "#C0C0C0");
    EXPECT_EQ(c1.EffectiveAlign, "LEFT");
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
    const CGenerationContext c2(m, 1);
    // The menu bar leaves a missing colour out, while the submenu falls back to the low 24 bits
    // and gets black.
    EXPECT_EQ(c2.MenuColorText, "");
    EXPECT_EQ(c2.MenuBgAttr, "");
    EXPECT_EQ(c2.SubmenuColorText, "#000000");
    // A missing highlight colour takes the font colour, so the text does not change colour under
    // the mouse.
    EXPECT_EQ(c2.FontHighlightText, "#00FF00");
    EXPECT_EQ(c2.BorderBgAttr, "");
    EXPECT_EQ(c2.CellBorderBgAttr, "");
    EXPECT_EQ(c2.SeparatorColorText, "#00FF00");  // a relative menu's separator follows the font
    EXPECT_EQ(c2.IconBackText, "#010000");
    EXPECT_EQ(c2.EffectiveAlign, "CENTER");
    m.OptionEditSeparator = 1;
    // The derived texts are worked out when a context is built, so a changed setting needs a new
    // context to show.
    const CGenerationContext c3(m, 1);
    EXPECT_EQ(c3.SeparatorColorText, "#FF0000");
}

TEST(ScriptGenerator, SubmenuOwnColoursAndFont) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.OptionEditColors = 1;
    m.OptionEditFont = 1;
    // The top byte marks this as no colour, but the low bytes still hold one: red 56, green 34,
    // blue 12. That tells a fallback to the low 24 bits from a fallback to plain black.
    m.SubmenuColor = NO_COLOR | 0x123456;
    m.SubmenuBorderStyle = "ridge";
    m.SubmenuBorderSize = 4;
    m.SubmenuFont.lfHeight = 9;
    m.SubmenuFont.lfWeight = 400;
    m.SubmenuFont.lfItalic = 1;
    m.SubmenuFontHighlight = 0x0000FF;
    const CGenerationContext c4(m, 1);
    EXPECT_EQ(c4.SubmenuColorText, "#563412");  // never empty: the low 24 bits
    EXPECT_EQ(c4.SubmenuBorderStyleText, "ridge");
    EXPECT_EQ(c4.SubmenuBorderWidth, 4);
    EXPECT_EQ(c4.SubmenuBorderColorText, "#404040");
    EXPECT_EQ(c4.SubmenuFontSize, 9);
    EXPECT_EQ(c4.SubmenuFontStyleText, "italic");
    EXPECT_EQ(c4.SubmenuFontWeightText, "400");
    EXPECT_EQ(c4.SubmenuFontColorText, "#800000");
    EXPECT_EQ(c4.SubmenuFontHighlightText, "#FF0000");
    EXPECT_EQ(c4.IconBackText, "#563412");
    m.SubmenuFontHighlight = NO_COLOR;
    const CGenerationContext c5(m, 1);
    // The missing highlight falls back to the submenu's own font colour, not to the menu's.
    EXPECT_EQ(c5.SubmenuFontHighlightText, "#800000");
    // With the submenu's own font switched off, its colours are ignored and both texts come from
    // the menu's font again.
    m.OptionEditFont = 0;
    m.FontHighlight = 0x00FF00;
    const CGenerationContext c6(m, 1);
    EXPECT_EQ(c6.SubmenuFontHighlightText, "#00FF00");
    EXPECT_EQ(c6.SubmenuFontColorText, "#000000");
}

TEST(ScriptGenerator, LowestFontHeightDoesNotOverflow) {
    CMenuDef m;
    // The magnitude of this value does not fit in 32 bits, and negating it as a signed number
    // would be undefined behaviour.
    m.Font.lfHeight = INT32_MIN;
    const CGenerationContext c7(m, 1);
    EXPECT_EQ(c7.FontSize, INT32_MIN);  // wraps as a 32-bit value would
}

TEST(ScriptGenerator, DispatchesByMenuType) {
    CMenuDef m;
    // Type 7 matches no generator, so only the menu's own JavaScript is written and item A leaves
    // no trace.
    Reset(m, 7, STYLE_HORIZONTAL);
    m.JavaScript = "function mine() {}\r\n";
    Top(m, "A", "1");
    EXPECT_EQ(CScriptGenerator::Generate(m, 1), "function mine() {}\r\n");
    m.MenuType = MENU_STANDARD;
    const std::string standard = CScriptGenerator::Generate(m, 0);
    // For a known type the own JavaScript still comes first, directly before the style block.
    EXPECT_EQ(standard.rfind("function mine() {}\r\ndocument.write('<STYLE type=\"text/css\">');", 0), 0u);
}

// The menu is only read, so one menu may be drawn on several threads at once.
TEST(ScriptGenerator, ThreadsGenerateOneMenuAlike) {
    for (const int32_t type : {MENU_RELATIVE, MENU_FIXED, MENU_STANDARD}) {
        CMenuDef m;
        Reset(m, type, STYLE_HORIZONTAL);
        m.TopImage = 1;
        m.ArrowStyle = 2;
        CMenuItem* a = Top(m, "A", "1");
        Sub(m, Sub(m, a, "A1", "11"), "A1x", "111");
        Top(m, "B", "2");
        const CMenuDef& shared = m;
        // Made before the threads start, so it is a single-threaded result to compare with.
        const std::string once = CScriptGenerator::Generate(shared, 1);
        std::string results[4];
        std::vector<std::thread> threads;
        // Each thread writes to its own element of a fixed array, so the strings need no lock and
        // never move. They are read only after every thread has been joined.
        for (std::string& r : results) threads.emplace_back([&] { r = CScriptGenerator::Generate(shared, 1); });
        for (std::thread& t : threads) t.join();
        for (const std::string& r : results) EXPECT_EQ(r, once) << type;
    }
}
