#include "platform/LogFont.h"

#include <algorithm>
#include <cstring>

std::string FaceNameOf(const LOGFONT& font) {
    return std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
}

void SetFaceName(LOGFONT& font, const std::string& face) {
    size_t length = std::min(face.size(), sizeof font.lfFaceName - 1);
    // Back off over continuation bytes so that the cut falls between two characters.
    if (length < face.size())
        while (length > 0 && (static_cast<unsigned char>(face[length]) & 0xC0) == 0x80) --length;
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, face.data(), length);
}
