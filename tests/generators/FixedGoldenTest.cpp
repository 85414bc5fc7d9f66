// Whole scripts of representative fixed menus against their expected bytes.
#include "GeneratedScriptGolden.h"

using namespace golden;

namespace {

// Three levels, auto-hide on, arrows everywhere, icon columns in the top bar and
// in all but one submenu, an onClick, free HTML, escaped texts.
void BuildThreeLevels(CMenuDef& m) {
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.AutoHideDelay = 1.5;
    m.ArrowStyle = 2;
    m.IconMode = 3;
    m.UrlPrefix = "/site/";
    CMenuItem* a = Top(m, "Alpha", "101");
    CMenuItem* a1 = Sub(m, a, "A1", "201");
    Sub(m, a1, "A1a", "301");
    CMenuItem* a1b = Sub(m, a1, "A1b", "302");
    a1b->IconChar = 200;  // above 127: no symbol inside a layer
    a1b->IconFont = "Wingdings";
    CMenuItem* a2 = Sub(m, a, "A2", "202");
    a2->IconChar = 'A';
    a2->IconFont = "Wingdings";
    a2->OnClick = "alert('x')";
    CMenuItem* b = Top(m, "Beta", "102");
    b->Tooltip = "say \"hi\"";
    b->IconChar = 'v';
    b->IconFont = "Webdings";
    b->Target = "_blank";
    CMenuItem* c = Top(m, "Gamma", "103");
    c->SubmenuOffsetX = 5;
    c->SubmenuOffsetY = 3;
    c->SubmenuWidth = 180;
    c->SubmenuFlags = 1;  // no icon column in this submenu
    CMenuItem* c1 = Sub(m, c, "C1", "203");
    c1->IsHtml = 1;
    c1->Html = "<b>C1</b>\r\nline";
    c1->OnClick = "never()";
    Sub(m, c, "It's", "204");
}

// Vertical, auto-hide off, decoration pictures in export mode, Unicode arrows on
// submenus only, icon column in submenus only, extra HTML.
void BuildVerticalDecorated(CMenuDef& m) {
    Reset(m, MENU_FIXED, STYLE_VERTICAL);
    m.AutoHide = 0;
    m.ArrowStyle = 0x10001;
    m.TopImage = 3;
    m.SubmenuImage = 2;
    m.ImagePrefix = "img/";
    m.ExtraHtml = "<i>Call</i>";
    m.IconMode = 2;
    m.IconBackColor = 0x00FF00;
    m.PositionX = 40;
    m.PositionY = 60;
    m.SubmenuOffsetX = -4;
    m.SubmenuOffsetY = 2;
    Top(m, "Home", "101");
    CMenuItem* p = Top(m, "Products", "102");
    p->TextColor = 0x0000FF;
    CMenuItem* p1 = Sub(m, p, "P1", "201");
    Sub(m, p1, "P1a", "301");
    CMenuItem* p2 = Sub(m, p, "P2", "202");
    p2->IconImage = "C:\\pics\\p2.gif";
    CMenuItem* about = Top(m, "About", "103");
    about->IsHtml = 1;
    about->Html = "<u>About</u>";
    Sub(m, about, "Team", "203");
}

// Horizontal with one explicit width, a fixed bar width, decoration in preview
// mode and extra HTML before the right end cell.
void BuildHorizontalWidths(CMenuDef& m) {
    Reset(m, MENU_FIXED, STYLE_HORIZONTAL);
    m.MenuWidth = 302;
    m.TopImage = 1;
    m.ImagePrefix = "img/";
    m.ExtraHtml = "Tel: 'one'\r\ntwo";
    m.CellBorderSize = 2;
    m.CellBorderColor = 0x112233;
    CMenuItem* a = Top(m, "One", "101");
    a->SubmenuVertical = 0;  // plays no part in a fixed menu
    Sub(m, a, "O1", "201");
    Sub(m, a, "O2", "202");
    Top(m, "Two", "102")->Width = 100;
    Top(m, "Three", "103");
}

struct GoldenCase {
    const char* dir;
    void (*build)(CMenuDef&);
    int exportMode;
};

class FixedGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FixedGolden, WritesTheExpectedBytes) {
    CMenuDef m;
    GetParam().build(m);
    ExpectGolden(GetParam().dir, Script(m, GetParam().exportMode));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, FixedGolden,
    ::testing::Values(GoldenCase{"gen-fixed-three-levels", BuildThreeLevels, 0},
                      GoldenCase{"gen-fixed-vertical-decorated", BuildVerticalDecorated, 1},
                      GoldenCase{"gen-fixed-horizontal-widths", BuildHorizontalWidths, 0},
                      GoldenCase{"gen-fixed-empty",
                                 [](CMenuDef& m) { Reset(m, MENU_FIXED, STYLE_HORIZONTAL); }, 0}),
    [](const auto& testCase) {
        std::string name = testCase.param.dir + 4;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace
