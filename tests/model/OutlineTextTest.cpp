/*
 * Checks that indented text, one item a line with a tab before its url, becomes a tree of entries,
 * and that a menu item written as such text reads back. Shape flattens a parsed tree to one
 * string, which most tests compare instead of walking the children. The last test goes the whole
 * round: menu items to text, text to entries, entries to new menu items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/CMenuDef.h"
#include "model/COutlineText.h"

namespace {
// The entries as one line each, "level:text|url".
std::string Shape(const std::vector<COutlineText::Entry>& entries, int level = 0) {
    std::string s;
    for (const auto& e : entries) {
        // The level tells a sub item from a sibling, as children are printed right after their
        // parent.
        s += std::to_string(level) + ":" + e.text + "|" + e.url + "\n";
        s += Shape(e.children, level + 1);
    }
    return s;
}
}  // namespace

TEST(OutlineText, ReadsTheThreeIndentFormsAsTheSameTree) {
    const std::string expected =
        "0:Products|/products\n1:Tables|/tables\n2:Oak|\n1:Chairs|\n0:About|/about\n";
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"tabs", "Products\t/products\n\tTables\t/tables\n\t\tOak\n\tChairs\nAbout\t/about\n"},
        {"two spaces", "Products\t/products\n  Tables\t/tables\n    Oak\n  Chairs\nAbout\t/about\n"},
        {"four spaces, CRLF, blank lines", "Products\t/products\r\n\r\n    Tables\t/tables\r\n        Oak\r\n"
                                           "    Chairs\r\n   \r\nAbout\t/about"},
        {"the whole outline indented", "  Products\t/products\n    Tables\t/tables\n      Oak\n    Chairs\n  About\t/about\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape(COutlineText::Parse(c.text)), expected);
    }
}

TEST(OutlineText, AListOfLinesIsOneLevelAndBlanksAroundTextAndUrlGo) {
    const auto entries = COutlineText::Parse("Home \t index.html \nNews\n\nContact\t\n");
    EXPECT_EQ(Shape(entries), "0:Home|index.html\n0:News|\n0:Contact|\n");
    EXPECT_EQ(COutlineText::Height(entries), 1);
    EXPECT_EQ(COutlineText::Count(entries), 3u);
    EXPECT_TRUE(COutlineText::Parse(" \n\t\n").empty());
}

TEST(OutlineText, ALineBetweenTwoIndentsIsASubItemOfTheShallowerAndDeepJumpsStayOneLevel) {
    // "C" is deeper than "A" but shallower than "B": a second sub item of "A".
    EXPECT_EQ(Shape(COutlineText::Parse("A\n        B\n    C\nD\n")), "0:A|\n1:B|\n1:C|\n0:D|\n");
    // Three tabs put "D" at level 3, and Height counts levels, so it gives 4.
    const auto deep = COutlineText::Parse("A\n\tB\n\t\tC\n\t\t\tD\n");
    EXPECT_EQ(COutlineText::Height(deep), 4);
}

TEST(OutlineText, FormatWritesWhatParseReadsBack) {
    CMenuDef menu;
    CMenuItem* top = menu.InsertItemAfter(nullptr);
    top->Text = "Products";
    top->Url = "/p";
    CMenuItem* sub = menu.AppendSubItem(top);
    // A tab inside a text would read back as the start of the url, and a line break as a new item,
    // so Format writes a space for each. "/oak\n" is written as "/oak " and Parse then drops that
    // end blank.
    sub->Text = "Tab\there";
    CMenuItem* subsub = sub->AddChild();
    subsub->Text = "Oak";
    subsub->Url = "/oak\n";
    const std::string text = COutlineText::Format(*top);
    EXPECT_EQ(text, "Products\t/p\n\tTab here\n\t\tOak\t/oak \n");
    EXPECT_EQ(Shape(COutlineText::Parse(text)), "0:Products|/p\n1:Tab here|\n2:Oak|/oak\n");

    // MakeItems returns a raw pointer; the unique_ptr frees the item even if the ASSERT below
    // leaves the test early.
    std::unique_ptr<CMenuItem> made(COutlineText::MakeItems(COutlineText::Parse(text), nullptr));
    ASSERT_NE(made->FirstChild, nullptr);
    EXPECT_EQ(made->FirstChild->Parent, made.get());
    EXPECT_EQ(made->FirstChild->FirstChild->Text, "Oak");
    EXPECT_NE(made->Key, top->Key);
    EXPECT_EQ(made->Target, "_self");
}
