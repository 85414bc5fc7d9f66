// Rules of the standard menu script, one at a time.
#include "GeneratedScriptGolden.h"
#include "generators/CGenerationContext.h"
#include "generators/CScriptWriter.h"
#include "generators/CStandardGenerator.h"

using namespace golden;

namespace {
bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(StandardGenerator, TopTextHeight) {
    struct Case {
        int32_t fontHeight, topPadding, cellBorder, topItemHeight, topImage, expected;
    };
    // The height is the font size, twice the padding, 2, and twice the cell border. It is then
    // raised to the item height if smaller, and a decoration adds 4 for small fonts. The last row
    // gives 16 + 4 + 2 = 22, already above 20.
    const Case cases[] = {
        {12, 2, 0, 20, 0, 20},   // 18 raised to the item height
        {10, 2, 0, 20, 3, 24},   // 16 raised to 20, then 4 more for the decoration
        {-30, 2, 1, 20, 0, 38},  // 30 + 4 + 2 + 2
        {16, 2, 0, 20, 1, 22},   // no decoration bonus from 14 pixels on
    };
    for (const Case& c : cases) {
        CMenuDef m;
        Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
        m.Font.lfHeight = c.fontHeight;
        m.TopPadding = c.topPadding;
        m.CellBorderSize = c.cellBorder;
        m.TopItemHeight = c.topItemHeight;
        m.TopImage = c.topImage;
        // Not const, because Generate stores the final TopTextHeight in the context. It must be
        // read after the call, since before it the value lacks the cell border.
        CGenerationContext run(m, 0);
        std::string script;
        CScriptWriter w(script);
        CStandardGenerator::Generate(run, w);
        EXPECT_EQ(run.TopTextHeight, c.expected) << c.fontHeight << " " << c.topImage;
    }
}

TEST(StandardGenerator, HorizontalWidthAndLayerPositions) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.CellBorderSize = 2;
    m.SubmenuOffsetX = 50;  // not used by this menu type
    Top(m, "A", "1");
    CMenuItem* b = Top(m, "B", "2");
    b->Width = 150;
    b->SubmenuOffsetX = 7;
    Sub(m, b, "B1", "3");
    const std::string s = Script(m);
    // The cells are 100 and 150 wide and 8 more is added, four times the border of 2. The span and
    // the table must agree on this width.
    EXPECT_TRUE(Has(s, "#menuspan7 { position:absolute; width:258px; }"));
    EXPECT_TRUE(Has(s, "<table width=258 id=\"menutable7\" cellspacing=2 cellpadding=2 bgcolor=#808080>"));
    // H = 12 + 4 + 2 + 4 = 22
    EXPECT_TRUE(Has(s, "#submenu7_0 { position:absolute; left:112px; top:22px; visibility:hidden; }"));
    EXPECT_TRUE(Has(s, "width=150 height=20 bgcolor=#C0C0C0 onMouseOver=\"openmenu7"));
}

TEST(StandardGenerator, VerticalLayerPositions) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_VERTICAL);
    m.SubmenuOffsetY = 5;
    Top(m, "A", "1");
    Top(m, "B", "2");
    CMenuItem* c = Top(m, "C", "3");
    c->SubmenuOffsetX = -3;
    c->SubmenuOffsetY = 1;
    c->Width = 500;  // a vertical menu's cells all take TopItemWidth
    Sub(m, c, "C1", "4");
    const std::string s = Script(m);
    // (20 + 4) * 2 + 5 + 2 + 1
    EXPECT_TRUE(Has(s, "#submenu7_0 { position:absolute; left:87px; top:56px; visibility:hidden; }"));
    EXPECT_TRUE(Has(s, "#menuspan7 { position:absolute; width:100px; }"));
    EXPECT_FALSE(Has(s, "width=500"));
}

TEST(StandardGenerator, HideDelayInBothTimers) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.AutoHide = 0;  // the standard menu always hides by timer
    m.AutoHideDelay = 1.5;
    const std::string s = Script(m);
    // 1.5 seconds become 1500 milliseconds, and the timer is set in two places that must use the
    // same delay.
    EXPECT_EQ(Count(s, "hidetimer7 = setTimeout(\"hideall7();\",1500);\r\n"), 2u);
}

