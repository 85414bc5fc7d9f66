/*
 * Inverts the 6 by 6 pixels around a point by XOR with white; drawing twice restores them.
 */
#include "dialogs/CColorMarker.h"

#include <QPainter>

void CColorMarker::Draw(QPainter& painter, QPoint at) {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(QRect(at.x() - 3, at.y() - 3, 6, 6), Qt::white);
    painter.restore();
}
