/*
 * Sends the commands of a style toolbar to a test document and checks what each one leaves behind
 * in the menu, the undo state, the view hints and the state of the control. A test builds a
 * CStyleTestDoc, writes its starting state straight into Menu(), calls Run with a command id and
 * an argument, then reads the result through Menu() and Query. Direct writes to Menu() do not
 * count as a change, so ChangedWith and Untouched report on the commands alone. Dialog answers
 * have to be queued on ui before Run, because the dialog takes them while the command is running.
 */
#include <gtest/gtest.h>

#include "support/CStyleTestDoc.h"

namespace {

// Pointers to members let one loop read and write a different field for each command. A null twin
// means the row has no second field to compare.
struct SizeCase {
    unsigned id;
    int32_t CMenuDef::*field;
    const char* label;
    int32_t CMenuDef::*twin;  // follows while OptionEditColors is clear
};

// SubmenuBorderSize appears twice: as the twin of the top border size and as the field of its own
// command. Two rows share the label "Border Size", so a label alone does not tell which field
// changed.
const SizeCase kSizeCases[] = {
    {IDC_BAR_BORDER_SIZE, &CMenuDef::BorderSize, "Change Border", &CMenuDef::SubmenuBorderSize},
    {IDC_BAR_TOP_PADDING, &CMenuDef::TopPadding, "Padding", nullptr},
    {IDC_BAR_ITEM_BORDER_SIZE, &CMenuDef::ItemBorderSize, "Border Size", nullptr},
    {IDC_BAR_SPACE_SIZE, &CMenuDef::SpaceSize, "Space Size", nullptr},
    {IDC_BAR_SUBMENU_BORDER_SIZE, &CMenuDef::SubmenuBorderSize, "Border Size", nullptr},
};

TEST(SizeCombo, SelectionIsTheSizeAndFollowsTheProtocol) {
    for (const SizeCase& c : kSizeCases) {
        // Both flag values are run to see the twin follow and stay. For the top border size, own =
        // 0 must give SubmenuBorderSize 5, while own = 1 must leave it at its earlier value.
        for (uint32_t own : {0u, 1u}) {
            if (c.id == IDC_BAR_SUBMENU_BORDER_SIZE && !own) continue;  // disabled while it follows
            CStyleTestDoc t;
            t.Menu().OptionEditColors = own;
            // Has to be read before Run, which may overwrite the twin. The 0 is a filler that is
            // not compared when there is no twin.
            const int32_t twinBefore = c.twin ? t.Menu().*c.twin : 0;
            // The combo index is the size itself: index 5 stores 5, and Query turns 5 back into
            // index 5.
            ASSERT_TRUE(t.Run(c.id, IndexArg(5)));
            EXPECT_EQ(t.Menu().*c.field, 5) << c.id;
            if (c.twin) {
                EXPECT_EQ(t.Menu().*c.twin, own ? twinBefore : 5) << c.id;
            }
            EXPECT_TRUE(t.ChangedWith(c.label, {HINT_LOOK})) << c.id;
            EXPECT_EQ(*t.Query(c.id).index, 5) << c.id;
        }
    }
}

TEST(SizeCombo, NoSelectionChangesNothing) {
    // Both -1, the value for no selection, and 11 must be ignored, leaving the border at its
    // default of 1.
    for (int index : {-1, 11}) {
        CStyleTestDoc t;
        t.Run(IDC_BAR_BORDER_SIZE, IndexArg(index));
        EXPECT_EQ(t.Menu().BorderSize, 1);
        EXPECT_TRUE(t.Untouched());
    }
    // A command sent with no argument at all is treated like a missing selection.
    CStyleTestDoc u;
    u.Run(IDC_BAR_BORDER_SIZE);
    EXPECT_TRUE(u.Untouched());
}

TEST(SizeCombo, SizeWithoutEntryShowsNoSelection) {
    CStyleTestDoc t;
    // The combo has no entry for 12, though the border dialog can store it. Query then answers -1
    // and leaves the size alone, and picking an entry afterwards still works.
    t.Menu().BorderSize = 12;
    EXPECT_EQ(*t.Query(IDC_BAR_BORDER_SIZE).index, -1);
    t.Run(IDC_BAR_BORDER_SIZE, IndexArg(5));
    EXPECT_EQ(*t.Query(IDC_BAR_BORDER_SIZE).index, 5);
    // Zero is a real size with its own entry, so it must give index 0 and not be mistaken for no
    // selection.
    t.Menu().TopPadding = 0;
    EXPECT_EQ(*t.Query(IDC_BAR_TOP_PADDING).index, 0);
}

// Styles are stored as text, and the index is the position in solid, groove, ridge, inset, outset.
// Counting from 0, "ridge" gives 2.
TEST(StyleCombo, TextIsTheStyle) {
    struct Case {
        unsigned id;
        std::string CMenuDef::*field;
        std::string CMenuDef::*twin;
    };
    for (Case c : {Case{IDC_BAR_BORDER_STYLE, &CMenuDef::BorderStyle, &CMenuDef::SubmenuBorderStyle},
                   Case{IDC_BAR_ITEM_BORDER_STYLE, &CMenuDef::ItemBorderStyle, nullptr},
                   Case{IDC_BAR_SUBMENU_BORDER_STYLE, &CMenuDef::SubmenuBorderStyle, nullptr}}) {
        CStyleTestDoc t;
        // The item border style is disabled while the item border is 0, so its row needs a size
        // first.
        t.Menu().ItemBorderSize = 1;
        // The submenu style needs its own colours switched on to be enabled. The other rows keep
        // the flag clear, which is what makes the top border style copy into its twin.
        t.Menu().OptionEditColors = c.id == IDC_BAR_SUBMENU_BORDER_STYLE;
        t.Run(c.id, TextArg("ridge"));
        EXPECT_EQ(t.Menu().*c.field, "ridge") << c.id;
        if (c.twin) {
            EXPECT_EQ(t.Menu().*c.twin, "ridge");
        }
        EXPECT_TRUE(t.ChangedWith("Border Style", {HINT_LOOK})) << c.id;
        EXPECT_EQ(*t.Query(c.id).index, 2) << c.id;
    }
}

TEST(StyleCombo, OwnSubmenuStyleStaysAndATypedStyleOutsideTheListIsRefused) {
    CStyleTestDoc t;
    // With the flag set, the new top style "inset" must not reach the submenu, which keeps its
    // default "solid".
    t.Menu().OptionEditColors = 1;
    t.Run(IDC_BAR_BORDER_STYLE, TextArg("inset"));
    EXPECT_EQ(t.Menu().SubmenuBorderStyle, "solid");

    for (const unsigned id : {IDC_BAR_BORDER_STYLE, IDC_BAR_ITEM_BORDER_STYLE, IDC_BAR_SUBMENU_BORDER_STYLE}) {
        // "dotted" is a real CSS style but still refused, because the five listed names are the
        // rule. Text holding markup and empty text get the same answer.
        for (const char* typed : {"dotted", "solid;}body{background:red}x{", "</style><script>", ""}) {
            // A new document for each pair of id and text keeps the message count at exactly one.
            CStyleTestDoc r;
            // These two settings enable the combos in the loop. A disabled command would also
            // leave the document untouched, but without the message expected below.
            r.Menu().OptionEditColors = 1;
            r.Menu().ItemBorderSize = 1;
            r.Run(id, TextArg(typed));
            EXPECT_TRUE(r.Untouched()) << id << " " << typed;
            ASSERT_EQ(r.ui.Messages().size(), 1u) << id << " " << typed;
            EXPECT_EQ(r.ui.Messages()[0].text, "Стиль рамки может быть только solid, groove, ridge, inset или outset.");
            EXPECT_EQ(r.ui.Messages()[0].caption, "Стиль рамки");
        }
    }

    // An index outside the list is dropped silently, unlike typed text, which brings up a message.
    CStyleTestDoc u;
    u.Run(IDC_BAR_BORDER_STYLE, IndexArg(7));
    EXPECT_TRUE(u.Untouched());
    EXPECT_TRUE(u.ui.Messages().empty());
    u.Menu().BorderStyle = "dotted";
    EXPECT_EQ(*u.Query(IDC_BAR_BORDER_STYLE).index, -1);
}

// The new flag value comes from the argument and is not a toggle: true must give 1 and false must
// give 0.
TEST(FlagBoxes, StateComesFromTheBox) {
    struct Case {
        unsigned id;
        uint32_t CMenuDef::*flag;
        const char* label;
    };
    // The font colour set below matters to the separator row. With equal colours that command
    // sends no view hint, and the check for HINT_LOOK would fail.
    for (Case c : {Case{IDC_BAR_EDIT_FONT, &CMenuDef::OptionEditFont, "Submenu Font"},
                   Case{IDC_BAR_EDIT_COLORS, &CMenuDef::OptionEditColors, "Submenu Colors"},
                   Case{IDC_BAR_SEPARATOR_ON, &CMenuDef::OptionEditSeparator, "Separator"}}) {
        CStyleTestDoc t;
        t.Menu().FontColor = 0x0000FF;  // differs from the separator colour
        t.Run(c.id, CheckedArg(true));
        EXPECT_EQ(t.Menu().*c.flag, 1u) << c.id;
        EXPECT_TRUE(t.ChangedWith(c.label, {HINT_LOOK})) << c.id;
        EXPECT_EQ(t.Query(c.id).checked, true);
        t.Run(c.id, CheckedArg(false));
        EXPECT_EQ(t.Menu().*c.flag, 0u) << c.id;
        EXPECT_EQ(t.Query(c.id).checked, false);
    }
}

// The toolbar box sets the flag and leaves the submenu colour green, whereas the menu command
// ID_SUBMENU_EDIT_COLORS copies the top colour when it turns the flag on.
TEST(FlagBoxes, TurningOnCopiesNothing) {
    CStyleTestDoc t;
    t.Menu().MenuColor = 0x0000FF;
    t.Menu().SubmenuColor = 0x00FF00;
    t.Run(IDC_BAR_EDIT_COLORS, CheckedArg(true));
    EXPECT_EQ(t.Menu().SubmenuColor, 0x00FF00u);
}

// With equal font and separator colours the views get no update, yet the flag change still marks
// the document modified and makes an undo step. ChangedWith expects a hint, so the parts are
// checked one by one here.
TEST(FlagBoxes, SeparatorBoxUpdatesTheViewsOnlyWhenTheColoursDiffer) {
    CStyleTestDoc t;
    t.Menu().FontColor = t.Menu().SeparatorColor = 0x000000;
    t.Run(IDC_BAR_SEPARATOR_ON, CheckedArg(true));
    EXPECT_EQ(t.Menu().OptionEditSeparator, 1u);
    EXPECT_TRUE(t.view.Updates().empty());
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_EQ(t.doc.UndoLabel(), "Separator");
}

TEST(FlagBoxes, SeparatorBoxOnlyForAHorizontalRelativeMenu) {
    CStyleTestDoc t;
    EXPECT_TRUE(t.Query(IDC_BAR_SEPARATOR_ON).enabled);
    t.Menu().MenuStyle = STYLE_VERTICAL;
    EXPECT_FALSE(t.Query(IDC_BAR_SEPARATOR_ON).enabled);
    // Going back to horizontal leaves the menu type as the sole reason for the second refusal.
    t.Menu().MenuStyle = STYLE_HORIZONTAL;
    t.Menu().MenuType = MENU_STANDARD;
    EXPECT_FALSE(t.Query(IDC_BAR_SEPARATOR_ON).enabled);
}

// These commands take no argument and flip the flag on each Run. Untouched() stays true although
// fields have changed, so it speaks for the document's change tracking and not for the menu's
// contents.
TEST(MenuItemFlags, CopyWhenTurnedOnWithoutProtocol) {
    CStyleTestDoc t;
    t.Menu().MenuColor = 0x0000FF;
    t.Menu().SubmenuColor = 0x00FF00;
    t.Run(ID_SUBMENU_EDIT_COLORS);
    EXPECT_EQ(t.Menu().OptionEditColors, 1u);
    EXPECT_EQ(t.Menu().SubmenuColor, 0x0000FFu);
    EXPECT_EQ(t.Query(ID_SUBMENU_EDIT_COLORS).checked, true);
    // Green is put back so that a copy made while switching off would show up as red.
    t.Menu().SubmenuColor = 0x00FF00;
    t.Run(ID_SUBMENU_EDIT_COLORS);  // off again: nothing is copied
    EXPECT_EQ(t.Menu().OptionEditColors, 0u);
    EXPECT_EQ(t.Menu().SubmenuColor, 0x00FF00u);
    EXPECT_TRUE(t.Untouched());

    CStyleTestDoc u;
    // The two weights differ, so 100 in the submenu font afterwards can only have come from the
    // top font.
    u.Menu().Font.lfWeight = 100;
    u.Menu().SubmenuFont.lfWeight = 900;
    u.Run(ID_SUBMENU_EDIT_FONT);
    EXPECT_EQ(u.Menu().OptionEditFont, 1u);
    EXPECT_EQ(u.Menu().SubmenuFont.lfWeight, 100);
    EXPECT_EQ(u.Query(ID_SUBMENU_EDIT_FONT).checked, true);
    EXPECT_TRUE(u.Untouched());
}

// Switches on the menu's own separator, without which the combo is disabled. The default menu is
// already relative and horizontal, and its separator is "|".
class SeparatorCombo : public ::testing::Test {
protected:
    SeparatorCombo() { t.Menu().OptionEditSeparator = 1; }
    CStyleTestDoc t;
};

TEST_F(SeparatorCombo, SelectionChangeIsAChange) {
    // Picking from the list stores the text and records the undo step in one command, with no loss
    // of focus needed.
    t.Run(IDC_BAR_SEPARATOR, TextArg("•", "selchange"));
    EXPECT_EQ(t.Menu().Separator, "•");
    EXPECT_TRUE(t.ChangedWith("Separator Style", {HINT_LOOK}));
    EXPECT_EQ(*t.Query(IDC_BAR_SEPARATOR).index, 6);
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().Separator, "|");
}

