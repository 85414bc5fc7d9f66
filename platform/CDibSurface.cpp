/*
 * Keeps a pixel buffer that stays empty whenever the width or height is zero; Fill, Lock and Pixel
 * test for that emptiness. Fill and Pixel work without a lock, while SetPixel needs one. Resizing
 * to a new size goes through Free, which also ends the lock.
 */
#include "platform/CDibSurface.h"

#include <algorithm>

void CDibSurface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) return;
    Free();
    m_width = width;
    m_height = height;
    if (width > 0 && height > 0) m_bits.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
}

void CDibSurface::Fill(uint32_t pixel, std::optional<CPixelRect> rect) {
    const CPixelRect r = rect.value_or(CPixelRect{0, 0, m_width, m_height});
    const int left = std::max(r.left, 0), right = std::min(r.right, m_width);
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, m_height);
    if (m_bits.empty()) return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) m_bits[Index(x, y)] = pixel;
}

uint32_t* CDibSurface::Lock() {
    m_locked = !m_bits.empty();
    return m_locked ? m_bits.data() : nullptr;
}

void CDibSurface::SetPixel(int x, int y, uint32_t pixel) {
    // Lock sets the flag only when there are pixels, so an empty surface is refused here too. In a
    // 4 by 3 surface, (1, 0) goes to index (3-0-1)*4+1 = 9.
    if (!m_locked || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_bits[Index(x, y)] = pixel;
}

uint32_t CDibSurface::Pixel(int x, int y) const {
    if (m_bits.empty() || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_bits[Index(x, y)];
}

void CDibSurface::Free() {
    m_bits.clear();
    m_bits.shrink_to_fit();
    m_width = 0;
    m_height = 0;
    m_locked = false;
}
