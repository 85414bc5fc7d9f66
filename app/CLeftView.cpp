/*
 * Shows a document's menu items as tree nodes and turns clicks, keys, label edits and drags into
 * calls on the document. m_nodes leads from an item to its node and kItemRole from a node back to
 * its item, so both have to change together. The document answers through OnUpdate, whose hint
 * rebuilds, adds, relabels or removes nodes before its current item is selected again. Two flags
 * sort out who moved the selection: m_userInput is set around Qt's own mouse and key handling,
 * m_programSelects around the code's own changes, and a selection reaches the document from
 * OnCurrentNodeChanged only with the first set and the second clear.
 */
#include "app/CLeftView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include "app/CEditorKeys.h"
#include "app/CTreeContextMenu.h"
#include "app/CTreeDrag.h"
#include "app/CTreeImages.h"
#include "dialogs/CQtText.h"
#include "document/CQVDoc.h"
#include "document/commands/CClipboardCommands.h"
#include "platform/CDialogRetry.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"

namespace {

enum : int {
    kItemRole = Qt::UserRole,  // the CMenuItem*, absent for "<new>"
    kImageRole,                // the CTreeImages index shown
    kKeyRole,                  // the item's key, to find a collapsed submenu again after a rebuild
};

}  // namespace

CLeftView::CLeftView(CQVDoc& doc, QWidget* parent) : QTreeWidget(parent), m_doc(doc), m_text(doc.CurrentMenu), m_drag(*this) {
    setColumnCount(1);
    setHeaderHidden(true);
    // The column grows with its widest label instead of being stretched to the view, so long
    // labels are reached by scrolling sideways rather than cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click is left out on purpose: mouseDoubleClickEvent uses it for the properties or a
    // new item, which is also why it must not expand a node.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setExpandsOnDoubleClick(false);
    // Items are moved by the view's own drag, which asks the document for the move.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Qt sends this signal for selections made by code as well, so OnCurrentNodeChanged has to
    // sort them out itself.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentNodeChanged(current); });
    m_doc.AddView(this);
}

CLeftView::~CLeftView() {
    // Pairs with AddView in the constructor, so that the document sends no update to a destroyed
    // view.
    m_doc.RemoveView(this);
}

void CLeftView::OnInitialUpdate() {
    OnUpdate(nullptr, HINT_REBUILD, nullptr);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    setPalette(pal);
}

void CLeftView::OnUpdate(IDocumentView*, int hint, CMenuItem* item) {
    // Adding and deleting nodes can move Qt's current node. Without the guard, an update that
    // arrives during a key or mouse event would be reported back to the document as the user's
    // choice.
    QScopedValueRollback<bool> guard(m_programSelects, true);
    switch (hint) {
        case HINT_REBUILD:
            Rebuild();
            break;
        case HINT_ITEMS_ADDED: {
            QList<QTreeWidgetItem*> added;
            AddMissingNodes(m_doc.CurrentMenu.FirstItem, nullptr, added);
            // Only the new nodes are opened; a submenu that was there before keeps the state the
            // user gave it.
            for (QTreeWidgetItem* node : added)
                if (node->childCount() > 0) node->setExpanded(true);
            break;
        }
        case HINT_ITEM_CHANGED:
            Relabel(item);
            break;
        case HINT_ITEM_REMOVED:
            RemoveNode(item);
            break;
        // Other hints change no node, so they must not move the selection or scroll the tree
        // either.
        default:
            return;
    }
    // New and relabelled nodes have not been measured against the filter yet, and a changed text
    // can also show or hide the nodes above it.
    if (!m_filter.isEmpty()) ApplyFilter();
    SelectCurrentItem();
}

QTreeWidgetItem* CLeftView::NodeOf(const CMenuItem* item) const {
    return item ? m_nodes.value(item) : nullptr;
}

