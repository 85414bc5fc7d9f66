/*
 * Feeds the item dialogs' models control values keyed by control id, with no window, and reads
 * back their members. SetControls carries the whole exchange: an empty optional means OK was
 * accepted, a string is the message of a refusal. A refused call leaves the members as they were,
 * so the tests preset a member and look at it again afterwards. GetControls goes the other way and
 * shows what the dialog would open with.
 */
#include <gtest/gtest.h>

#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CFindAndReplaceDialog.h"
#include "document/dialogs/CIconImageDialog.h"
#include "document/dialogs/CItemPropertiesDialog.h"
#include "document/dialogs/CSubmenuOptionsDialog.h"
#include "document/dialogs/CSymbolDialog.h"
#include "document/dialogs/CTextValueDialog.h"
#include "document/dialogs/CValueDialog.h"
#include "document/dialogs/CValueListDialog.h"
#include "platform/CFileDialogModel.h"

namespace {
// Compared whole, so a change to the wording in the dialogs has to be made here too.
const std::string kNotInt = "Пожалуйста, введите целое число.";
}

TEST(ItemDialogsTest, IntFieldsAcceptWholeNumbersOnly) {
    struct Case {
        CControlValue value;
        std::optional<int> expected;  // nullopt: refused
    };
    // Text may carry spaces and a sign around its digits. Numbers are held to the range of a
    // 32-bit int: -2147483648 is the lowest and passes, while 4294967296 is 2^32, which a bare
    // cast would turn into 0.
    const Case cases[] = {
        {std::string("42"), 42},         {std::string("  -20 "), -20}, {std::string("+7"), 7},
        {0LL, 0},                         {-2147483648LL, INT32_MIN},   {std::string(""), std::nullopt},
        {std::string("12a"), std::nullopt}, {std::string("1.5"), std::nullopt}, {std::string("-"), std::nullopt},
        {std::string("99999999999"), std::nullopt}, {4294967296LL, std::nullopt},
    };
    for (const Case& c : cases) {
        CValueDialog d;
        // No case expects 5, so a value left alone can't be mistaken for an accepted one.
        d.Value = 5;
        std::optional<std::string> refused = d.SetControls({{"1001", c.value}});
        if (c.expected) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(d.Value, *c.expected);
        } else {
            EXPECT_EQ(refused, kNotInt);
            EXPECT_EQ(d.Value, 5);  // a refused value changes no member
        }
    }
}

TEST(ItemDialogsTest, SubmenuWidthIsCheckedAgainstItsRange) {
    CSubmenuOptionsDialog d;
    d.ShiftX = 1;
    // The -20 is valid by itself, yet ShiftX stays 1: one bad field stops the fields before it
    // from being stored as well.
    EXPECT_EQ(d.SetControls({{"1001", std::string("-20")}, {"1003", 1201LL}}),
              "Пожалуйста, введите целое число между 0 и 1200.");
    EXPECT_EQ(d.ShiftX, 1);
    EXPECT_EQ(d.SetControls({{"1002", std::string("x")}, {"1003", 1201LL}}), kNotInt);  // exchange order
    // The upper bound belongs to the range: 1200 passes where 1201 was refused.
    EXPECT_FALSE(d.SetControls({{"1001", std::string("-20")}, {"1003", 1200LL}, {"1033", true}}));
    EXPECT_EQ(d.ShiftX, -20);
    EXPECT_EQ(d.SubmenuWidth, 1200);
    EXPECT_TRUE(d.NoIcons);
    EXPECT_EQ(d.Caption(), "Submenu Options");
}

TEST(ItemDialogsTest, ItemDialogEnableRuleFollowsTheFreeHtmlBox) {
    using D = CItemPropertiesDialog;
    for (bool html : {false, true}) {
        EXPECT_TRUE(D::IsControlEnabled(D::IDC_NAME, html));
        EXPECT_EQ(D::IsControlEnabled(D::IDC_HTML, html), html);
        for (int id : {D::IDC_LINK, D::IDC_TOOLTIP, D::IDC_TARGET, D::IDC_BROWSE_LINK})
            EXPECT_EQ(D::IsControlEnabled(id, html), !html) << id;
    }
    // Disabled controls are still taken on OK.
    D d;
    EXPECT_FALSE(d.SetControls({{"1033", true}, {"1002", std::string("kept.html")}}));
    EXPECT_EQ(d.Link, "kept.html");
    // The call passed nothing for the name, so it keeps what a new dialog starts with.
    EXPECT_EQ(d.Name, "new item");
}

