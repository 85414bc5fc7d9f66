// The rules of the fixed menu one by one: positions, widths, layer numbering, the
// hide and open functions, auto-hide, icons, arrows and script-string safety.
#include <gmock/gmock.h>

#include "GeneratedScriptGolden.h"
#include "generators/CFixedGenerator.h"
#include "generators/CGenerationContext.h"
#include "generators/CScriptWriter.h"

using namespace golden;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Counts matches that don't overlap, since the search goes on behind each one found. The piece
// must not be empty: the search would then move on by zero and the loop would not end.
size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

// A run of the fixed generator alone, its context kept for the places and texts it sets.
struct FixedRun {
    CGenerationContext c;
    std::string script;
    // The context is built first and then handed to the generator, which fills it while the writer
    // collects the text in script. Both stay readable after the run, so a test can compare
    // positions and prepared attributes that the finished script shows only indirectly.
    explicit FixedRun(const CMenuDef& m, int exportMode = 0) : c(m, exportMode) {
        CScriptWriter w(script);
        CFixedGenerator::Generate(c, w);
    }
    CGenerationContext::Position At(const CMenuItem* item) const { return c.PositionOf(*item); }
};

// The widths written into the top cells, in order.
std::vector<std::string> CellWidths(const std::string& script) {
    std::vector<std::string> widths;
    // The width has to follow the alignment directly for a cell to count. Sub item cells have
    // their id in that place, so they don't match and the list holds one entry per top cell.
    const std::string key = "<td align=\"LEFT\" width=\"";
    for (size_t at = script.find(key); at != std::string::npos; at = script.find(key, at + 1)) {
        // Takes the text between the quotes as it stands, so a percentage keeps its sign ("33%")
        // and a pixel width is a bare number ("101").
        const size_t from = at + key.size();
        widths.push_back(script.substr(from, script.find('"', from) - from));
    }
    return widths;
}

// The layer stands out 5 pixels on each side of the bar: 5 less than the position, 10 more than
// the size. Two items side by side need one row, 20 + 10 = 30 high; stacked they need 2 x 20 + 10
// = 50. A position of 0 gives LEFT:-5px, so negative values are written as they come.
TEST(FixedLayout, BackgroundLayerFollowsPositionAndOrientation) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    Top(m, "A", "1");
    Top(m, "B", "2");
    EXPECT_THAT(Script(m),
                HasSubstr("#layerbg7 {POSITION:absolute; z-index:-1; LEFT:5px; TOP:10px; width:10px; "
                          "height:30px; }"));
    m.MenuStyle = STYLE_VERTICAL;
    m.MenuWidth = 120;
    m.PositionX = 0;
    EXPECT_THAT(Script(m), HasSubstr("LEFT:-5px; TOP:10px; width:130px; height:50px; }"));
}

// Both sums go past the 32-bit range and must be made in a wider type: 2147483647 + 10 =
// 2147483657 for the width, and 3 x 2147483647 + 10 = 6442450951 for the height of three rows.
TEST(FixedLayout, HugeSizesFromAFileDoNotOverflow) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_VERTICAL);
    m.MenuWidth = 2147483647;
    m.TopItemHeight = 2147483647;
    for (const char* key : {"1", "2", "3"}) Top(m, key, key);
    EXPECT_THAT(Script(m), HasSubstr("width:2147483657px; height:6442450951px; }"));
}

TEST(FixedLayout, TopCellWidths) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.MenuWidth = 302;
    Top(m, "A", "1");
    CMenuItem* b = Top(m, "B", "2");
    Top(m, "C", "3");

    // Without a width of its own on any item, the cells share the bar in whole percent, 100 / 3 =
    // 33, and the outer table carries the 302 pixels.
    EXPECT_THAT(CellWidths(Script(m)), ::testing::ElementsAre("33%", "33%", "33%"));
    EXPECT_THAT(Script(m), HasSubstr("cellpadding=0 width=302 STYLE="));

    b->Width = 100;  // F: automatic width (302 - 100) / 2 and no width on the outer table
    const std::string withOwn = Script(m);
    EXPECT_THAT(CellWidths(withOwn), ::testing::ElementsAre("101", "100", "101"));
    EXPECT_THAT(withOwn, HasSubstr("cellpadding=0  STYLE="));

    // B still has its own width of 100 here. Stacked cells take the full width of the bar whatever
    // their items say.
    m.MenuStyle = STYLE_VERTICAL;
    EXPECT_THAT(CellWidths(Script(m)), ::testing::ElementsAre("100%", "100%", "100%"));
}

