#pragma once
#include <cstdint>
#include <vector>

#include "CGreyImage.h"

// Encodes a grey picture as a GIF89a file: the global colour table (the picture's grey
// levels, darkest first) directly after the 13-byte header, a transparency extension
// when the picture has see-through pixels, and one LZW-compressed image.
class CGifWriter {
public:
    static std::vector<uint8_t> Encode(const CGreyImage& image);

private:
    static void CompressLzw(const std::vector<uint8_t>& indices, int minCodeSize, std::vector<uint8_t>& out);
};