// A node without kItemRole yields an invalid QVariant, which reads as 0 and so becomes a null
// pointer. That is how a "<new>" node is told from an item's node.
CMenuItem* CLeftView::ItemOf(const QTreeWidgetItem* node) {
    return node ? reinterpret_cast<CMenuItem*>(node->data(0, kItemRole).value<quintptr>()) : nullptr;
}

int CLeftView::ImageOf(const CMenuItem& item) {
    if (item.FirstChild) return item.IsHtml ? CTreeImages::HTML_SUBMENU : CTreeImages::SUBMENU;
    return item.IsHtml ? CTreeImages::HTML_ITEM : CTreeImages::ITEM;
}

// ---- nodes ------------------------------------------------------------------------

QTreeWidgetItem* CLeftView::MakeNode(CMenuItem* item) {
    // The node is entered in m_nodes at once but put into no tree, and the item's sub items are
    // not followed; both are left to the caller.
    auto* node = new QTreeWidgetItem;
    node->setText(0, m_text.ToQt(item->Text));
    node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    node->setData(0, kKeyRole, m_text.ToQt(item->Key));
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    RefreshImage(node, *item);
    m_nodes.insert(item, node);
    return node;
}

QTreeWidgetItem* CLeftView::MakePlaceholder() const {
    auto* node = new QTreeWidgetItem;
    node->setText(0, tr("<new>"));
    node->setIcon(0, CTreeImages::Node(CTreeImages::ITEM));
    // The image index is stored here too, so that RefreshImage compares correctly once
    // EndLabelEdit turns this node into an item's. kItemRole stays unset, which marks the node as
    // "<new>".
    node->setData(0, kImageRole, int(CTreeImages::ITEM));
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    return node;
}

void CLeftView::RefreshImage(QTreeWidgetItem* node, const CMenuItem& item) const {
    const int image = ImageOf(item);
    // The stored index saves setting the same icon again, as AddMissingNodes calls this for each
    // node it already finds. The validity check matters because an unset value also reads as 0,
    // which could be taken for an image index.
    const QVariant shown = node->data(0, kImageRole);
    if (shown.isValid() && shown.toInt() == image) return;
    node->setData(0, kImageRole, image);
    node->setIcon(0, CTreeImages::Node(image));
}

void CLeftView::Fill(CMenuItem* first, QList<QTreeWidgetItem*>& nodes) {
    // Builds one level and, by recursion, those below it, before anything is in the tree. Items A
    // and C, with B below A, give A (B, "<new>"), C, "<new>". An item without sub items gets no
    // child nodes, and an empty menu gives a single "<new>".
    for (CMenuItem* item = first; item; item = item->Next) {
        QTreeWidgetItem* node = MakeNode(item);
        if (item->FirstChild) {
            QList<QTreeWidgetItem*> children;
            Fill(item->FirstChild, children);
            node->addChildren(children);
        }
        nodes.append(node);
    }
    nodes.append(MakePlaceholder());
}

void CLeftView::Rebuild() {
    // A running drag holds nodes that clear() is about to delete.
    m_drag.End();
    // The old items may be gone already: only the nodes are read here.
    QSet<QString> collapsed;
    // ItemOf is only tested for null here, never followed. Submenus are remembered by key because
    // neither the node nor the item pointer need be the same after the rebuild.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->childCount() > 0 && !(*it)->isExpanded() && ItemOf(*it))
            collapsed.insert((*it)->data(0, kKeyRole).toString());
    const int scroll = verticalScrollBar()->value();
    // The map is emptied together with the tree, or NodeOf would return deleted nodes.
    m_nodes.clear();
    clear();

    QList<QTreeWidgetItem*> top;
    Fill(m_doc.CurrentMenu.FirstItem, top);
    addTopLevelItems(top);
    // Everything is opened first and the remembered submenus are closed again, so a submenu with a
    // new key appears open. If two submenus share a key, one that was closed closes both.
    expandAll();
    if (!collapsed.isEmpty()) {
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            if ((*it)->childCount() > 0 && collapsed.contains((*it)->data(0, kKeyRole).toString()))
                (*it)->setExpanded(false);
    }
    // Put back last, because the position of each row depends on which submenus are open.
    verticalScrollBar()->setValue(scroll);
}

