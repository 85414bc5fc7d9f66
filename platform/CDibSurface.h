#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// A rectangle of pixels, right and bottom excluded.
struct CPixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A 32-bit picture in memory, pixels 0x00RRGGBB, rows stored bottom-up as the desktop
// platform's device-independent bitmaps store them. Its owner sets pixels between Lock
// and Unlock; a window draws it (the designer turns it into an image).
class CDibSurface {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_bits.empty(); }

    // A new size frees the pixels and gives zeroed ones (none when width or height is 0);
    // the current size keeps them.
    void Resize(int width, int height);
    // Sets every pixel of rect (of the whole surface when none), clipped to the surface.
    void Fill(uint32_t pixel, std::optional<CPixelRect> rect = std::nullopt);
    uint32_t* Lock();
    void Unlock() { m_locked = false; }
    // Row y counts from the top; ignored outside the surface or while unlocked.
    void SetPixel(int x, int y, uint32_t pixel);
    // 0 outside the surface.
    uint32_t Pixel(int x, int y) const;
    void Free();

    // The rows as stored, bottom row first.
    const uint32_t* Bits() const { return m_bits.empty() ? nullptr : m_bits.data(); }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(m_height - y - 1) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    bool m_locked = false;
    std::vector<uint32_t> m_bits;
};