TEST(StandardGenerator, LayersAreNumberedOnlyForItemsWithSubItems) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    Sub(m, Top(m, "A", "1"), "A1", "2");
    Top(m, "B", "3");
    Sub(m, Top(m, "C", "4"), "C1", "5");
    const std::string s = Script(m);
    EXPECT_TRUE(Has(s, "onMouseOver=\"openmenu7(\\'submenu7_0\\')\""));
    // B has no layer to open, so moving onto it closes the one left open by a neighbour.
    EXPECT_TRUE(Has(s, "width=100 height=20 bgcolor=#C0C0C0 onMouseOver=\"hideall7()\">')\r\n"));
    // C is the third item but gets layer 1, because B uses up no number. The opening call and the
    // layer itself must count alike, or the wrong list would open.
    EXPECT_TRUE(Has(s, "onMouseOver=\"openmenu7(\\'submenu7_1\\')\""));
    EXPECT_TRUE(Has(s, "<div id=\"submenu7_1\">"));
    EXPECT_FALSE(Has(s, "submenu7_2"));
    // The layer number comes first, then the row within that layer, counted from 0.
    EXPECT_TRUE(Has(s, "id=\"s7_1_0\""));
}

TEST(StandardGenerator, ArrowColumns) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    Sub(m, Top(m, "A", "1"), "A1", "2");
    m.ArrowStyle = 0;
    std::string s = Script(m);
    EXPECT_FALSE(Has(s, "<table cellspacing=0 cellpadding=0 border=0"));
    m.ArrowStyle = 1;
    s = Script(m);
    // Style 1 sets up the narrow arrow column but writes no Webdings arrow into it; style 0 has no
    // such table at all.
    EXPECT_EQ(Count(s, "<td width=\"90%\" align=\"LEFT\">"), 1u);
    EXPECT_FALSE(Has(s, "webdings"));
    m.ArrowStyle = 2;
    s = Script(m);
    EXPECT_TRUE(Has(s, "<p class=\"SMN7\"><font face=\"webdings\" color=#FF0000>6</font></p>"));
    m.MenuStyle = STYLE_VERTICAL;
    s = Script(m);
    // In a vertical menu the top item's list opens to the side, so its arrow changes from 6, down,
    // to 4, right.
    EXPECT_TRUE(Has(s, "<p class=\"SMN7\"><font face=\"webdings\" color=#FF0000>4</font></p>"));
    EXPECT_EQ(Count(s, "<td width=\"90%\" align=\"LEFT\">"), 2u);
}

TEST(StandardGenerator, LineBreaksInItemTextsStayInsideTheirStrings) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    CMenuItem* a = Top(m, "two\r\nlines", "1");
    a->Tooltip = "tip\nmore";
    a->OnClick = "a();\nb();";
    CMenuItem* a1 = Sub(m, a, "sub\nlabel", "2");
    a1->Target = "t\r\n";
    m.ExtraHtml = "x\r\ny";
    const std::string s = Script(m);
    // Every line of the script is a whole statement: no string runs across a line end.
    size_t start = 0;
    // Splits at line feeds only, so a line that ends in CR LF keeps its CR. A raw line break
    // inside a text would cut a write statement in two and leave its first half without the
    // closing quote and bracket.
    for (size_t end; (end = s.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = s.substr(start, end - start);
        if (line.rfind("document.write(", 0) != 0) continue;
        // Some statements end without a semicolon, so a closing bracket directly before the CR is
        // accepted as well.
        EXPECT_TRUE(line.find("');") != std::string::npos || line.find("')\r") != std::string::npos) << line;
    }
    // The loop above would also pass if the texts were dropped, so these checks make sure that
    // each one arrives with its line breaks escaped.
    EXPECT_TRUE(Has(s, "title=\"tip\\nmore\""));
    EXPECT_TRUE(Has(s, "onClick=\"a();\\nb();\""));
    EXPECT_TRUE(Has(s, ">two\\r\\nlines</a>"));
    EXPECT_TRUE(Has(s, "target=\"t\\r\\n\""));
    EXPECT_TRUE(Has(s, "<p class=\"MN7\">x\\r\\ny</p>"));
}
