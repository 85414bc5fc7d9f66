/*
 * Checks the size, pixel access and memory layout of CDibSurface. A surface starts empty, gets its
 * memory from Resize, and takes SetPixel calls between Lock and Unlock.
 */
#include <gtest/gtest.h>

#include "platform/CDibSurface.h"

namespace {

TEST(DibSurface, ResizeKeepsOrZeroesOrFrees) {
    CDibSurface s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Bits(), nullptr);
    s.Resize(3, 2);
    EXPECT_NE(s.Bits(), nullptr);
    s.Fill(0x123456);
    // The same size keeps the pixels.
    s.Resize(3, 2);
    EXPECT_EQ(s.Pixel(2, 1), 0x123456u);
    // Six pixels as before, but another shape, so the contents are cleared.
    s.Resize(2, 3);
    EXPECT_EQ(s.Pixel(1, 1), 0u);
    s.Resize(0, 5);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Lock(), nullptr);
}

TEST(DibSurface, RowsAreStoredBottomUpAndPixelsOutsideAreIgnored) {
    CDibSurface s;
    s.Resize(2, 3);
    s.SetPixel(0, 0, 0xFF);  // unlocked: nothing happens
    EXPECT_EQ(s.Pixel(0, 0), 0u);
    ASSERT_NE(s.Lock(), nullptr);
    s.SetPixel(1, 0, 0xAA);
    s.SetPixel(-1, 0, 0xBB);
    s.SetPixel(2, 0, 0xBB);
    s.SetPixel(0, 3, 0xBB);
    s.Unlock();
    // The top row is stored last.
    EXPECT_EQ(s.Bits()[2 * 2 + 1], 0xAAu);
    int set = 0;
    for (int i = 0; i < 6; ++i) set += s.Bits()[i] != 0;
    EXPECT_EQ(set, 1);
}

TEST(DibSurface, FillIsClippedAndFreeEmpties) {
    CDibSurface s;
    s.Resize(4, 4);
    // The rectangle reaches beyond the 4 x 4 surface, so columns and rows 2 and 3 are filled.
    s.Fill(7, CPixelRect{2, 2, 10, 10});
    EXPECT_EQ(s.Pixel(1, 1), 0u);
    EXPECT_EQ(s.Pixel(3, 3), 7u);
    EXPECT_EQ(s.Pixel(2, 2), 7u);
    s.Free();
    EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
