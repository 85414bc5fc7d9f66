#pragma once
#include <QImage>

class CDibSurface;
class QPainter;

// Shows a core pixel surface in Qt: as an image, or drawn onto a painter at an
// integer scale.
class CDibImage {
public:
    static QImage ToImage(const CDibSurface& surface);
    // Scale 1 copies the pixels to (x, y); another scale stretches them by that factor
    // to (scale * x, scale * y), each pixel a square.
    static void Draw(QPainter& painter, const CDibSurface& surface, int scale, int x, int y);
};