// The order of notifications matters. Each "edit" stores its text without an undo step or a hint,
// "setfocus" does nothing, and "killfocus" turns the typing so far into one change, even though
// its text "::" is already stored.
TEST_F(SeparatorCombo, TypingStoresAtOnceAndTheFocusLossRefreshesOnce) {
    t.Run(IDC_BAR_SEPARATOR, TextArg(":", "edit"));
    t.Run(IDC_BAR_SEPARATOR, TextArg("::", "edit"));
    EXPECT_EQ(t.Menu().Separator, "::");
    EXPECT_TRUE(t.Untouched());
    t.Run(IDC_BAR_SEPARATOR, TextArg("::", "setfocus"));
    EXPECT_TRUE(t.Untouched());
    t.Run(IDC_BAR_SEPARATOR, TextArg("::", "killfocus"));
    EXPECT_TRUE(t.ChangedWith("Separator Style", {HINT_LOOK}));
    EXPECT_EQ(*t.Query(IDC_BAR_SEPARATOR).text, "::");
    // The step starts before the typing: Undo brings back the separator typed over.
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().Separator, "|");
}

TEST_F(SeparatorCombo, TypedTextOutsideTheList) {
    // A focus loss with no "edit" before it must store the text too. Unlike border styles, a
    // separator may be any text: it is kept character for character and shown as index -1.
    t.Run(IDC_BAR_SEPARATOR, TextArg("<b>*</b>", "killfocus"));
    EXPECT_EQ(t.Menu().Separator, "<b>*</b>");
    EXPECT_EQ(*t.Query(IDC_BAR_SEPARATOR).index, -1);
}

