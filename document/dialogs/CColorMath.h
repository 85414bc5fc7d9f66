#pragma once
#include <optional>
#include <string>

#include "platform/Colors.h"

// Hue (degrees 0 to 359), saturation and value (percent 0 to 100).
struct CHsv {
    int hue = 0;
    int saturation = 0;
    int value = 0;
    bool operator==(const CHsv&) const = default;
};

// What a click on a wheel chose, and where its marker goes.
struct CWheelPick {
    int hue = 0;
    int saturation = 0;
    int x = 0;
    int y = 0;
    bool operator==(const CWheelPick&) const = default;
};

struct CMarker {
    int x = 0;
    int y = 0;
    bool operator==(const CMarker&) const = default;
};

// The integer colour arithmetic of the colour dialogs: both colour models, the pixels
// of the hue wheels and brightness bars, what a click picks and where markers sit, and
// the texts the dialogs show. Truncation toward zero throughout, as the dialogs round.
class CColorMath {
public:
    static constexpr double kPi = 3.14159265358;

    static COLORREF HsvToRgb(int hue, int saturation, int value);
    static CHsv RgbToHsv(int red, int green, int blue);
    static CHsv ColorToHsv(COLORREF color);

    static int Red(COLORREF c) { return static_cast<int>(c & 0xFF); }
    static int Green(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
    static int Blue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
    static int Transparency(COLORREF c) { return static_cast<int>(c >> 24); }
    static COLORREF Rgb(int red, int green, int blue);
    // A colour value 0x00BBGGRR as a bitmap pixel 0x00RRGGBB.
    static uint32_t ToPixel(COLORREF color);

    static int OpacityFromTransparency(int transparency);
    static int TransparencyFromOpacity(int opacity);
    // R | G << 8 | B << 16 with the transparency of the opacity; no colour while transparent.
    static COLORREF Build(int red, int green, int blue, int opacity, bool transparent);

    // "RRGGBB", two uppercase digits each.
    static std::string HexText(int red, int green, int blue);
    // The leading hexadecimal digits as 0xRRGGBB (none gives black), as an opaque colour.
    static COLORREF ColorFromHex(const std::string& text);

    // ---- the picker's wheel, of radius R = client width / 2 ----
    // Hue and saturation of pixel (i, j) painted at value 100; nullopt outside the disc.
    static std::optional<CHsv> WheelPixel(int i, int j, double radius);
    static CWheelPick WheelPick(int x, int y, double radius);
    static CMarker WheelMarker(int hue, int saturation, double radius);

    // ---- the opaque dialog's wheel: 201 by 201, centre (100, 100) ----
    static constexpr int kOpaqueWheelSize = 201;
    static std::optional<CHsv> OpaqueWheelPixel(int i, int j);
    static int OpaqueSaturation(double distance);
    static CWheelPick OpaqueWheelPick(int x, int y);
    static CMarker OpaqueWheelMarker(int hue, int saturation);

    // ---- the picker's brightness bar, of client height h ----
    static int BarRowValue(int row, int height);
    // The value a click at y picks; markerY receives where the marker goes.
    static int BarPick(int y, int height, int* markerY = nullptr);
    static int BarMarkerY(int value, int height);

    // ---- the opaque dialog's bar: 20 by 202, two rows a value ----
    static constexpr int kOpaqueBarWidth = 20;
    static constexpr int kOpaqueBarHeight = 202;
    // The value shown on a row (each value v fills rows 201 - 2v and 200 - 2v).
    static int OpaqueBarRowValue(int row);
    static int OpaqueBarPick(int y, int* markerY = nullptr);
    static int OpaqueBarMarkerY(int value);
};