void CLeftView::AddMissingNodes(CMenuItem* first, QTreeWidgetItem* parentNode,
                                QList<QTreeWidgetItem*>& added) {
    // Follows the item chain and puts each missing node right behind that of the item before it.
    // With nodes for A and B and the chain A, X, B, the node of X goes in at index 1 and B moves
    // to 2. Nodes that exist are never reordered, so the items already shown must stand in the
    // same order as the chain.
    QTreeWidgetItem* previous = nullptr;
    for (CMenuItem* item = first; item; item = item->Next) {
        QTreeWidgetItem* node = NodeOf(item);
        if (!node) {
            node = MakeNode(item);
            if (parentNode) {
                parentNode->insertChild(previous ? parentNode->indexOfChild(previous) + 1 : 0, node);
            } else {
                insertTopLevelItem(previous ? indexOfTopLevelItem(previous) + 1 : 0, node);
            }
            added.append(node);
        } else {
            // An item that lost its last sub item to a move shows it.
            RefreshImage(node, *item);
        }
        // Existing nodes are followed too, since a new item can stand at any depth.
        AddMissingNodes(item->FirstChild, node, added);
        previous = node;
    }
}

void CLeftView::Relabel(CMenuItem* item) {
    // An item without a node, or a null item, is ignored.
    QTreeWidgetItem* node = NodeOf(item);
    if (!node) return;
    node->setText(0, m_text.ToQt(item->Text));
    RefreshImage(node, *item);
}

void CLeftView::RemoveNode(CMenuItem* item) {
    QTreeWidgetItem* node = NodeOf(item);
    if (!node) return;
    // Read before the delete, which also takes the node out of its parent.
    QTreeWidgetItem* parentNode = node->parent();
    // Has to come before the delete: Forget reads the item pointers from the node and from the
    // nodes below it, which are deleted with it.
    Forget(node);
    delete node;
    // The item is already out of its chain: its parent may have no sub items left.
    if (CMenuItem* parentItem = ItemOf(parentNode)) RefreshImage(parentNode, *parentItem);
}

void CLeftView::Forget(QTreeWidgetItem* node) {
    // Covers the whole subtree, so that neither the drag nor m_nodes keeps a pointer to a node
    // about to go. The item serves only as a map key here and is not read.
    m_drag.Forget(node);
    if (CMenuItem* item = ItemOf(node)) m_nodes.remove(item);
    for (int i = 0; i < node->childCount(); ++i) Forget(node->child(i));
}

QTreeWidgetItem* CLeftView::NodeAt(const QPoint& pos) const {
    return CTreeDrag::NodeAt(*this, pos);
}

void CLeftView::SelectCurrentItem() {
    QTreeWidgetItem* node = NodeOf(m_doc.CurrentMenu.CurrentItem);
    // With no current item, or one without a node, the selection stays as it is.
    if (!node) return;
    // OnUpdate has its own guard, but SelectNextMatch calls this from outside it.
    QScopedValueRollback<bool> guard(m_programSelects, true);
    setCurrentItem(node);
    scrollToItem(node);
}

void CLeftView::OnCurrentNodeChanged(QTreeWidgetItem* current) {
    // Only a selection that comes from a mouse or key event goes on to the document. For a "<new>"
    // node SetCurrentItem gets null, and SetPlaceholder gets the item above the node, which is
    // null at the top level.
    if (!m_userInput || m_programSelects || !current) return;
    CMenuItem* item = ItemOf(current);
    m_doc.SetCurrentItem(item);
    // On a "<new>" node a paste goes at the end of its level, and nothing is copied or moved.
    if (item) m_doc.ClipboardCommands().ClearPlaceholder();
    else m_doc.ClipboardCommands().SetPlaceholder(ItemOf(current->parent()));
}

// ---- editing ------------------------------------------------------------------------

