/*
 * Drives the two colour dialogs through their control values, with no window. A test takes the
 * opening values, edits one as a user would, reports the change with OnControlChanged, OnSpin or
 * OnFocusLost and reads how the dialog rewrote the others in the same map. SetControls or Apply
 * then builds m_clrColor or returns a refusal. An edit without its event is not yet known to the
 * other controls, and some steps make use of that.
 */
#include <gtest/gtest.h>

#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/COpaqueColorDialog.h"
#include "res/resource.h"

namespace {

using Rules = CColorDialogRules;

// Control values are keyed by the decimal text of the control id. The readers below throw when the
// key is absent or the value has another type, which fails the test.
std::string K(int id) { return std::to_string(id); }
long long N(const CControlValues& v, int id) { return std::get<long long>(v.at(K(id))); }
std::string T(const CControlValues& v, int id) { return std::get<std::string>(v.at(K(id))); }
bool B(const CControlValues& v, int id) { return std::get<bool>(v.at(K(id))); }

// The three number fields, the hexadecimal field and the built colour, in one line.
std::string Fields(const CControlValues& v) {
    return T(v, IDC_COLOR_RED) + " " + T(v, IDC_COLOR_GREEN) + " " + T(v, IDC_COLOR_BLUE) + " " +
           T(v, IDC_COLOR_HEX);
}

// What a face shows: the controls, without the single value scripts answer with.
CControlValues Opened(const CDialogModel& d) {
    // SetControls also accepts a lone "color" value, so the key is taken out to make the tests
    // depend on the separate controls.
    CControlValues v = d.GetControls();
    v.erase("color");
    return v;
}

// A selection, not the full set: the green number field and the green and blue spin buttons are
// left out.
const int kColourControls[] = {IDC_COLOR_WHEEL, IDC_COLOR_VALUE_BAR, IDC_COLOR_NAMES, IDC_COLOR_RED_SLIDER,
                               IDC_COLOR_GREEN_SLIDER, IDC_COLOR_BLUE_SLIDER, IDC_COLOR_RED, IDC_COLOR_RED_SPIN,
                               IDC_COLOR_BLUE, IDC_COLOR_HEX};

TEST(ColorDialogRules, OpeningOnNoColourWithNoColourAllowed) {
    // The last argument says whether no colour may be chosen. With false, as in the swatch test,
    // the box and the opacity field are disabled and the dialog opens on black.
    CColorPickerDialog d(NO_COLOR, "Select Background Color", true);
    CControlValues shown = Opened(d);
    EXPECT_TRUE(B(shown, Rules::IDC_NO_COLOR));
    EXPECT_TRUE(d.IsControlEnabled(Rules::IDC_NO_COLOR, shown));
    for (int id : kColourControls) EXPECT_FALSE(d.IsControlEnabled(id, shown)) << id;
    EXPECT_FALSE(d.IsControlEnabled(Rules::IDC_OPACITY, shown));
    EXPECT_FALSE(d.SetControls(shown).has_value());
    EXPECT_EQ(d.m_clrColor, NO_COLOR);

    // Unticking gives back an opaque colour at opacity 100; opacity 0 then means no colour.
    shown[K(Rules::IDC_NO_COLOR)] = false;
    ASSERT_TRUE(d.OnControlChanged(Rules::IDC_NO_COLOR, shown));
    EXPECT_EQ(T(shown, Rules::IDC_OPACITY), "100");
    EXPECT_EQ(N(shown, IDC_COLOR_PREVIEW), 0);
    for (int id : kColourControls) EXPECT_TRUE(d.IsControlEnabled(id, shown)) << id;
    EXPECT_TRUE(d.IsControlEnabled(Rules::IDC_OPACITY, shown));
    shown[K(Rules::IDC_OPACITY)] = std::string("0");
    EXPECT_FALSE(d.SetControls(shown).has_value());
    EXPECT_TRUE(IsNoColor(d.m_clrColor));
    // Opacity 0 is stored as transparency 255 in the top byte, the mark of no colour.
    EXPECT_EQ(d.m_clrColor >> 24, 0xFFu);
}

TEST(ColorDialogRules, OpeningOnNoColourFromASwatch) {
    CColorPickerDialog d(NO_COLOR, "Цвет", false);
    const CControlValues shown = Opened(d);
    EXPECT_FALSE(B(shown, Rules::IDC_NO_COLOR));
    EXPECT_FALSE(d.IsControlEnabled(Rules::IDC_NO_COLOR, shown));
    EXPECT_FALSE(d.IsControlEnabled(Rules::IDC_OPACITY, shown));
    for (int id : kColourControls) EXPECT_TRUE(d.IsControlEnabled(id, shown)) << id;
    EXPECT_EQ(N(shown, IDC_COLOR_NAMES), 0);  // black
    EXPECT_FALSE(d.SetControls(shown).has_value());
    EXPECT_EQ(d.m_clrColor, 0u);
}

TEST(ColorDialogRules, EventsOfTheTable) {
    CColorPickerDialog d(0x00112233, "t", true);
    CControlValues shown = Opened(d);
    // 0x00112233 has red 0x33 = 51, green 0x22 = 34 and blue 0x11 = 17, while the hexadecimal text
    // runs red to blue.
    EXPECT_EQ(Fields(shown), "51 34 17 332211");

    shown[K(IDC_COLOR_NAMES)] = 16LL;  // "Orange"
    d.OnControlChanged(IDC_COLOR_NAMES, shown);
    EXPECT_EQ(Fields(shown), "255 128 0 FF8000");
    // One control value carries both hue and saturation. Red 255 with green 128 gives hue 60 * 128
    // / 255, which is 30 in whole degrees.
    EXPECT_EQ(N(shown, IDC_COLOR_WHEEL), Rules::HueSat(30, 100));
    EXPECT_EQ(N(shown, IDC_COLOR_RED_SLIDER), 255);

    // A typed number is taken modulo 256 and left as typed.
    shown[K(IDC_COLOR_RED)] = std::string("300");
    d.OnControlChanged(IDC_COLOR_RED, shown);
    // 300 - 256 = 44 = 0x2C, so the slider, preview and hexadecimal text use 44 while the field
    // still reads 300. The next slider event rewrites the field to 44.
    EXPECT_EQ(Fields(shown), "300 128 0 2C8000");
    EXPECT_EQ(N(shown, IDC_COLOR_RED_SLIDER), 44);
    EXPECT_EQ(N(shown, IDC_COLOR_PREVIEW), 0x00802C);

    shown[K(IDC_COLOR_GREEN_SLIDER)] = 7LL;
    d.OnControlChanged(IDC_COLOR_GREEN_SLIDER, shown);
    EXPECT_EQ(Fields(shown), "44 7 0 2C0700");

    // Spin buttons stop at the ends of the range.
    d.OnSpin(IDC_COLOR_BLUE_SPIN, -1, shown);
    EXPECT_EQ(T(shown, IDC_COLOR_BLUE), "0");
    d.OnSpin(IDC_COLOR_RED_SPIN, +1, shown);
    EXPECT_EQ(Fields(shown), "45 7 0 2D0700");
    // The slider is moved without an event, so the red field still reads 45. The result 255 shows
    // that the spin button counts from the slider: from the text it would have reached 46.
    shown[K(IDC_COLOR_RED_SLIDER)] = 255LL;
    d.OnSpin(IDC_COLOR_RED_SPIN, +1, shown);
    EXPECT_EQ(T(shown, IDC_COLOR_RED), "255");

    // Typed hexadecimal text is not rewritten until the focus leaves it.
    shown[K(IDC_COLOR_HEX)] = std::string("80zz");
    d.OnControlChanged(IDC_COLOR_HEX, shown);
    // Reading stops at the first z, and 0x80 = 128 lands in blue because short text fills the
    // digits from the right.
    EXPECT_EQ(Fields(shown), "0 0 128 80zz");
    EXPECT_TRUE(d.OnFocusLost(IDC_COLOR_HEX, shown));
    EXPECT_EQ(T(shown, IDC_COLOR_HEX), "000080");

    // Wheel: hue and saturation set the colour; a black bar comes back to full brightness.
    shown[K(IDC_COLOR_VALUE_BAR)] = 0LL;
    shown[K(IDC_COLOR_WHEEL)] = Rules::HueSat(120, 100);
    d.OnControlChanged(IDC_COLOR_WHEEL, shown);
    EXPECT_EQ(N(shown, IDC_COLOR_VALUE_BAR), 100);
    EXPECT_EQ(Fields(shown), "0 255 0 00FF00");
    shown[K(IDC_COLOR_VALUE_BAR)] = 50LL;
    d.OnControlChanged(IDC_COLOR_VALUE_BAR, shown);
    // Half of 255 is 127.5, cut to 127 = 0x7F. Hue and saturation stay as they were on the wheel.
    EXPECT_EQ(Fields(shown), "0 127 0 007F00");
    EXPECT_EQ(N(shown, IDC_COLOR_WHEEL), Rules::HueSat(120, 100));

    shown[K(Rules::IDC_OPACITY)] = std::string("50");
    EXPECT_FALSE(d.SetControls(shown).has_value());
    // The top 7F is the transparency of opacity 50, and the lower one is the green of the colour.
    EXPECT_EQ(d.m_clrColor, 0x7F007F00u);
    EXPECT_EQ(d.m_nOpacity, 50);
    EXPECT_EQ(d.m_strHex, "007F00");
}

TEST(ColorDialogRules, OpacityOnOk) {
    // An empty color means that the text must be refused. Numbers outside 0 to 100 are limited
    // instead: 250 acts as 100, -5 as 0.
    struct Case {
        const char* typed;
        std::optional<COLORREF> color;
    } cases[] = {{"100", 0x00563412}, {"250", 0x00563412}, {"0", 0xFF563412}, {"-5", 0xFF563412},
                 {"", std::nullopt}, {"7a", std::nullopt}};
    for (const Case& c : cases) {
        CColorPickerDialog d(0x00563412, "t", true);
        CControlValues shown = Opened(d);
        shown[K(Rules::IDC_OPACITY)] = std::string(c.typed);
        const std::optional<CDialogRefusal> refusal = d.Apply(shown);
        if (c.color) {
            EXPECT_FALSE(refusal) << c.typed;
            EXPECT_EQ(d.m_clrColor, *c.color) << c.typed;
        } else {
            ASSERT_TRUE(refusal) << c.typed;
            EXPECT_EQ(refusal->controlId, Rules::IDC_OPACITY);
            EXPECT_EQ(refusal->message, "Пожалуйста, введите целое число между 0 и 100.");
            // A refusal leaves the earlier colour in place.
            EXPECT_EQ(d.m_clrColor, 0x00563412u);
        }
    }
    // A partial transparency comes back unchanged when OK leaves everything as it opened.
    CColorPickerDialog kept(0x80123456, "t", true);
    // Transparency 0x80 = 128 shows as opacity 49, and 49 turned back would give about 130. The
    // original byte must therefore survive when nothing was edited.
    EXPECT_FALSE(kept.SetControls(Opened(kept)).has_value());
    EXPECT_EQ(kept.m_clrColor, 0x80123456u);
}

TEST(ColorDialogRules, OpaqueDialogSelectsNoNameAndBuildsOpaque) {
    COpaqueColorDialog d;
    d.SetColor(0x0080FF);
    CControlValues shown = Opened(d);
    // The same colour is called Orange in the picker's list, yet this dialog leaves the selection
    // at -1.
    EXPECT_EQ(N(shown, IDC_COLOR_NAMES), -1);
    EXPECT_EQ(shown.count(K(Rules::IDC_NO_COLOR)), 0u);
    EXPECT_EQ(Fields(shown), "255 128 0 FF8000");
    shown[K(IDC_COLOR_BLUE)] = std::string("256");
    d.OnControlChanged(IDC_COLOR_BLUE, shown);
    EXPECT_EQ(N(shown, IDC_COLOR_BLUE_SLIDER), 0);
    shown[K(IDC_COLOR_HEX)] = std::string("FFFFFF");
    d.OnControlChanged(IDC_COLOR_HEX, shown);
    EXPECT_FALSE(d.SetControls(shown).has_value());
    EXPECT_EQ(d.m_clrColor, 0xFFFFFFu);
    // Scripts still answer with one colour value.
    EXPECT_FALSE(d.SetControls({{"color", 0xFF00FF00LL}}).has_value());
    EXPECT_EQ(d.m_clrColor, 0x00FF00u);
}

}  // namespace
