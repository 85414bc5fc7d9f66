#include "dialogs/CDibImage.h"

#include <QPainter>
#include <vector>

#include "platform/CDibSurface.h"

QImage CDibImage::ToImage(const CDibSurface& surface) {
    if (surface.IsEmpty()) return {};
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x) line[x] = 0xFF000000u | surface.Pixel(x, y);
    }
    return image;
}

void CDibImage::Draw(QPainter& painter, const CDibSurface& surface, int scale, int x, int y) {
    const QImage image = ToImage(surface);
    if (image.isNull()) return;
    if (scale <= 1) {
        painter.drawImage(QPoint(x, y), image);
        return;
    }
    // Colour on colour: every source pixel becomes a solid square, never a blend.
    painter.drawImage(QPoint(scale * x, scale * y),
                      image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation));
}

void CDibImage::FromImage(CDibSurface& surface, const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> pixels(static_cast<size_t>(rgb.width()) * static_cast<size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(rgb.width()) + static_cast<size_t>(x)] =
                line[x] & 0x00FFFFFFu;
    }
    surface.CopyFrom(rgb.width(), rgb.height(), pixels.data());
}