bool CLeftView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // No renaming while an item is being dragged.
    if (m_drag.Active()) return false;
    // A click on a selected node only starts Qt's delay timer and still returns true, so the state
    // tells whether an editor is really open.
    const bool editing = QTreeWidget::edit(index, trigger, event);
    if (editing && state() == EditingState) {
        // A persistent index follows its node when rows are added or removed while the editor is
        // open, and turns invalid if the node goes.
        m_editIndex = index;
        CEditorKeys::Guard(viewport()->findChild<QLineEdit*>());
    }
    return editing;
}

void CLeftView::commitData(QWidget* editor) {
    // The base method is not called, so the typed text does not reach the node until EndLabelEdit
    // has accepted it.
    QTreeWidgetItem* node = itemFromIndex(m_editIndex);
    // Cleared before anything else happens: a second commit of the same edit, which a loss of
    // focus can bring, then finds no node and stops.
    m_editIndex = QPersistentModelIndex();
    if (!node || !editor) return;
    // An editor's user property holds its value; for a line edit that is the text.
    const QMetaProperty property = editor->metaObject()->userProperty();
    if (!property.isValid()) return;
    EndLabelEdit(node, property.read(editor).toString());
}

void CLeftView::EndLabelEdit(QTreeWidgetItem* node, const QString& text) {
    // A character the project's code page cannot hold is refused, and the typed text
    // comes back in a new editor so that nothing is lost.
    const std::string why = m_text.WhyNot(text);
    if (!why.empty()) {
        m_doc.UI().MessageBox(why, CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
        // The node may be deleted before the timer fires. The persistent index is then invalid and
        // itemFromIndex returns null.
        const QPersistentModelIndex index(indexFromItem(node));
        // The refused editor is still closing at this point, so a new one can open only after
        // control has returned to the event loop.
        QTimer::singleShot(0, this, [this, index, text] {
            QTreeWidgetItem* again = itemFromIndex(index);
            if (!again || state() == EditingState) return;
            editItem(again);
            if (auto* editor = viewport()->findChild<QLineEdit*>()) editor->setText(text);
        });
        return;
    }
    // The document calls below can send updates back to this tree, which must not count as
    // selections by the user.
    QScopedValueRollback<bool> guard(m_programSelects, true);
    const std::string newText = m_text.FromQt(text);
    CMenuItem* item = ItemOf(node);
    if (item) {
        // The other views, the other trees of this document among them, hear of it from the document.
        m_doc.RenameItem(item, newText, this);
        node->setText(0, text);
        return;
    }
    QTreeWidgetItem* parentNode = node->parent();
    CMenuItem* parentItem = ItemOf(parentNode);
    // A "<new>" node always stands at the top level or below an item.
    if (parentNode && !parentItem) return;
    item = m_doc.CreateItemFromPlaceholder(parentItem, newText, this);
    // When no item was made the node stays "<new>", since its text has not been touched.
    if (!item) return;
    // The edited node becomes the new item's, and a fresh "<new>" follows it.
    node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    node->setData(0, kKeyRole, m_text.ToQt(item->Key));
    node->setText(0, text);
    RefreshImage(node, *item);
    m_nodes.insert(item, node);
    if (parentNode) {
        parentNode->addChild(MakePlaceholder());
        // The parent may be shown as a plain item: removing its last sub item leaves the "<new>"
        // node below it and changes its picture.
        if (parentItem) RefreshImage(parentNode, *parentItem);
    } else {
        addTopLevelItem(MakePlaceholder());
    }
}

// ---- keys and double click ----------------------------------------------------------

void CLeftView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Comes first, so that Escape ends the drag and does nothing else.
    if (m_drag.Active() && key == Qt::Key_Escape) {
        m_drag.End();
        event->accept();
        return;
    }
    const bool enterOrDelete = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete;
    // The label editor passes on the Return that ends it; that one is no command.
    if (enterOrDelete && state() == EditingState) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QTreeWidgetItem* node = currentItem()) {
            if (ItemOf(node))
                emit commandRequested(ID_EDIT_ITEM_PROPERTIES);
            else
                editItem(node);
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_Delete) {
        // On "<new>" the current item is the first top item, which the person cannot see
        // selected: deleting it would remove an item nobody pointed at.
        QTreeWidgetItem* node = currentItem();
        // With no node at all the command still goes out, and its receiver decides; only a "<new>"
        // node holds it back.
        if (!node || ItemOf(node)) emit commandRequested(ID_EDIT_DELETE_ITEM);
        event->accept();
        return;
    }
    // Keys that reach Qt, such as the arrows, may move the selection, and that move is the user's.
    // The keys handled above return before this.
    QScopedValueRollback<bool> user(m_userInput, true);
    QTreeWidget::keyPressEvent(event);
}

