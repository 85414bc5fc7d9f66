/*
 * Builds the modern menu from menus made in memory and searches the nav, css and script texts for
 * what must and must not be there. Add and Fill make the items, CModernMenu::Build turns menu and
 * options into the three parts, and Count compares how often a piece occurs. No files are written.
 * Item texts go in as bytes of the menu's code page and come out as UTF-8, and colours are stored
 * with red in the lowest byte, so 0x0000FF is written #FF0000.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generators/CModernMenu.h"
#include "generators/CModernText.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"
#include "model/CMenuItem.h"

namespace {
// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// With no parent the item goes to the top level, otherwise below the parent. The returned pointer
// serves as the parent of the next level, and the default address makes each item a link.
CMenuItem* Add(CMenuDef& menu, CMenuItem* parent, const std::string& text, const std::string& url = "x.html") {
    CMenuItem* item = parent ? parent->AddChild() : menu.InsertItemAfter(nullptr);
    item->Text = text;
    item->Url = url;
    return item;
}

// A menu of width x depth x depth items on three levels, as a crawler or a size check sees it.
void Fill(CMenuDef& menu, int tops, int subs, int subsubs) {
    // Makes tops + tops*subs + tops*subs*subsubs items: 3, 2, 2 gives 3 + 6 + 12 = 21. A 0 for
    // subsubs leaves out the third level.
    for (int t = 0; t < tops; ++t) {
        CMenuItem* top = Add(menu, nullptr, "Top " + std::to_string(t), "t" + std::to_string(t) + ".html");
        for (int s = 0; s < subs; ++s) {
            CMenuItem* sub = Add(menu, top, "Sub " + std::to_string(s), "s" + std::to_string(s) + ".html");
            for (int u = 0; u < subsubs; ++u) Add(menu, sub, "Leaf " + std::to_string(u), "l.html");
        }
    }
}
}  // namespace

TEST(ModernText, EachPlaceHasItsEscaping) {
    // Between tags a quote is harmless and stays; inside an attribute both kinds must be replaced,
    // or they would end the value.
    EXPECT_EQ(CModernText::Html("a<b>&\"c'"), "a&lt;b&gt;&amp;\"c'");
    EXPECT_EQ(CModernText::Attribute("\"x' <y>&"), "&quot;x&#39; &lt;y&gt;&amp;");
    // The result is ready for an attribute: what may not stand in an address is percent-encoded,
    // and the & between parameters becomes &amp;. The marks ? and = stay, so the query still
    // works.
    EXPECT_EQ(CModernText::Url("a b\"c'<d>\n?q=1&r=2"), "a%20b%22c%27%3Cd%3E%0A?q=1&amp;r=2");
    // The space after each hexadecimal escape ends it. Without it a following letter from a to f,
    // or a digit, would be read as part of the number.
    EXPECT_EQ(CModernText::CssString("Ar\"ial\\</style>"), "\"Ar\\22 ial\\5C \\3C /style\\3E \"");
    EXPECT_EQ(CModernText::CssContent("&gt;"), "\"\\3E \"");
    // Entities are resolved first and tags dropped, then the text is escaped for CSS: &#8226; is
    // hexadecimal 2022. An unknown entity stays as text, with its & written as \26.
    EXPECT_EQ(CModernText::CssContent("&nbsp;|&#8226;<b>x</b>&bogus;"), "\"\\A0 |\\2022 x\\26 bogus;\"");
    // Were a space written as _20 and an underscore left alone, both names would give the same id,
    // and two menus on one page would share their rules.
    EXPECT_NE(CModernText::IdSuffix("a b"), CModernText::IdSuffix("a_20b"));
    EXPECT_EQ(CModernText::IdSuffix("Top-1"), "Top-1");
}

TEST(ModernMenu, AllThreeLevelsAreLinksInTheMarkup) {
    for (int32_t type : {MENU_RELATIVE, MENU_FIXED, MENU_STANDARD}) {
        CMenuDef menu;
        menu.MenuType = type;
        Fill(menu, 3, 2, 2);
        const CModernMenu::Parts parts = CModernMenu::Build(menu, {});
        // Fill(3, 2, 2) makes 3 tops, 6 subs and 12 leaves, each a link. The lists are the bar
        // itself, one below each top and one below each sub: 1 + 3 + 6.
        EXPECT_EQ(Count(parts.nav, "<a href="), 3u + 6u + 12u) << type;
        EXPECT_EQ(Count(parts.nav, "<ul"), 1u + 3u + 6u) << type;
        EXPECT_EQ(parts.nav.find("document.write"), std::string::npos);
        EXPECT_EQ(parts.script.find("document.write"), std::string::npos);
    }
}

TEST(ModernMenu, ItemFieldsKeepTheirMeaningAndHostileTextsStayText) {
    CMenuDef menu;
    CMenuItem* a = Add(menu, nullptr, "<b>\"Bold\"</b>", "page.html?a=1&b=\"2\"");
    a->Tooltip = "Say \"hi\" <now>";
    a->Target = "_blank";
    a->OnClick = "alert(\"x\")";
    a->TextColor = 0x0000FF;
    CMenuItem* h = Add(menu, nullptr, "");
    // An item marked as HTML has its Html written unescaped, in contrast to the Text of the item
    // above. It uses em and not b, so the search for a raw <b> at the end can only find an
    // escaping fault.
    h->IsHtml = 1;
    h->Html = "<em>free</em>";
    menu.UrlPrefix = "/site/";
    // The width and offset set next are written on the submenu's list, so the item needs a child
    // for them to appear at all.
    Add(menu, a, "Sub");
    a->SubmenuWidth = 210;
    a->SubmenuOffsetY = -3;
    const std::string nav = CModernMenu::Build(menu, {}).nav;
    EXPECT_NE(nav.find("<ul style=\"width:210px;margin-top:-3px;\">"), std::string::npos);
    EXPECT_NE(nav.find("<a href=\"/site/page.html?a=1&amp;b=%222%22\" target=\"_blank\" "
                       "title=\"Say &quot;hi&quot; &lt;now&gt;\" onclick=\"alert(&quot;x&quot;)\" "
                       "style=\"color:#FF0000\">&lt;b&gt;\"Bold\"&lt;/b&gt;</a>"),
              std::string::npos)
        << nav;
    EXPECT_NE(nav.find("<div class=\"qvm-html\"><em>free</em></div>"), std::string::npos);
    EXPECT_EQ(nav.find("<b>"), std::string::npos);
}

TEST(ModernMenu, StyleFollowsTheMenuAndIsScopedToItsNav) {
    CMenuDef menu;
    Fill(menu, 2, 1, 0);
    menu.MenuId = "main";
    menu.MenuType = MENU_FIXED;
    menu.PositionX = 33;
    menu.PositionY = 44;
    menu.MenuColor = 0x00FF00;
    // The name tries to close both the CSS string and the style element. strcpy checks no length:
    // the 13 characters and the closing zero must fit into the face name's array.
    std::strcpy(menu.Font.lfFaceName, "Evil\"</style>");
    const std::string css = CModernMenu::Build(menu, {}).css;
    EXPECT_NE(css.find("#qvm-main{"), std::string::npos);
    EXPECT_NE(css.find("position:absolute;left:33px;top:44px;"), std::string::npos);
    EXPECT_NE(css.find("background:#00FF00"), std::string::npos);
    EXPECT_EQ(css.find("</style"), std::string::npos);
    // The limit lies just below 600, so a window exactly 600 pixels wide still gets the wide
    // layout.
    EXPECT_NE(css.find("@media (max-width:599.98px)"), std::string::npos);
    // Every rule reaches only this menu's nav.
    for (size_t start = 0, end; (end = css.find('\n', start)) != std::string::npos; start = end + 1) {
        // Takes the sheet line by line. Closing braces and @media lines select nothing and are
        // skipped; every other line has to begin with this menu's id, or with the right-to-left
        // form of it, or its rule could restyle the rest of the page.
        const std::string line = css.substr(start, end - start);
        if (line == "}" || line.rfind("@media", 0) == 0) continue;
        EXPECT_TRUE(line.rfind("#qvm-main", 0) == 0 || line.rfind("[dir=rtl]#qvm-main", 0) == 0) << line;
    }

    CModernOptions noCompact;
    // 0 turns the narrow layout off, so its media query is missing altogether and not written with
    // a width of 0.
    noCompact.compactBelow = 0;
    EXPECT_EQ(CModernMenu::Build(menu, noCompact).css.find("@media (max-width"), std::string::npos);
    menu.MenuType = MENU_STANDARD;
    EXPECT_NE(CModernMenu::Build(menu, {}).css.find("#qvm-main{box-sizing:border-box;z-index:1000;line-height:1.2;"),
              std::string::npos);
    // PositionX and PositionY are still set, but a Standard menu stays in the flow of the page and
    // must ignore them.
    EXPECT_EQ(CModernMenu::Build(menu, {}).css.find("position:absolute;left:33px"), std::string::npos);
}

// A border style that is no keyword stays one value of its border declaration: the
// sheet has the same rules as with a keyword, and no text can end the style element.
TEST(ModernMenu, StoredBorderStylesStayInsideTheirDeclarations) {
    // Builds the same menu each time with only the border style changed, so any difference between
    // two sheets comes from that text.
    const auto sheet = [](const std::string& style) {
        CMenuDef menu;
        Fill(menu, 2, 2, 1);
        menu.OptionEditColors = 1;
        menu.BorderSize = menu.ItemBorderSize = menu.SubmenuBorderSize = 1;
        menu.BorderStyle = menu.ItemBorderStyle = menu.SubmenuBorderStyle = style;
        return CModernMenu::Build(menu, {}).css;
    };
    const std::string plain = sheet("solid");
    // Makes sure the sheet compared against does draw the three borders. Without them the equal
    // counts below would prove nothing.
    EXPECT_GE(Count(plain, "1px solid "), 3u);
    for (const char* hostile : {"solid;}body{background:red}x{", "</style><script>x()</script>", "a\"b'c/*"}) {
        const std::string css = sheet(hostile);
        // A text that broke out of its declaration would add a brace, a semicolon or a quote.
        // Equal counts show that the sheet still has the structure it has with "solid".
        EXPECT_EQ(Count(css, "{"), Count(plain, "{")) << hostile;
        EXPECT_EQ(Count(css, "}"), Count(plain, "}")) << hostile;
        EXPECT_EQ(Count(css, ";"), Count(plain, ";")) << hostile;
        EXPECT_EQ(css.find('<'), std::string::npos) << hostile;
        EXPECT_EQ(Count(css, "\""), Count(plain, "\"")) << hostile;
    }
}

TEST(ModernMenu, DecorationPicturesAreBackgroundsOnlyWhereTheMenuTypeShowsThem) {
    CMenuDef menu;
    Fill(menu, 2, 1, 0);
    menu.TopImage = 3;
    menu.SubmenuImage = 5;
    menu.ImagePrefix = "/img/";
    for (int32_t type : {MENU_STANDARD, MENU_FIXED}) {
        menu.MenuType = type;
        const std::string css = CModernMenu::Build(menu, {}).css;
        for (const char* pic : {"b3.gif", "s3.gif", "l3.gif", "r3.gif", "sm5.gif"})
            EXPECT_NE(css.find(std::string("url(\"/img/") + pic + "\")"), std::string::npos) << pic;
        CModernOptions preview;
        // With exportMode 0 the picture names are written bare: ImagePrefix is still "/img/", yet
        // the sheet asks for b3.gif alone.
        preview.exportMode = 0;
        EXPECT_NE(CModernMenu::Build(menu, preview).css.find("url(\"b3.gif\")"), std::string::npos);
    }
    // Both picture sets are still chosen here, so it is the menu type alone that keeps them out of
    // the sheet.
    menu.MenuType = MENU_RELATIVE;
    EXPECT_EQ(CModernMenu::Build(menu, {}).css.find(".gif"), std::string::npos);
}

TEST(ModernMenu, ArabicAndHebrewAreWrittenRightToLeftAndConvertedToUtf8) {
    for (int32_t charset : {0, 1, 4, 6}) {
        CMenuDef menu;
        menu.Charset = charset;
        Add(menu, nullptr, charset == 4 ? "\xC4\xEE\xEC" : "Home");  // "Дом" in windows-1251
        const CModernMenu::Parts parts = CModernMenu::Build(menu, {});
        // Of the four charsets tried, 1 and 6 are written right to left. The attribute must be
        // present for them and absent for 0 and 4.
        const bool rtl = charset == 1 || charset == 6;
        EXPECT_EQ(parts.nav.find(" dir=\"rtl\"") != std::string::npos, rtl) << charset;
        EXPECT_EQ(parts.charset, "utf-8");
        if (charset == 4) {
            // The three windows-1251 bytes become three letters of two bytes each; the result is
            // UTF-8 whatever code page the menu has.
            EXPECT_NE(parts.nav.find("\xD0\x94\xD0\xBE\xD0\xBC"), std::string::npos);
        }
    }
}

TEST(ModernMenu, AutoHideAndTheCompactWidthReachTheScriptThroughTheMarkup) {
    CMenuDef menu;
    Add(menu, nullptr, "Home");
    menu.MenuType = MENU_FIXED;
    menu.AutoHide = 0;
    // With AutoHide off the markup says -1, which no delay can be, so the script can tell "stay
    // open" from a delay of 0.
    EXPECT_NE(CModernMenu::Build(menu, {}).nav.find("data-qvm-hide=\"-1\" data-qvm-compact=\"600\""),
              std::string::npos);
    menu.AutoHide = 1;
    // The delay is kept in seconds and written in milliseconds: 1.5 becomes 1500.
    menu.AutoHideDelay = 1.5;
    CModernOptions options;
    options.compactBelow = 480;
    EXPECT_NE(CModernMenu::Build(menu, options).nav.find("data-qvm-hide=\"1500\" data-qvm-compact=\"480\""),
              std::string::npos);
    // The Standard menu always hides by its timer.
    menu.MenuType = MENU_STANDARD;
    menu.AutoHide = 0;
    EXPECT_NE(CModernMenu::Build(menu, {}).nav.find("data-qvm-hide=\"1500\""), std::string::npos);
}

TEST(ModernMenu, StaysSmallWhereTheClassicScriptGrowsWithTheSquareOfTheItems) {
    CMenuDef menu;
    menu.MenuType = MENU_FIXED;
    // 20 tops, 200 subs and 1000 leaves make 1220 items. All three parts together must stay below
    // 100,000 bytes and below a tenth of the classic script.
    Fill(menu, 20, 10, 5);
    const CModernMenu::Parts parts = CModernMenu::Build(menu, {});
    const size_t modern = parts.nav.size() + parts.css.size() + parts.script.size();
    const size_t classic = CScriptGenerator::Generate(menu, 1).size();
    EXPECT_LT(modern, 100u * 1000u);
    EXPECT_LT(modern * 10, classic);
}

// The landmark and the disclosure buttons are named in the menu's language (and code page),
// or by the author's label.
TEST(ModernMenu, NamesTheMenuAndItsSubmenusInTheMenusLanguage) {
    struct Case {
        int32_t charset;
        const char* text;
        const char* label;  // in the menu's code page
        const char* expected;
    } cases[] = {
        {0, "Home", "", "aria-label=\"Menu\" data-qvm-sub=\"% submenu\""},
        {4, "\xC4\xEE\xEC", "",
         "aria-label=\"\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E\" data-qvm-sub=\"\xD0\x9F\xD0\xBE\xD0\xB4\xD0\xBC\xD0\xB5\xD0"
         "\xBD\xD1\x8E \xC2\xAB%\xC2\xBB\""},
        {4, "\xC4\xEE\xEC", "\xD1\xE0\xE9\xF2", "aria-label=\"\xD0\xA1\xD0\xB0\xD0\xB9\xD1\x82\""},  // "Сайт"
        {1, "Home", "", "aria-label=\"Menu\" data-qvm-sub=\"% submenu\""},
        {0, "Home", "A \"B\" & C", "aria-label=\"A &quot;B&quot; &amp; C\""},
    };
    for (const Case& c : cases) {
        CMenuDef menu;
        // The charset decides both the language of the built-in names and how text and label are
        // decoded. Charset 1 gets the English names, and a label replaces only the name of the
        // landmark.
        menu.Charset = c.charset;
        menu.MenuId = "500";
        Add(menu, nullptr, c.text);
        CModernOptions options;
        options.label = c.label;
        const std::string nav = CModernMenu::Build(menu, options).nav;
        EXPECT_NE(nav.find(c.expected), std::string::npos) << nav;
        // The id serves to tell menus apart and must not slip into the name that a screen reader
        // speaks.
        EXPECT_EQ(nav.find("Menu 500"), std::string::npos);
    }
}

// An open parent keeps the highlight while the pointer is in its submenu only where the
// highlight is readable on its background; the pointer's own item keeps the author's colours.
TEST(ModernMenu, AnOpenParentKeepsItsHighlightOnlyWhereItIsReadable) {
    CMenuDef menu;
    menu.MenuType = MENU_FIXED;
    Add(menu, Add(menu, nullptr, "Top"), "Sub");
    menu.MenuColor = 0xC0C0C0;
    menu.FontHighlight = 0xFFFFFF;  // 1.8:1 on silver
    menu.SubmenuHighlight = 0x606060;
    // White on #C0C0C0 reaches only 1.8:1, so the bar colours its link under the pointer alone and
    // has no rule for an open parent. White on #606060 is about 6.3:1, so an open parent inside a
    // submenu does keep its highlight.
    std::string css = CModernMenu::Build(menu, {}).css;
    EXPECT_NE(css.find(".qvm-bar>li>a:hover{color:#FFFFFF}"), std::string::npos) << css;
    EXPECT_EQ(css.find(".qvm-bar>li:hover>a"), std::string::npos);
    EXPECT_NE(css.find("li li.qvm-shown{background:#606060}"), std::string::npos);
    // The case is turned round. #800000 on #C0C0C0 is about 6:1, above the 4.5:1 that the export's
    // report asks for, but on #600000 it is about 1.3:1. The bar now keeps the highlight, and in
    // the submenu the hover rule leaves out items whose own submenu is shown.
    menu.FontHighlight = 0x000080;  // navy on silver: readable
    menu.SubmenuHighlight = 0x000060;  // the same text on dark red: unreadable
    css = CModernMenu::Build(menu, {}).css;
    EXPECT_NE(css.find(".qvm-bar>li:hover>a{color:#800000}"), std::string::npos) << css;
    EXPECT_NE(css.find("li li:not(.qvm-shown):hover{"), std::string::npos);
    EXPECT_EQ(css.find("li li.qvm-shown{"), std::string::npos);
}

TEST(ModernMenu, WritesRulesOnlyForWhatTheStyleDraws) {
    CMenuDef menu;
    menu.MenuType = MENU_FIXED;
    Add(menu, Add(menu, nullptr, "Top"), "Sub");
    CModernOptions options;
    options.compactBelow = 600;
    const std::string compactDown = ".qvm-js .qvm-bar li>.qvm-open::before{";
    const std::string compactUp = ".qvm-js .qvm-bar li>.qvm-open[aria-expanded=true]::before{";
    menu.ArrowStyle = 0;  // no arrows: the button's own glyph is the narrow list's down arrow
    std::string css = CModernMenu::Build(menu, options).css;
    // No arrow is drawn after the links, so there is none to take away in the narrow list. The up
    // arrow for an opened button is needed all the same.
    EXPECT_EQ(css.find("a::after{content:none}"), std::string::npos) << css;
    EXPECT_EQ(css.find(compactDown), std::string::npos);
    EXPECT_NE(css.find(compactUp), std::string::npos);
    // Both halves of the value are set, one for the bar and one for the submenus or the like is
    // not assumed here; what counts is that arrows now exist, so the narrow list must remove those
    // after the links and write its own down arrow on the buttons.
    menu.ArrowStyle = 0x00010002;  // arrows after the links and on the buttons, reset when narrow
    css = CModernMenu::Build(menu, options).css;
    EXPECT_NE(css.find(".qvm-bar li.qvm-p>a::after{content:none}"), std::string::npos) << css;
    EXPECT_NE(css.find(compactDown), std::string::npos);
    EXPECT_NE(css.find(compactUp), std::string::npos);

    // The page shown: the submenu's pair on every level where the top highlight is unreadable.
    menu.MenuColor = 0xC0C0C0;
    menu.FontHighlight = 0xFFFFFF;
    menu.SubmenuHighlight = 0x606060;
    css = CModernMenu::Build(menu, options).css;
    EXPECT_NE(css.find(".qvm-bar li.qvm-current{background:#606060}"), std::string::npos) << css;
    EXPECT_NE(css.find(".qvm-bar li.qvm-current>a{color:#FFFFFF}"), std::string::npos);
    // One rule for the background and one for the text cover all levels; a third would mean that
    // the top items had been given rules of their own.
    EXPECT_EQ(Count(css, "qvm-current"), 2u);
    // #800000 is readable on the bar, so the current top item keeps its own highlight. Below it
    // the submenu's pair applies, white on #606060, which is why SubmenuFontHighlight is set
    // together with OptionEditFont.
    menu.FontHighlight = 0x000080;  // readable on the bar: the top item's own, the submenu's below
    menu.OptionEditFont = 1;
    menu.SubmenuFontHighlight = 0xFFFFFF;
    css = CModernMenu::Build(menu, options).css;
    EXPECT_NE(css.find(".qvm-bar>li.qvm-current>a{color:#800000}"), std::string::npos) << css;
    EXPECT_NE(css.find("li li.qvm-current{background:#606060}"), std::string::npos);
}
