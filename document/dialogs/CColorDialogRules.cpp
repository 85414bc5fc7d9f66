/*
 * Keeps the controls of a colour dialog in step: a change to one rewrites the others inside the
 * map of control values passed in, which is the only state. The three sliders are the authority
 * for red, green and blue, so each path stores the new colour in them before the preview is built.
 * Controls fills the map for a dialog that opens; OnControlChanged, OnSpin and OnFocusLost then
 * edit it. Text being typed in a number field or the hexadecimal field is left alone, so it may
 * differ from the sliders for a while.
 */
#include "document/dialogs/CColorDialogRules.h"

#include <algorithm>
#include <cstdlib>

#include "document/dialogs/CColorMath.h"
#include "document/dialogs/CDialogExchange.h"
#include "res/resource.h"

namespace {

struct NamedColor {
    const char* name;
    COLORREF color;
};

// COLORREF order, red in the low byte: Orange 0x0080FF is red 255, green 128, blue 0. The position
// in this table is also the selection index of the IDC_COLOR_NAMES list, so reordering it changes
// what a selection means.
constexpr NamedColor kNamed[] = {
    {"Black", 0x000000},  {"Silver (25%)", 0xC0C0C0}, {"Gray (50%)", 0x808080}, {"White", 0xFFFFFF},
    {"Maroon", 0x000080}, {"Red", 0x0000FF},          {"Purple", 0x800080},     {"Fuchsia", 0xFF00FF},
    {"Green", 0x008000},  {"Lime", 0x00FF00},         {"Olive", 0x008080},      {"Yellow", 0x00FFFF},
    {"Navy", 0x800000},   {"Blue", 0xFF0000},         {"Teal", 0x808000},       {"Aqua", 0xFFFF00},
    {"Orange", 0x0080FF}, {"Violet", 0xFF0080},
};
constexpr int kNamedCount = static_cast<int>(sizeof kNamed / sizeof kNamed[0]);

// The three tables share the order red, green, blue; an index found in one is used in the others
// and in Slider.
constexpr int kSliders[3] = {IDC_COLOR_RED_SLIDER, IDC_COLOR_GREEN_SLIDER, IDC_COLOR_BLUE_SLIDER};
constexpr int kFields[3] = {IDC_COLOR_RED, IDC_COLOR_GREEN, IDC_COLOR_BLUE};
constexpr int kSpins[3] = {IDC_COLOR_RED_SPIN, IDC_COLOR_GREEN_SPIN, IDC_COLOR_BLUE_SPIN};

using Rules = CColorDialogRules;

long long Number(const CControlValues& v, int id, long long otherwise) {
    return CDialogExchange::Number(v, id).value_or(otherwise);
}

std::string Text(const CControlValues& v, int id) { return CDialogExchange::TextOf(v, id); }

void Set(CControlValues& v, int id, CControlValue value) { v[CDialogExchange::Key(id)] = std::move(value); }

int IndexOf(const int (&ids)[3], int id) {
    for (int i = 0; i < 3; ++i)
        if (ids[i] == id) return i;
    return -1;
}

// A missing slider value counts as 0, and one out of range is limited, so a component read here is
// always 0 to 255.
int Slider(const CControlValues& shown, int index) {
    return static_cast<int>(std::clamp<long long>(Number(shown, kSliders[index], 0), 0, 255));
}

COLORREF ShownRgb(const CControlValues& shown) {
    return CColorMath::Rgb(Slider(shown, 0), Slider(shown, 1), Slider(shown, 2));
}

void WriteFields(CControlValues& shown, COLORREF rgb) {
    const int parts[3] = {CColorMath::Red(rgb), CColorMath::Green(rgb), CColorMath::Blue(rgb)};
    for (int i = 0; i < 3; ++i) Set(shown, kFields[i], std::to_string(parts[i]));
}

void WriteSliders(CControlValues& shown, COLORREF rgb) {
    Set(shown, kSliders[0], static_cast<long long>(CColorMath::Red(rgb)));
    Set(shown, kSliders[1], static_cast<long long>(CColorMath::Green(rgb)));
    Set(shown, kSliders[2], static_cast<long long>(CColorMath::Blue(rgb)));
}

void WriteHex(CControlValues& shown, COLORREF rgb) {
    Set(shown, IDC_COLOR_HEX, CColorMath::HexText(CColorMath::Red(rgb), CColorMath::Green(rgb), CColorMath::Blue(rgb)));
}

// The wheel's and the bar's values follow the components.
void WriteHsv(CControlValues& shown, COLORREF rgb) {
    const CHsv hsv = CColorMath::ColorToHsv(rgb);
    Set(shown, IDC_COLOR_WHEEL, Rules::HueSat(hsv.hue, hsv.saturation));
    Set(shown, IDC_COLOR_VALUE_BAR, static_cast<long long>(hsv.value));
}

// The preview takes the colour built from the components, the opacity and the no-colour box.
void BuildColor(CControlValues& shown, Rules::Options options) {
    const COLORREF rgb = ShownRgb(shown);
    const bool transparent = Rules::Transparent(shown, options);
    // An opacity field that is empty or holds no number counts as fully opaque while the person is
    // still typing.
    const int opacity = options.allowNone ? Rules::Opacity(shown).value_or(100) : 100;
    Set(shown, IDC_COLOR_PREVIEW, static_cast<long long>(CColorMath::Build(CColorMath::Red(rgb), CColorMath::Green(rgb),
                                                                          CColorMath::Blue(rgb), opacity, transparent)));
}

// The sliders must be written before BuildColor, which reads the colour back from them and not
// from rgb. rewriteHex is false while the hexadecimal field is the one being typed in.
void FullUpdate(CControlValues& shown, COLORREF rgb, bool rewriteHex, Rules::Options options) {
    WriteFields(shown, rgb);
    if (rewriteHex) WriteHex(shown, rgb);
    WriteSliders(shown, rgb);
    WriteHsv(shown, rgb);
    BuildColor(shown, options);
}

// A colour chosen on the wheel or the bar sets the components.
void FromHsv(CControlValues& shown, Rules::Options options) {
    // Hue and saturation travel as one number: 240100 is hue 240, saturation 100.
    const long long hueSat = Number(shown, IDC_COLOR_WHEEL, 0);
    const int value = static_cast<int>(Number(shown, IDC_COLOR_VALUE_BAR, 100));
    const COLORREF rgb = CColorMath::HsvToRgb(Rules::HueOf(hueSat), Rules::SaturationOf(hueSat), value);
    WriteFields(shown, rgb);
    WriteHex(shown, rgb);
    WriteSliders(shown, rgb);
    // The wheel and the bar are not recomputed from rgb: the way back loses information. With the
    // bar at 0 the colour is black, which would return as saturation 0 and move the wheel's
    // marker.
    BuildColor(shown, options);
}

// A component changed by its slider, its field or its spin button.
void AfterComponent(CControlValues& shown, int index, int component, bool writeField, Rules::Options options) {
    // ShownRgb below takes all three components from the sliders, so the changed one has to be
    // stored first.
    Set(shown, kSliders[index], static_cast<long long>(component));
    if (writeField) Set(shown, kFields[index], std::to_string(component));
    const COLORREF rgb = ShownRgb(shown);
    BuildColor(shown, options);
    WriteHsv(shown, rgb);
    WriteHex(shown, rgb);
}

}  // namespace

