/*
 * Follows one tree node while it is dragged. Begin starts the scroll timer and sets the cursor,
 * MoveTo turns a pointer position into a target row and a place on it, PaintIndicator draws that
 * place, and End returns to idle. Node and target are plain pointers into the tree, so Forget has
 * to be called before either is deleted.
 */
#include "app/CTreeDrag.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <QTreeWidget>

#include "app/CTreeImages.h"

CTreeDrag::CTreeDrag(QTreeWidget& tree) : m_tree(tree) {
    m_scroll.setInterval(60);
    QObject::connect(&m_scroll, &QTimer::timeout, [this] { ScrollAtEdge(); });
}

// itemAt also answers for the indentation left of a row, so the hit is checked against the item's
// own rectangle.
QTreeWidgetItem* CTreeDrag::NodeAt(const QTreeWidget& tree, const QPoint& pos) {
    QTreeWidgetItem* node = tree.itemAt(pos);
    return node && tree.visualItemRect(node).contains(pos) ? node : nullptr;
}

void CTreeDrag::Begin(QTreeWidgetItem* node) {
    End();
    if (!node) return;
    m_node = node;
    m_tree.viewport()->setCursor(CTreeImages::DragCursor());
    m_scroll.start();
}

void CTreeDrag::MoveTo(const QPoint& pos) {
    if (!m_node) return;
    m_pos = pos;
    if (QTreeWidgetItem* node = NodeAt(m_tree, pos)) {
        SetTarget(node);
        const QRect row = m_tree.visualItemRect(node);
        // For a row with top 40 and height 20, bottom is 59 and quarter 5: y 40 to 44 is before,
        // 45 to 53 into, 54 to 59 after. The minimum of 1 keeps edge zones on rows less than 4
        // pixels high.
        const int quarter = std::max(1, row.height() / 4);
        if (pos.y() < row.top() + quarter) m_place = Before;
        else if (pos.y() >= row.bottom() - quarter) m_place = After;
        else m_place = Into;
    }
    m_tree.viewport()->setCursor(m_allowed ? CTreeImages::DragCursor() : QCursor(Qt::ForbiddenCursor));
    m_tree.viewport()->update();
}

void CTreeDrag::SetAllowed(bool allowed) {
    if (allowed == m_allowed) return;
    m_allowed = allowed;
    if (m_node) m_tree.viewport()->setCursor(m_allowed ? CTreeImages::DragCursor() : QCursor(Qt::ForbiddenCursor));
    m_tree.viewport()->update();
}

void CTreeDrag::PaintIndicator(QPainter& painter) const {
    if (!m_node || !m_target) return;
    const QRect row = m_tree.visualItemRect(m_target);
    const QColor color = m_allowed ? m_tree.palette().color(QPalette::Highlight) : QColor(150, 150, 150);
    painter.save();
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    switch (m_place) {
        case Before:
        case After: {
            const int y = m_place == Before ? row.top() + 1 : row.bottom();
            painter.drawLine(row.left(), y, m_tree.viewport()->width() - 2, y);
            // A small tick at the start shows the level the item would go to.
            painter.drawLine(row.left(), y - 3, row.left(), y + 3);
            break;
        }
        case Into: painter.drawRect(row.adjusted(1, 1, -1, -1)); break;
    }
    painter.restore();
}

void CTreeDrag::End() {
    m_scroll.stop();
    SetTarget(nullptr);
    if (m_node) {
        m_tree.viewport()->unsetCursor();
        m_tree.viewport()->update();
    }
    m_node = nullptr;
    m_allowed = true;
}

// Losing only the target keeps the drag going, and the next MoveTo over a node picks a new one;
// losing the dragged node ends it.
void CTreeDrag::Forget(const QTreeWidgetItem* node) {
    if (node == m_target) m_target = nullptr;
    if (node == m_node) End();
}

void CTreeDrag::SetTarget(QTreeWidgetItem* node) {
    // The place is drawn over the rows (PaintIndicator), never into a node.
    m_target = node;
}

void CTreeDrag::ScrollAtEdge() {
    if (!m_node) return;
    const int margin = m_tree.fontMetrics().height();
    QScrollBar* bar = m_tree.verticalScrollBar();
    if (m_pos.y() < margin)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (m_pos.y() > m_tree.viewport()->height() - margin)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else
        return;
    // The pointer has not moved but the rows under it may have, so target and place are worked out
    // again from the same position.
    MoveTo(m_pos);
}
