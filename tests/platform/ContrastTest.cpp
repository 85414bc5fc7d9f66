#include <gtest/gtest.h>

#include "platform/CContrast.h"

TEST(Contrast, MeasuresAsTheWebGuidelinesDoAndRoundsItsTextDown) {
    struct Case {
        COLORREF text, background;
        const char* shown;
        bool readable;
    } cases[] = {
        {0x000000, 0xFFFFFF, "21.0:1", true},
        {0xFFFFFF, 0xFFFFFF, "1.0:1", false},
        {0xFFFFFF, 0xC0C0C0, "1.8:1", false},  // the default highlight on the default bar
        {0xFFFFFF, 0x606060, "6.2:1", true},
        {0x767676, 0xFFFFFF, "4.5:1", true},  // the lightest grey that is readable on white
        {0x777777, 0xFFFFFF, "4.4:1", false},
        {0x0000FF, 0xFFFFFF, "3.9:1", false},  // COLORREF is BGR: this is red
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(CContrast::Text(CContrast::Ratio(c.text, c.background)), c.shown);
        EXPECT_EQ(CContrast::IsReadable(c.text, c.background), c.readable);
        EXPECT_DOUBLE_EQ(CContrast::Ratio(c.text, c.background), CContrast::Ratio(c.background, c.text));
    }
}
