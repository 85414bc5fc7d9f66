/*
 * Copies a pixel surface into a QImage and paints that copy, enlarged by a whole factor on
 * request.
 */
#include "dialogs/CDibImage.h"

#include <QPainter>

#include "platform/CDibSurface.h"

QImage CDibImage::ToImage(const CDibSurface& surface) {
    if (surface.IsEmpty()) return {};
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Format_RGB32 expects 0xFF in the top byte, so a pixel 0x102030 is stored as 0xFF102030.
        for (int x = 0; x < surface.Width(); ++x) line[x] = 0xFF000000u | surface.Pixel(x, y);
    }
    return image;
}

void CDibImage::Draw(QPainter& painter, const CDibSurface& surface, int scale, int x, int y) {
    const QImage image = ToImage(surface);
    if (image.isNull()) return;
    // A scale of 0 or below is drawn like 1, at (x, y) itself.
    if (scale <= 1) {
        painter.drawImage(QPoint(x, y), image);
        return;
    }
    // Colour on colour: every source pixel becomes a solid square, never a blend.
    painter.drawImage(QPoint(scale * x, scale * y),
                      image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation));
}