TEST_F(SeparatorCombo, EnabledOnlyWithOwnSeparatorInAHorizontalRelativeMenu) {
    EXPECT_TRUE(t.Query(IDC_BAR_SEPARATOR).enabled);
    t.Menu().MenuType = MENU_FIXED;
    EXPECT_FALSE(t.Query(IDC_BAR_SEPARATOR).enabled);
    // Running the disabled combo must not store "-", so the separator is still "|".
    t.Run(IDC_BAR_SEPARATOR, TextArg("-", "selchange"));
    EXPECT_EQ(t.Menu().Separator, "|");
    // The type is made valid again first, so that the cleared flag alone explains the last
    // refusal.
    t.Menu().MenuType = MENU_RELATIVE;
    t.Menu().OptionEditSeparator = 0;
    EXPECT_FALSE(t.Query(IDC_BAR_SEPARATOR).enabled);
}

TEST(StyleEnable, ComboRules) {
    CStyleTestDoc t;
    // A reference to the live menu: each assignment below affects the next Query without any
    // command being run.
    CMenuDef& m = t.Menu();
    EXPECT_TRUE(t.Query(IDC_BAR_BORDER_STYLE).enabled);  // relative, border 1
    m.BorderSize = 0;
    EXPECT_FALSE(t.Query(IDC_BAR_BORDER_STYLE).enabled);
    // The border is restored so that only the menu type can disable the style combo.
    m.BorderSize = 1;
    m.MenuType = MENU_STANDARD;
    EXPECT_FALSE(t.Query(IDC_BAR_BORDER_STYLE).enabled);
    EXPECT_FALSE(t.Query(IDC_BAR_ITEM_BORDER_STYLE).enabled);
    // The item border style depends on the item border size and not on the type, so it is enabled
    // here in a Standard menu.
    m.ItemBorderSize = 2;
    EXPECT_TRUE(t.Query(IDC_BAR_ITEM_BORDER_STYLE).enabled);
    EXPECT_FALSE(t.Query(IDC_BAR_SUBMENU_BORDER_SIZE).enabled);
    EXPECT_FALSE(t.Query(IDC_BAR_SUBMENU_BORDER_STYLE).enabled);
    m.OptionEditColors = 1;
    EXPECT_TRUE(t.Query(IDC_BAR_SUBMENU_BORDER_SIZE).enabled);
    EXPECT_TRUE(t.Query(IDC_BAR_SUBMENU_BORDER_STYLE).enabled);
    // Checked in the state left by the steps above: a Standard menu with its own submenu colours.
    const int always[] = {IDC_BAR_BORDER_SIZE, IDC_BAR_TOP_PADDING, IDC_BAR_ITEM_BORDER_SIZE, IDC_BAR_SPACE_SIZE,
                          ID_MENU_BORDERS,     IDC_BAR_EDIT_FONT,   IDC_BAR_EDIT_COLORS};
    for (int id : always)
        EXPECT_TRUE(t.Query(id).enabled) << id;
}