int CColorDialogRules::NamedColorCount() { return kNamedCount; }

const char* CColorDialogRules::NamedColorName(int index) {
    return index >= 0 && index < kNamedCount ? kNamed[index].name : "";
}

COLORREF CColorDialogRules::NamedColor(int index) { return index >= 0 && index < kNamedCount ? kNamed[index].color : 0; }

// Compares the whole value, top byte included, so a colour carrying any transparency matches no
// entry.
int CColorDialogRules::NamedColorIndex(COLORREF color) {
    for (int i = 0; i < kNamedCount; ++i)
        if (kNamed[i].color == color) return i;
    return -1;
}

CControlValues CColorDialogRules::Controls(COLORREF color, bool transparent, int namedIndex, Options options) {
    CControlValues shown;
    // These two values go in before FullUpdate, because BuildColor reads them for the preview's
    // top byte.
    if (options.opacity) {
        Set(shown, IDC_NO_COLOR, transparent);
        Set(shown, IDC_OPACITY, std::to_string(CColorMath::OpacityFromTransparency(CColorMath::Transparency(color))));
    }
    Set(shown, IDC_COLOR_NAMES, static_cast<long long>(namedIndex));
    // The top byte holds the transparency; it is masked off so that only red, green and blue reach
    // the component controls.
    FullUpdate(shown, color & 0x00FFFFFFu, true, options);
    return shown;
}

