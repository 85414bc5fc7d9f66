/*
 * Checks the pure arithmetic behind the colour dialogs: HSV and RGB conversion, opacity,
 * hexadecimal text, and the geometry of the wheel and the brightness bar. Wheel and bar come in
 * two forms, one that is given its size and an opaque one with fixed size and rules of its own.
 * Many expected values depend on cutting fractions off rather than rounding, so a change of
 * formula that looks equal can move a result by one.
 */
#include <gtest/gtest.h>

#include "document/dialogs/CColorMath.h"

namespace {

TEST(ColorMath, HsvToRgbTable) {
    // Fractions are cut off: 50 percent of 255 is 127.5 and gives 0x7F. With saturation 0 the hue
    // has no effect, so 200 and 359 both give white.
    struct Case {
        int h, s, v;
        COLORREF rgb;
    } cases[] = {
        {0, 100, 100, 0x0000FF},   {120, 100, 50, 0x007F00},  {240, 100, 100, 0xFF0000},
        {0, 0, 100, 0xFFFFFF},     {200, 0, 100, 0xFFFFFF},   {359, 0, 100, 0xFFFFFF},
        {60, 100, 100, 0x00FFFF},  {30, 100, 100, 0x007FFF},  {300, 100, 100, 0xFF00FF},
        {180, 100, 100, 0xFFFF00}, {0, 50, 100, 0x7F7FFF},    {90, 100, 0, 0x000000},
        {359, 100, 100, 0x0500FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CColorMath::HsvToRgb(c.h, c.s, c.v), c.rgb) << c.h << "/" << c.s << "/" << c.v;
    // Out of range inputs are limited, never wrapped through unsigned arithmetic.
    EXPECT_EQ(CColorMath::HsvToRgb(400, 150, 120), CColorMath::HsvToRgb(359, 100, 100));
    // Hue -5 and saturation -1 both become 0, which is white at full brightness.
    EXPECT_EQ(CColorMath::HsvToRgb(-5, -1, 100), 0xFFFFFFu);
}

TEST(ColorMath, RgbToHsvTable) {
    // Greys have no hue and report 0. A round trip is not exact: green 128 gives hue 30, but hue
    // 30 gives green 127 in the table above.
    struct Case {
        int r, g, b;
        CHsv hsv;
    } cases[] = {
        {255, 0, 0, {0, 100, 100}},     {255, 128, 0, {30, 100, 100}}, {0, 0, 255, {240, 100, 100}},
        {128, 128, 128, {0, 0, 50}},    {0, 255, 0, {120, 100, 100}},  {255, 0, 255, {300, 100, 100}},
        {0, 255, 255, {180, 100, 100}}, {255, 255, 0, {60, 100, 100}}, {0, 0, 0, {0, 0, 0}},
        {255, 255, 255, {0, 0, 100}},   {255, 0, 128, {330, 100, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(CColorMath::RgbToHsv(c.r, c.g, c.b), c.hsv) << c.r << "," << c.g << "," << c.b;
}

TEST(ColorMath, OpacityTransparencyAndBuild) {
    EXPECT_EQ(CColorMath::OpacityFromTransparency(0), 100);
    EXPECT_EQ(CColorMath::OpacityFromTransparency(255), 0);
    // 127 of 255 is 49.8 percent, cut to 49, so a percentage does not lead back to the same byte.
    EXPECT_EQ(CColorMath::OpacityFromTransparency(128), 49);
    EXPECT_EQ(CColorMath::TransparencyFromOpacity(100), 0);
    EXPECT_EQ(CColorMath::TransparencyFromOpacity(0), 255);
    EXPECT_EQ(CColorMath::TransparencyFromOpacity(50), 127);
    EXPECT_EQ(CColorMath::Build(0x12, 0x34, 0x56, 100, false), 0x00563412u);
    EXPECT_EQ(CColorMath::Build(0x12, 0x34, 0x56, 50, false), 0x7F563412u);
    // Opacity 0 is the value every generator takes for no colour.
    EXPECT_TRUE(IsNoColor(CColorMath::Build(1, 2, 3, 0, false)));
    // The last argument overrides opacity 100: the top byte becomes 0xFF and the three colours are
    // kept.
    EXPECT_EQ(CColorMath::Build(1, 2, 3, 100, true), 0xFF030201u);
    // A pixel has red and blue swapped compared with COLORREF.
    EXPECT_EQ(CColorMath::ToPixel(0x00563412), 0x00123456u);
}

TEST(ColorMath, HexTextBothWays) {
    EXPECT_EQ(CColorMath::HexText(255, 128, 0), "FF8000");
    EXPECT_EQ(CColorMath::HexText(0, 10, 171), "000AAB");
    // Digits fill from the right, so "1" is blue 1, or 0x010000 as COLORREF. Reading stops at the
    // first character that is not a hexadecimal digit: "12g4" counts as "12".
    struct Case {
        const char* text;
        COLORREF color;
    } cases[] = {
        {"FF8000", 0x0080FF}, {"ff8000", 0x0080FF}, {"8000", 0x008000}, {"1", 0x010000},
        {"", 0},              {"zz", 0},            {"12g4", 0x120000}, {"FFFFFFFFFFFF", 0xFFFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(CColorMath::ColorFromHex(c.text), c.color) << c.text;
}

TEST(ColorMath, PickerWheelPixelsPicksAndMarkers) {
    // The wheel is centred at (100, 100). A pixel 99 from the centre already has saturation 100,
    // and one at distance 100 lies outside.
    const double r = 100;
    // The centre is white, the rim fully saturated, outside keeps the background.
    EXPECT_EQ(CColorMath::WheelPixel(100, 100, r)->saturation, 0);
    EXPECT_EQ(*CColorMath::WheelPixel(199, 100, r), (CHsv{0, 100, 100}));
    EXPECT_FALSE(CColorMath::WheelPixel(0, 0, r).has_value());
    EXPECT_FALSE(CColorMath::WheelPixel(200, 100, r).has_value());
    EXPECT_EQ(CColorMath::WheelPixel(100, 50, r)->hue, 90);   // straight up
    EXPECT_EQ(CColorMath::WheelPixel(100, 150, r)->hue, 270); // straight down
    EXPECT_EQ(CColorMath::WheelPixel(150, 100, r)->saturation, 50);

    EXPECT_EQ(CColorMath::WheelPick(100, 100, r), (CWheelPick{0, 0, 100, 100}));
    EXPECT_EQ(CColorMath::WheelPick(150, 100, r), (CWheelPick{0, 50, 150, 100}));
    // Beyond the rim: full saturation at the clicked hue, the marker on the rim.
    const CWheelPick outside = CColorMath::WheelPick(100, -40, r);
    EXPECT_EQ(outside.hue, 90);
    EXPECT_EQ(outside.saturation, 100);
    EXPECT_EQ((CMarker{outside.x, outside.y}), CColorMath::WheelMarker(90, 100, r));
    EXPECT_EQ(CColorMath::WheelMarker(90, 100, r), (CMarker{100, 0}));
    // The short pi leaves sin(180) a hair above 0, and truncation takes the row above.
    EXPECT_EQ(CColorMath::WheelMarker(180, 50, r), (CMarker{50, 99}));
    EXPECT_EQ(CColorMath::WheelMarker(0, 0, r), (CMarker{100, 100}));
}

TEST(ColorMath, OpaqueWheelSaturationRuleAndPicks) {
    struct Case {
        double d;
        int saturation;
    } cases[] = {{0, 0}, {2, 0}, {2.5, 2}, {3, 3}, {50, 51}, {50.9, 51}, {97.5, 98}, {98, 100}, {120, 100}};
    // Distances up to 2 snap to 0 and those from 98 to 100. The rows between fit whole pixels
    // times 100 / 98, cut off: 97.5 counts as 97 and gives 98.
    for (const Case& c : cases) EXPECT_EQ(CColorMath::OpaqueSaturation(c.d), c.saturation) << c.d;
    EXPECT_FALSE(CColorMath::OpaqueWheelPixel(0, 0).has_value());
    EXPECT_TRUE(CColorMath::OpaqueWheelPixel(200, 100).has_value());  // d = 100 < 100.5
    EXPECT_EQ(CColorMath::OpaqueWheelPick(100, 100), (CWheelPick{0, 0, 100, 100}));
    EXPECT_EQ(CColorMath::OpaqueWheelPick(300, 100), (CWheelPick{0, 100, 200, 100}));
    EXPECT_EQ(CColorMath::OpaqueWheelPick(100, 150).hue, 270);
    EXPECT_EQ(CColorMath::OpaqueWheelMarker(90, 100), (CMarker{100, 0}));
    EXPECT_EQ(CColorMath::OpaqueWheelMarker(180, 40), (CMarker{60, 99}));
}

TEST(ColorMath, BrightnessBars) {
    EXPECT_EQ(CColorMath::BarRowValue(0, 200), 100);
    EXPECT_EQ(CColorMath::BarRowValue(100, 200), 50);
    // The last row of the bar still has value 1; 0 is reached by a pick at 200, one row below it.
    EXPECT_EQ(CColorMath::BarRowValue(199, 200), 1);
    // Starts at a value that no pick returns, so a marker left unwritten would show.
    int marker = -1;
    EXPECT_EQ(CColorMath::BarPick(-30, 200, &marker), 100);
    EXPECT_EQ(marker, 0);
    EXPECT_EQ(CColorMath::BarPick(500, 200, &marker), 0);
    EXPECT_EQ(marker, 200);
    EXPECT_EQ(CColorMath::BarMarkerY(0, 200), 200);
    EXPECT_EQ(CColorMath::BarMarkerY(75, 200), 50);

    // The opaque bar: value v on rows 201 - 2v and 200 - 2v.
    for (int v : {0, 1, 50, 100}) {
        // Two rows share a value: 50 lies on rows 101 and 100, and 0 on rows 201 and 200.
        EXPECT_EQ(CColorMath::OpaqueBarRowValue(201 - 2 * v), v);
        EXPECT_EQ(CColorMath::OpaqueBarRowValue(200 - 2 * v), v);
    }
    EXPECT_EQ(CColorMath::OpaqueBarPick(-5, &marker), 100);
    EXPECT_EQ(marker, 0);
    // Row 201 still has value 0, but the marker stops at 200, the same row OpaqueBarMarkerY uses
    // for 0.
    EXPECT_EQ(CColorMath::OpaqueBarPick(201, &marker), 0);
    EXPECT_EQ(marker, 200);
    EXPECT_EQ(CColorMath::OpaqueBarPick(51), 75);
    EXPECT_EQ(CColorMath::OpaqueBarMarkerY(75), 50);
}

}  // namespace
