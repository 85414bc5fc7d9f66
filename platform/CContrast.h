#pragma once
#include <string>

#include "platform/Colors.h"

// The contrast of a text colour on a background as the web's accessibility guidelines
// measure it: the ratio of the lighter relative luminance to the darker, each plus 0.05,
// from 1 (the same colour) to 21 (black on white).
class CContrast {
public:
    // The ratio below which a text of normal size is hard to read.
    static constexpr double kReadable = 4.5;

    static double Ratio(COLORREF text, COLORREF background);
    static bool IsReadable(COLORREF text, COLORREF background) { return Ratio(text, background) >= kReadable; }
    // "4.5:1": the ratio rounded down to one decimal, so that a pair shown as 4.5:1 is readable.
    static std::string Text(double ratio);

private:
    static double Luminance(COLORREF color);
};
