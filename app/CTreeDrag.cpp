/*
 * Tracks a drag from Begin through repeated MoveTo calls to End, with a timer that repeats the
 * last move while the view scrolls. A null m_node means idle, and SetTarget is where the highlight
 * is painted and removed.
 */
#include "app/CTreeDrag.h"

#include <QScrollBar>
#include <QTreeWidget>

#include "app/CTreeImages.h"

CTreeDrag::CTreeDrag(QTreeWidget& tree) : m_tree(tree) {
    m_scroll.setInterval(60);
    QObject::connect(&m_scroll, &QTimer::timeout, [this] { ScrollAtEdge(); });
}

QTreeWidgetItem* CTreeDrag::NodeAt(const QTreeWidget& tree, const QPoint& pos) {
    QTreeWidgetItem* node = tree.itemAt(pos);
    // itemAt answers for the whole row, while the visual rectangle starts right of the
    // indentation.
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
    if (QTreeWidgetItem* node = NodeAt(m_tree, pos)) SetTarget(node);
    m_tree.viewport()->setCursor(CTreeImages::DragCursor());
}

void CTreeDrag::End() {
    m_scroll.stop();
    SetTarget(nullptr);
    if (m_node) m_tree.viewport()->unsetCursor();
    m_node = nullptr;
}

// The target is dropped before End runs, so that End does not repaint a node that is going.
void CTreeDrag::Forget(const QTreeWidgetItem* node) {
    if (node == m_target) m_target = nullptr;
    if (node == m_node) End();
}

void CTreeDrag::SetTarget(QTreeWidgetItem* node) {
    if (node == m_target) return;
    // An empty QVariant removes the role, giving the row its normal background back.
    if (m_target) m_target->setData(0, Qt::BackgroundRole, QVariant());
    m_target = node;
    if (m_target) {
        // Lighter than the selection, so that the place and the dragged item both show.
        QColor mark = m_tree.palette().color(QPalette::Highlight);
        mark.setAlpha(96);
        m_target->setBackground(0, mark);
    }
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
    // The mouse is still but the rows have moved, so the target is looked up again at the same
    // position.
    MoveTo(m_pos);
}
