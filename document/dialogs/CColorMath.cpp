/*
 * Converts colours between red, green and blue, hue, saturation and value, hexadecimal text and
 * opacity, and maps points on a round colour wheel and a vertical value bar to such numbers and
 * back. Nothing is stored between calls. Most results are integers with the fraction cut off, so a
 * round trip may shift a value slightly. Wheel and bar exist in two forms: one scaled to a given
 * radius or height, the other fixed to a radius of 100 around point 100, 100 and a bar of 200
 * rows.
 */
#include "document/dialogs/CColorMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// The hue of a point seen from the centre: 0 along +x, counter-clockwise, 0 at the centre.
int HueOf(double dx, double dy, double d) {
    if (d == 0) return 0;
    // Rounding can push the quotient just past 1, where acos has no result, hence the clamp. acos
    // covers only the upper half circle; a point below the centre is mirrored by the next steps.
    int hue = static_cast<int>(std::acos(std::clamp(dx / d, -1.0, 1.0)) * 180 / CColorMath::kPi);
    hue = Clamp(hue, 0, 180);
    if (dy < 0) hue = 360 - hue;
    return hue % 360;
}

}  // namespace

COLORREF CColorMath::HsvToRgb(int hue, int saturation, int value) {
    // Hue is limited, not wrapped: 360 is treated as 359, which at full saturation and value gives
    // blue 5 besides red 255.
    const unsigned h = static_cast<unsigned>(Clamp(hue, 0, 359));
    const unsigned s = static_cast<unsigned>(Clamp(saturation, 0, 100));
    const unsigned v = static_cast<unsigned>(Clamp(value, 0, 100));
    // Each sixth of the circle ramps one component over 60 degrees; the constants subtracted below
    // are 255 times the sector's first hue. Hue 90 gives red 255 - (22950 - 15300) / 60 = 128.
    const unsigned d = h * 255;
    unsigned r0 = 0, g0 = 0, b0 = 0;
    if (h < 60) {
        r0 = 255, g0 = d / 60, b0 = 0;
    } else if (h < 120) {
        r0 = 255 - (d - 15300) / 60, g0 = 255, b0 = 0;
    } else if (h < 180) {
        r0 = 0, g0 = 255, b0 = (d - 30600) / 60;
    } else if (h < 240) {
        r0 = 0, g0 = 255 - (d - 45900) / 60, b0 = 255;
    } else if (h < 300) {
        r0 = (d - 61200) / 60, g0 = 0, b0 = 255;
    } else {
        r0 = 255, g0 = 0, b0 = 255 - (d - 76500) / 60;
    }
    const unsigned w = 100 - s;
    // Mixes in white by the missing saturation, then darkens by value: a component of 0 at
    // saturation 50 becomes 127, and at value 50 ends as 63.
    auto shade = [&](unsigned c0) { return v * (c0 + (255 - c0) * w / 100) / 100; };
    return Rgb(static_cast<int>(shade(r0)), static_cast<int>(shade(g0)), static_cast<int>(shade(b0)));
}

CHsv CColorMath::RgbToHsv(int red, int green, int blue) {
    const int r = Clamp(red, 0, 255), g = Clamp(green, 0, 255), b = Clamp(blue, 0, 255);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    CHsv hsv;
    hsv.value = max * 100 / 255;
    hsv.saturation = max == 0 ? 0 : (max - min) * 100 / max;
    // Greys leave here, as the divisions by span below would divide by zero.
    if (max == min) return hsv;
    const int span = max - min;
    // Scales each component to 0 to 60 above the smallest; the one at 0 selects the hue rule. For
    // 255, 128, 0 this gives 60, 30, 0 and hue 60 - 60 + 30 = 30.
    const int rp = (r - min) * 60 / span;
    const int gp = (g - min) * 60 / span;
    const int bp = (b - min) * 60 / span;
    // Later rules override earlier ones, so that pure red comes out as 0, not 360.
    if (rp == 0) hsv.hue = bp + 180 - gp;
    if (gp == 0) hsv.hue = rp + 300 - bp;
    if (bp == 0) hsv.hue = 60 - rp + gp;
    return hsv;
}

CHsv CColorMath::ColorToHsv(COLORREF color) { return RgbToHsv(Red(color), Green(color), Blue(color)); }

COLORREF CColorMath::Rgb(int red, int green, int blue) {
    return static_cast<COLORREF>(Clamp(red, 0, 255)) | static_cast<COLORREF>(Clamp(green, 0, 255)) << 8 |
           static_cast<COLORREF>(Clamp(blue, 0, 255)) << 16;
}

// Reverses the byte order, red going to the high byte, and drops the transparency: 0x0000FF
// becomes 0xFF0000.
uint32_t CColorMath::ToPixel(COLORREF color) {
    return static_cast<uint32_t>(Red(color)) << 16 | static_cast<uint32_t>(Green(color)) << 8 |
           static_cast<uint32_t>(Blue(color));
}

int CColorMath::OpacityFromTransparency(int transparency) { return (255 - Clamp(transparency, 0, 255)) * 100 / 255; }

// Both directions round down, yet an opacity survives the round trip: 50 becomes 127, and 127
// becomes 50 again.
int CColorMath::TransparencyFromOpacity(int opacity) { return (100 - Clamp(opacity, 0, 100)) * 255 / 100; }

