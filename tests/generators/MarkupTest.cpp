/*
 * Pins down, by exact string comparison, how menu texts, colours, addresses, icons and arrows are
 * turned into script and HTML. Menus and items are built in memory, a field is set, and a CMarkup
 * or CItemHtml function is asked for the resulting text. Several tests reuse one item or menu and
 * change it step by step, so a later expectation depends on the fields left set above it. Expected
 * values are C++ literals, so a backslash in the output appears doubled here and a doubled one
 * appears as four.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "generators/CGenerationContext.h"
#include "generators/CItemHtml.h"
#include "generators/CMarkup.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"

namespace {
// Walks to the last top item and inserts behind it, so items stand in the order of the calls. On
// an empty menu the walk ends at once with null, which is then passed to InsertItemAfter.
CMenuItem* AddTop(CMenuDef& menu, const std::string& text) {
    CMenuItem* last = menu.FirstItem;
    while (last && last->Next) last = last->Next;
    CMenuItem* item = menu.InsertItemAfter(last);
    item->Text = text;
    return item;
}
}  // namespace

// Colours keep red in the lowest byte and blue in the third, the reverse of the written order:
// 0x00ABCDEF gives EF, CD, AB.
TEST(Markup, ColorToText) {
    EXPECT_EQ(CMarkup::ColorToText(0x000000FF), "#FF0000");
    EXPECT_EQ(CMarkup::ColorToText(0x00FF0000), "#0000FF");
    EXPECT_EQ(CMarkup::ColorToText(0x00C0C0C0), "#C0C0C0");
    EXPECT_EQ(CMarkup::ColorToText(0x00ABCDEF), "#EFCDAB");
    // The top byte is dropped, so "no colour" comes out as black. A caller that must leave the
    // colour out has to test for it before converting, as GetLabelText does.
    EXPECT_EQ(CMarkup::ColorToText(NO_COLOR), "#000000");
    EXPECT_EQ(CMarkup::ColorToText(0xFF123456), "#563412");
}

TEST(Markup, EscapeScriptText) {
    EXPECT_EQ(CMarkup::EscapeScriptText("alert('a\\b')"), "alert(\\'a\\\\b\\')");
    // Double quotes pass unchanged because the surrounding script string is single-quoted.
    EXPECT_EQ(CMarkup::EscapeScriptText("a\"b"), "a\"b");
    EXPECT_EQ(CMarkup::EscapeScriptText("one\r\ntwo\n"), "one\\r\\ntwo\\n");
    EXPECT_EQ(CMarkup::EscapeScriptText(""), "");
}

// Each place a menu text lands, with a usual value (written unchanged) and values
// that try to end their string, attribute, declaration or style element.
TEST(Markup, EveryContextHasItsEscaping) {
    using Escape = std::string (*)(const std::string&);
    // The texts are std::string rather than char pointers because one css case ends in a NUL byte,
    // which a pointer comparison by length would cut off.
    struct Case {
        const char* context;
        Escape escape;
        std::string text;
        std::string written;
    };
    // CSS escapes are a backslash, the character's hex code and a space; the space ends the code,
    // so in a'b the letter b is not read as a further hex digit of \27. Style text inside a script
    // goes through both steps: an apostrophe becomes \27 and then \\27. Bytes above 0x7F stay as
    // they are. In addresses a double quote becomes %22, and the page address form leaves
    // apostrophes and backslashes alone.
    const Case cases[] = {
        {"attribute", CMarkup::AttributeText, "CENTER", "CENTER"},
        {"attribute", CMarkup::AttributeText, "x\"><script>", "x&quot;><script>"},
        {"attribute", CMarkup::AttributeText, "a'b\\\r\n", "a\\'b\\\\\\r\\n"},
        {"address", CMarkup::UrlText, "C:\\pics\\a.gif?x=1&y=2", "C:\\\\pics\\\\a.gif?x=1&y=2"},
        {"address", CMarkup::UrlText, "a.gif\" onerror=\"x()", "a.gif%22 onerror=%22x()"},
        {"address", CMarkup::UrlText, "O'Neil/", "O\\'Neil/"},
        {"page address", CMarkup::HtmlUrlText, "http://site/a b/'x'\\", "http://site/a b/'x'\\"},
        {"page address", CMarkup::HtmlUrlText, "/\"><script>", "/%22><script>"},
        {"css", CMarkup::CssValue, "Times New Roman, Arial-1_2.#%/:!?=+@~", "Times New Roman, Arial-1_2.#%/:!?=+@~"},
        {"css", CMarkup::CssValue, "\xD2\xE0\xE9\xEC\xF1", "\xD2\xE0\xE9\xEC\xF1"},
        {"css", CMarkup::CssValue, "solid;}body{background:red}x{",
         "solid\\3b \\7d body\\7b background:red\\7d x\\7b "},
        {"css", CMarkup::CssValue, "</style><script>", "\\3c /style\\3e \\3c script\\3e "},
        {"css", CMarkup::CssValue, "a'b\"c\\d", "a\\27 b\\22 c\\5c d"},
        {"css", CMarkup::CssValue, "url(x) [y] /*z*/", "url\\28 x\\29  \\5b y\\5d  /\\2a z\\2a /"},
        {"css", CMarkup::CssValue, std::string("a&#59;\r\n\t\x7F", 10) + '\0', "a\\26 #59\\3b \\d \\a \\9 \\7f \\0 "},
        {"style in a script", CMarkup::StyleText, "solid", "solid"},
        {"style in a script", CMarkup::StyleText, "x'y;", "x\\\\27 y\\\\3b "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.escape(c.text), c.written) << c.context << ": " << c.text;
}

