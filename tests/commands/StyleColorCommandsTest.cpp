/*
 * Runs the colour commands of a menu through a recording UI that answers their dialogs. A table
 * row names the command, its field and the texts it should show; the test enables the command,
 * queues an answer, calls Run, then compares the recorded dialog with the menu and the undo state.
 * Further tests cover colours that are linked, sizes raised from zero, the NO_COLOR value, refused
 * input, a warning shown ahead of the dialog and the rules that enable each command.
 */
#include <gtest/gtest.h>

#include "support/CStyleTestDoc.h"

namespace {

// COLORREF keeps red in the lowest byte, so 0x0000FF is red and not blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGrey = 0x808080;

// The template matters for more than looks: IDD_COLOR_PICKER can answer NO_COLOR, while IDD_COLOR
// always yields an opaque colour. The title is the dialog caption, and the label names the undo
// step.
struct ColorCase {
    unsigned id;
    COLORREF CMenuDef::*field;
    int templateId;
    const char* title;
    const char* label;
};

// Every colour command: its field, its dialog, its title and its undo label.
const ColorCase kCases[] = {
    {ID_MENU_BACK_COLOR, &CMenuDef::MenuColor, IDD_COLOR_PICKER, "Select Background Color", "Background Color"},
    {ID_MENU_FONT_COLOR, &CMenuDef::FontColor, IDD_COLOR, "Select Font Color", "Font Color"},
    {ID_MENU_FONT_HIGHLIGHT, &CMenuDef::FontHighlight, IDD_COLOR_PICKER, "Select Font Highlight Color",
     "Font Highlight Color"},
    {ID_MENU_SEPARATOR_COLOR, &CMenuDef::SeparatorColor, IDD_COLOR, "Select Separator Color", "Separator Color"},
    {ID_SUBMENU_HIGHLIGHT, &CMenuDef::SubmenuHighlight, IDD_COLOR, "Select Menu Highlight Color",
     "Menu Highlight Color"},
    {ID_SUBMENU_ITEM_BORDER_COLOR, &CMenuDef::ItemBorderColor, IDD_COLOR, "Select Submenu Item Border Color",
     "Border Color"},
    {ID_SUBMENU_SPACE_COLOR, &CMenuDef::SpaceColor, IDD_COLOR, "Select Submenu Space Color", "Space Color"},
    {ID_SUBMENU_BACK_COLOR, &CMenuDef::SubmenuColor, IDD_COLOR, "Select Submenu Color", "Submenu Color"},
    {ID_SUBMENU_FONT_COLOR, &CMenuDef::SubmenuFontColor, IDD_COLOR, "Select Submenu Font Color",
     "Submenu Font Color"},
    {ID_SUBMENU_FONT_HIGHLIGHT, &CMenuDef::SubmenuFontHighlight, IDD_COLOR_PICKER,
     "Select Submenu Font Highlight Color", "Submenu Font Highlight"},
    {ID_SUBMENU_BORDER_COLOR, &CMenuDef::SubmenuBorderColor, IDD_COLOR, "Select Submenu Border Color",
     "Submenu Border"},
};

// A menu on which every colour command is enabled.
void EnableAll(CMenuDef& m) {
    // The first two flags release the submenu colours, and the sizes release the item border and
    // space colours. The separator flag is enough only in a horizontal Relative menu, which is the
    // default, so callers should not change the type or style afterwards.
    m.OptionEditColors = 1;
    m.OptionEditFont = 1;
    m.OptionEditSeparator = 1;
    m.ItemBorderSize = 1;
    m.SpaceSize = 2;
}

// Each table row becomes a test of its own, so a failure in one command does not hide the results
// of the others.
class ColorCommandTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorCommandTest, OkStoresTheColourWithTheProtocol) {
    const ColorCase& c = GetParam();
    CStyleTestDoc t;
    EnableAll(t.Menu());
    // A start colour other than the answer makes both steps visible: grey must be what the dialog
    // opens on, red what is stored, and grey again what Undo brings back.
    t.Menu().*c.field = kGrey;
    t.ui.AnswerOk(ColorAnswer(kRed));
    ASSERT_TRUE(t.Run(c.id));