// A's -20 must neither count as an explicit width nor enter the sum. The 300 less C's 100 leaves
// 200 for A and B, 100 each, and the positions follow from the same widths: 10, 110, 210.
TEST(FixedLayout, NegativeWidthsShareTheRestLikeZero) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.MenuWidth = 300;
    Top(m, "A", "1")->Width = -20;
    Top(m, "B", "2");
    Top(m, "C", "3")->Width = 100;
    EXPECT_THAT(CellWidths(Script(m)), ::testing::ElementsAre("100", "100", "100"));
    const FixedRun run(m);
    EXPECT_EQ(run.At(m.FirstItem->Next).PosX, 110);
    EXPECT_EQ(run.At(m.FirstItem->Next->Next).PosX, 210);
}

TEST(FixedLayout, SubmenuPositionsHorizontal) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    // The border counts on both sides of a row, so this 1 adds 2 to each step down a list, and it
    // also moves the first row.
    m.ItemBorderSize = 1;
    CMenuItem* a = Top(m, "A", "1");
    CMenuItem* a1 = Sub(m, a, "A1", "11");
    CMenuItem* a2 = Sub(m, a, "A2", "12");
    CMenuItem* a2x = Sub(m, a2, "A2x", "121");
    CMenuItem* b = Top(m, "B", "2");
    b->SubmenuOffsetX = 7;
    b->SubmenuOffsetY = -3;
    b->SubmenuWidth = 200;
    CMenuItem* b1 = Sub(m, b, "B1", "21");
    b1->SubmenuOffsetX = 4;  // the layer takes its first item's own offsets too
    b1->SubmenuOffsetY = 6;
    CMenuItem* b1x = Sub(m, b1, "B1x", "211");
    const std::string s = Script(m);
    const FixedRun run(m);

    // 18 + 15 + 1 + 2, then one row lower: 20 + 2 x 1 of border + 2 x 2 of padding.
    EXPECT_EQ(run.At(a1).PosY, 36);
    EXPECT_EQ(run.At(a2).PosY, 62);
    EXPECT_EQ(run.At(a1).PosX, 10);
    // Bar width 1 + 2 x 101 = 203, automatic width 101.
    EXPECT_EQ(run.At(b).PosX, 111);
    // B's offsets move the list below B, not B itself: 111 + 7 = 118 across and 36 - 3 = 33 down.
    EXPECT_EQ(run.At(b1).PosX, 118);
    EXPECT_EQ(run.At(b1).PosY, 33);
    // Beside the sub item: 90% of the list width plus the sub item's offsets.
    EXPECT_EQ(run.At(a2x).PosX, 10 + 135);
    // A sub-sub list starts level with the row that opens it, here A2 at 62, not with the top of
    // A's list.
    EXPECT_EQ(run.At(a2x).PosY, 62);
    EXPECT_EQ(run.At(b1x).PosX, 118 + 180 + 4);  // B's list is 200 wide
    EXPECT_EQ(run.At(b1x).PosY, 33 + 6);

    EXPECT_THAT(s, HasSubstr("#SM_7_@11 {POSITION:absolute; visibility:hidden; LEFT:10px; TOP:36px; }"));
    // The stored position of B1 is 118, 33, but its layer is written at 118 + 4 = 122 and 33 + 6 =
    // 39. The first item's own offsets are added when the layer is written, so the two sets of
    // numbers differ on purpose.
    EXPECT_THAT(s, HasSubstr("#SM_7_@21 {POSITION:absolute; visibility:hidden; LEFT:122px; TOP:39px; }"));
    EXPECT_THAT(s, HasSubstr("<table class=\"SMT7\" border=0 width=200 "));
    // B1x has no offsets of its own, so its layer is written just where the run placed it, at 302
    // and 39. B1's offsets are already part of that position and must not be added again.
    EXPECT_THAT(s, HasSubstr("#SM_7_@211 {POSITION:absolute; visibility:hidden; LEFT:302px; TOP:39px; }"));
}

