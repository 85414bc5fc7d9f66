/*
 * Draws the tree's node icons, drag cursor and branch lines with QPainter, without image files.
 * Icons and cursor are built on first use and then shared by reference, whereas PaintBranches
 * draws afresh into the caller's painter for each row.
 */
#include "app/CTreeImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace {

const QColor kBlue(0, 64, 200);
const QColor kBlueEdge(0, 24, 120);
const QColor kCyan(0, 190, 210);
const QColor kCyanEdge(0, 110, 130);

// A new QPixmap has undefined contents, so it is cleared before anything is drawn on it.
QPixmap Blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap Triangle(const QColor& fill, const QColor& edge) {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF points[] = {{4.5, 2.5}, {12.5, 8.0}, {4.5, 13.5}};
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawPolygon(points, 3);
    return pixmap;
}

QPixmap Square(const QColor& fill, const QColor& edge) {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setPen(edge);
    p.setBrush(fill);
    // With the one pixel outline this covers pixels 4 to 11 both ways, which centres the square in
    // the 16 pixel picture.
    p.drawRect(4, 4, 7, 7);
    return pixmap;
}

QIcon Make(int index) {
    switch (index) {
        case CTreeImages::SUBMENU:
            return QIcon(Triangle(kBlue, kBlueEdge));
        case CTreeImages::HTML_ITEM:
            return QIcon(Square(kCyan, kCyanEdge));
        case CTreeImages::HTML_SUBMENU:
            return QIcon(Triangle(kCyan, kCyanEdge));
        default:
            return QIcon(Square(kBlue, kBlueEdge));
    }
}

// An arrow with a small node picture below it: the item goes where the arrow points.
QPixmap DragPicture() {
    QPixmap pixmap = Blank(32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(10.5, 19);
    arrow.lineTo(7.5, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
    p.setBrush(QColor(255, 255, 192));
    p.drawRect(12, 19, 18, 11);
    p.setPen(kBlueEdge);
    p.setBrush(kBlue);
    p.drawRect(15, 22, 5, 5);
    return pixmap;
}

}  // namespace

const QIcon& CTreeImages::Node(int index) {
    // Position in the array is the enum value, so a new kind needs its Make call here too. Being
    // local, the array is first built when called, by which time the QGuiApplication that QPixmap
    // needs must exist.
    static const std::array<QIcon, COUNT> icons = {Make(0), Make(1), Make(2), Make(3)};
    if (index < 0 || index >= COUNT) index = ITEM;
    return icons[static_cast<size_t>(index)];
}

const QCursor& CTreeImages::DragCursor() {
    // The hot spot (1, 1) is the tip of the arrow in DragPicture.
    static const QCursor cursor(DragPicture(), 1, 1);
    return cursor;
}

// Example: left edge 0, indentation 20 and goesOn {true, false} give a full-height line at x 10
// for the parent level, then at x 30 a line from the top to the middle and a stub from there to x
// 38.
void CTreeImages::PaintBranches(QPainter& painter, const QRect& rect, int indentation,
                                const std::vector<bool>& goesOn, bool firstAtRoot, Expander expander) {
    if (goesOn.empty() || indentation <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    const int top = rect.top();
    const int bottom = rect.bottom();
    const int middle = rect.top() + rect.height() / 2;
    const int own = static_cast<int>(goesOn.size()) - 1;
    auto centre = [&](int column) { return rect.left() + column * indentation + indentation / 2; };
    for (int c = 0; c < own; ++c)
        if (goesOn[static_cast<size_t>(c)]) painter.drawLine(centre(c), top, centre(c), bottom);
    const int x = centre(own);
    // The first root row has nothing above it, so its line starts at the middle; the last
    // sibling's line ends there.
    painter.drawLine(x, firstAtRoot ? middle : top, x, goesOn.back() ? bottom : middle);
    painter.drawLine(x, middle, rect.left() + (own + 1) * indentation - 2, middle);
    if (expander != NO_BOX) {
        // Drawn after the lines so that the white fill hides them; the outline runs from x - 4 to
        // x + 4, keeping the sign centred.
        const QRect box(x - 4, middle - 4, 8, 8);
        painter.setPen(QColor(128, 128, 128));
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawLine(x - 2, middle, x + 2, middle);
        if (expander == COLLAPSED) painter.drawLine(x, middle - 2, x, middle + 2);
    }
    painter.restore();
}