    // Stops here if no dialog was recorded, since the next line would index an empty list.
    ASSERT_EQ(t.ui.Dialogs().size(), 1u);
    const auto shown = t.ui.Dialogs()[0];
    EXPECT_EQ(shown.templateId, c.templateId);
    EXPECT_EQ(shown.caption, c.title);
    EXPECT_EQ(std::get<long long>(shown.values.at("color")), static_cast<long long>(kGrey));
    EXPECT_EQ(t.Menu().*c.field, kRed);
    EXPECT_TRUE(t.ChangedWith(c.label, {HINT_LOOK}));
    // The menu text joins the label and the shortcut with a tab, for example "Undo Font Color", a
    // tab, then "Ctrl+Z".
    EXPECT_EQ(t.UndoText(), std::string("Undo ") + c.label + "\tCtrl+Z");
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().*c.field, kGrey);
}

TEST_P(ColorCommandTest, CancelChangesNothing) {
    const ColorCase& c = GetParam();
    CStyleTestDoc t;
    EnableAll(t.Menu());
    t.Menu().*c.field = kGrey;
    t.ui.AnswerCancel();
    // Run still returns true on Cancel: the command was handled, it just changed nothing.
    ASSERT_TRUE(t.Run(c.id));
    EXPECT_EQ(t.Menu().*c.field, kGrey);
    EXPECT_TRUE(t.Untouched());
}

TEST_P(ColorCommandTest, RunsOnAnEmptyMenuWithoutCurrentItem) {
    const ColorCase& c = GetParam();
    CStyleTestDoc t;
    EnableAll(t.Menu());
    // Colours belong to the menu and not to an item, so a null current item must neither stop the
    // command nor be dereferenced by it.
    t.Menu().CurrentItem = nullptr;
    t.ui.AnswerOk(ColorAnswer(kRed));
    t.Run(c.id);
    EXPECT_EQ(t.Menu().*c.field, kRed);
}

INSTANTIATE_TEST_SUITE_P(All, ColorCommandTest, ::testing::ValuesIn(kCases));

// Linking: a top colour also goes into its twin while the twin's flag is clear.
struct TwinCase {
    unsigned id;
    COLORREF CMenuDef::*twin;
    uint32_t CMenuDef::*flag;
};
// The twin and its flag do not follow from the command's name. The top font colour feeds the
// separator colour and depends on the separator flag, while the font highlight depends on the font
// flag.
const TwinCase kTwins[] = {
    {ID_MENU_BACK_COLOR, &CMenuDef::SubmenuColor, &CMenuDef::OptionEditColors},
    {ID_MENU_FONT_COLOR, &CMenuDef::SeparatorColor, &CMenuDef::OptionEditSeparator},
    {ID_MENU_FONT_HIGHLIGHT, &CMenuDef::SubmenuFontHighlight, &CMenuDef::OptionEditFont},
};

TEST(ColorCommandLinks, TwinFollowsOnlyWhileItsFlagIsClear) {
    for (const TwinCase& c : kTwins) {
        // With flag 0 the grey twin must turn red, and with flag 1 it must stay grey.
        for (uint32_t flag : {0u, 1u}) {
            CStyleTestDoc t;
            t.Menu().*c.flag = flag;
            t.Menu().*c.twin = kGrey;
            t.ui.AnswerOk(ColorAnswer(kRed));
            t.Run(c.id);
            EXPECT_EQ(t.Menu().*c.twin, flag ? kGrey : kRed) << c.id << " flag " << flag;
        }
    }
}

TEST(ColorCommandLinks, OtherColoursHaveNoTwin) {
    CStyleTestDoc t;
    EnableAll(t.Menu());
    // Clears the flag under which the background colour would be copied. The menu highlight must
    // still leave both backgrounds at their default 0xC0C0C0.
    t.Menu().OptionEditColors = 0;
    t.ui.AnswerOk(ColorAnswer(kRed));
    t.Run(ID_SUBMENU_HIGHLIGHT);
    EXPECT_EQ(t.Menu().SubmenuColor, 0xC0C0C0u);
    EXPECT_EQ(t.Menu().MenuColor, 0xC0C0C0u);
}

// A colour chosen for a part of size 0 would not be seen, so the command raises the size to 1. A
// size already above zero is kept, as the 4 in the last block shows.
TEST(ColorCommandEffects, ZeroSizesBecomeOne) {
    CStyleTestDoc t;
    // The type matters as well: in a Relative menu, arrows do not enable the space colour.
    t.Menu().MenuType = MENU_STANDARD;
    t.Menu().ArrowStyle = 2;  // arrows make the space colour reachable with no space
    t.Menu().SpaceSize = 0;
    t.ui.AnswerOk(ColorAnswer(kRed));
    t.Run(ID_SUBMENU_SPACE_COLOR);
    EXPECT_EQ(t.Menu().SpaceSize, 1);

    CStyleTestDoc u;
    // The submenu border colour is disabled while it follows the top border, and a disabled
    // command would not touch the size.
    u.Menu().OptionEditColors = 1;
    u.Menu().SubmenuBorderSize = 0;
    u.ui.AnswerOk(ColorAnswer(kRed));
    u.Run(ID_SUBMENU_BORDER_COLOR);
    EXPECT_EQ(u.Menu().SubmenuBorderSize, 1);

    CStyleTestDoc v;
    v.Menu().OptionEditColors = 1;
    v.Menu().SubmenuBorderSize = 4;
    v.ui.AnswerOk(ColorAnswer(kRed));
    v.Run(ID_SUBMENU_BORDER_COLOR);
    EXPECT_EQ(v.Menu().SubmenuBorderSize, 4);
}

