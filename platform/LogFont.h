#pragma once
#include <cstdint>
#include <string>

// The logical font record stored in project files: 60 bytes, laid out exactly
// as the project file holds it (five 32-bit numbers, eight bytes, a 32-byte face).
struct LOGFONT {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
static_assert(sizeof(LOGFONT) == 60, "LOGFONT must be 60 bytes");

inline bool operator==(const LOGFONT& a, const LOGFONT& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    for (unsigned i = 0; i < sizeof(LOGFONT); ++i)
        if (pa[i] != pb[i]) return false;
    return true;
}

// The record's face up to its first zero byte; a face filling all 32 bytes has none.
std::string FaceNameOf(const LOGFONT& font);
// Stores a face, zero-filled behind it and cut to the 31 bytes a terminated face
// leaves, between two characters: a UTF-8 character is never split.
void SetFaceName(LOGFONT& font, const std::string& face);