void CLeftView::mouseDoubleClickEvent(QMouseEvent* event) {
    {
        // The default stops the rename that the first click of an already selected
        // node has scheduled; double clicks are no edit trigger here.
        QScopedValueRollback<bool> user(m_userInput, true);
        QTreeWidget::mouseDoubleClickEvent(event);
    }
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* hit = NodeAt(pos);
    // A double click on a node's +/- box only opens or closes it.
    if (event->button() != Qt::LeftButton || !hit) return;
    // The flag lets OnCurrentNodeChanged pass the new selection on, so the document's current item
    // is right before the command goes out.
    if (hit != currentItem()) {
        QScopedValueRollback<bool> user(m_userInput, true);
        setCurrentItem(hit);
    }
    PropertiesOrInsert();
}

void CLeftView::PropertiesOrInsert() {
    QTreeWidgetItem* node = currentItem();
    if (!node) return;
    if (CMenuItem* item = ItemOf(node)) {
        // The document's current item can differ from the tree's, and the command works on the
        // document's.
        m_doc.SetCurrentItem(item);
        emit commandRequested(ID_EDIT_ITEM_PROPERTIES);
        return;
    }
    // A "<new>" node: a new item at the end of its level, behind the node before it.
    QTreeWidgetItem* parentNode = node->parent();
    const int index = parentNode ? parentNode->indexOfChild(node) : indexOfTopLevelItem(node);
    // With B, C and "<new>" on a level the index is 2, so the new item goes in behind C. A "<new>"
    // node that stands first has no item before it, and nothing happens.
    if (index <= 0) return;
    QTreeWidgetItem* before = parentNode ? parentNode->child(index - 1) : topLevelItem(index - 1);
    if (CMenuItem* after = ItemOf(before)) m_doc.InsertNewItem(after);
}

// ---- context menu -----------------------------------------------------------------

std::unique_ptr<QMenu> CLeftView::CreateContextMenu(const QTreeWidgetItem* node) {
    const CMenuItem* item = ItemOf(node);
    return item ? CTreeContextMenu::Create(m_doc, *item, this) : nullptr;
}

void CLeftView::ShowContextMenu(const QPoint& pos, const QPoint& globalPos) {
    QTreeWidgetItem* node = NodeAt(pos);
    if (!node) return;
    {
        // The selection is kept from OnCurrentNodeChanged because the document is told directly
        // below.
        QScopedValueRollback<bool> guard(m_programSelects, true);
        setCurrentItem(node);
    }
    m_doc.SetCurrentItem(ItemOf(node));
    std::unique_ptr<QMenu> menu = CreateContextMenu(node);
    if (!menu) return;
    // exec() runs its own event loop, in which the tree may be rebuilt, so node must not be used
    // after it.
    QAction* chosen = menu->exec(globalPos);
    // An entry without an id in its data stands for no command.
    if (chosen && chosen->data().isValid()) emit commandRequested(chosen->data().toUInt());
}