TEST(Markup, ItemTexts) {
    CMenuItem item(nullptr);
    item.Text = "It's \"x\"";
    EXPECT_EQ(CMarkup::GetLabelText(item), "It\\'s \"x\"");
    item.TextColor = 0x000000FF;
    EXPECT_EQ(CMarkup::GetLabelText(item), "<font color=#FF0000>It\\'s \"x\"</font>");
    item.TextColor = 0xFF000001;  // every value with the top eight bits set is no colour
    EXPECT_EQ(CMarkup::GetLabelText(item), "It\\'s \"x\"");

    item.Url = "a\"b'c";
    // The prefix is joined directly in front of the address, with no slash added.
    EXPECT_EQ(CMarkup::GetLinkUrl(item, "/menu/"), "/menu/a%22b\\'c");
    item.Tooltip = "say \"hi\" 'now'";
    EXPECT_EQ(CMarkup::GetTooltipText(item), "say %22hi%22 \\'now\\'");
    item.Target = "_x'\"";
    EXPECT_EQ(CMarkup::GetTargetText(item), "_x\\'%22");

    // Free HTML is flattened instead of escaped: the CR LF pair, the tab and the lone LF each come
    // out as one space.
    item.Html = "<b>one</b>\r\n'two'\tthree\n";
    EXPECT_EQ(CMarkup::GetHtmlText(item), "<b>one</b> \\'two\\' three ");
}

TEST(Markup, LineBreaksInScriptStringsBecomeEscapes) {
    CMenuItem item(nullptr);
    item.Text = "two\r\nlines";
    item.Url = "a\nb";
    item.Tooltip = "first\nsecond";
    item.Target = "t\r";
    item.OnClick = "a();\r\nb();";
    EXPECT_EQ(CMarkup::GetLabelText(item), "two\\r\\nlines");
    // The prefix is escaped together with the address, so its own line break cannot split the
    // string either.
    EXPECT_EQ(CMarkup::GetLinkUrl(item, "p\n"), "p\\na\\nb");
    EXPECT_EQ(CMarkup::GetTooltipText(item), "first\\nsecond");
    EXPECT_EQ(CMarkup::GetTargetText(item), "t\\r");
    // Starts non-empty to show that the attribute is added behind the existing text with a
    // separating space.
    std::string attributes = "x";
    CMarkup::AppendOnClick(item, attributes);
    EXPECT_EQ(attributes, "x onClick=\"a();\\r\\nb();\"");
}

