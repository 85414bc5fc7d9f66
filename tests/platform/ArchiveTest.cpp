/*
 * Checks the byte layout that CArchive writes and reads, and how it fails. The constructor sets
 * the direction: a vector is stored into, while a pointer with a size is loaded from. Values are
 * compared both as raw bytes and after reading them back in the order they were written. Damaged
 * input must end in an exception with the right cause.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/CArchive.h"
#include "platform/CArchiveException.h"

namespace {
// Runs one read on a loading archive and turns the exception into its cause, with none for a read
// that passes. It takes a plain function pointer, so the lambdas handed to it must capture
// nothing.
CArchiveException::Cause CauseOf(void (*read)(CArchive&), const std::vector<uint8_t>& bytes) {
    CArchive ar(bytes.data(), bytes.size());
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}
}  // namespace

TEST(Archive, NumbersAndFontsAreLittleEndianAndExact) {
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfPitchAndFamily = 0x22;
    std::strcpy(lf.lfFaceName, "Arial");
    lf.lfFaceName[10] = 'q';  // bytes behind the zero go out as they are
    std::vector<uint8_t> out;
    CArchive store(out);
    store.WriteI32(0x11223344);
    store.WriteF64(1.0);
    store.WriteLogFont(lf);
    // The font takes 60 bytes: 28 for its numbers and flags and 32 for the face name.
    ASSERT_EQ(out.size(), 4u + 8u + 60u);
    // The double 1.0 is 0x3FF0000000000000, so its two bytes that are not zero come last.
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 12),
              (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    // The font starts at offset 12, behind the integer and the double. As a 32-bit number -12 is
    // 0xFFFFFFF4, with the low byte first.
    EXPECT_EQ(out[12], 0xF4);                  // height -12
    EXPECT_EQ(out[12 + 20], 1);                // italic
    EXPECT_EQ(out[12 + 27], 0x22);             // pitch and family
    EXPECT_EQ(out[12 + 28 + 10], 'q');

    CArchive load(out.data(), out.size());
    EXPECT_EQ(load.ReadI32(), 0x11223344u);
    EXPECT_EQ(load.ReadF64(), 1.0);
    EXPECT_EQ(load.ReadLogFont(), lf);
    EXPECT_EQ(load.Remaining(), 0u);
}

TEST(Archive, WideTextsWithEveryLengthForm) {
    // Marker, then a length of 2 in each of the three forms, then "Ж€".
    const std::vector<std::vector<uint8_t>> prefixes = {
        {0xFF, 0xFE, 0xFF, 0x02},
        {0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00},
    };
    for (std::vector<uint8_t> bytes : prefixes) {
        // These are the units 0x0416 and 0x20AC, low byte first. The length 2 counts units, not
        // bytes. A length byte of 0xFF announces a 16-bit length, and 0xFFFF there a 32-bit one.
        bytes.insert(bytes.end(), {0x16, 0x04, 0xAC, 0x20});
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_EQ(ar.ReadString(), "Ж€");
        EXPECT_EQ(ar.Remaining(), 0u);
    }
}

TEST(Archive, ShortDataFailsAsEndOfFile) {
    auto readString = [](CArchive& ar) { ar.ReadString(); };
    auto readFont = [](CArchive& ar) { ar.ReadLogFont(); };
    auto readI32 = [](CArchive& ar) { ar.ReadI32(); };
    EXPECT_EQ(CauseOf(readString, {}), CArchiveException::endOfFile);
    // The length promises five characters and two follow.
    EXPECT_EQ(CauseOf(readString, {0x05, 'a', 'b'}), CArchiveException::endOfFile);
    // 0xFF calls for a two-byte length, but one byte is left.
    EXPECT_EQ(CauseOf(readString, {0xFF, 0x10}), CArchiveException::endOfFile);
    // A 32-bit length of four thousand million bytes fails before anything is allocated.
    EXPECT_EQ(CauseOf(readString, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'x'}), CArchiveException::endOfFile);
    // Two wide characters need four bytes, and three are there.
    EXPECT_EQ(CauseOf(readString, {0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42}), CArchiveException::endOfFile);
    // One byte short of a whole font.
    EXPECT_EQ(CauseOf(readFont, std::vector<uint8_t>(59, 0)), CArchiveException::endOfFile);
    EXPECT_EQ(CauseOf(readI32, {1, 2, 3}), CArchiveException::endOfFile);
}

TEST(Archive, WrongDirectionIsRefused) {
    std::vector<uint8_t> out;
    CArchive store(out);
    EXPECT_THROW(store.ReadI32(), CArchiveException);
    const uint8_t byte = 0;
    CArchive load(&byte, 1);
    EXPECT_THROW(load.WriteI32(1), CArchiveException);
}
