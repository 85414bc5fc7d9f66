/*
 * Turns a grey picture into GIF bytes in two passes over its pixels: the first finds which levels
 * occur and builds a palette from them, the second maps each pixel to its palette index.
 * CompressLzw turns the indices into codes of growing width, and CCodeStream packs those into
 * length-prefixed blocks. All of them append to one vector, so the order of the calls is the
 * layout of the file.
 */
#include "CGifWriter.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace {

void Put16(std::vector<uint8_t>& out, int v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}

// Packs variable-width codes least significant bit first, in sub-blocks of at most 255 bytes.
class CCodeStream {
public:
    explicit CCodeStream(std::vector<uint8_t>& out) : m_out(out) {}
    // New codes go above the bits still waiting. At most 7 bits wait between calls and a code has
    // at most 12, so the 32-bit buffer cannot overflow.
    void Put(int code, int width) {
        m_bits |= uint32_t(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            Byte(uint8_t(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Call this last: leftover bits go out as a byte padded with zeros, and the partial block must
    // be written before the zero length that ends the data.
    void Finish() {
        if (m_count > 0) Byte(uint8_t(m_bits & 0xFF));
        m_bits = 0;
        m_count = 0;
        FlushBlock();
        m_out.push_back(0);  // block terminator
    }

private:
    void Byte(uint8_t b) {
        m_block[m_blockSize++] = b;
        if (m_blockSize == 255) FlushBlock();
    }
    void FlushBlock() {
        if (m_blockSize == 0) return;
        m_out.push_back(uint8_t(m_blockSize));
        m_out.insert(m_out.end(), m_block.begin(), m_block.begin() + m_blockSize);
        m_blockSize = 0;
    }

    std::vector<uint8_t>& m_out;
    uint32_t m_bits = 0;
    int m_count = 0;
    std::array<uint8_t, 255> m_block{};
    int m_blockSize = 0;
};

}  // namespace

std::vector<uint8_t> CGifWriter::Encode(const CGreyImage& image) {
    const int w = image.Width(), h = image.Height();
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF) throw std::invalid_argument("picture size out of range");

    std::array<bool, 256> used{};
    bool transparent = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = image.At(x, y);
            if (v == CGreyImage::kTransparent) transparent = true;
            else used[size_t(v)] = true;
        }

    std::array<int, 256> indexOf{};
    std::vector<uint8_t> levels;
    for (int v = 0; v < 256; ++v)
        if (used[size_t(v)]) {
            indexOf[size_t(v)] = int(levels.size());
            levels.push_back(uint8_t(v));
        }
    // See-through pixels take the index just behind the greys, so a picture using all 256 levels
    // has no slot left for them and is refused.
    const int transparentIndex = int(levels.size());
    const size_t colours = levels.size() + (transparent ? 1 : 0);
    if (colours > 256) throw std::invalid_argument("too many colours for one GIF table");

    // The format allows only powers of two as table sizes: 5 colours give 3 bits, 8 entries and a
    // stored size field of 2.
    int bits = 1;
    while ((size_t(1) << bits) < colours) ++bits;
    const size_t tableSize = size_t(1) << bits;

    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, w);
    Put16(out, h);
    out.push_back(uint8_t(0x80 | 0x70 | (bits - 1)));  // global table, 8-bit colour resolution
    out.push_back(0);                                  // background colour index
    out.push_back(0);                                  // no aspect ratio
    for (size_t i = 0; i < tableSize; ++i) {
        // The see-through entry and the padding are mid grey, so a tint leaves them harmless.
        const uint8_t level = i < levels.size() ? levels[i] : 128;
        out.insert(out.end(), {level, level, level});
    }

    if (transparent) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, uint8_t(transparentIndex), 0x00});
    }

    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, w);
    Put16(out, h);
    out.push_back(0);  // no local table, not interlaced

    std::vector<uint8_t> indices;
    indices.reserve(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = image.At(x, y);
            indices.push_back(uint8_t(v == CGreyImage::kTransparent ? transparentIndex : indexOf[size_t(v)]));
        }
    // The format wants at least 2 here, even where one bit per pixel would do.
    const int minCodeSize = bits < 2 ? 2 : bits;
    out.push_back(uint8_t(minCodeSize));
    CompressLzw(indices, minCodeSize, out);
    out.push_back(0x3B);
    return out;
}

// The variable prefix holds the code of the longest known run ending at the current pixel. On a
// miss that code is written, and the run plus the new index becomes an entry. Indices 0 0 0 with
// minCodeSize 2 give clear 4, then 0 (run 0 0 becomes code 6), then 6, then end code 5.
void CGifWriter::CompressLzw(const std::vector<uint8_t>& indices, int minCodeSize, std::vector<uint8_t>& out) {
    const int clear = 1 << minCodeSize;
    const int endOfInformation = clear + 1;
    constexpr int kMaxCodes = 4096;

    CCodeStream stream(out);
    std::unordered_map<uint32_t, int> table;  // (prefix code << 8 | next index) -> code
    int next = endOfInformation + 1;
    int width = minCodeSize + 1;
    auto reset = [&] {
        table.clear();
        next = endOfInformation + 1;
        width = minCodeSize + 1;
    };
    // The decoder adds each entry one code later than we do, so the width grows once the
    // code just assigned no longer fits.
    auto grow = [&] {
        // At width 3, assigning code 7 leaves next at 8 and changes nothing; assigning 8 makes
        // next 9 and widens to 4 bits.
        if (next > (1 << width) && width < 12) ++width;
    };

    stream.Put(clear, width);
    if (indices.empty()) {
        stream.Put(endOfInformation, width);
        stream.Finish();
        return;
    }
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint32_t key = (uint32_t(prefix) << 8) | indices[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        stream.Put(prefix, width);
        if (next < kMaxCodes) {
            table.emplace(key, next++);
            grow();
        } else {
            // The table is full. The clear code must still go out in the old width, since the
            // decoder narrows its width only after reading it.
            stream.Put(clear, width);
            reset();
        }
        prefix = indices[i];
    }
    stream.Put(prefix, width);
    // Mirror the entry the decoder makes on reading that last code before the end code.
    if (next < kMaxCodes && next > endOfInformation + 1) {
        // The first code after a clear makes no entry, hence the second test. If next is 8 at
        // width 3, this step makes it 9 and the end code takes 4 bits.
        ++next;
        grow();
    }
    stream.Put(endOfInformation, width);
    stream.Finish();
}
