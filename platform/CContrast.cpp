/*
 * Weighs the sRGB channels of two colours into relative luminances and turns them into a contrast
 * ratio that ignores argument order.
 */
#include "platform/CContrast.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

double CContrast::Luminance(COLORREF color) {
    auto channel = [](unsigned byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // COLORREF is 0x00BBGGRR.
    return 0.2126 * channel(color & 0xFF) + 0.7152 * channel((color >> 8) & 0xFF) +
           0.0722 * channel((color >> 16) & 0xFF);
}

double CContrast::Ratio(COLORREF text, COLORREF background) {
    const double a = Luminance(text), b = Luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string CContrast::Text(double ratio) {
    char buffer[32];
    // Flooring keeps 4.49 at "4.4:1"; plain rounding would show 4.5:1 for a pair that IsReadable
    // rejects.
    std::snprintf(buffer, sizeof buffer, "%.1f:1", std::floor(ratio * 10) / 10);
    return buffer;
}