void CLeftView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The mouse brings its menu on the right button's press; this is the keyboard's.
    if (event->reason() != QContextMenuEvent::Keyboard) return;
    QTreeWidgetItem* node = currentItem();
    if (!node) return;
    const QRect rect = visualItemRect(node);
    // ShowContextMenu looks the node up again by position, so the point has to lie in this node's
    // row.
    const QPoint pos(rect.left() + 8, rect.center().y());
    ShowContextMenu(pos, viewport()->mapToGlobal(pos));
}

void CLeftView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    // One entry per level, the outermost first: true when more siblings follow there and the line
    // goes on down. The first of two nodes below a parent that is last on its level gives false,
    // true.
    std::vector<bool> goesOn;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        goesOn.insert(goesOn.begin(), i.row() < model()->rowCount(i.parent()) - 1);
    const bool firstAtRoot = !index.parent().isValid() && index.row() == 0;
    CTreeImages::Expander expander = CTreeImages::NO_BOX;
    if (model()->hasChildren(index))
        expander = isExpanded(index) ? CTreeImages::EXPANDED : CTreeImages::COLLAPSED;
    CTreeImages::PaintBranches(*painter, rect, indentation(), goesOn, firstAtRoot, expander);
}

// ---- mouse: context menu and dragging -------------------------------------------------

void CLeftView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Only noted here; mouseMoveEvent decides later whether the press becomes a drag.
        m_pressPos = pos;
        QTreeWidgetItem* node = NodeAt(pos);
        m_pressIndex = node ? QPersistentModelIndex(indexFromItem(node)) : QPersistentModelIndex();
    }
    {
        QScopedValueRollback<bool> user(m_userInput, true);
        QTreeWidget::mousePressEvent(event);
    }
    // Comes after Qt has handled the press, so the node under the pointer has already been
    // selected as the user's choice.
    if (event->button() == Qt::RightButton) ShowContextMenu(pos, event->globalPosition().toPoint());
}

