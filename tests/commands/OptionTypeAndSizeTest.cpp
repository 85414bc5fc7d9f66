/*
 * Covers the commands that set the menu's type, orientation, sizes and paddings. A test puts a
 * menu into a known state, queues dialog answers if the command asks for any, runs the id, and
 * checks the stored numbers together with the undo label and the view hint. A good part of it is
 * arithmetic: converting a width between bar and column, and sharing a new bar width among the
 * items. Refused input has to leave the document as it was, even when other values of the same
 * answer were valid.
 */
#include <gtest/gtest.h>

#include "document/commands/CMenuOptionCommands.h"
#include "platform/CLanguage.h"
#include "support/CStyleTestDoc.h"

namespace {

// Besides the type itself, this fixes the hint: the standard type announces a changed item and
// passes the current one along, the other two only ask for a new look. Afterwards exactly one of
// the three commands is checked.
TEST(MenuType, EachTypeCommandSetsTheTypeAndItsCheck) {
    struct Case {
        unsigned id;
        int32_t type;
        const char* label;
        int hint;
    };
    for (Case c : {Case{ID_MENU_TYPE_RELATIVE, MENU_RELATIVE, "Relative", HINT_LOOK},
                   Case{ID_MENU_TYPE_FIXED, MENU_FIXED, "Fixed Menu", HINT_LOOK},
                   Case{ID_MENU_TYPE_STANDARD, MENU_STANDARD, "Standard", HINT_ITEM_CHANGED}}) {
        CStyleTestDoc t;
        t.AddItems();
        t.doc.SetCurrentItem(t.Menu().FirstItem->Next);
        t.Run(c.id);
        EXPECT_EQ(t.Menu().MenuType, c.type);
        EXPECT_TRUE(t.ChangedWith(c.label, {c.hint})) << c.label;
        if (c.hint == HINT_ITEM_CHANGED) {
            EXPECT_EQ(t.view.Updates()[0].item, t.Menu().FirstItem->Next);
        }
        for (unsigned other : {ID_MENU_TYPE_RELATIVE, ID_MENU_TYPE_FIXED, ID_MENU_TYPE_STANDARD})
            EXPECT_EQ(*t.Query(other).checked, other == c.id);
    }
}

// Choosing the type that is already set still records an undo step. The pointer comparison at the
// end shows that the third-level item is the same object and was not removed or rebuilt.
TEST(MenuType, SameTypeAgainIsStillAChangeAndThirdLevelStays) {
    CStyleTestDoc t;
    t.AddItems();
    CMenuItem* deep = t.Menu().AppendSubItem(t.Menu().FirstItem->Next->FirstChild);
    t.Menu().MenuType = MENU_FIXED;
    t.Run(ID_MENU_TYPE_FIXED);
    EXPECT_TRUE(t.ChangedWith("Fixed Menu", {HINT_LOOK}));
    t.Run(ID_MENU_TYPE_RELATIVE);
    EXPECT_EQ(t.Menu().FirstItem->Next->FirstChild->FirstChild, deep);
}

// Types that show two levels say how many items they leave out, in the count's form of the
// language in use; the items stay.
TEST(MenuType, ATypeThatShowsTwoLevelsSaysHowManyItemsDoNotShow) {
    struct Case {
        unsigned id;
        int deep;
        const char* language;
        const char* note;  // empty: no message
    };
    // The language is global state that other tests rely on for their Russian texts. The
    // destructor puts it back even when an ASSERT leaves the test early.
    struct Russian {
        ~Russian() { CLanguage::SetCurrent(CLanguage::kRussian); }
    } restore;
    const char* ru = CLanguage::kRussian;
    const char* en = CLanguage::kEnglish;
    // The counts are chosen for the Russian plural forms: 1 and 21 share one form, 2 and 5 take
    // two others. English treats 21 as a plural. The last two rows expect silence, one because the
    // fixed type gives no such note and one because there is nothing to leave out.
    for (Case c : {Case{ID_MENU_TYPE_RELATIVE, 1, ru,
                        "Относительное меню показывает два уровня: 1 под-подпункт не виден в просмотре и экспорте, "
                        "но остаётся в проекте."},
                   Case{ID_MENU_TYPE_STANDARD, 2, ru,
                        "Стандартное меню показывает два уровня: 2 под-подпункта не видны в просмотре и экспорте, "
                        "но остаются в проекте."},
                   Case{ID_MENU_TYPE_STANDARD, 5, ru,
                        "Стандартное меню показывает два уровня: 5 под-подпунктов не видны в просмотре и экспорте, "
                        "но остаются в проекте."},
                   Case{ID_MENU_TYPE_STANDARD, 21, ru,
                        "Стандартное меню показывает два уровня: 21 под-подпункт не виден в просмотре и экспорте, "
                        "но остаётся в проекте."},
                   Case{ID_MENU_TYPE_RELATIVE, 1, en,
                        "The Relative menu shows two levels: 1 sub-sub item does not show in the preview and the "
                        "exports; it stays in the project."},
                   Case{ID_MENU_TYPE_STANDARD, 21, en,
                        "The Standard menu shows two levels: 21 sub-sub items do not show in the preview and the "
                        "exports; they stay in the project."},
                   Case{ID_MENU_TYPE_FIXED, 2, ru, ""}, Case{ID_MENU_TYPE_STANDARD, 0, ru, ""}}) {
        SCOPED_TRACE(std::to_string(c.deep) + " " + c.language);
        CLanguage::SetCurrent(c.language);
        CStyleTestDoc t;
        t.AddItems();
        t.Menu().MenuType = MENU_FIXED;
        CMenuItem* sub = t.Menu().FirstItem->Next->FirstChild;
        // The items go below one second-level item, which puts them on the third level, the one
        // the two-level types do not show.
        for (int i = 0; i < c.deep; ++i) t.Menu().AppendSubItem(sub);
        t.Run(c.id);
        const auto messages = t.ui.Messages();
        if (*c.note) {
            ASSERT_EQ(messages.size(), 1u) << c.id;
            EXPECT_EQ(messages[0].text, c.note);
            EXPECT_EQ(messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
        } else {
            EXPECT_TRUE(messages.empty()) << c.id;
        }
        // The message only informs: the count below the sub item has to be what was put in.
        EXPECT_EQ(CMenuDef::CountItems(sub->FirstChild), c.deep);
    }
}

// There are no items here, so there is no item to name, and the hint falls back to HINT_LOOK.
TEST(MenuType, StandardWithoutCurrentItemStillUpdates) {
    CStyleTestDoc t;
    t.Run(ID_MENU_TYPE_STANDARD);
    EXPECT_TRUE(t.ChangedWith("Standard", {HINT_LOOK}));
}

struct OrientationCase {
    const char* name;
    int32_t type;
    int32_t style;
    int32_t width;
    int topItems;
    unsigned command;
    // The menu width after the command. A 0 means automatic, and 102 is the width of one column.
    int32_t expected;
};

// A column is TopItemWidth 100 with a border of 1 on each side: 102.
const OrientationCase kOrientation[] = {
    {"fixed 600 by 4 made vertical", MENU_FIXED, STYLE_HORIZONTAL, 600, 4, ID_MENU_STYLE_VERTICAL, 150},
    {"fixed 150 by 4 made horizontal", MENU_FIXED, STYLE_VERTICAL, 150, 4, ID_MENU_STYLE_HORIZONTAL, 600},
    {"standard 40 by 4 made vertical gets a column", MENU_STANDARD, STYLE_HORIZONTAL, 40, 4, ID_MENU_STYLE_VERTICAL,
     102},
    {"standard 150 by 4 made horizontal", MENU_STANDARD, STYLE_VERTICAL, 150, 4, ID_MENU_STYLE_HORIZONTAL, 600},
    {"fixed 400 by 5 made horizontal", MENU_FIXED, STYLE_VERTICAL, 400, 5, ID_MENU_STYLE_HORIZONTAL, 1200},
    {"relative 600 by 4 made vertical", MENU_RELATIVE, STYLE_HORIZONTAL, 600, 4, ID_MENU_STYLE_VERTICAL, 150},
    {"relative wide made horizontal", MENU_RELATIVE, STYLE_HORIZONTAL, 5000, 4, ID_MENU_STYLE_HORIZONTAL, 1200},
    {"no top items made vertical", MENU_FIXED, STYLE_HORIZONTAL, 300, 0, ID_MENU_STYLE_VERTICAL, 300},
    {"no top items, automatic, made vertical", MENU_STANDARD, STYLE_HORIZONTAL, 0, 0, ID_MENU_STYLE_VERTICAL, 102},
    {"automatic made vertical", MENU_FIXED, STYLE_HORIZONTAL, 0, 2, ID_MENU_STYLE_VERTICAL, 102},
    {"a column made horizontal is automatic again", MENU_FIXED, STYLE_VERTICAL, 102, 2, ID_MENU_STYLE_HORIZONTAL, 0},
    {"16 by 9 made horizontal is automatic", MENU_FIXED, STYLE_VERTICAL, 16, 9, ID_MENU_STYLE_HORIZONTAL, 0},
    {"limited to 80 an item, automatic", MENU_FIXED, STYLE_VERTICAL, 120, 15, ID_MENU_STYLE_HORIZONTAL, 0},
    {"vertical made vertical again", MENU_FIXED, STYLE_VERTICAL, 300, 3, ID_MENU_STYLE_VERTICAL, 300},
    {"narrow vertical made vertical again", MENU_FIXED, STYLE_VERTICAL, 16, 3, ID_MENU_STYLE_VERTICAL, 102},
    {"fixed, too wide to multiply, made horizontal", MENU_FIXED, STYLE_VERTICAL, 2000000000, 4, ID_MENU_STYLE_HORIZONTAL,
     1200},
};

// Going vertical divides the width by the number of top items, and going horizontal multiplies it:
// 600 / 4 = 150 and 150 * 4 = 600. The product is capped at 1200, so 400 * 5 = 2000 becomes 1200.
// A share that is too narrow becomes a column: 40 / 4 = 10 gives 102.
TEST(Orientation, WidthRules) {
    for (const OrientationCase& c : kOrientation) {
        CStyleTestDoc t;
        CMenuItem* last = nullptr;
        // Passing nullptr inserts the first item, and each later one goes behind the item just
        // made. With a count of 0 the menu stays empty, and the command must not divide by it.
        for (int i = 0; i < c.topItems; ++i) last = t.Menu().InsertItemAfter(last);
        t.Menu().MenuType = c.type;
        t.Menu().MenuStyle = c.style;
        // Set directly, after the items exist, so the command starts from exactly this width.
        // Results that leave too little for an item become automatic: 102 * 2 and 16 * 9 do, and
        // so does 120 * 15, which is capped to 1200 and leaves 80 an item. The row with 2000000000
        // would overflow 32 bits when multiplied and has to end at the cap.
        t.Menu().MenuWidth = c.width;
        t.Run(c.command);
        EXPECT_EQ(t.Menu().MenuWidth, c.expected) << c.name;
        const bool vertical = c.command == ID_MENU_STYLE_VERTICAL;
        EXPECT_EQ(t.Menu().MenuStyle, vertical ? STYLE_VERTICAL : STYLE_HORIZONTAL) << c.name;
        EXPECT_TRUE(t.ChangedWith(vertical ? "Vertical" : "Horizontal", {HINT_LOOK})) << c.name;
        EXPECT_EQ(*t.Query(ID_MENU_STYLE_VERTICAL).checked, vertical);
        EXPECT_EQ(*t.Query(ID_MENU_STYLE_HORIZONTAL).checked, !vertical);
    }
}

// Dialog and ShownText read the first dialog shown, so they may be called only after a run that
// opened one. ShownText expects an edit field; a check box holds a bool and has to be read
// separately.
class MenuOptions : public ::testing::Test {
protected:
    const CRecordingUI::Shown Dialog() const { return t.ui.Dialogs().at(0); }
    std::string ShownText(int id) const { return std::get<std::string>(Dialog().values.at(std::to_string(id))); }
    CStyleTestDoc t;
};

// The menu starts as relative, so the queued answer is not used and no dialog appears.
TEST_F(MenuOptions, DisabledForRelativeMenus) {
    EXPECT_FALSE(t.Query(ID_MENU_OPTIONS).enabled);
    t.ui.AnswerOk();
    t.Run(ID_MENU_OPTIONS);
    EXPECT_TRUE(t.ui.Dialogs().empty());
    EXPECT_TRUE(t.Untouched());
}

// The answers differ from the starting values, and the offsets sit on their limits of -1000 and
// 1000. The time-out is shown as "1" and not "1.0", because a real number is written without
// needless digits.
TEST_F(MenuOptions, FixedDialogShowsAndStoresElevenValues) {
    CMenuDef& m = t.Menu();
    m.MenuType = MENU_FIXED;
    t.ui.AnswerOk({{"1001", std::string("30")}, {"1002", std::string("40")}, {"1003", std::string("25")},
                   {"1004", std::string("500")}, {"1005", std::string("180")}, {"1006", std::string("22")},
                   {"1033", false}, {"1031", std::string("2.5")}, {"1007", std::string("-1000")},
                   {"1008", std::string("1000")}, {"1009", std::string("33")}});
    t.Run(ID_MENU_OPTIONS);
    EXPECT_EQ(Dialog().templateId, IDD_FIXED_OPTIONS);
    EXPECT_EQ(Dialog().caption, "Свойства фиксированного меню");
    EXPECT_EQ(ShownText(1001), "10");
    EXPECT_EQ(ShownText(1031), "1");
    EXPECT_EQ(std::get<bool>(Dialog().values.at("1033")), true);
    EXPECT_EQ(m.PositionX, 30);
    EXPECT_EQ(m.PositionY, 40);
    EXPECT_EQ(m.TopItemHeight, 25);
    EXPECT_EQ(m.MenuWidth, 500);
    EXPECT_EQ(m.SubmenuWidth, 180);
    EXPECT_EQ(m.SubmenuItemHeight, 22);
    EXPECT_EQ(m.AutoHide, 0u);
    EXPECT_DOUBLE_EQ(m.AutoHideDelay, 2.5);
    EXPECT_EQ(m.SubmenuOffsetX, -1000);
    EXPECT_EQ(m.SubmenuOffsetY, 1000);
    EXPECT_EQ(m.SubmenuShift, 33);
    EXPECT_TRUE(t.ChangedWith("Fixed Menu Options", {HINT_LOOK}));
}

// One bad text, the control it is typed into, and the exact message that has to answer it.
struct RefusedCase {
    const char* control;
    const char* text;
    const char* message;
};

// Text that is no number and a number out of range get different messages: "abc" and "nan" are no
// number at all, 0.05 and 10.5 lie outside 0.1 to 10. The fields without a sign have a message of
// their own, which also covers a value too large for 32 bits.
const RefusedCase kFixedRefused[] = {
    {"1031", "0.05", "Пожалуйста, введите номер между 0.1 и 10."},
    {"1031", "10.5", "Пожалуйста, введите номер между 0.1 и 10."},
    {"1031", "abc", "Пожалуйста, введите номер."},
    {"1031", "nan", "Пожалуйста, введите номер."},
    {"1007", "-1001", "Пожалуйста, введите целое число между -1000 и 1000."},
    {"1008", "1001", "Пожалуйста, введите целое число между -1000 и 1000."},
    {"1007", "x", "Пожалуйста, введите целое число."},
    {"1001", "-5", "Пожалуйста, введите положительное целое число."},
    {"1004", "12px", "Пожалуйста, введите положительное целое число."},
    {"1006", "99999999999", "Пожалуйста, введите положительное целое число."},
    {"1009", "", "Пожалуйста, введите целое число."},
};

TEST_F(MenuOptions, FixedDialogRefusesBadValuesAndChangesNothing) {
    for (const RefusedCase& c : kFixedRefused) {
        CStyleTestDoc u;
        u.Menu().MenuType = MENU_FIXED;
        // The valid 77 goes along with each bad value; PositionY still being 15 afterwards shows
        // that nothing of a refused answer is stored.
        u.ui.AnswerOk({{c.control, std::string(c.text)}, {"1002", std::string("77")}});
        u.Run(ID_MENU_OPTIONS);
        ASSERT_EQ(u.ui.Messages().size(), 1u) << c.control << " " << c.text;
        EXPECT_EQ(u.ui.Messages()[0].text, c.message) << c.control << " " << c.text;
        EXPECT_EQ(u.Menu().PositionY, 15);
        EXPECT_TRUE(u.Untouched());
    }
}

// Both values are bad and the answer names "1008" first, but the message is about the time-out.
// The dialog's own order of exchange decides, not the order of the answer.
TEST_F(MenuOptions, FixedDialogFirstErrorInExchangeOrderIsReported) {
    t.Menu().MenuType = MENU_FIXED;
    t.ui.AnswerOk({{"1008", std::string("5000")}, {"1031", std::string("0")}});
    t.Run(ID_MENU_OPTIONS);
    EXPECT_EQ(t.ui.Messages().at(0).text, "Пожалуйста, введите номер между 0.1 и 10.");
}

// The limits themselves are allowed, at both ends of the time-out, and blanks around a number do
// no harm.
TEST_F(MenuOptions, FixedDialogAcceptsTheBounds) {
    t.Menu().MenuType = MENU_FIXED;
    t.ui.AnswerOk({{"1031", std::string("10")}, {"1007", std::string(" -1000 ")}});
    t.Run(ID_MENU_OPTIONS);
    EXPECT_TRUE(t.ui.Messages().empty());
    EXPECT_DOUBLE_EQ(t.Menu().AutoHideDelay, 10.0);
    EXPECT_EQ(t.Menu().SubmenuOffsetX, -1000);
    CStyleTestDoc u;
    u.Menu().MenuType = MENU_FIXED;
    u.ui.AnswerOk({{"1031", std::string("0.1")}});
    u.Run(ID_MENU_OPTIONS);
    EXPECT_DOUBLE_EQ(u.Menu().AutoHideDelay, 0.1);
}

// The numbers mean something else than in the fixed dialog: "1004" is the width of a top item here
// and the width of the whole menu there. The height of 300 is the upper limit.
TEST_F(MenuOptions, StandardDialogShowsAndStoresSixValues) {
    CMenuDef& m = t.Menu();
    m.MenuType = MENU_STANDARD;
    t.ui.AnswerOk({{"1008", std::string("-7")}, {"1004", std::string("120")}, {"1005", std::string("160")},
                   {"1009", std::string("24")}, {"1003", std::string("300")}, {"1010", std::string("15")}});
    t.Run(ID_MENU_OPTIONS);
    EXPECT_EQ(Dialog().templateId, IDD_STANDARD_OPTIONS);
    EXPECT_EQ(Dialog().caption, "Параметры Стандартного меню");
    EXPECT_EQ(ShownText(1004), "100");
    EXPECT_EQ(m.SubmenuOffsetY, -7);
    EXPECT_EQ(m.TopItemWidth, 120);
    EXPECT_EQ(m.SubmenuWidth, 160);
    EXPECT_EQ(m.SubmenuItemHeight, 24);
    EXPECT_EQ(m.TopItemHeight, 300);
    EXPECT_EQ(m.SubmenuShift, 15);
    EXPECT_EQ(m.PositionX, 10);  // not in this dialog
    EXPECT_TRUE(t.ChangedWith("Menu Options", {HINT_LOOK}));
}

TEST_F(MenuOptions, StandardDialogRefusesAHeightOfZero) {
    t.Menu().MenuType = MENU_STANDARD;
    // The second answer is used because the dialog comes back after a refusal. 0 and 301 lie just
    // outside the range of 1 to 300, so two messages are expected.
    t.ui.AnswerOk({{"1003", std::string("0")}}).AnswerOk({{"1003", std::string("301")}});
    t.Run(ID_MENU_OPTIONS);
    ASSERT_EQ(t.ui.Messages().size(), 2u);
    EXPECT_EQ(t.ui.Messages()[0].text, "Пожалуйста, введите целое число между 1 и 300.");
    EXPECT_EQ(t.Menu().TopItemHeight, 20);
    EXPECT_TRUE(t.Untouched());
}

TEST_F(MenuOptions, CancelChangesNothing) {
    t.Menu().MenuType = MENU_STANDARD;
    t.ui.AnswerCancel();
    t.Run(ID_MENU_OPTIONS);
    EXPECT_TRUE(t.Untouched());
}

// Three items of 100 and 6 for the borders make the 306 shown. The new width of 366 is 60 more,
// which is 20 for each item, so TopItemWidth becomes 120.
TEST(TopBarWidth, ShowsTheComputedWidthAndSharesTheDifference) {
    CStyleTestDoc t;
    CMenuDef& m = t.Menu();
    m.MenuType = MENU_STANDARD;
    m.BorderSize = 1;
    m.CellBorderSize = 1;
    m.TopItemWidth = 100;
    CMenuItem* last = nullptr;
    for (int i = 0; i < 3; ++i) last = m.InsertItemAfter(last);
    t.doc.SetCurrentItem(last);
    t.ui.AnswerOk({{"1001", std::string("366")}});
    t.Run(ID_MENU_TOP_BAR_WIDTH);
    const auto shown = t.ui.Dialogs().at(0);
    EXPECT_EQ(shown.caption, "Top Bar Width");
    EXPECT_EQ(std::get<long long>(shown.values.at("1001")), 306);
    EXPECT_EQ(m.MenuWidth, 366);
    EXPECT_EQ(m.TopItemWidth, 120);
    EXPECT_TRUE(t.ChangedWith("Top Bar Width", {HINT_ITEM_CHANGED}));
    EXPECT_EQ(t.view.Updates()[0].item, last);
}

// The shown number comes from a different place in each case: the fixed type uses MenuWidth, a
// vertical standard menu uses the item width, and a horizontal standard menu is added up from
// items and borders.
TEST(TopBarWidth, ShownValueByTypeAndOrientation) {
    CStyleTestDoc t;
    CMenuDef& m = t.Menu();
    m.MenuWidth = 444;
    m.TopItemWidth = 90;
    m.MenuType = MENU_FIXED;
    EXPECT_EQ(CMenuOptionCommands::ShownTopBarWidth(m), 444);
    m.MenuType = MENU_STANDARD;
    m.MenuStyle = STYLE_VERTICAL;
    EXPECT_EQ(CMenuOptionCommands::ShownTopBarWidth(m), 90);
    m.MenuStyle = STYLE_HORIZONTAL;
    EXPECT_EQ(CMenuOptionCommands::ShownTopBarWidth(m), 2);  // no items: the two outer borders
    m.MenuType = MENU_RELATIVE;
    EXPECT_FALSE(t.Query(ID_MENU_TOP_BAR_WIDTH).enabled);
}

// Two items of 2000000000 add up to 4000000000, beyond what 32 bits hold. The sum has to be
// limited to the largest or smallest number and must not wrap round to the other sign.
TEST(TopBarWidth, WidthBeyond32BitsShowsTheLargestNumber) {
    CMenuDef m;
    m.MenuType = MENU_STANDARD;
    m.TopItemWidth = 2000000000;
    // The inner call makes the first item and the outer one puts the second behind it.
    m.InsertItemAfter(m.InsertItemAfter(nullptr));
    EXPECT_EQ(CMenuOptionCommands::ShownTopBarWidth(m), INT32_MAX);
    m.TopItemWidth = -2000000000;
    EXPECT_EQ(CMenuOptionCommands::ShownTopBarWidth(m), INT32_MIN);
}

// A column is as wide as its items, so the number goes into both fields undivided. The command
// sets no lower limit, so even -30 is stored.
TEST(TopBarWidth, VerticalMenuTakesTheWidthForItsItems) {
    CStyleTestDoc t;
    t.Menu().MenuType = MENU_FIXED;
    t.Menu().MenuStyle = STYLE_VERTICAL;
    t.ui.AnswerOk({{"1001", std::string("-30")}});
    t.Run(ID_MENU_TOP_BAR_WIDTH);
    EXPECT_EQ(t.Menu().MenuWidth, -30);
    EXPECT_EQ(t.Menu().TopItemWidth, -30);
    EXPECT_TRUE(t.ChangedWith("Top Bar Width", {HINT_LOOK}));  // no current item
}

// The dialog's caption and the undo label are kept apart because they differ for the item height.
struct ValueCase {
    unsigned id;
    const char* caption;
    const char* label;
    int32_t CMenuDef::*field;
};

// "1.5" is not a whole number and brings a message and the dialog again; -12 is then taken. The
// present value is shown as a number, while the answer arrives as text.
TEST(ValueCommands, AnyWholeNumberGoesIntoTheField) {
    for (ValueCase c : {ValueCase{ID_SUBMENU_WIDTH, "Submenus Width", "Submenus Width", &CMenuDef::SubmenuWidth},
                        ValueCase{ID_MENU_TOP_ITEM_HEIGHT, "Top Menu Item Height", "Top Item Height",
                                  &CMenuDef::TopItemHeight}}) {
        CStyleTestDoc t;
        t.AddItems();
        t.Menu().MenuType = MENU_STANDARD;
        // With no current item the commands report the first item instead, as the last check of
        // the loop shows.
        t.doc.SetCurrentItem(nullptr);
        const int32_t before = t.Menu().*c.field;
        t.ui.AnswerOk({{"1001", std::string("1.5")}}).AnswerOk({{"1001", std::string("-12")}});
        t.Run(c.id);
        const auto shown = t.ui.Dialogs().at(0);
        EXPECT_EQ(shown.templateId, IDD_VALUE);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(std::get<long long>(shown.values.at("1001")), before);
        EXPECT_EQ(t.ui.Messages().at(0).text, "Пожалуйста, введите целое число.");
        EXPECT_EQ(t.Menu().*c.field, -12);
        EXPECT_TRUE(t.ChangedWith(c.label, {HINT_ITEM_CHANGED})) << c.label;
        EXPECT_EQ(t.view.Updates()[0].item, t.Menu().FirstItem);
    }
}

// Only the submenu width depends on the type; the item height can be set for a relative menu too.
TEST(ValueCommands, SubmenuWidthIsDisabledForRelativeMenus) {
    CStyleTestDoc t;
    EXPECT_FALSE(t.Query(ID_SUBMENU_WIDTH).enabled);
    EXPECT_TRUE(t.Query(ID_MENU_TOP_ITEM_HEIGHT).enabled);
}

// No conversion takes place between the list and the field: the padding of 2 opens at index 2, and
// index 7 is stored as 7. Index 10 is outside the list, so it brings one message and then the
// second answer is used.
TEST(PaddingCommands, ListIndexIsThePadding) {
    struct Case {
        unsigned id;
        const char* caption;
        const char* label;
        int32_t CMenuDef::*field;
    };
    for (Case c : {Case{ID_MENU_TOP_PADDING, "Topmenu Padding", "Top Menu Padding", &CMenuDef::TopPadding},
                   Case{ID_SUBMENU_PADDING, "Submenu Padding", "Submenu Padding", &CMenuDef::SubmenuPadding}}) {
        CStyleTestDoc t;
        t.ui.AnswerOk({{"1032", 10LL}}).AnswerOk({{"1032", 7LL}});
        t.Run(c.id);
        const auto shown = t.ui.Dialogs().at(0);
        EXPECT_EQ(shown.templateId, IDD_PADDING);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(std::get<long long>(shown.values.at("1032")), 2);
        EXPECT_EQ(t.ui.Messages().size(), 1u);
        EXPECT_EQ(t.Menu().*c.field, 7);
        EXPECT_TRUE(t.ChangedWith(c.label, {HINT_LOOK}));
    }
}

// A padding of 10 has no entry, so the list opens without a selection. Pressing OK without
// choosing keeps the 10 and does not count as a change, so there is no undo step.
TEST(PaddingCommands, PaddingOutsideTheListLeftUnchosenStays) {
    CStyleTestDoc t;
    t.Menu().TopPadding = 10;
    t.ui.AnswerOk();
    t.Run(ID_MENU_TOP_PADDING);
    EXPECT_EQ(std::get<long long>(t.ui.Dialogs().at(0).values.at("1032")), -1);
    EXPECT_EQ(t.Menu().TopPadding, 10);
    EXPECT_TRUE(t.Untouched());
}

}  // namespace