// The same kind of answer is treated differently by the two dialogs. The picker stores NO_COLOR as
// it is, while the opaque dialog drops that mark from NO_COLOR | kRed and keeps plain red.
TEST(ColorCommandDialogs, PickerMayAnswerNoColourOpaqueDialogNever) {
    CStyleTestDoc t;
    t.ui.AnswerOk(ColorAnswer(NO_COLOR));
    t.Run(ID_MENU_BACK_COLOR);
    EXPECT_EQ(t.Menu().MenuColor, NO_COLOR);

    CStyleTestDoc u;
    u.ui.AnswerOk(ColorAnswer(NO_COLOR | kRed));
    u.Run(ID_MENU_FONT_COLOR);
    EXPECT_EQ(u.Menu().FontColor, kRed);
}

TEST(ColorCommandDialogs, OpaqueDialogOpensOnTheOpaqueColourOfNoColour) {
    CStyleTestDoc t;
    // Once the mark is removed no colour bits are left, so the dialog opens on 0, which is black.
    // No answer is queued, because only the opening value is checked.
    t.Menu().FontColor = NO_COLOR;
    t.Run(ID_MENU_FONT_COLOR);
    EXPECT_EQ(std::get<long long>(t.ui.Dialogs().at(0).values.at("color")), 0);
}

TEST(ColorCommandDialogs, RefusedValueKeepsTheDialogOpen) {
    CStyleTestDoc t;
    // Two answers serve a single Run. "red" is not a number and brings the first message; the
    // dialog then asks again, and -5 fails the range check. The upper limit 4294967295 is the
    // largest 32-bit unsigned value.
    t.ui.AnswerOk({{"color", std::string("red")}}).AnswerOk({{"color", -5LL}});
    t.Run(ID_MENU_BACK_COLOR);
    ASSERT_EQ(t.ui.Messages().size(), 2u);
    EXPECT_EQ(t.ui.Messages()[0].text, "Пожалуйста, введите целое число.");
    EXPECT_EQ(t.ui.Messages()[1].text, "Пожалуйста, введите целое число между 0 и 4294967295.");
    EXPECT_EQ(t.Menu().MenuColor, 0xC0C0C0u);
    EXPECT_TRUE(t.Untouched());
}

TEST(ColorCommandDialogs, SubmenuFontHighlightOpensOnItsOwnValue) {
    CStyleTestDoc t;
    t.Menu().OptionEditFont = 1;
    // The value is put into the submenu field alone, so a dialog opened on the top menu's
    // highlight would not show it.
    t.Menu().SubmenuFontHighlight = 0x123456;
    t.Run(ID_SUBMENU_FONT_HIGHLIGHT);
    EXPECT_EQ(std::get<long long>(t.ui.Dialogs().at(0).values.at("color")), 0x123456);
}