// A backslash would start an escape inside the single-quoted script string (C:\new
// becomes a line break, a trailing one ends the string), so it is doubled there.
TEST(Markup, BackslashesInScriptStringsAreDoubled) {
    CMenuItem item(nullptr);
    item.Text = "C:\\new\\";
    item.Url = "a\\b'";
    item.Tooltip = "t\\";
    item.Target = "\\x";
    // A backslash followed by an apostrophe must become three backslashes and an apostrophe.
    // Escaping the apostrophe before doubling backslashes would double the new one too and leave
    // the apostrophe bare.
    item.Html = "<i>\\'</i>";
    item.TextColor = 0x000000FF;
    EXPECT_EQ(CMarkup::GetLabelText(item), "<font color=#FF0000>C:\\\\new\\\\</font>");
    EXPECT_EQ(CMarkup::GetLinkUrl(item, "p\\"), "p\\\\a\\\\b\\'");
    EXPECT_EQ(CMarkup::GetTooltipText(item), "t\\\\");
    EXPECT_EQ(CMarkup::GetTargetText(item), "\\\\x");
    EXPECT_EQ(CMarkup::GetHtmlText(item), "<i>\\\\\\'</i>");

    // The NOSCRIPT list is HTML: its backslashes stay single.
    CMenuDef menu;
    CMenuItem* top = menu.InsertItemAfter(nullptr);
    top->Text = "a\\b";
    top->Url = "c\\d";
    EXPECT_NE(CMarkup::GetNoScriptHtml(menu).find("<a href=\"c\\d\">a\\b</a>"), std::string::npos);
}

// An item without a click handler leaves the attribute text untouched, without even a trailing
// space.
TEST(Markup, AppendOnClick) {
    CMenuItem item(nullptr);
    std::string attributes = "onMouseOver=\"x()\"";
    CMarkup::AppendOnClick(item, attributes);
    EXPECT_EQ(attributes, "onMouseOver=\"x()\"");
    item.OnClick = "alert('x')";
    CMarkup::AppendOnClick(item, attributes);
    EXPECT_EQ(attributes, "onMouseOver=\"x()\" onClick=\"alert(\\'x\\')\"");
}

// Web addresses are kept whole and get no prefix. Drive paths, paths with a leading slash and file
// addresses shrink to their last part, while a relative path keeps its folders. The result is not
// yet escaped for a script: pics\a.gif keeps its single backslash here and is doubled when the img
// tag is built.
TEST(Markup, IconImageUrl) {
    CMenuItem item(nullptr);
    struct Case {
        const char* image;
        const char* url;
    };
    const Case cases[] = {
        {"http://x.org/a.gif", "http://x.org/a.gif"},
        {"https://x.org/a.gif", "https://x.org/a.gif"},
        {"HTTP://x.org/a.gif", "img/HTTP://x.org/a.gif"},  // the web test is case-sensitive
        {"C:\\pics\\a.gif", "img/a.gif"},
        {"pics\\a.gif", "img/pics\\a.gif"},
        {"/img/no-such-picture-here.gif", "img/no-such-picture-here.gif"},  // by its text alone
        {"file:///home/me/my%20pic.gif", "img/my%20pic.gif"},
        {"", "img/"},
    };
    for (const Case& c : cases) {
        item.IconImage = c.image;
        EXPECT_EQ(CMarkup::GetIconImageUrl(item, "img/"), c.url) << c.image;
    }
}

TEST(Markup, IconMarkup) {
    CMenuDef menu;
    CMenuItem* top = AddTop(menu, "Top");
    CMenuItem* sub = menu.AppendSubItem(top);
    // Written as #112233, since red is the lowest byte.
    menu.IconColor = 0x332211;
    // The preview takes pictures as they are; the exported script from ImagePath.
    CGenerationContext preview(menu, 0), exported(menu, 1);
    exported.ImagePath = "img/";

    // Mode 2 gives top items no icon even though a symbol is set; modes 1 and 3 do. The contexts
    // were created earlier, yet they follow each change made to the menu.
    menu.IconMode = 2;
    top->IconChar = 'J';
    top->IconFont = "Wingdings";
    EXPECT_EQ(CItemHtml::TopIconHtml(exported, *top), "");
    menu.IconMode = 1;
    EXPECT_EQ(CItemHtml::TopIconHtml(exported, *top),
              "<font face=\"Wingdings\" color=#112233>J</font>&nbsp;");
    menu.IconMode = 3;
    // The symbol J is still set, so this also shows that a picture takes precedence over a symbol.
    top->IconImage = "pics\\a.gif";
    EXPECT_EQ(CItemHtml::TopIconHtml(preview, *top), "<img src=\"pics\\\\a.gif\" border=0>");
    EXPECT_EQ(CItemHtml::TopIconHtml(exported, *top), "<img src=\"img/pics\\\\a.gif\" border=0>");

    EXPECT_EQ(CItemHtml::SubIconHtml(exported, *sub), "&nbsp");
    sub->IconChar = '\'';  // a symbol that would end the script string
    sub->IconFont = "Symbol";
    EXPECT_EQ(CItemHtml::SubIconHtml(exported, *sub), "<font face=\"Symbol\" color=#112233>\\'</font>");
    sub->IconImage = "C:\\pics\\b.gif";
    EXPECT_EQ(CItemHtml::SubIconHtml(exported, *sub), "<img src=\"img/b.gif\" border=0>");
    EXPECT_EQ(CItemHtml::SubIconHtml(preview, *sub), "<img src=\"C:\\\\pics\\\\b.gif\" border=0>");
}