void CLeftView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_drag.Active()) {
        m_drag.MoveTo(pos);
        const QString why = WhyNotDropHere();
        m_drag.SetAllowed(why.isEmpty());
        emit statusText(why);
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && m_pressIndex.isValid()) {
        // Dragging over the tree never selects what it passes.
        if ((pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            QTreeWidgetItem* node = itemFromIndex(m_pressIndex);
            // Cleared so that one press starts at most one drag.
            m_pressIndex = QPersistentModelIndex();
            // A "<new>" node stays where it is.
            if (ItemOf(node)) {
                m_drag.Begin(node);
                m_drag.MoveTo(pos);
            }
        }
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CLeftView::mouseReleaseEvent(QMouseEvent* event) {
    m_pressIndex = QPersistentModelIndex();
    if (event->button() == Qt::LeftButton && m_drag.Active()) {
        Drop();
        event->accept();
        return;
    }
    QScopedValueRollback<bool> user(m_userInput, true);
    QTreeWidget::mouseReleaseEvent(event);
}

bool CLeftView::DropTarget(CMenuItem*& target, CDropPlace& place) const {
    QTreeWidgetItem* node = m_drag.Target();
    if (!node) return false;
    if ((target = ItemOf(node))) {
        // TargetPlace() is used as an index, so its values must run 0, 1, 2 in this order.
        static const CDropPlace kPlaces[] = {CDropPlace::Before, CDropPlace::After, CDropPlace::Into};
        place = kPlaces[m_drag.TargetPlace()];
        return true;
    }
    // A "<new>" node: behind the last item of its level, or into an item without sub items.
    QTreeWidgetItem* parentNode = node->parent();
    // A "<new>" node at index 3 gives the item at index 2 with After. At index 0 it gives the
    // parent with Into, and at index 0 of the top level there is no target, so the result is
    // false.
    const int index = parentNode ? parentNode->indexOfChild(node) : indexOfTopLevelItem(node);
    QTreeWidgetItem* before = index > 0 ? (parentNode ? parentNode->child(index - 1) : topLevelItem(index - 1)) : nullptr;
    if ((target = ItemOf(before))) {
        place = CDropPlace::After;
        return true;
    }
    place = CDropPlace::Into;
    return (target = ItemOf(parentNode)) != nullptr;
}

QString CLeftView::WhyNotDropHere() const {
    CMenuItem* target = nullptr;
    CDropPlace place = CDropPlace::Before;
    // Empty here means only that there is nothing to refuse. Drop therefore also checks that there
    // was a target.
    if (!DropTarget(target, place)) return {};
    return m_text.ProgramToQt(m_doc.MoveCommands().WhyNotDrop(ItemOf(m_drag.Node()), target, place));
}

void CLeftView::Drop() {
    // The dragged item, the target and the reason are all read from m_drag, so they are taken
    // before End().
    CMenuItem* item = ItemOf(m_drag.Node());
    CMenuItem* target = nullptr;
    CDropPlace place = CDropPlace::Before;
    const bool placed = DropTarget(target, place);
    const QString why = WhyNotDropHere();
    m_drag.End();
    // A refused drop changes nothing and says why; a drop where the item stands, nothing.
    emit statusText(why);
    if (item && placed && why.isEmpty()) m_doc.MoveCommands().Drop(item, target, place);
    // Repaints the view without the drop mark.
    viewport()->update();
}

void CLeftView::paintEvent(QPaintEvent* event) {
    QTreeWidget::paintEvent(event);
    if (!m_drag.Active()) return;
    // Created after the base has painted, so the mark lies on top of the rows.
    QPainter painter(viewport());
    m_drag.PaintIndicator(painter);
}

// ---- the filter -----------------------------------------------------------------------

void CLeftView::SetFilter(const QString& text) {
    if (text == m_filter) return;
    m_filter = text;
    ApplyFilter();
}

bool CLeftView::Matches(const CMenuItem& item) const {
    // An empty filter is contained in any text, so the callers test for it first.
    return m_text.ToQt(item.Text).contains(m_filter, Qt::CaseInsensitive) ||
           m_text.ToQt(item.Url).contains(m_filter, Qt::CaseInsensitive);
}

// Shows node when it or one below it matches; returns whether it is shown.
bool CLeftView::FilterNode(QTreeWidgetItem* node) {
    const CMenuItem* item = ItemOf(node);
    bool shown = false;
    // The call stands before the "||" so that every child is visited. The other way round, the
    // first shown child would end the calls and leave its later siblings with their old state.
    for (int i = 0; i < node->childCount(); ++i) shown = FilterNode(node->child(i)) || shown;
    if (m_filter.isEmpty()) shown = true;
    else if (item) shown = shown || Matches(*item);
    // "<new>" nodes have nothing to match: they come back with the whole tree.
    node->setHidden(!shown);
    // Submenus opened here stay open when the filter is cleared.
    if (shown && !m_filter.isEmpty() && node->childCount() > 0) node->setExpanded(true);
    return shown;
}

void CLeftView::ApplyFilter() {
    QTreeWidgetItem* root = invisibleRootItem();
    for (int i = 0; i < root->childCount(); ++i) FilterNode(root->child(i));
}

bool CLeftView::SelectNextMatch() {
    if (m_filter.isEmpty()) return false;
    QList<QTreeWidgetItem*> matches;
    // Walks the whole tree from the top, closed submenus included.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (const CMenuItem* item = ItemOf(*it); item && Matches(*item)) matches.append(*it);
    if (matches.isEmpty()) return false;
    // indexOf gives -1 when the current node is no match, so the search starts at the first one.
    // With three matches, position 2 goes on to (2 + 1) % 3 = 0, the top again.
    const int at = matches.indexOf(currentItem());
    QTreeWidgetItem* next = matches[(at + 1) % matches.size()];
    // SelectCurrentItem keeps its selection from OnCurrentNodeChanged, so the two document calls
    // made there for an item are made here.
    m_doc.SetCurrentItem(ItemOf(next));
    m_doc.ClipboardCommands().ClearPlaceholder();
    SelectCurrentItem();
    return true;
}