TEST(FixedLayout, SubmenuPositionsVertical) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_VERTICAL);
    m.SubmenuOffsetX = 3;
    m.SubmenuOffsetY = 4;
    Top(m, "A", "1");
    CMenuItem* b = Top(m, "B", "2");
    CMenuItem* b1 = Sub(m, b, "B1", "21");
    const FixedRun run(m);
    // Bar width 1 + 2 x 101 = 203: 182 + 10 + 1 + 3; second row 15 + 23, + 4.
    EXPECT_EQ(run.At(b1).PosX, 196);
    EXPECT_EQ(run.At(b1).PosY, 42);
}

// A and B with sub items, A1 of A with sub-sub items.
struct HideTree {
    CMenuDef m;
    CMenuItem *a, *a1, *b;
    HideTree() {
        Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
        a = Top(m, "A", "1");
        a1 = Sub(m, a, "A1", "11");
        Sub(m, a1, "A1x", "111");
        Top(m, "Plain", "3");
        b = Top(m, "B", "2");
        Sub(m, b, "B1", "21");
    }
    // The generator functions return real layer names, which have to be turned into the @ form
    // with the item's key before comparing. Text from Script is compared directly, as it already
    // has that form.
    std::string Stable(const std::string& s) const { return StableIds(s, m); }
};

TEST(FixedHide, OpenFunctionsSpareTheirOwnAndTheParentLayer) {
    HideTree t;
    const std::string all = "hidemenu7('SM_7_@11');\r\nhidemenu7('SM_7_@111');\r\nhidemenu7('SM_7_@21');\r\n";
    // The two null arguments mean that no layer is spared. The order is depth first: A's list, the
    // list below A1, then B's. Plain has no sub items and adds no line.
    EXPECT_EQ(t.Stable(CFixedGenerator::GetHideOthersScript(t.m, t.m.FirstItem, nullptr, nullptr)), all);
    EXPECT_EQ(
        t.Stable(CFixedGenerator::GetHideOthersScript(t.m, t.m.FirstItem, t.a1->FirstChild, t.a->FirstChild)),
        "hidemenu7('SM_7_@21');\r\n");
    EXPECT_EQ(
        t.Stable(CFixedGenerator::GetHideOthersScript(t.m, t.m.FirstItem, t.b->FirstChild, t.b->FirstChild)),
        "hidemenu7('SM_7_@11');\r\nhidemenu7('SM_7_@111');\r\n");
    // The walk starts at the given list and looks only below it. Started from A's sub items, it
    // finds the layer under A1, but neither A's own layer nor B's.
    EXPECT_EQ(t.Stable(CFixedGenerator::GetHideOthersScript(t.m, t.a->FirstChild, nullptr, nullptr)),
              "hidemenu7('SM_7_@111');\r\n");

    // Opening A's list also closes the deeper list under A1, which may still be showing. The last
    // argument is the first item of the parent layer, null for a list opened from the top bar.
    EXPECT_EQ(t.Stable(CFixedGenerator::GetOpenFunction(t.m, t.a->FirstChild, nullptr)),
              "function openSM_7_@11()\r\n{\r\nshowmenu7('SM_7_@11');\r\nif(hidetimer7) "
              "clearTimeout(hidetimer7);\r\n"
              "hidemenu7('SM_7_@111');\r\nhidemenu7('SM_7_@21');\r\n}\r\n");
    // The layer holding A1 is the parent here and has to stay visible, or the list would lose the
    // item it hangs from. So 11 is missing from the hide calls and only 21 is left.
    EXPECT_EQ(t.Stable(CFixedGenerator::GetOpenFunction(t.m, t.a1->FirstChild, t.a->FirstChild)),
              "function openSM_7_@111()\r\n{\r\nshowmenu7('SM_7_@111');\r\nif(hidetimer7) "
              "clearTimeout(hidetimer7);\r\n"
              "hidemenu7('SM_7_@21');\r\n}\r\n");

    // The generator writes the same functions, in menu order, after hideall.
    const std::string s = Script(t.m);
    const std::string expectedOpen =
        t.Stable(CFixedGenerator::GetOpenFunction(t.m, t.a->FirstChild, nullptr)) +
        t.Stable(CFixedGenerator::GetOpenFunction(t.m, t.a1->FirstChild, t.a->FirstChild)) +
        t.Stable(CFixedGenerator::GetOpenFunction(t.m, t.b->FirstChild, nullptr));
    EXPECT_THAT(s, HasSubstr("function hideall7()\r\n{\r\n" + all + "}\r\nfunction time7()"));
    EXPECT_THAT(s, HasSubstr("\r\n}\r\n" + expectedOpen + "document.open();\r\n"));
    // A top item without sub items hides everything; layers are named after their first item.
    EXPECT_THAT(s, HasSubstr("onMouseOver=\"hideall7();\" onMouseOut=\"time7();\" href=\"Plain.htm\""));
    // Three lists, three layers: Plain gets none.
    EXPECT_EQ(Count(s, "<div id=SM_7_@"), 3u);
}