TEST(ItemDialogsTest, BrowsingForALinkKeepsOnlyTheFileName) {
    // Both kinds of slash count as separators whatever the platform, and a path without one comes
    // back whole.
    EXPECT_EQ(CItemPropertiesDialog::LinkFromChosenFile("C:\\site\\about.html"), "about.html");
    EXPECT_EQ(CItemPropertiesDialog::LinkFromChosenFile("/home/u/site/a b.htm"), "a b.htm");
    EXPECT_EQ(CItemPropertiesDialog::LinkFromChosenFile("plain.html"), "plain.html");
    CFileDialogModel browse = CItemPropertiesDialog::BrowseDialog();
    EXPECT_EQ(browse.Title(), "Select File Name");
    EXPECT_EQ(browse.DefaultExt(), "html");
    EXPECT_EQ(CIconImageDialog::BrowseDialog().Title(), "Select Image");
}

TEST(ItemDialogsTest, FindAndReplaceCannotEndWithAnEmptyFindText) {
    CFindAndReplaceDialog d;
    EXPECT_FALSE(CFindAndReplaceDialog::IsOkEnabled(""));
    EXPECT_TRUE(CFindAndReplaceDialog::IsOkEnabled("a"));
    const CControlValues opened = d.GetControls();
    EXPECT_EQ(std::get<bool>(opened.at("1033")), true);
    EXPECT_EQ(std::get<bool>(opened.at("1034")), false);
    // The optional must hold an empty string here. An empty optional would mean the dialog had
    // closed with OK, and this comparison would fail.
    EXPECT_EQ(d.SetControls({{"1034", true}}), std::string());  // OK is disabled: no message
    EXPECT_FALSE(d.InUrls);
    EXPECT_FALSE(d.SetControls({{"1001", std::string("x")}, {"1034", true}}));
    EXPECT_TRUE(d.InUrls);
}

TEST(ItemDialogsTest, ValueListShowsNoSelectionForAValueOutsideTheList) {
    CValueListDialog d;
    d.Index = 10;
    // The list ends at 9, so an index of 10 is shown as -1, no selection.
    EXPECT_EQ(std::get<long long>(d.GetControls().at("1032")), -1);
    EXPECT_FALSE(d.SetControls({}));  // OK without a choice
    // A missing selection does not keep the old 10; it is stored as -1.
    EXPECT_EQ(d.Index, -1);
    EXPECT_EQ(d.SetControls({{"1032", 10LL}}), "Пожалуйста, введите целое число между 0 и 9.");
    EXPECT_FALSE(d.SetControls({{"1032", std::string("7")}}));
    EXPECT_EQ(d.Index, 7);
}

TEST(ItemDialogsTest, SymbolPickerReturnsTheFontAndTheCell) {
    CSymbolDialog d;
    d.InitialCode = 65;
    EXPECT_FALSE(d.SetControls({}));  // OK before any click keeps the item's symbol
    EXPECT_EQ(d.Code(), 65);
    EXPECT_EQ(d.FontName(), "Webdings");
    EXPECT_EQ(d.SetControls({{"code", 20LL}}), "Пожалуйста, введите целое число между 33 и 256.");
    EXPECT_FALSE(d.SetControls({{"1032", std::string("Wingdings")}, {"code", 256LL}}));
    EXPECT_EQ(d.FontName(), "Wingdings");
    EXPECT_EQ(d.Code(), 256);
    // The ticked box wins over the cell that comes with it: code 40 is given and the result is 0.
    EXPECT_FALSE(d.SetControls({{"1033", true}, {"code", 40LL}}));
    EXPECT_EQ(d.Code(), 0);

    // Grid cells: 16 columns, 14 rows from code 33.
    EXPECT_EQ(CSymbolDialog::CodeAt(0, 0, 320, 280), 33);
    // In 320 by 280 pixels a cell is 20 by 20, so the last pixel lies in column 15 of row 13: 33 +
    // 15 + 13 * 16 = 256.
    EXPECT_EQ(CSymbolDialog::CodeAt(319, 279, 320, 280), 256);
    EXPECT_EQ(CSymbolDialog::CodeAt(25, 21, 320, 280), 33 + 1 + 16);
}

TEST(ItemDialogsTest, TextDialogsTakeTextsAndNumbersAsText) {
    CTextValueDialog d;
    d.Value = "keep";
    // A font is neither text nor number, so it is refused with the control's id in the message.
    EXPECT_EQ(d.SetControls({{"1001", CControlValue(LOGFONT{})}}), "Неверное значение для элемента 1001.");
    EXPECT_EQ(d.Value, "keep");
    EXPECT_FALSE(d.SetControls({{"1001", 5LL}}));
    EXPECT_EQ(d.Value, "5");
    // An empty text is a value like any other and overwrites the old one.
    EXPECT_FALSE(d.SetControls({{"1001", std::string("")}}));
    EXPECT_EQ(d.Value, "");
}
