// The preview window's width and zoom as the profile keeps them.
#include <gtest/gtest.h>

#include "document/CPreviewSize.h"
#include "platform/CProfile.h"

// A zoom outside 50..200, such as 49 or 201, loads as 100 and leaves the width 1024 alone; a width
// that is not one of the choices, such as 500 or -1, loads as 0. Both ends of the zoom range are
// kept.
TEST(PreviewSizeTest, StoredValuesOutsideTheChoicesFallBack) {
    const struct {
        int width, zoom;        // stored
        int shownWidth, shownZoom;
    } cases[] = {
        {768, 150, 768, 150},   {375, 50, 375, 50},       {1280, 200, 1280, 200},
        {0, 100, 0, 100},       {500, 100, 0, 100},       {-1, 100, 0, 100},
        {1024, 49, 1024, 100},  {1024, 201, 1024, 100},   {1024, 0, 1024, 100},
    };
    for (const auto& c : cases) {
        CProfile profile;
        profile.WriteProfileInt("Show", "PreviewWidth", c.width);
        profile.WriteProfileInt("Show", "PreviewZoom", c.zoom);
        const CPreviewSize size = CPreviewSize::Load(profile);
        EXPECT_EQ(size.width, c.shownWidth) << c.width << " " << c.zoom;
        EXPECT_EQ(size.zoom, c.shownZoom) << c.width << " " << c.zoom;
    }
    // With neither value written, loading gives the same size as a default-made object.
    EXPECT_EQ(CPreviewSize::Load(CProfile()), CPreviewSize{});
}

TEST(PreviewSizeTest, StoredAndSteppedWithinTheRange) {
    CProfile profile;
    const CPreviewSize chosen{375, 130};
    chosen.Store(profile);
    EXPECT_EQ(CPreviewSize::Load(profile), chosen);
    EXPECT_EQ(CPreviewSize::SteppedZoom(100, 1), 110);
    EXPECT_EQ(CPreviewSize::SteppedZoom(100, -3), 70);
    // One step is worth 10 and the result is held to the range: 195 + 10 = 205 gives 200, and 55 -
    // 10 = 45 gives 50.
    EXPECT_EQ(CPreviewSize::SteppedZoom(195, 1), 200);
    EXPECT_EQ(CPreviewSize::SteppedZoom(55, -1), 50);
}