TEST(Align, SetsTheTextAndChecksOneButton) {
    struct Case {
        unsigned id;
        const char* align;
        const char* label;
    };
    for (Case c : {Case{ID_MENU_ALIGN_LEFT, "LEFT", "Align Left"}, Case{ID_MENU_ALIGN_CENTER, "CENTER", "Align Center"},
                   Case{ID_MENU_ALIGN_RIGHT, "RIGHT", "Align Right"}}) {
        CStyleTestDoc t;
        t.Run(c.id);
        EXPECT_EQ(t.Menu().Align, c.align);
        EXPECT_TRUE(t.ChangedWith(c.label, {HINT_LOOK}));
        // Querying all three buttons proves that the chosen one is checked and the other two are
        // not.
        for (unsigned other : {ID_MENU_ALIGN_LEFT, ID_MENU_ALIGN_CENTER, ID_MENU_ALIGN_RIGHT})
            EXPECT_EQ(*t.Query(other).checked, other == c.id);
    }
}

// A top decoration set centres the text of Standard and Fixed menus: the buttons are off.
TEST(Align, DisabledAndUncheckedWhileDecorationCentresTheText) {
    for (int32_t type : {MENU_RELATIVE, MENU_FIXED, MENU_STANDARD}) {
        CStyleTestDoc t;
        t.Menu().MenuType = type;
        t.Menu().TopImage = 3;
        t.Menu().Align = "LEFT";
        // A Relative menu ignores the decoration here. In the other two types even the left button
        // must be unchecked, although Align holds "LEFT".
        const bool free = type == MENU_RELATIVE;
        for (unsigned id : {ID_MENU_ALIGN_LEFT, ID_MENU_ALIGN_CENTER, ID_MENU_ALIGN_RIGHT}) {
            EXPECT_EQ(t.Query(id).enabled, free) << type;
            EXPECT_EQ(*t.Query(id).checked, free && id == ID_MENU_ALIGN_LEFT) << type;
        }
        t.Run(ID_MENU_ALIGN_RIGHT);
        EXPECT_EQ(t.Menu().Align, free ? "RIGHT" : "LEFT") << type;
        // Removing the decoration must enable the buttons again in each of the three types.
        t.Menu().TopImage = 0;
        EXPECT_TRUE(t.Query(ID_MENU_ALIGN_LEFT).enabled);
    }
}