TEST(Markup, ArrowHtml) {
    CMenuDef menu;
    CMenuItem* top = AddTop(menu, "Top");
    CMenuItem* sub = menu.AppendSubItem(top);
    CMenuItem* leaf = AddTop(menu, "Leaf");
    // Gives sub a child of its own, since an item without sub items gets a blank instead of an
    // arrow.
    menu.AppendSubItem(sub);
    menu.SeparatorColor = 0xFF0000;
    menu.OptionEditSeparator = 1;
    const CGenerationContext c(menu, 1);

    // The low 16 bits are the arrow mode and the high part picks the glyphs: 0 for webdings, 1 for
    // Unicode arrows, 2 for a blank. So 0x10002 is mode 2 with Unicode arrows.
    menu.ArrowStyle = 2;
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *top), "<font face=\"webdings\" color=#0000FF>6</font>");
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *sub), "<font face=\"webdings\" color=#0000FF>4</font>");
    menu.ArrowStyle = 0x10002;
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *top), "<font color=#0000FF>&darr;</font>");
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *sub), "<font color=#0000FF>&rarr;</font>");
    // In a vertical menu a top item takes the forward arrow instead of the down arrow.
    menu.MenuStyle = STYLE_VERTICAL;
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *top), "<font color=#0000FF>&rarr;</font>");
    menu.ArrowStyle = 0x20002;
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *top), "&nbsp;");

    menu.MenuStyle = STYLE_HORIZONTAL;
    // The arrow style is still 0x20002, which gave a blank above, so custom arrows win over it.
    // They are written as HTML without the colour wrapper, with line breaks escaped.
    menu.BackArrow = "v";
    menu.ForwardArrow = "<b>&gt;</b>\r\n";
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *top), "v");
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *sub), "<b>&gt;</b>\\r\\n");
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *leaf), "&nbsp;");
    menu.MenuStyle = STYLE_VERTICAL;
    EXPECT_EQ(CItemHtml::ArrowHtml(c, *top), "<b>&gt;</b>\\r\\n");
}

TEST(Markup, NoScriptList) {
    CMenuDef menu;
    menu.FontColor = 0x000000FF;
    // An empty menu still gets the complete wrapper.
    EXPECT_EQ(CMarkup::GetNoScriptHtml(menu), "<NOSCRIPT><FONT COLOR=#FF0000></FONT></NOSCRIPT>\r\n");
    CMenuItem* a = AddTop(menu, "It's");
    a->Url = "a.html";
    CMenuItem* b = AddTop(menu, "two\r\nlines");
    b->Url = "b\".html";
    // Sub items are left out of the list; the separator stands once between the two top links,
    // with none after the last.
    menu.AppendSubItem(b)->Text = "not listed";
    menu.UrlPrefix = "/m/";
    menu.Separator = "|";
    EXPECT_EQ(CMarkup::GetNoScriptHtml(menu),
              "<NOSCRIPT><FONT COLOR=#FF0000><a href=\"/m/a.html\">It\\'s</a>&nbsp;|&nbsp;"
              "<a href=\"/m/b%22.html\">two\r\nlines</a></FONT></NOSCRIPT>\r\n");
}

TEST(Markup, SharedValues) {
    CMenuDef menu;
    menu.ArrowStyle = 0x10002;
    EXPECT_EQ(CMarkup::ArrowMode(menu), 2u);
    // Seconds become whole milliseconds by cutting, not rounding: 0.0009 s is 0.9 ms and gives 0.
    // Negative delays keep their sign, and 1e12 s is held at the largest 32-bit value instead of
    // overflowing.
    const std::pair<double, int32_t> delays[] = {{1.5, 1500}, {0.25, 250}, {0.0009, 0}, {-0.5, -500}, {1e12, 2147483647}};
    for (const auto& [delay, ms] : delays) {
        menu.AutoHideDelay = delay;
        EXPECT_EQ(CMarkup::HideDelayMs(menu), ms) << delay;
    }
}
