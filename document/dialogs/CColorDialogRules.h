#pragma once
#include <optional>
#include <string>

#include "platform/CControlValue.h"
#include "platform/Colors.h"

// What the controls of the two colour dialogs do to each other while one is open. The
// dialog's whole state travels in its control values:
//   the sliders hold red, green and blue (0 to 255) and the number fields their texts,
//   the wheel holds hue * 1000 + saturation (HueSat), the bar the value,
//   the preview the colour being built, the named-colour list its selection (-1 none),
//   and in the picker the opacity field's text and the no-colour box.
class CColorDialogRules {
public:
    // The picker's own controls.
    enum : int {
        IDC_NO_COLOR = 1066,
        IDC_OPACITY = 1067,
    };

    struct Options {
        bool opacity = false;    // the dialog has the opacity field and the no-colour box
        bool allowNone = false;  // and they can be used
    };

    static long long HueSat(int hue, int saturation) { return hue * 1000LL + saturation; }
    static int HueOf(long long hueSat) { return static_cast<int>(hueSat / 1000); }
    static int SaturationOf(long long hueSat) { return static_cast<int>(hueSat % 1000); }

    // The eighteen named colours, in list order.
    static int NamedColorCount();
    static const char* NamedColorName(int index);
    static COLORREF NamedColor(int index);
    // The entry of exactly this colour; -1 when none.
    static int NamedColorIndex(COLORREF color);

    // The controls of a dialog opening on color.
    static CControlValues Controls(COLORREF color, bool transparent, int namedIndex, Options options);

    // The person changed control controlId; the controls tied to it follow.
    static bool OnControlChanged(int controlId, CControlValues& shown, Options options);
    // A spin button pressed: step +1 raises its component, -1 lowers it, within 0..255.
    static bool OnSpin(int spinId, int step, CControlValues& shown, Options options);
    // The hexadecimal field shows the colour again when the focus leaves it.
    static bool OnFocusLost(int controlId, CControlValues& shown);
    static bool IsControlEnabled(int controlId, const CControlValues& shown, Options options);

    // ---- reading the shown values ----
    // Red, green or blue (index 0, 1, 2): a number field given in values wins, taken
    // modulo 256; else the slider of shown.
    static int Component(int index, const CControlValues& values, const CControlValues& shown);
    static bool Transparent(const CControlValues& shown, Options options);
    // The opacity field as a number limited to 0..100; nullopt when it holds no number.
    static std::optional<int> Opacity(const CControlValues& shown);
    // The number a number field's text stands for, modulo 256 (no digits give 0).
    static int TypedComponent(const std::string& text);
};