// Both functions answer a missing item with an empty text instead of following the null pointer,
// so the result can be appended without a check.
TEST(FixedHide, LayerWithoutParentIsEmpty) {
    HideTree t;
    EXPECT_EQ(CFixedGenerator::GetFixedSubmenuHtml(CGenerationContext(t.m, 0), t.a->FirstChild, nullptr), "");
    EXPECT_EQ(CFixedGenerator::GetOpenFunction(t.m, nullptr, nullptr), "");
}

TEST(FixedAutoHide, OffRemovesEveryTimerStart) {
    HideTree t;
    t.m.AutoHide = 0;
    t.m.AutoHideDelay = 0.25;
    const std::string off = Script(t.m);
    EXPECT_THAT(off, Not(HasSubstr("function time7")));
    EXPECT_THAT(off, Not(HasSubstr("setTimeout")));
    EXPECT_THAT(off, HasSubstr("onMouseOut=\"\" href="));
    // With auto-hide off, hilite7 ends straight after setting the colour, with no timer start
    // before its closing brace.
    EXPECT_THAT(off, HasSubstr("backgroundColor = '#606060';\r\n}\r\nfunction unhilite7"));
    // The open functions still cancel a pending hide.
    EXPECT_EQ(Count(off, "if(hidetimer7) clearTimeout(hidetimer7);\r\n"), 3u);

    t.m.AutoHide = 1;
    const std::string on = Script(t.m);
    // The delay is kept in seconds and written in milliseconds: 0.25 becomes 250.
    EXPECT_EQ(Count(on, "setTimeout(\"hideall7();\",250);"), 2u);
    // One for each top item, Plain included. Sub item cells call unhilite7 when the mouse leaves
    // them.
    EXPECT_EQ(Count(on, "onMouseOut=\"time7();\""), 3u);
}

TEST(FixedIcons, SubmenuColumnRules) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.IconMode = 2;
    CMenuItem* a = Top(m, "A", "1");
    a->IconChar = 'T';  // no icons in the top bar with mode 2
    CMenuItem* high = Sub(m, a, "High", "11");
    // A code above 127 gives no symbol in a layer even with a font set. The cell is still written,
    // with a blank, so that the texts of the list stay aligned.
    high->IconChar = 200;
    high->IconFont = "Symbol";
    CMenuItem* low = Sub(m, a, "Low", "12");
    low->IconChar = 'z';
    low->IconFont = "Symbol";
    CMenuItem* pic = Sub(m, a, "Pic", "13");
    pic->IconChar = 200;
    // The picture wins over the character, and its address is written unchanged.
    pic->IconImage = "http://x/i.gif";
    CMenuItem* b = Top(m, "B", "2");
    // Flag 1 takes the icon column away and must be tested as a bit: the value here is 5, so
    // comparing it with 1 would leave the column in.
    b->SubmenuFlags = 1 | 4;
    Sub(m, b, "B1", "21");

    const std::string s = Script(m);
    EXPECT_THAT(s, HasSubstr("<tr><td bgcolor=#C0C0C0 width=20>&nbsp</td><td align=\"LEFT\" id=\"MI_7_11\""));
    EXPECT_THAT(
        s, HasSubstr("<tr><td bgcolor=#C0C0C0 width=20><font face=\"Symbol\" color=#000000>z</font></td>"));
    EXPECT_THAT(s, HasSubstr("<td bgcolor=#C0C0C0 width=20><img src=\"http://x/i.gif\" border=0></td>"));
    EXPECT_THAT(s, HasSubstr("<tr><td align=\"LEFT\" id=\"MI_7_21\""));
    EXPECT_THAT(s, Not(HasSubstr(">T</font>")));

    m.IconMode = 1;
    EXPECT_THAT(Script(m), Not(HasSubstr("width=20>")));
}