// Each border gets its own colour, and the two sizes are 1 and 2, so a value shown in or written
// to the wrong place is noticed.
class Borders : public ::testing::Test {
protected:
    Borders() {
        CMenuDef& m = t.Menu();
        m.BorderColor = 0x111111;
        m.BorderSize = 1;
        m.CellBorderColor = 0x222222;
        m.CellBorderSize = 2;
        m.SubmenuBorderColor = 0x333333;
    }
    // Reads the value the first dialog opened with, keyed by control id as text. A missing dialog
    // or key, or a value of another type, throws and fails the test.
    long long Shown(int id) const { return std::get<long long>(t.ui.Dialogs().at(0).values.at(std::to_string(id))); }
    CStyleTestDoc t;
};

TEST_F(Borders, StandardAndRelativeShowTheOuterBorderFirst) {
    t.Menu().MenuType = MENU_STANDARD;
    // Only the first pair is answered. The submenu border colour must follow it to 0x0000FF,
    // because OptionEditColors is clear.
    t.ui.AnswerOk({{"1038", 0x0000FFLL}, {"1032", 12LL}});
    t.Run(ID_MENU_BORDERS);
    EXPECT_EQ(t.ui.Dialogs()[0].templateId, IDD_BORDERS);
    EXPECT_EQ(Shown(1038), 0x111111);
    EXPECT_EQ(Shown(1032), 1);
    EXPECT_EQ(Shown(1039), 0x222222);
    EXPECT_EQ(Shown(1033), 2);
    EXPECT_EQ(t.Menu().BorderColor, 0x0000FFu);
    EXPECT_EQ(t.Menu().BorderSize, 12);
    EXPECT_EQ(t.Menu().SubmenuBorderColor, 0x0000FFu);
    EXPECT_TRUE(t.ChangedWith("Borders", {HINT_LOOK}));
    EXPECT_EQ(*t.Query(IDC_BAR_BORDER_SIZE).index, -1);
}

