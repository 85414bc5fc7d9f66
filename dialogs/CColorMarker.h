#pragma once
#include <QPoint>

class QPainter;

// The marker of a wheel or bar: the square from (x - 3, y - 3) to (x + 3, y + 3) drawn
// inverted, so that it shows on every colour.
class CColorMarker {
public:
    static void Draw(QPainter& painter, QPoint at);
};