TEST(FixedArrows, ModeDecidesWhichCellsGetThem) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    CMenuItem* a = Top(m, "A", "1");
    Sub(m, Sub(m, a, "A1", "11"), "A1x", "111");
    // The two pieces differ right after border=0, where the sub item table has its width. Neither
    // can match the other, so the counts below stay separate.
    const std::string topArrow = "<table cellspacing=0 cellpadding=0 border=0 ><tr><td>";
    const std::string subArrow =
        "<table cellspacing=0 cellpadding=0 border=0 width=\"100%\"><tr><td width=\"90%\"";

    const std::string none = Script(m);
    EXPECT_EQ(Count(none, topArrow), 0u);
    EXPECT_EQ(Count(none, subArrow), 0u);

    m.ArrowStyle = 1;
    const std::string subOnly = Script(m);
    EXPECT_EQ(Count(subOnly, topArrow), 0u);
    // Two matches for two sub items, although only A1 has a list to open: A1x gets the same inner
    // table.
    EXPECT_EQ(Count(subOnly, subArrow), 2u);
    EXPECT_THAT(subOnly, HasSubstr("<p class=\"SMN7\"><font face=\"webdings\" color=#FF0000>4</font></p>"));

    m.ArrowStyle = 2;
    const std::string all = Script(m);
    EXPECT_EQ(Count(all, topArrow), 1u);
    EXPECT_THAT(all, HasSubstr(">6</font></p></td></tr></table>"));
    // The content closes the inner cell itself, so the top cell is left open as always.
    EXPECT_THAT(all, HasSubstr("A</a></td>');\r\ndocument.write('</td><td><p class=\"SMN7\">"));
}

TEST(FixedItems, FreeHtmlSubItemKeepsCellHandlersButNoOnClick) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    CMenuItem* a = Top(m, "A", "1");
    a->OnClick = "go('top')";
    CMenuItem* html = Sub(m, a, "H", "11");
    html->IsHtml = 1;
    html->Html = "<b>x</b>";
    html->OnClick = "lost()";
    const std::string s = Script(m);
    // The cell still calls the open function of its own layer, which cancels a pending hide while
    // the mouse is over it. The quotes are escaped because the markup stands inside a
    // single-quoted document.write string.
    EXPECT_THAT(s, HasSubstr("onMouseOver=\"hilite7(\\'MI_7_11\\');openSM_7_@11();;\" "
                             "onMouseOut=\"unhilite7(\\'MI_7_11\\');\" >');\r\n"
                             "document.write('<p class=\"SMN7\"><b>x</b></p>');\r\n"));
    EXPECT_THAT(s, Not(HasSubstr("lost")));
    EXPECT_THAT(s, HasSubstr("onMouseOut=\"time7();\" onClick=\"go(\\'top\\')\" href="));
}

// Texts the user types must not end a single-quoted script string early.
TEST(FixedSafety, TypedTextsStayInsideTheirStrings) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_VERTICAL);
    m.TopImage = 2;
    m.SubmenuImage = 4;
    m.ImagePrefix = "O'Neil\\img/";
    m.ExtraHtml = "a\r\nb";
    CMenuItem* a = Top(m, "Line\r\nbreak", "1");
    Sub(m, a, "S", "11")->OnClick = "x();\r\ny('z');";
    // Export mode is needed here: in preview mode the image path is empty and the prefix with the
    // quote would not reach the script.
    const std::string s = Script(m, 1);
    EXPECT_THAT(s, HasSubstr("background=\"O\\'Neil\\\\img/b2.gif\""));
    // Two escapes on top of each other. For the style sheet the quote becomes \27 and the
    // backslash \5c, each ended by a blank; the script string then doubles those backslashes.
    EXPECT_THAT(s, HasSubstr("url(O\\\\27 Neil\\\\5c img/sm4.gif)"));
    EXPECT_THAT(s, HasSubstr("<p class=\"MN7\">a\\r\\nb</p>"));
    EXPECT_THAT(s, HasSubstr("onClick=\"x();\\r\\ny(\\'z\\');\""));
    // Every line of the script that writes markup is one complete call.
    size_t from = 0;
    while (from < s.size()) {
        size_t end = s.find('\n', from);
        // A last line without a line break ends at the end of the text; from then moves past the
        // size and the loop stops.
        if (end == std::string::npos) end = s.size();
        const std::string line = s.substr(from, end - from);
        if (line.rfind("document.write(", 0) == 0) {
            // A raw line break in a typed text would split the call, and its first line would then
            // lack the closing quote and bracket looked for here.
            EXPECT_TRUE(line.find("');") != std::string::npos) << line;
        }
        from = end + 1;
    }
    // The image path of the run stays as typed.
    EXPECT_EQ(FixedRun(m, 1).c.ImagePath, "O'Neil\\img/");
}

