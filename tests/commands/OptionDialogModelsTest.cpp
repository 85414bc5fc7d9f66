/*
 * Exercises the dialog models directly, without a document or a command. GetControls gives the
 * values a dialog shows, and SetControls takes an answer and returns either nothing or the message
 * for the first refused value. Most of the checks concern that exchange: how typed text is read,
 * that a refusal stores nothing, and how list indexes and colours outside the usual range are
 * treated. The last test follows the contrast text of the colours dialog as its controls change.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "document/dialogs/CBorderDialog.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/CFixedOptionsDialog.h"
#include "document/dialogs/CIconsDialog.h"
#include "document/dialogs/CImageDecorationDialog.h"
#include "document/dialogs/CLanguageDialog.h"
#include "document/dialogs/CMenuColorsDialog.h"
#include "document/dialogs/CMenuIdDialog.h"
#include "document/dialogs/COpaqueColorDialog.h"
#include "document/dialogs/CStandardOptionsDialog.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"

namespace {

// How the edit exchange reads a typed value into the Fixed options' X field (unsigned),
// dX (int with a range) and the time-out (real with a range).
struct ExchangeCase {
    const char* control;
    CControlValue value;
    bool accepted;
    double stored;  // what the field holds afterwards
};

// Returns the three field types as double so that one table can hold them; a 32-bit integer fits
// exactly. Any control other than "1001" and "1007" reads the time-out.
double Field(const CFixedOptionsDialog& d, const std::string& control) {
    if (control == "1001") return d.m_nPositionX;
    if (control == "1007") return d.m_nSubmenuOffsetX;
    return d.m_dAutoHideDelay;
}

// Refused rows expect the value the field had before: 10, 0 or 1. Blanks around a number are fine
// but not inside it. The X field stops at 2147483647 although it is unsigned.
const ExchangeCase kExchange[] = {
    {"1001", std::string(" 42 "), true, 42},
    {"1001", std::string("+7"), true, 7},
    {"1001", 12LL, true, 12},
    {"1001", std::string("2147483647"), true, 2147483647.0},
    {"1001", std::string("2147483648"), false, 10},
    {"1001", std::string("4 2"), false, 10},
    {"1001", std::string("0x10"), false, 10},
    {"1007", std::string("-0"), true, 0},
    {"1007", 5000000000LL, false, 0},
    {"1031", std::string("0.1"), true, 0.1},
    {"1031", std::string(" 2.50 "), true, 2.5},
    {"1031", std::string("1e0"), true, 1},
    {"1031", 3LL, true, 3},
    {"1031", std::string("2,5"), false, 1},
    {"1031", std::string("inf"), false, 1},
    {"1031", std::string("1e400"), false, 1},
    {"1031", std::string("."), false, 1},
    {"1031", true, false, 1},
};

TEST(DataExchange, EditFieldsReadTheWayThePlatformDoes) {
    for (const ExchangeCase& c : kExchange) {
        CFixedOptionsDialog d;
        d.m_nPositionX = 10;
        d.m_dAutoHideDelay = 1.0;
        // An empty result means the answer was accepted; otherwise it carries the message.
        const bool accepted = !d.SetControls({{c.control, c.value}}).has_value();
        EXPECT_EQ(accepted, c.accepted) << c.control << " case " << (&c - kExchange);
        EXPECT_DOUBLE_EQ(Field(d, c.control), c.stored) << c.control << " case " << (&c - kExchange);
    }
}

TEST(DataExchange, RealsAreShownWithAPointWhateverTheLocale) {
    CFixedOptionsDialog d;
    d.m_dAutoHideDelay = 0.1;
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    // Not every machine has this locale; the check then runs in "C".
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(std::get<std::string>(d.GetControls().at("1031")), "0.1");
    EXPECT_FALSE(d.SetControls({{"1031", std::string("2.5")}}).has_value());
    // Put back before the last check; the checks above are EXPECT and not ASSERT, so a failure
    // there still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_DOUBLE_EQ(d.m_dAutoHideDelay, 2.5);
}

// "50" is valid by itself, but the "z" in the same answer refuses the whole set, so the position
// stays 1.
TEST(DataExchange, RefusedValueLeavesEveryMemberAsItWas) {
    CFixedOptionsDialog d;
    d.m_nPositionX = 1;
    d.m_dAutoHideDelay = 1.0;
    const auto refused = d.SetControls({{"1001", std::string("50")}, {"1009", std::string("z")}});
    EXPECT_EQ(refused, std::optional<std::string>("Пожалуйста, введите целое число."));
    EXPECT_EQ(d.m_nPositionX, 1);
}

// Fixes the template numbers as plain numbers, so a changed resource constant is noticed here.
TEST(DialogModels, TemplatesAndCaptions) {
    struct Case {
        std::unique_ptr<CDialogModel> dialog;
        int templateId;
        const char* caption;
    };
    Case cases[] = {
        {std::make_unique<CFixedOptionsDialog>(), 145, "Свойства фиксированного меню"},
        {std::make_unique<CStandardOptionsDialog>(), 154, "Параметры Стандартного меню"},
        {std::make_unique<CImageDecorationDialog>(), 146, "Оформление изображением"},
        {std::make_unique<CLanguageDialog>(), 148, "Язык Меню"},
        {std::make_unique<CMenuColorsDialog>(), 151, "Цвета меню"},
        {std::make_unique<CIconsDialog>(), 152, "Значки"},
        {std::make_unique<CMenuIdDialog>(), 162, "ID (номер) Меню"},
        {std::make_unique<CBorderDialog>(), 164, "Рамка/Окантовка Меню"},
    };
    // By reference, because the unique_ptr makes a case impossible to copy.
    for (const Case& c : cases) {
        EXPECT_EQ(c.dialog->TemplateId(), c.templateId);
        EXPECT_EQ(c.dialog->Caption(), c.caption);
    }
}

// The position in a list is the value that gets stored, so reordering entries would change the
// meaning of saved menus. The blank at the end of entry 2 belongs to the text.
TEST(DialogModels, ListsHoldTheirEntriesInOrder) {
    EXPECT_STREQ(CImageDecorationDialog::kImageNames[2], "Плоский тип ");
    EXPECT_STREQ(CImageDecorationDialog::kImageNames[10], "Кнопки 2");
    EXPECT_STREQ(CImageDecorationDialog::kImageNames[13], "Glass 2");
    EXPECT_EQ(CImageDecorationDialog::kSubmenuImageCount, 13);
    EXPECT_STREQ(CLanguageDialog::kCharsets[4], "Кириллица (windows-1251)");
    EXPECT_STREQ(CIconsDialog::kModes[3], "Все меню");
}

// Index 20 has no entry and is shown as -1. Leaving the control out keeps 20, while sending -1
// explicitly is refused.
TEST(DialogModels, UnlistedIndexShowsNoSelectionAndStaysUnlessChosen) {
    CImageDecorationDialog d;
    d.m_nTopImage = 20;
    EXPECT_EQ(std::get<long long>(d.GetControls().at("1032")), -1);
    EXPECT_FALSE(d.SetControls({}).has_value());
    EXPECT_EQ(d.m_nTopImage, 20);
    EXPECT_FALSE(d.SetControls({{"1032", 13LL}}).has_value());
    EXPECT_EQ(d.m_nTopImage, 13);
    EXPECT_EQ(d.SetControls({{"1032", -1LL}}), std::optional<std::string>("Пожалуйста, введите целое число между 0 и 13."));
}

// Without the "no colour" choice NO_COLOR opens as 0, and the top byte of an answer is dropped:
// 0x7F00FF00 is stored as 0x00FF00.
TEST(ColorDialogs, PickerWithoutNoColourOpensAndAnswersOpaque) {
    CColorPickerDialog d(NO_COLOR, "Swatch", false);
    EXPECT_EQ(d.TemplateId(), 302);
    EXPECT_FALSE(d.m_bTransparent);
    EXPECT_EQ(std::get<long long>(d.GetControls().at("color")), 0);
    EXPECT_FALSE(d.SetControls({{"color", static_cast<long long>(0x7F00FF00)}}).has_value());
    EXPECT_EQ(d.m_clrColor, 0x00FF00u);
}

TEST(ColorDialogs, PickerWithNoColourKeepsTransparency) {
    CColorPickerDialog d(NO_COLOR, "Select Background Color", true);
    EXPECT_TRUE(d.m_bTransparent);
    EXPECT_EQ(d.m_strNoneCaption, "No Color");
    EXPECT_EQ(std::get<long long>(d.GetControls().at("color")), static_cast<long long>(NO_COLOR));
    EXPECT_FALSE(d.SetControls({{"color", 0x00FF00LL}}).has_value());
    EXPECT_FALSE(d.m_bTransparent);
    EXPECT_EQ(CColorPickerDialog(0, "t", true, "Inherit").m_strNoneCaption, "Inherit");
}

// The caller's colour is changed only when the result is true.
TEST(ColorDialogs, PickColorReplacesOnlyOnOk) {
    CRecordingUI ui;
    COLORREF color = 0x123456;
    ui.AnswerCancel();
    EXPECT_FALSE(CColorPickerDialog::PickColor(ui, color, "t", true));
    EXPECT_EQ(color, 0x123456u);
    ui.AnswerOk({{"color", 0x654321LL}});
    EXPECT_TRUE(CColorPickerDialog::PickColor(ui, color, "t", true));
    EXPECT_EQ(color, 0x654321u);
}

// The original keeps its top byte, 0x80123456, while the working colour loses it; an answer of
// NO_COLOR therefore ends as 0, which is black.
TEST(ColorDialogs, OpaqueDialogNeverAnswersTransparency) {
    COpaqueColorDialog d;
    d.SetColor(0x80123456);
    EXPECT_EQ(d.TemplateId(), 159);
    EXPECT_EQ(d.m_clrOriginal, 0x80123456u);
    EXPECT_EQ(d.m_clrColor, 0x123456u);
    EXPECT_FALSE(d.SetControls({{"color", static_cast<long long>(NO_COLOR)}}).has_value());
    EXPECT_EQ(d.m_clrColor, 0u);
}

}  // namespace

// "Цвета меню" measures the pairs the modern export's report names, and again as a swatch
// or a flag changes.
TEST(DialogModels, MenuColorsShowTheContrastOfTheirPairs) {
    CMenuColorsDialog d;
    d.m_clrMenuColor = 0xC0C0C0;
    d.m_clrFontColor = 0x000000;
    d.m_clrFontHighlight = 0xFFFFFF;
    d.m_clrSubmenuColor = 0x000000;
    d.m_clrSubmenuFontColor = 0xFFFFFF;
    d.m_clrSubmenuFontHighlight = NO_COLOR;
    d.m_clrSubmenuHighlight = 0x000080;
    // Grey 0xC0C0C0 has a luminance of about 0.527, so black on it gives (0.527 + 0.05) / 0.05 =
    // 11.5, and white on it gives 1.05 / 0.577 = 1.8, which is below 4.5 and gets the remark. Red
    // is the low byte of a COLORREF, so 0x000080 is a dark red.
    CControlValues shown = d.GetControls();
    EXPECT_EQ(std::get<std::string>(shown.at("1094")),
              "Контраст текста и фона (читается от 4.5:1):\nОсновное меню: 11.5:1\n"
              "Подсветка меню: 1.8:1 — плохо читается\nПодменю: 11.5:1\nВыделение подменю: 10.9:1");
    // Submenus of their own colours and font: white on black.
    shown["1033"] = true;
    shown["1034"] = true;
    // The text is rewritten inside shown, and true reports that something changed. With both boxes
    // checked the submenu uses its own white on black, 21.0:1.
    EXPECT_TRUE(d.OnControlChanged(IDC_COLORS_EDIT_FONT, shown));
    EXPECT_EQ(std::get<std::string>(shown.at("1094")),
              "Контраст текста и фона (читается от 4.5:1):\nОсновное меню: 11.5:1\n"
              "Подсветка меню: 1.8:1 — плохо читается\nПодменю: 21.0:1\nВыделение подменю: 10.9:1");
    // A second call with the same values has nothing new to write, so it reports false.
    EXPECT_FALSE(d.OnControlChanged(IDC_COLORS_EDIT_FONT, shown));
}
