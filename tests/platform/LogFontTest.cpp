/*
 * Checks how a face name fits the 32 bytes of lfFaceName, both reading it back and storing it with
 * a cut.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/LogFont.h"

TEST(LogFont, FaceNameEndsAtItsZeroOrAfterAllBytes) {
    LOGFONT f;
    std::memcpy(f.lfFaceName, "Arial\0XYZ", 9);
    EXPECT_EQ(FaceNameOf(f), "Arial");
    std::memset(f.lfFaceName, 'b', sizeof f.lfFaceName);
    EXPECT_EQ(FaceNameOf(f), std::string(32, 'b'));
}

TEST(LogFont, SetFaceNameCutsBetweenCharactersAndClearsTheRest) {
    // ж takes two bytes in UTF-8. After 30 letters it would end at byte 32, past the 31 that leave
    // room for a zero, so it goes whole.
    struct Case {
        std::string face, stored;
    } cases[] = {
        {"Tahoma", "Tahoma"},
        {std::string(31, 'a'), std::string(31, 'a')},
        {std::string(40, 'a'), std::string(31, 'a')},
        {std::string(30, 'a') + "жz", std::string(30, 'a')},
        {std::string(29, 'a') + "жz", std::string(29, 'a') + "ж"},
        {"", ""},
    };
    for (const Case& c : cases) {
        LOGFONT f;
        // The filler makes any byte that SetFaceName leaves uncleared show up below.
        std::memset(f.lfFaceName, 'q', sizeof f.lfFaceName);
        SetFaceName(f, c.face);
        EXPECT_EQ(FaceNameOf(f), c.stored) << c.face;
        for (size_t i = c.stored.size(); i < sizeof f.lfFaceName; ++i) EXPECT_EQ(f.lfFaceName[i], 0) << c.face;
    }
}
