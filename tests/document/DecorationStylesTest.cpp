/*
 * Decodes generated style pictures completely and checks that they suit tinting. ReadGif loads a
 * file and hands it to CGifReader, which walks the blocks, joins the data sub-blocks and unpacks
 * the LZW codes into one table index per pixel. The tests turn the indices into grey levels
 * through the table and check sizes, mean brightness and the ticks of the ruler picture. A
 * hand-made fixture tests the reader first, so that a failure in the style pictures can be told
 * from one in the reader.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Every picture of the generated styles folder must be a GIF that browsers show and that
// tinting understands: the colour table right after the 13-byte header, greys around the
// menu colour's level 128, and image data that decodes to the whole picture.

namespace {

using Bytes = std::vector<uint8_t>;

// The pictures come from the build folder, so they must have been generated before these tests
// run.
const std::string kStyles = std::string(QV_BINARY_DIR) + "/styles/";

// Filled by CGifReader::Read, which returns it only when each index is below the number of table
// entries. Code that looks up table[index * 3] relies on that.
struct DecodedGif {
    int width = 0, height = 0;
    std::vector<uint8_t> table;  // r, g, b per entry
    std::optional<int> transparent;
    std::vector<uint8_t> indices;  // one per pixel
};

// A small GIF reader of its own, strict where a browser would be lenient: one image that
// covers the screen, no local table, no interlace, every code well-formed.
class CGifReader {
public:
    // Keeps a reference and no copy, so the bytes must outlive the reader.
    explicit CGifReader(const Bytes& bytes) : m_b(bytes) {}

    // The decoded picture, or the reason it is not one.
    std::optional<DecodedGif> Read(std::string& error) {
        DecodedGif gif;
        // The size test comes first, as the fixed offsets up to 12 are read without further
        // checks.
        if (m_b.size() < 13 || std::string(m_b.begin(), m_b.begin() + 6) != "GIF89a") return Fail(error, "signature");
        gif.width = U16(6);
        gif.height = U16(8);
        const uint8_t flags = m_b[10];
        if (!(flags & 0x80)) return Fail(error, "no global colour table");
        // Flag bits 0 to 2 hold n for 2 << n entries: 0 gives 2 entries, 7 gives 256.
        const size_t entries = size_t(2) << (flags & 7);
        if (m_b.size() < 13 + 3 * entries) return Fail(error, "short colour table");
        gif.table.assign(m_b.begin() + 13, m_b.begin() + 13 + long(3 * entries));
        m_pos = 13 + 3 * entries;

        bool haveImage = false;
        while (true) {
            // At the end of the file Byte gives -1, which matches no block type and ends below as
            // an unexpected block. A missing trailer therefore cannot loop forever.
            const int block = Byte();
            if (block == 0x3B) break;
            if (block == 0x21) {
                const int label = Byte();
                Bytes data;
                // The data of any extension is read in full, even when its label is of no
                // interest, since that is the only way to find the next block.
                if (!SubBlocks(data)) return Fail(error, "extension");
                if (label == 0xF9) {
                    if (data.size() != 4) return Fail(error, "graphic control size");
                    // Bit 0 of the first byte says whether the fourth byte, the transparent index,
                    // counts.
                    if (data[0] & 1) gif.transparent = data[3];
                }
                continue;
            }
            // haveImage also turns a second image, such as an animation frame, into an error.
            if (block != 0x2C || haveImage) return Fail(error, "unexpected block");
            // The nine bytes are four 16-bit numbers for position and size and one flag byte. The
            // check covers the unchecked U16 calls below.
            if (m_pos + 9 > m_b.size()) return Fail(error, "image descriptor");
            if (U16(m_pos) != 0 || U16(m_pos + 2) != 0 || U16(m_pos + 4) != gif.width || U16(m_pos + 6) != gif.height)
                return Fail(error, "image does not cover the screen");
            if (m_b[m_pos + 8] != 0) return Fail(error, "local table or interlace");
            m_pos += 9;
            const int minCodeSize = Byte();
            if (minCodeSize < 2 || minCodeSize > 8) return Fail(error, "minimum code size");
            Bytes data;
            if (!SubBlocks(data)) return Fail(error, "image data blocks");
            if (!Decode(data, minCodeSize, gif.indices, error)) return std::nullopt;
            // Decode knows nothing of the picture size, so too few or too many pixels show up
            // here.
            if (gif.indices.size() != size_t(gif.width) * size_t(gif.height)) return Fail(error, "pixel count");
            for (uint8_t i : gif.indices)
                if (i >= entries) return Fail(error, "index beyond the table");
            haveImage = true;
        }
        if (!haveImage) return Fail(error, "no image");
        if (m_pos != m_b.size()) return Fail(error, "bytes after the trailer");
        return gif;
    }

private:
    static std::optional<DecodedGif> Fail(std::string& error, const char* what) {
        error = what;
        return std::nullopt;
    }
    // Little-endian and unchecked: the caller makes sure that both bytes exist. Bytes 0x40 0x06
    // give 0x0640 = 1600.
    int U16(size_t at) const { return m_b[at] | (m_b[at + 1] << 8); }
    int Byte() { return m_pos < m_b.size() ? m_b[m_pos++] : -1; }
    // Each sub-block is a count byte followed by that many bytes, and a count of 0 ends the chain.
    // The pieces are joined because an LZW code may straddle two of them. Returns false when the
    // file ends first.
    bool SubBlocks(Bytes& data) {
        while (true) {
            const int n = Byte();
            if (n < 0) return false;
            if (n == 0) return true;
            if (m_pos + size_t(n) > m_b.size()) return false;
            data.insert(data.end(), m_b.begin() + long(m_pos), m_b.begin() + long(m_pos) + n);
            m_pos += size_t(n);
        }
    }

    // Unpacks LZW codes. A table entry stands for the string of its prefix code plus one more
    // pixel, and each code after the first following a clear adds one entry. With a minimum code
    // size of 2, codes 0 to 3 are pixels, 4 is clear, 5 is the end, 6 is the first free entry, and
    // reading starts with 3 bits.
    static bool Decode(const Bytes& data, int minCodeSize, std::vector<uint8_t>& out, std::string& error) {
        const int clear = 1 << minCodeSize, end = clear + 1;
        // A prefix of -1 ends a chain, so the single-pixel codes are their own strings. first
        // holds the first pixel of each string, which saves walking the chain to find it.
        std::vector<int> prefix(4096, -1);
        std::vector<uint8_t> suffix(4096), first(4096);
        for (int i = 0; i < clear; ++i) suffix[size_t(i)] = first[size_t(i)] = uint8_t(i);
        int width = minCodeSize + 1, next = end + 1, previous = -1;
        size_t bitPos = 0;
        std::vector<uint8_t> stack;
        auto emit = [&](int code) {
            stack.clear();
            // The chain runs from the last pixel to the first, so it is collected on a stack and
            // appended in reverse.
            for (int c = code; c >= 0; c = prefix[size_t(c)]) stack.push_back(suffix[size_t(c)]);
            out.insert(out.end(), stack.rbegin(), stack.rend());
        };
        bool sawClear = false;
        while (true) {
            if (bitPos + size_t(width) > data.size() * 8) {
                error = "image data ends without the end code";
                return false;
            }
            int code = 0;
            // Codes are packed from the lowest bit up and may cross bytes. In the byte 0x44 the
            // low three bits give 4, a clear code at that width, and the next three give 0.
            for (int i = 0; i < width; ++i, ++bitPos)
                if (data[bitPos / 8] & (1 << (bitPos % 8))) code |= 1 << i;
            if (code == clear) {
                sawClear = true;
                // A clear code drops the learned entries just by resetting next. Their old
                // contents stay in the arrays but are overwritten before they can be used again.
                width = minCodeSize + 1;
                next = end + 1;
                previous = -1;
                continue;
            }
            if (code == end) break;
            if (!sawClear) {
                error = "image data does not start with a clear code";
                return false;
            }
            if (previous < 0) {
                // Right after a clear just the single pixels exist, so any higher code refers to
                // nothing. No entry is added here, as there is no previous string to extend.
                if (code >= clear) {
                    error = "first code is no pixel";
                    return false;
                }
                emit(code);
                previous = code;
                continue;
            }
            // A code equal to next is legal: it names the entry this very step is about to add.
            if (code > next || next > 4096) {
                error = "code beyond the table";
                return false;
            }
            if (next < 4096) {
                // For a code equal to next, the new string is the previous one plus its own first
                // pixel. Codes 1, 6 with 6 free: entry 6 becomes 1, 1, so the output is 1, 1, 1.
                // The entry must be stored before emit, or the chain of code 6 would be stale.
                const int base = code < next ? code : previous;
                prefix[size_t(next)] = previous;
                suffix[size_t(next)] = first[size_t(base)];
                first[size_t(next)] = first[size_t(previous)];
                ++next;
            }
            emit(code);
            // Codes get one bit wider as soon as the next free entry no longer fits: with 3 bits,
            // after entry 7 is filled. At 12 bits the width stays and the full table is used until
            // a clear code.
            if (next == (1 << width) && width < 12) ++width;
            previous = code;
        }
        // Only padding may follow the end code.
        if ((bitPos + 7) / 8 != data.size()) {
            // Bits are rounded up to whole bytes: 20 bits of codes fill 3 bytes, and a fourth byte
            // would be an error.
            error = "data after the end code";
            return false;
        }
        return true;
    }

    const Bytes& m_b;
    size_t m_pos = 0;
};

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::optional<DecodedGif> ReadGif(const std::string& path, std::string& error) {
    const Bytes bytes = ReadBytes(path);
    // Told apart here because the reader would otherwise report a missing file as a bad signature.
    if (bytes.empty()) {
        error = "missing or empty";
        return std::nullopt;
    }
    return CGifReader(bytes).Read(error);
}

TEST(DecorationStylesTest, TheReaderDecodesTheHandMadeFixture) {
    std::string error;
    const auto gif = ReadGif(std::string(QV_TEST_DATA) + "/decoration/grey.gif", error);
    ASSERT_TRUE(gif) << error;
    EXPECT_EQ(gif->indices, (std::vector<uint8_t>{0, 1, 2, 3}));
}

TEST(DecorationStylesTest, EveryImageSetPictureIsAGreyGifAroundTheMenuLevel) {
    for (int set = 1; set <= 13; ++set) {
        // Mean level of the visible pixels of the bar, the separator and the two ends
        // together (an end alone may be all edge, light on the left, dark on the right).
        double sum[3] = {}, count[3] = {};
        for (const char part : {'b', 's', 'r', 'l'}) {
            const std::string name = part + std::to_string(set) + ".gif";
            SCOPED_TRACE(name);
            std::string error;
            const auto gif = ReadGif(kStyles + name, error);
            ASSERT_TRUE(gif) << error;
            // One bar cell high; wide enough to tile.
            EXPECT_EQ(gif->height, 24);
            // Narrower pictures would still decode, so the size is checked apart from the reader.
            EXPECT_GE(gif->width, 8);
            // Every colour is a grey, so tinting reaches all of it.
            for (size_t i = 0; i + 2 < gif->table.size(); i += 3) {
                EXPECT_EQ(gif->table[i], gif->table[i + 1]);
                EXPECT_EQ(gif->table[i], gif->table[i + 2]);
            }
            // The two ends share a group, so a light left end and a dark right end balance each
            // other in the mean.
            const int group = part == 'b' ? 0 : part == 's' ? 1 : 2;
            for (uint8_t index : gif->indices) {
                // Transparent pixels show no level of their own and would distort the mean.
                if (gif->transparent && index == *gif->transparent) continue;
                sum[group] += gif->table[size_t(index) * 3];
                ++count[group];
            }
            // The bar behind the items has no holes: it also fills the submenu cells.
            if (part == 'b') {
                // b comes first in the loop and has group 0 to itself, so count[0] holds just its
                // visible pixels. Equality means that none was skipped as transparent.
                EXPECT_EQ(count[0], double(gif->indices.size()));
            }
        }
        for (int group = 0; group < 3; ++group) {
            // Stops before the division when a group has no visible pixel.
            ASSERT_GT(count[group], 0) << "set " << set << " group " << group;
            const double mean = sum[group] / count[group];
            // Tinting shifts a colour by level - 128. A mean between 100 and 160 keeps the average
            // shift between -28 and +32, so the bar still looks like the chosen colour.
            EXPECT_GT(mean, 100.0) << "set " << set << " group " << group;
            EXPECT_LT(mean, 160.0) << "set " << set << " group " << group;
        }
    }
}

TEST(DecorationStylesTest, TheSetsLookDifferent) {
    std::vector<Bytes> bars;
    // Compares whole files, all 78 pairs of the 13 bars. Two missing files would both read as
    // empty and fail as equal.
    for (int set = 1; set <= 13; ++set) bars.push_back(ReadBytes(kStyles + "b" + std::to_string(set) + ".gif"));
    for (size_t i = 0; i < bars.size(); ++i)
        for (size_t j = i + 1; j < bars.size(); ++j) EXPECT_NE(bars[i], bars[j]) << "b" << i + 1 << " b" << j + 1;
}

TEST(DecorationStylesTest, TheRulersPictureIsAPageWideGifWithTicks) {
    std::string error;
    const auto gif = ReadGif(kStyles + "rulers.gif", error);
    ASSERT_TRUE(gif) << error;
    EXPECT_GE(gif->width, 1600);
    EXPECT_GE(gif->height, 1200);
    // Rows follow each other from the top, so pixel x, y is at y * width + x. Reading the red
    // value is enough for a grey picture.
    auto level = [&](int x, int y) { return gif->table[size_t(gif->indices[size_t(y * gif->width + x)]) * 3]; };
    // Along the top edge: short ticks every 10 px, longer every 50, longest every 100.
    const int below = 16;
    // A longer tick reaches nearer to the top edge. At x = 10 it is dark at row 16 but not at row
    // 8, at x = 50 it reaches row 8 but not row 2, and at x = 100 it reaches row 1.
    EXPECT_LT(level(10, below), 128);
    EXPECT_GT(level(15, below), 128);
    EXPECT_GT(level(10, 8), 128);
    EXPECT_LT(level(50, 8), 128);
    EXPECT_GT(level(50, 2), 128);
    EXPECT_LT(level(100, 1), 128);
    // The page itself stays light.
    EXPECT_GT(level(555, 555), 200);
}

}  // namespace
