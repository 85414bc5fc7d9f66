#pragma once
#include <QPoint>
#include <QTimer>

class QTreeWidget;
class QTreeWidgetItem;

// One node of a tree being dragged to another: the drop highlight, the drag cursor, and
// scrolling while the mouse is held near the top or bottom edge. What the drop does is
// the tree's business.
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
    QPoint m_pos;
    QTimer m_scroll;
};