COLORREF CColorMath::Build(int red, int green, int blue, int opacity, bool transparent) {
    const COLORREF t = transparent ? 0xFFu : static_cast<COLORREF>(TransparencyFromOpacity(opacity));
    return Rgb(red, green, blue) | t << 24;
}

std::string CColorMath::HexText(int red, int green, int blue) {
    // Clamping keeps each component at two digits, so six digits and the terminator fit.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Clamp(red, 0, 255), Clamp(green, 0, 255), Clamp(blue, 0, 255));
    return text;
}

COLORREF CColorMath::ColorFromHex(const std::string& text) {
    unsigned long long n = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        // A number too long for 32 bits reads as the largest one.
        n = std::min<unsigned long long>(n * 16 + static_cast<unsigned>(digit), 0xFFFFFFFFull);
    }
    // Digits fill from the right and only the low 24 bits count: FF is blue 255, and 1FF0000 is
    // plain red.
    return Rgb(static_cast<int>((n >> 16) & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>(n & 0xFF));
}

std::optional<CHsv> CColorMath::WheelPixel(int i, int j, double radius) {
    const double dx = i - radius, dy = radius - j;
    double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) d = 1;
    if (d >= radius) return std::nullopt;
    int saturation = static_cast<int>(d * 100 / radius);
    if (d <= 2) saturation = 0;
    if (d >= radius - 2) saturation = 100;
    return CHsv{HueOf(dx, dy, d), saturation, 100};
}

CWheelPick CColorMath::WheelPick(int x, int y, double radius) {
    const double dx = x - radius, dy = radius - y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const int hue = HueOf(dx, dy, d);
    if (d > radius) {
        // A point outside the wheel keeps its hue, and the marker is pulled back to the rim: with
        // radius 100, point 250, 100 puts it at 200, 100.
        const CMarker rim = WheelMarker(hue, 100, radius);
        return CWheelPick{hue, 100, rim.x, rim.y};
    }
    return CWheelPick{hue, Clamp(static_cast<int>(d * 100 / radius), 0, 100), x, y};
}

CMarker CColorMath::WheelMarker(int hue, int saturation, double radius) {
    const double r = saturation * radius / 100;
    const double angle = hue * kPi / 180;
    // Screen rows grow downwards, so the sine is subtracted.
    return CMarker{static_cast<int>(radius + std::cos(angle) * r), static_cast<int>(radius - std::sin(angle) * r)};
}

int CColorMath::OpaqueSaturation(double distance) {
    if (distance <= 2) return 0;
    if (distance >= 98) return 100;
    const double whole = std::floor(distance);
    // Bends pixel distances between 2 and 98 so that they join the flat ends: 50.7 gives 2 + 49 =
    // 51.
    return 2 + static_cast<int>(whole - (100 - whole) / 96);
}

std::optional<CHsv> CColorMath::OpaqueWheelPixel(int i, int j) {
    const double dx = i - 100, dy = 100 - j;
    double d = std::sqrt(dx * dx + dy * dy);
    // At the centre HueOf then returns 90 instead of 0, which does not show because saturation 0
    // is white for any hue.
    if (d == 0) d = 1;
    if (d >= 100.5) return std::nullopt;
    return CHsv{HueOf(dx, dy, d), OpaqueSaturation(d), 100};
}

CWheelPick CColorMath::OpaqueWheelPick(int x, int y) {
    const double dx = x - 100, dy = 100 - y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const int hue = HueOf(dx, dy, d);
    if (d >= 100.5) {
        const CMarker rim = OpaqueWheelMarker(hue, 100);
        return CWheelPick{hue, 100, rim.x, rim.y};
    }
    return CWheelPick{hue, OpaqueSaturation(d), x, y};
}

CMarker CColorMath::OpaqueWheelMarker(int hue, int saturation) {
    const double angle = hue * kPi / 180;
    return CMarker{static_cast<int>(std::cos(angle) * saturation + 100),
                   static_cast<int>(100 - std::sin(angle) * saturation)};
}

int CColorMath::BarRowValue(int row, int height) { return height <= 0 ? 100 : 100 - row * 100 / height; }

int CColorMath::BarPick(int y, int height, int* markerY) {
    // The limit includes height itself, the one position that yields value 0.
    const int limited = Clamp(y, 0, std::max(height, 0));
    if (markerY) *markerY = limited;
    return BarRowValue(limited, height);
}

int CColorMath::BarMarkerY(int value, int height) {
    return std::min((100 - Clamp(value, 0, 100)) * std::max(height, 0) / 100, std::max(height, 0));
}

int CColorMath::OpaqueBarRowValue(int row) { return Clamp(100 - row / 2, 0, 100); }

int CColorMath::OpaqueBarPick(int y, int* markerY) {
    const int limited = Clamp(y, 0, 200);
    if (markerY) *markerY = limited;
    // Two rows share one value: row 75 gives 63, whose marker belongs at row 74.
    return 100 - limited / 2;
}

int CColorMath::OpaqueBarMarkerY(int value) { return Clamp((100 - Clamp(value, 0, 100)) * 2, 0, 200); }
