#pragma once
#include <QHash>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeWidget>
#include <memory>

#include "app/CTreeDrag.h"
#include "dialogs/CQtText.h"
#include "document/IDocumentView.h"
#include "document/commands/CMoveCommands.h"

class CQVDoc;
class CMenuItem;
class QMenu;

// The item tree of a document window: one node per item, a "<new>" node to type a new
// item over at the end of each level, in-place renaming, moving items by dragging, and
// the item commands on a context menu. The tree never changes the menu itself: every
// change goes through the document and comes back as a view update.
class CLeftView : public QTreeWidget, public IDocumentView {
    Q_OBJECT
public:
    explicit CLeftView(CQVDoc& doc, QWidget* parent = nullptr);
    ~CLeftView() override;

    // Builds the tree; called once after the window's views exist.
    void OnInitialUpdate();
    void OnUpdate(IDocumentView* sender, int hint, CMenuItem* item) override;

    // The node of an item in this tree (null when it has none), and the item of a
    // node (null for a "<new>" node).
    QTreeWidgetItem* NodeOf(const CMenuItem* item) const;
    static CMenuItem* ItemOf(const QTreeWidgetItem* node);
    // The picture of an item's node (CTreeImages).
    static int ImageOf(const CMenuItem& item);

    // The context menu for the node's item (CTreeContextMenu); null for a "<new>" node.
    std::unique_ptr<QMenu> CreateContextMenu(const QTreeWidgetItem* node);

    bool IsEditingLabel() const { return state() == EditingState; }

    // ---- the filter ----
    // Shows only the items whose text or URL holds text (any case), with the items
    // above them; an empty text shows the whole tree again. The project never changes.
    void SetFilter(const QString& text);
    const QString& Filter() const { return m_filter; }
    // Makes the next item the filter shows current, after the current one, from the
    // top again after the last; false when none matches.
    bool SelectNextMatch();

signals:
    // A command for the frame to route like any menu command.
    void commandRequested(unsigned id);
    // What the status bar shows: why a drop is refused.
    void statusText(const QString& text);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnCurrentNodeChanged(QTreeWidgetItem* current);

    // ---- nodes ----
    QTreeWidgetItem* MakeNode(CMenuItem* item);
    QTreeWidgetItem* MakePlaceholder() const;
    void Fill(CMenuItem* first, QList<QTreeWidgetItem*>& nodes);
    void Rebuild();
    void AddMissingNodes(CMenuItem* first, QTreeWidgetItem* parentNode, QList<QTreeWidgetItem*>& added);
    void Relabel(CMenuItem* item);
    void RemoveNode(CMenuItem* item);
    void Forget(QTreeWidgetItem* node);
    void RefreshImage(QTreeWidgetItem* node, const CMenuItem& item) const;
    void SelectCurrentItem();
    QTreeWidgetItem* NodeAt(const QPoint& pos) const;

    // ---- editing, keys, mouse ----
    void EndLabelEdit(QTreeWidgetItem* node, const QString& text);
    void PropertiesOrInsert();
    void ShowContextMenu(const QPoint& pos, const QPoint& globalPos);
    void Drop();
    // The drop the pointer points at: CTreeDrag's place mapped to items; a "<new>" node
    // stands for the end of its level.
    bool DropTarget(CMenuItem*& target, CDropPlace& place) const;
    // Why the drag cannot drop where it is; empty when it can.
    QString WhyNotDropHere() const;
    void ApplyFilter();
    bool Matches(const CMenuItem& item) const;
    bool FilterNode(QTreeWidgetItem* node);

    CQVDoc& m_doc;
    CQtText m_text;  // the project's texts in its code page
    // The node of each item in this tree; the items themselves know nothing of it.
    QHash<const CMenuItem*, QTreeWidgetItem*> m_nodes;
    bool m_programSelects = false;
    bool m_userInput = false;  // a mouse or key event is being handled
    QPersistentModelIndex m_editIndex;
    QPersistentModelIndex m_pressIndex;
    QPoint m_pressPos;
    CTreeDrag m_drag;
    QString m_filter;
};