TEST(HighlightWarning, ShownBeforeTheDialogWhileSubmenuDecorationIsSet) {
    CStyleTestDoc t;
    t.Menu().SubmenuImage = 2;
    t.ui.AnswerCancel();
    t.Run(ID_SUBMENU_HIGHLIGHT);
    // ShownItems keeps messages and dialogs in one sequence, which is what lets the test prove
    // that the warning came first. The warning does not stop the command: the dialog follows it.
    ASSERT_EQ(t.ui.ShownItems().size(), 2u);
    const auto& warning = t.ui.ShownItems()[0];
    EXPECT_EQ(warning.kind, CRecordingUI::Shown::Message);
    EXPECT_EQ(warning.text, "Highlight color may not be visible because Image Decoration is used.");
    EXPECT_EQ(warning.caption, "Highlight Color");
    EXPECT_EQ(warning.type, unsigned(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(t.ui.ShownItems()[1].kind, CRecordingUI::Shown::Dialog);
    EXPECT_TRUE(t.Untouched());

    // Without a submenu decoration the same command must not warn.
    CStyleTestDoc u;
    u.Run(ID_SUBMENU_HIGHLIGHT);
    EXPECT_TRUE(u.ui.Messages().empty());
}

// The setup is a plain function pointer, so the lambdas in the table cannot capture anything. It
// edits a default menu just before the query.
struct EnableCase {
    const char* name;
    unsigned id;
    void (*setup)(CMenuDef&);
    bool enabled;
};

// Most conditions come as an enabled and a disabled row. An ArrowStyle of 1u << 16 is not zero but
// has no arrow number in its low bits, so it must count as no arrows; a simple test for non-zero
// would get that row wrong.
const EnableCase kEnableCases[] = {
    {"separator colour off by default", ID_MENU_SEPARATOR_COLOR, [](CMenuDef&) {}, false},
    {"separator colour with own colour, relative horizontal", ID_MENU_SEPARATOR_COLOR,
     [](CMenuDef& m) { m.OptionEditSeparator = 1; }, true},
    {"separator colour with own colour, relative vertical", ID_MENU_SEPARATOR_COLOR,
     [](CMenuDef& m) { m.OptionEditSeparator = 1; m.MenuStyle = STYLE_VERTICAL; }, false},
    {"separator colour with arrows in a standard menu", ID_MENU_SEPARATOR_COLOR,
     [](CMenuDef& m) { m.MenuType = MENU_STANDARD; m.ArrowStyle = 1; }, true},
    {"separator colour with Unicode flag only", ID_MENU_SEPARATOR_COLOR,
     [](CMenuDef& m) { m.MenuType = MENU_FIXED; m.ArrowStyle = 1u << 16; }, false},
    {"item border colour without item border", ID_SUBMENU_ITEM_BORDER_COLOR, [](CMenuDef&) {}, false},
    {"item border colour with item border", ID_SUBMENU_ITEM_BORDER_COLOR, [](CMenuDef& m) { m.ItemBorderSize = 1; },
     true},
    {"space colour without space", ID_SUBMENU_SPACE_COLOR, [](CMenuDef&) {}, false},
    {"space colour with space", ID_SUBMENU_SPACE_COLOR, [](CMenuDef& m) { m.SpaceSize = 1; }, true},
    {"space colour with arrows in a relative menu", ID_SUBMENU_SPACE_COLOR, [](CMenuDef& m) { m.ArrowStyle = 2; },
     false},
    {"space colour with arrows in a fixed menu", ID_SUBMENU_SPACE_COLOR,
     [](CMenuDef& m) { m.MenuType = MENU_FIXED; m.ArrowStyle = 2; }, true},
    {"submenu colour follows", ID_SUBMENU_BACK_COLOR, [](CMenuDef&) {}, false},
    {"submenu colour own", ID_SUBMENU_BACK_COLOR, [](CMenuDef& m) { m.OptionEditColors = 1; }, true},
    {"submenu border follows", ID_SUBMENU_BORDER_COLOR, [](CMenuDef&) {}, false},
    {"submenu font colour follows", ID_SUBMENU_FONT_COLOR, [](CMenuDef&) {}, false},
    {"submenu font colour own", ID_SUBMENU_FONT_COLOR, [](CMenuDef& m) { m.OptionEditFont = 1; }, true},
    {"submenu font highlight follows", ID_SUBMENU_FONT_HIGHLIGHT, [](CMenuDef&) {}, false},
    {"background always", ID_MENU_BACK_COLOR, [](CMenuDef&) {}, true},
    {"font colour always", ID_MENU_FONT_COLOR, [](CMenuDef&) {}, true},
    {"font highlight always", ID_MENU_FONT_HIGHLIGHT, [](CMenuDef&) {}, true},
    {"menu highlight always", ID_SUBMENU_HIGHLIGHT, [](CMenuDef&) {}, true},
};

TEST(ColorCommandEnable, Rules) {
    for (const EnableCase& c : kEnableCases) {
        // Each row needs a new document, or settings from earlier rows would add up and enable
        // later commands.
        CStyleTestDoc t;
        c.setup(t.Menu());
        EXPECT_EQ(t.Query(c.id).enabled, c.enabled) << c.name;
    }
}

TEST(ColorCommandEnable, DisabledCommandDoesNothing) {
    CStyleTestDoc t;
    // The queued answer would turn the colour red if the command ran. An empty dialog list shows
    // that it stopped before asking.
    t.ui.AnswerOk(ColorAnswer(kRed));
    t.Run(ID_SUBMENU_BACK_COLOR);
    EXPECT_TRUE(t.ui.Dialogs().empty());
    EXPECT_TRUE(t.Untouched());
}

}  // namespace