// A Fixed menu shows the cell border in the first pair. The same swap has to happen on the way
// back: without it, a plain OK would move 0x222222 into BorderColor.
TEST_F(Borders, FixedMenuSwapsThePairsAndWritesThemBack) {
    t.Menu().MenuType = MENU_FIXED;
    // Keeps the submenu border at 0x333333 by stopping it from following the top border.
    t.Menu().OptionEditColors = 1;
    t.ui.AnswerOk();
    t.Run(ID_MENU_BORDERS);
    EXPECT_EQ(Shown(1038), 0x222222);
    EXPECT_EQ(Shown(1032), 2);
    EXPECT_EQ(Shown(1039), 0x111111);
    EXPECT_EQ(Shown(1033), 1);
    EXPECT_EQ(t.Menu().BorderColor, 0x111111u);
    EXPECT_EQ(t.Menu().BorderSize, 1);
    EXPECT_EQ(t.Menu().CellBorderColor, 0x222222u);
    EXPECT_EQ(t.Menu().CellBorderSize, 2);
    EXPECT_EQ(t.Menu().SubmenuBorderColor, 0x333333u);
}

TEST_F(Borders, WidthBeyondTheListIsRefused) {
    // Both limits are allowed, so 17 is the first width that is too large.
    t.ui.AnswerOk({{"1032", 17LL}});
    t.Run(ID_MENU_BORDERS);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text, "Пожалуйста, введите целое число между 0 и 16.");
    EXPECT_TRUE(t.Untouched());
}

TEST_F(Borders, CancelChangesNothing) {
    t.ui.AnswerCancel();
    t.Run(ID_MENU_BORDERS);
    EXPECT_TRUE(t.Untouched());
}

}  // namespace