TEST(FixedModel, RunSetsDecorationTextsAndImagePath) {
    CMenuDef m;
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.ImagePrefix = "pics/";
    m.TopImage = 5;
    Top(m, "A", "1");
    const FixedRun preview(m, 0);
    // The preview uses bare picture names, so the prefix is dropped although the menu has one.
    // Only the export run below keeps it.
    EXPECT_EQ(preview.c.ImagePath, "");
    EXPECT_EQ(preview.c.MenuBgAttr, "background=\"b5.gif\"");
    EXPECT_EQ(preview.c.DecorSeparatorCell,
              "document.write('<td align=\"center\" background=\"s5.gif\">&nbsp;</td>');\r\n");
    EXPECT_EQ(FixedRun(m, 1).c.ImagePath, "pics/");
    m.TopImage = 0;
    const FixedRun plain(m, 1);
    EXPECT_EQ(plain.c.MenuBgAttr, "bgcolor=#C0C0C0");
    // Without a decoration picture the bar falls back to its plain colour, and the separator text
    // must be empty, because it is a whole script line and not just an attribute.
    EXPECT_EQ(plain.c.DecorSeparatorCell, "");
}

TEST(FixedLayout, ShiftsSubmenus) {
    CMenuDef m;
    m.MenuType = MENU_FIXED;
    // The inner call puts in the first item and the outer one a second behind it, so
    // FirstItem->Next exists for the lines below.
    m.InsertItemAfter(m.InsertItemAfter(nullptr));
    CMenuItem* sub = m.AppendSubItem(m.FirstItem->Next);
    sub->SubmenuOffsetX = 3;
    m.AppendSubItem(sub);
    m.SubmenuOffsetX = 1;
    m.SubmenuOffsetY = 2;
    m.ItemBorderSize = 1;
    CGenerationContext run(m, 0);
    run.LayoutFixedPositions(m.FirstItem, 10, 15, 100);
    // A row: 20 high, 1 of border and 2 of padding on either side.
    EXPECT_EQ(run.PositionOf(*m.FirstItem->Next).PosY, 15 + 26);
    EXPECT_EQ(run.PositionOf(*sub).PosX, 10 + 90 + 1);
    EXPECT_EQ(run.PositionOf(*sub).PosY, 41 + 2);
    // The sub item's own offset of 3 moves the list below it and not the item: it is missing from
    // the 101 above and appears here, 101 + 135 + 1 + 3 = 240.
    EXPECT_EQ(run.PositionOf(*sub->FirstChild).PosX, 101 + 135 + 1 + 3);
}

// Where the second row of a layer lies, as browsers draw it (20 high rows).
TEST(FixedLayout, StepsRowsAsTheyAreDrawn) {
    struct Case {
        int32_t docType, padding, spacing, border, secondRow;
    } const cases[] = {
        {1, 2, 0, 0, 24},   // under a DOCTYPE the padding adds to the height
        {1, 5, 3, 2, 37},   // 20 + 2 x 5 + 2 x 2, then the spacing
        {1, -4, -1, 0, 20}, // negative paddings and spacings count as none
        {0, 2, 0, 0, 20},   // without one the height holds the padding
        {0, 2, 3, 1, 25},
    };
    for (const Case& c : cases) {
        CMenuDef m;
        m.MenuType = MENU_FIXED;
        m.InsertItemAfter(m.InsertItemAfter(nullptr));
        m.DocType = c.docType;
        m.SubmenuPadding = c.padding;
        m.SpaceSize = c.spacing;
        m.ItemBorderSize = c.border;
        CGenerationContext run(m, 0);
        run.LayoutFixedPositions(m.FirstItem, 0, 0, 100);
        // In the last case the padding of 2 is held within the height, while border and spacing
        // still add to it: 20 + 2 x 1 + 3 = 25.
        EXPECT_EQ(run.PositionOf(*m.FirstItem->Next).PosY, c.secondRow) << c.docType << " " << c.padding << " " << c.spacing;
    }
}

}  // namespace
