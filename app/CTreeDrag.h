#pragma once
#include <QPoint>
#include <QRect>
#include <QTimer>

class QPainter;
class QTreeWidget;
class QTreeWidgetItem;

// One node of a tree being dragged to another: where over the target row the pointer
// is (its upper quarter: before, its lower quarter: after, between: into), the drawn
// insertion line or frame, the drag cursor, and scrolling while the mouse is held near
// the top or bottom edge. What the drop does is the tree's business.
class CTreeDrag {
public:
    explicit CTreeDrag(QTreeWidget& tree);
    CTreeDrag(const CTreeDrag&) = delete;
    CTreeDrag& operator=(const CTreeDrag&) = delete;

    // The node whose picture or label is at pos (viewport coordinates); the indentation
    // and the +/- box belong to none.
    static QTreeWidgetItem* NodeAt(const QTreeWidget& tree, const QPoint& pos);

    bool Active() const { return m_node != nullptr; }
    QTreeWidgetItem* Node() const { return m_node; }
    // The node last passed over; moving over empty space leaves it.
    QTreeWidgetItem* Target() const { return m_target; }
    enum Place { Before, After, Into };
    Place TargetPlace() const { return m_place; }
    // Whether the tree would take the drop where the pointer is; a refused place is
    // drawn in grey.
    void SetAllowed(bool allowed);
    // The insertion line before or after the target row, or the frame around it.
    void PaintIndicator(QPainter& painter) const;

    void Begin(QTreeWidgetItem* node);
    void MoveTo(const QPoint& pos);
    // Back to idle: no highlight, the tree's own cursor.
    void End();
    // A node is going: the drag lets go of it.
    void Forget(const QTreeWidgetItem* node);

private:
    void SetTarget(QTreeWidgetItem* node);
    void ScrollAtEdge();

    QTreeWidget& m_tree;
    QTreeWidgetItem* m_node = nullptr;
    QTreeWidgetItem* m_target = nullptr;
    Place m_place = Before;
    bool m_allowed = true;
    QPoint m_pos;
    QTimer m_scroll;
};