bool CColorDialogRules::OnControlChanged(int controlId, CControlValues& shown, Options options) {
    if (const int i = IndexOf(kSliders, controlId); i >= 0) {
        AfterComponent(shown, i, Slider(shown, i), false, options);
        WriteFields(shown, ShownRgb(shown));
        return true;
    }
    if (const int i = IndexOf(kFields, controlId); i >= 0) {
        // The field keeps what was typed while the slider takes the reduced number: typing 300
        // leaves 300 in the field and moves the slider to 44.
        AfterComponent(shown, i, TypedComponent(Text(shown, controlId)), false, options);
        return true;
    }
    switch (controlId) {
        case IDC_COLOR_WHEEL:
            // A colour of no brightness would hide the hue just chosen.
            if (Number(shown, IDC_COLOR_VALUE_BAR, 100) == 0) Set(shown, IDC_COLOR_VALUE_BAR, 100LL);
            FromHsv(shown, options);
            return true;
        case IDC_COLOR_VALUE_BAR:
            FromHsv(shown, options);
            return true;
        case IDC_COLOR_HEX:
            // The hexadecimal text stays as typed, since rewriting it would turn a first F into
            // 00000F under the cursor. OnFocusLost puts it in full form later.
            FullUpdate(shown, CColorMath::ColorFromHex(Text(shown, IDC_COLOR_HEX)), false, options);
            return true;
        case IDC_COLOR_NAMES: {
            const int index = static_cast<int>(Number(shown, IDC_COLOR_NAMES, -1));
            if (index < 0 || index >= kNamedCount) return false;
            FullUpdate(shown, kNamed[index].color, true, options);
            return true;
        }
        case IDC_NO_COLOR: {
            if (!options.opacity) return false;
            const bool transparent = Transparent(shown, options);
            // The opacity text follows the box, 0 when ticked and 100 when cleared, and is set
            // before FullUpdate so that the preview is built with it. The sliders keep their
            // colour, so clearing the box brings it back.
            Set(shown, IDC_OPACITY, std::string(transparent ? "0" : "100"));
            FullUpdate(shown, ShownRgb(shown), true, options);
            return true;
        }
        default: return false;
    }
}

bool CColorDialogRules::OnSpin(int spinId, int step, CControlValues& shown, Options options) {
    const int i = IndexOf(kSpins, spinId);
    if (i < 0 || step == 0 || Transparent(shown, options)) return false;
    // Starts from the slider, not the field's text, and moves by one whatever the size of step. At
    // 0 or 255 the value stays put, but the controls are still rewritten and the result is true.
    AfterComponent(shown, i, std::clamp(Slider(shown, i) + (step > 0 ? 1 : -1), 0, 255), true, options);
    return true;
}

bool CColorDialogRules::OnFocusLost(int controlId, CControlValues& shown) {
    if (controlId != IDC_COLOR_HEX) return false;
    const std::string before = Text(shown, IDC_COLOR_HEX);
    WriteHex(shown, ShownRgb(shown));
    // True only when the text really changed: F becomes 00000F, while a complete upper-case value
    // stays the same.
    return Text(shown, IDC_COLOR_HEX) != before;
}

bool CColorDialogRules::IsControlEnabled(int controlId, const CControlValues& shown, Options options) {
    // Does not depend on the box's own state, or a ticked box could not be cleared again.
    if (controlId == IDC_NO_COLOR) return options.allowNone;
    const bool transparent = Transparent(shown, options);
    if (controlId == IDC_OPACITY) return options.allowNone && !transparent;
    const bool colourControl = IndexOf(kSliders, controlId) >= 0 || IndexOf(kFields, controlId) >= 0 ||
                               IndexOf(kSpins, controlId) >= 0 || controlId == IDC_COLOR_WHEEL ||
                               controlId == IDC_COLOR_VALUE_BAR || controlId == IDC_COLOR_NAMES ||
                               controlId == IDC_COLOR_HEX;
    return !(colourControl && transparent);
}

int CColorDialogRules::Component(int index, const CControlValues& values, const CControlValues& shown) {
    // The typed text goes first because it can be newer than the slider in shown.
    if (values.count(CDialogExchange::Key(kFields[index]))) return TypedComponent(Text(values, kFields[index]));
    return Slider(shown, index);
}

bool CColorDialogRules::Transparent(const CControlValues& shown, Options options) {
    return options.allowNone && Number(shown, IDC_NO_COLOR, 0) != 0;
}

std::optional<int> CColorDialogRules::Opacity(const CControlValues& shown) {
    const std::string text = Text(shown, IDC_OPACITY);
    // A minus sign is accepted only in front of digits, and any such number gives 0; a lone minus
    // or an empty text is no number.
    size_t start = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (text.size() == start || text.find_first_not_of("0123456789", start) != std::string::npos) return std::nullopt;
    if (start == 1) return 0;
    // Four characters keep atoi within the range of int: 100000 is read as 1000 and limited to
    // 100.
    const std::string digits = text.substr(0, std::min<size_t>(text.size(), 4));
    return std::clamp(std::atoi(digits.c_str()), 0, 100);
}

int CColorDialogRules::TypedComponent(const std::string& text) {
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Reducing after each digit gives the same remainder as reducing the whole number, and a
        // long text cannot overflow. Reading stops at the first character that is no digit, so 12a
        // gives 12.
        n = (n * 10 + (c - '0')) % 256;
    }
    return static_cast<int>(n);
}
