// Whole scripts of representative standard menus against their expected bytes.
#include "GeneratedScriptGolden.h"

using namespace golden;

namespace {

// Horizontal, export mode, webdings arrows everywhere, a tooltip and label that
// need escaping, an onClick, a coloured label, an item of its own width.
void BuildHorizontal(CMenuDef& m) {
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.ArrowStyle = 2;
    m.UrlPrefix = "/site/";
    m.CellBorderSize = 1;
    m.CellBorderColor = 0x00FF00;
    m.AutoHideDelay = 0.25;
    Top(m, "Home", "101");
    CMenuItem* p = Top(m, "Products", "102");
    p->Width = 140;
    p->Tooltip = "All \"good\" things";
    p->SubmenuOffsetX = 4;
    p->SubmenuOffsetY = -2;
    CMenuItem* p1 = Sub(m, p, "It's new", "201");
    p1->OnClick = "track('p1')";
    p1->Target = "_blank";
    Sub(m, p1, "never written", "301");
    Sub(m, p, "Old", "202")->TextColor = 0x0000FF;
    CMenuItem* c = Top(m, "Contact", "103");
    c->OnClick = "go()";
    Sub(m, c, "Mail", "203");
}

// Vertical, Unicode arrows on submenus only, icons everywhere (symbol, picture,
// a submenu without icon column), one submenu in a single row, extra HTML.
void BuildVerticalIcons(CMenuDef& m) {
    Reset(m, MENU_STANDARD, STYLE_VERTICAL);
    m.ArrowStyle = 0x10001;
    m.IconMode = 3;
    m.IconColor = 0x000080;
    m.ImagePrefix = "img/";
    m.ExtraHtml = "<i>Call 'us'</i>";
    m.SubmenuShift = 20;
    m.SubmenuOffsetY = 3;
    m.Align = "RIGHT";
    CMenuItem* a = Top(m, "Alpha", "101");
    a->IconChar = 'J';
    a->IconFont = "Wingdings";
    CMenuItem* a1 = Sub(m, a, "A1", "201");
    a1->IconImage = "C:\\pics\\a1.gif";
    CMenuItem* a2 = Sub(m, a, "A2", "202");
    a2->IconChar = 'K';
    a2->IconFont = "Wingdings";
    CMenuItem* b = Top(m, "Beta", "102");
    b->IconImage = "http://x.org/b.gif";
    b->SubmenuVertical = 0;
    b->SubmenuWidth = 300;
    Sub(m, b, "B1", "203");
    Sub(m, b, "B2", "204");
    CMenuItem* c = Top(m, "Gamma", "103");
    c->SubmenuFlags = 1;
    Sub(m, c, "C1", "205")->IconChar = 'L';
}

// Horizontal decoration pictures in export mode, free HTML items, extra HTML.
void BuildDecorated(CMenuDef& m) {
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.TopImage = 3;
    m.SubmenuImage = 5;
    m.ImagePrefix = "/img/";
    m.Font.lfHeight = -10;
    m.ExtraHtml = "Tel\r\n123";
    CMenuItem* a = Top(m, "Alpha", "101");
    a->IsHtml = 1;
    a->Html = "<b>Alpha</b>\r\n'bold'";
    CMenuItem* a1 = Sub(m, a, "A1", "201");
    a1->IsHtml = 1;
    a1->Html = "<u>A1</u>\ttab";
    Top(m, "Beta", "102");
    Top(m, "Gamma", "103");
}

// Vertical decoration in preview mode (no image path), extra HTML over three
// columns, the user's own script in front.
void BuildVerticalDecorated(CMenuDef& m) {
    Reset(m, MENU_STANDARD, STYLE_VERTICAL);
    m.TopImage = 2;
    m.ImagePrefix = "/img/";
    m.ExtraHtml = "More";
    m.JavaScript = "function mine() { return 1; }\r\n";
    m.TopPadding = 3;
    CMenuItem* a = Top(m, "Alpha", "101");
    Sub(m, a, "A1", "201");
    Top(m, "Beta", "102");
    CMenuItem* c = Top(m, "Gamma", "103");
    Sub(m, c, "C1", "202");
}

// Submenus with their own colours, border and font; the top colour none; custom
// arrows; arrows everywhere in a horizontal menu; a two-line tooltip.
void BuildSubmenuStyle(CMenuDef& m) {
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.ArrowStyle = 2;
    m.BackArrow = "<b>v</b>";
    m.ForwardArrow = "&gt;";
    m.OptionEditColors = 1;
    m.OptionEditFont = 1;
    m.MenuColor = NO_COLOR;
    m.SubmenuColor = 0x00FFFF;
    m.SubmenuBorderStyle = "groove";
    m.SubmenuBorderSize = 3;
    m.SubmenuFontHighlight = NO_COLOR;
    m.SubmenuFont.lfHeight = 14;
    m.SubmenuFont.lfWeight = 400;
    m.SubmenuFont.lfItalic = 1;
    SetFaceName(m.SubmenuFont, "Arial");
    m.FontHighlight = NO_COLOR;
    m.AutoHideDelay = 2;
    CMenuItem* a = Top(m, "Alpha", "101");
    a->Tooltip = "first line\r\nsecond line";
    Sub(m, a, "A1", "201");
    Top(m, "Beta", "102");
}

}  // namespace

TEST(StandardGolden, EmptyMenu) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    ExpectGolden("gen-standard-empty", Script(m, 1));
}

TEST(StandardGolden, Horizontal) {
    CMenuDef m;
    BuildHorizontal(m);
    ExpectGolden("gen-standard-horizontal", Script(m, 1));
}

TEST(StandardGolden, VerticalIcons) {
    CMenuDef m;
    BuildVerticalIcons(m);
    ExpectGolden("gen-standard-vertical-icons", Script(m, 1));
}

TEST(StandardGolden, Decorated) {
    CMenuDef m;
    BuildDecorated(m);
    ExpectGolden("gen-standard-decorated", Script(m, 1));
}

TEST(StandardGolden, VerticalDecoratedPreview) {
    CMenuDef m;
    BuildVerticalDecorated(m);
    ExpectGolden("gen-standard-vertical-decorated", Script(m, 0));
}

TEST(StandardGolden, SubmenuStyle) {
    CMenuDef m;
    BuildSubmenuStyle(m);
    ExpectGolden("gen-standard-submenu-style", Script(m, 1));
}
