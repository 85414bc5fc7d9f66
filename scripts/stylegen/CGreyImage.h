/*
 * Holds a picture row by row in 16-bit cells, wide enough for -1 beside 0..255. Row, Column and
 * Rect draw through Set, which drops points outside the picture, so shapes may overhang its edges.
 * At checks nothing and needs coordinates inside.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

// A picture of grey levels 0..255; kTransparent marks pixels the page shows through.
class CGreyImage {
public:
    static constexpr int kTransparent = -1;

    // The fill level is stored unclamped, so kTransparent can be passed to start with a
    // see-through picture.
    CGreyImage(int width, int height, int level = 128)
        : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height), int16_t(level)) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    int At(int x, int y) const { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
    // Levels are rounded and clamped, so drawings can compute freely.
    void Set(int x, int y, double level) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
        m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = int16_t(Clamp(level));
    }
    void SetTransparent(int x, int y) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
        m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = int16_t(kTransparent);
    }
    // Both ends are included; a negative y1 means down to the last row.
    void Column(int x, double level, int y0 = 0, int y1 = -1) {
        if (y1 < 0) y1 = m_height - 1;
        for (int y = y0; y <= y1; ++y) Set(x, y, level);
    }
    void Row(int y, double level, int x0 = 0, int x1 = -1) {
        if (x1 < 0) x1 = m_width - 1;
        for (int x = x0; x <= x1; ++x) Set(x, y, level);
    }
    void Rect(int x0, int y0, int x1, int y1, double level) {
        for (int y = y0; y <= y1; ++y) Row(y, level, x0, x1);
    }

    static int Clamp(double level) {
        // The cast cuts towards zero, so half is added away from zero first: 127.5 becomes 128.
        const int v = int(level < 0 ? level - 0.5 : level + 0.5);
        return std::clamp(v, 0, 255);
    }

private:
    int m_width;
    int m_height;
    std::vector<int16_t> m_pixels;
};
