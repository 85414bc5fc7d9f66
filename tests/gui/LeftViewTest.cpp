// The item tree view: nodes and pictures, the update hints, selection, in-place
// editing, keys, double click, dragging and the context menus.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/CLeftView.h"
#include "app/CTreeImages.h"
#include "document/CQVDoc.h"
#include "document/commands/CClipboardCommands.h"
#include "document/commands/CItemCommands.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CRecordingView.h"

namespace {

// A Fixed menu of three levels in a shown tree:
//   Home
//   Item 1
//     Sub A
//     Sub B
//       Deep
//   Item 2
struct Fixture {
    // Members are built in the order of their declaration, not of this list: ui and profile exist
    // before Env() hands out their addresses, and doc exists before recorder is given it.
    Fixture() : doc(Env()), recorder(doc) {
        CMenuDef& m = doc.CurrentMenu;
        m.MenuType = MENU_FIXED;
        // Null stands for "before everything": in the still empty menu Home becomes the first top
        // item.
        home = m.InsertItemAfter(nullptr);
        home->Text = "Home";
        item1 = m.InsertItemAfter(home);
        item1->Text = "Item 1";
        subA = m.AppendSubItem(item1);
        subA->Text = "Sub A";
        subB = m.AppendSubItem(item1);
        subB->Text = "Sub B";
        deep = m.AppendSubItem(subB);
        deep->Text = "Deep";
        item2 = m.InsertItemAfter(item1);
        item2->Text = "Item 2";
        // The current item is set before the view exists, so the first fill of the tree already
        // has Home to select.
        doc.SetCurrentItem(home);
        Show();
    }

    CDocEnvironment Env() {
        CDocEnvironment env;
        env.ui = &ui;
        env.profile = &profile;
        return env;
    }

    // A failed QVERIFY in here only leaves Show(); the constructor and the test go on and fail
    // later. The window has to be on screen because the mouse helpers aim at the rectangles of
    // laid out nodes.
    void Show() {
        view = std::make_unique<CLeftView>(doc);
        view->resize(220, 260);
        view->OnInitialUpdate();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    QTreeWidgetItem* Node(const CMenuItem* item) const { return view->NodeOf(item); }
    QPoint At(const QTreeWidgetItem* node) const { return view->visualItemRect(node).center(); }
    // A point in the upper quarter of the node's row (part -1), its middle (0) or its lower quarter (1).
    QPoint AtPart(const QTreeWidgetItem* node, int part) const {
        const QRect row = view->visualItemRect(node);
        return QPoint(row.center().x(), part < 0 ? row.top() + 1 : part > 0 ? row.bottom() - 1 : row.center().y());
    }
    QWidget* Port() const { return view->viewport(); }
    std::string UndoText() { return doc.QueryCommand(ID_EDIT_UNDO).value().text.value_or(""); }

    // The labels of a level, "<new>" nodes included.
    static QStringList Labels(const QTreeWidgetItem* parent) {
        QStringList labels;
        // Only the direct children are listed; a deeper level needs a call with its own parent
        // node.
        for (int i = 0; i < parent->childCount(); ++i) labels << parent->child(i)->text(0);
        return labels;
    }
    QStringList TopLabels() const { return Labels(view->invisibleRootItem()); }

    void Click(const QTreeWidgetItem* node) { QTest::mouseClick(Port(), Qt::LeftButton, {}, At(node)); }
    // What a mouse sends for a double click.
    void DoubleClick(const QTreeWidgetItem* node) {
        // The plain click comes first, so the node is already the selected one when the double
        // click arrives.
        QTest::mouseClick(Port(), Qt::LeftButton, {}, At(node));
        QTest::mouseDClick(Port(), Qt::LeftButton, {}, At(node));
        QTest::mouseRelease(Port(), Qt::LeftButton, {}, At(node));
    }

    // The open label editor, after its text was replaced by text.
    QLineEdit* Type(const QString& text) {
        // Item views put their label editor into the viewport. No editor there means that no edit
        // is open, and the caller gets null.
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        if (!editor) return nullptr;
        // With everything selected, insert() replaces the old label; an empty text then just
        // deletes it, which is how a test types an empty label.
        editor->selectAll();
        editor->insert(text);
        return editor;
    }

    // Return in the label editor: the editor hands its text over on the next turn of the loop.
    static void Commit(QWidget* editor, Qt::Key key = Qt::Key_Return) {
        QTest::keyClick(editor, key);
        QCoreApplication::processEvents();
        // A closed editor is deleted with deleteLater(), and processEvents() does not carry that
        // out. Without this line a later findChild could still return the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons) {
        // A move has no button of its own; the held buttons are told only by buttons. That is also
        // why a drag is sent through here, with the left button stated as held during the moves.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, pos, Port()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Port(), &e);
    }
    // Presses on the node, moves across to the target and lets go there.
    void Drag(const QTreeWidgetItem* from, const QTreeWidgetItem* to) { Drag(At(from), At(to)); }
    // The first move goes just beyond the application's drag distance, so that the press counts as
    // a drag and not as a click: with a distance of 10 it is 12 pixels down. The release reports
    // no button held, as Qt does for the last button let go.
    void Drag(const QPoint& start, const QPoint& end) {
        Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 2), Qt::LeftButton);
        Mouse(QEvent::MouseMove, end, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
    }

    // The order of the fields matters. doc keeps to ui and profile, recorder and view are built on
    // doc, and destruction runs backwards, so the view and the recorder go before the document
    // they watch.
    CRecordingUI ui;
    CProfile profile;
    CQVDoc doc;
    CRecordingView recorder;
    std::unique_ptr<CLeftView> view;
    // These point at items of doc's menu. After an undo the menu holds copies instead, so a test
    // must then find its items again from FirstItem.
    CMenuItem* home = nullptr;
    CMenuItem* item1 = nullptr;
    CMenuItem* subA = nullptr;
    CMenuItem* subB = nullptr;
    CMenuItem* deep = nullptr;
    CMenuItem* item2 = nullptr;
};

// One menu entry as it was while the popup was open. It is a copy, so it can be examined after the
// menu has gone; a separator has the text "-".
struct ShownEntry {
    QString text;
    bool enabled;
};

}  // namespace

class LeftViewTest : public QObject {
    Q_OBJECT
private slots:
    void rebuildShowsEveryLevelWithPlaceholders();
    void picturesFollowSubItemsAndFreeHtml();
    void emptyMenuShowsOnePlaceholder();
    void hintsPatchTheTree();
    void rebuildKeepsCollapsedSubmenus();
    void undoAndRedoShowTheChangedItem();
    void movedSubtreeComesBackWithoutPlaceholders();
    void selectionFollowsTheUserOnly();
    void renameInPlace();
    void renameCancelledChangesNothing();
    void renameRefusesWhatTheCodePageCannotHold();
    void typingOverPlaceholderCreatesItems();
    void keys();
    void doubleClick();
    void dragAcceptedMove();
    void dragScrollsAtTheEdges();
    void dragRefusedMoves_data();
    void dragRefusedMoves();
    void contextMenuByLevel_data();
    void contextMenuByLevel();
    void contextMenuStateFromDocument();
    void secondTreeOfTheSameDocumentFollowsEdits();
    void screenshotOfThreeLevels();
    void placeholderTakesPastesAndOffersNothingToCopy();
    void filterShowsMatchesWithTheirParents();
};

void LeftViewTest::rebuildShowsEveryLevelWithPlaceholders() {
    Fixture f;
    // A level gets one "<new>" at its end, after its real items.
    QCOMPARE(f.TopLabels(), QStringList({"Home", "Item 1", "Item 2", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "Sub B", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep", "<new>"}));
    // An item without sub items gets no level below it, not even one with just a "<new>".
    QCOMPARE(f.Node(f.home)->childCount(), 0);
    QCOMPARE(f.Node(f.deep)->childCount(), 0);
    // Each finds the other; placeholders carry no item.
    for (CMenuItem* item : {f.home, f.item1, f.subA, f.subB, f.deep, f.item2})
        QCOMPARE(CLeftView::ItemOf(f.Node(item)), item);
    // Index 3 is the top level's "<new>", behind Home, Item 1 and Item 2. Later tests reach it by
    // the same index.
    QCOMPARE(CLeftView::ItemOf(f.view->topLevelItem(3)), nullptr);
    QCOMPARE(f.view->currentItem(), f.Node(f.home));
    QCOMPARE(f.view->palette().color(QPalette::Base), QColor(255, 255, 192));
    // A fresh tree is fully open. The tests rely on this when they click nodes of the lower
    // levels.
    QVERIFY(f.Node(f.subB)->isExpanded());
}

void LeftViewTest::picturesFollowSubItemsAndFreeHtml() {
    Fixture f;
    // The flags are written straight into the items, which tells no view; the rebuild hint has to
    // be sent by hand.
    f.item2->IsHtml = 1;
    f.subB->IsHtml = 1;
    f.view->OnUpdate(nullptr, HINT_REBUILD, nullptr);
    // Two questions choose the picture: does the item have sub items, and is IsHtml set? Item 1
    // has sub items only, Item 2 the flag only, Sub B both and Home neither, so each picture comes
    // up once.
    QCOMPARE(CLeftView::ImageOf(*f.item1), int(CTreeImages::SUBMENU));
    QCOMPARE(CLeftView::ImageOf(*f.home), int(CTreeImages::ITEM));
    QCOMPARE(CLeftView::ImageOf(*f.item2), int(CTreeImages::HTML_ITEM));
    QCOMPARE(CLeftView::ImageOf(*f.subB), int(CTreeImages::HTML_SUBMENU));
    // The four pictures differ from each other.
    QList<QImage> images;
    for (int i = 0; i < CTreeImages::COUNT; ++i) images << CTreeImages::Node(i).pixmap(16).toImage();
    // Starting j at i + 1 compares each pair once and never a picture with itself; four pictures
    // make six pairs.
    for (int i = 0; i < CTreeImages::COUNT; ++i)
        for (int j = i + 1; j < CTreeImages::COUNT; ++j) QVERIFY(images[i] != images[j]);
    QCOMPARE(images[0].size(), QSize(16, 16));
}

void LeftViewTest::emptyMenuShowsOnePlaceholder() {
    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env;
    env.ui = &ui;
    env.profile = &profile;
    CQVDoc doc(env);
    CLeftView view(doc);
    // The initial update alone fills the tree; the window need not be shown for it.
    view.OnInitialUpdate();
    QCOMPARE(view.topLevelItemCount(), 1);
    QCOMPARE(view.topLevelItem(0)->text(0), QString("<new>"));
    QCOMPARE(CLeftView::ItemOf(view.topLevelItem(0)), nullptr);
}

void LeftViewTest::hintsPatchTheTree() {
    Fixture f;
    // 1: the look only; the tree stays as it is.
    f.home->Text = "Start";
    // The nodes hold their own copy of the label. The new text "Start" is in the item, but the
    // node keeps "Home" until a hint that concerns labels arrives.
    f.view->OnUpdate(nullptr, HINT_LOOK, nullptr);
    QCOMPARE(f.Node(f.home)->text(0), QString("Home"));

    // 3: one item's label and picture.
    f.home->IsHtml = 1;
    f.view->OnUpdate(nullptr, HINT_ITEM_CHANGED, f.home);
    QCOMPARE(f.Node(f.home)->text(0), QString("Start"));
    // The node keeps the number of its picture under Qt::UserRole + 1, beside the label.
    QCOMPARE(f.Node(f.home)->data(0, Qt::UserRole + 1).toInt(), int(CTreeImages::HTML_ITEM));

    // 4: the node goes with everything below it, and the tree forgets them.
    f.doc.SetCurrentItem(f.subA);
    // Only the tree is told of a removal: Sub B and Deep stay in the menu. The part for hint 2
    // below builds on this, as both then lack a node.
    f.view->OnUpdate(nullptr, HINT_ITEM_REMOVED, f.subB);
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "<new>"}));
    QCOMPARE(f.Node(f.subB), nullptr);
    QCOMPARE(f.Node(f.deep), nullptr);
    QCOMPARE(f.view->currentItem(), f.Node(f.subA));

    // 2: nodes for the items without one, in place, without placeholders.
    CMenuItem* added = f.doc.CurrentMenu.InsertItemAfter(f.home);
    added->Text = "Added";
    f.doc.SetCurrentItem(added);
    f.view->OnUpdate(nullptr, HINT_ITEMS_ADDED, nullptr);
    // Added stands between Start and Item 1, where the menu has it, and not at the end of the
    // level.
    QCOMPARE(f.TopLabels(), QStringList({"Start", "Added", "Item 1", "Item 2", "<new>"}));
    // Sub B got its node from hint 2, so its level has no "<new>"; the one under Item 1 was never
    // removed.
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep"}));
    QCOMPARE(f.view->currentItem(), f.Node(added));

    // 0: all over again, placeholders included.
    f.view->OnUpdate(nullptr, HINT_REBUILD, nullptr);
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep", "<new>"}));
    QCOMPARE(f.view->currentItem(), f.Node(added));
}

void LeftViewTest::rebuildKeepsCollapsedSubmenus() {
    Fixture f;
    f.Node(f.subB)->setExpanded(false);
    // Undo puts copies of the items in place; they keep their keys.
    f.doc.Change("Earlier", {}, [&] { f.doc.CurrentMenu.TopPadding += 1; });
    QVERIFY(f.doc.OnCommand(ID_EDIT_UNDO));
    CMenuItem* item1 = f.doc.CurrentMenu.FirstItem->Next;
    QVERIFY(f.view->NodeOf(item1)->isExpanded());
    QVERIFY(!f.view->NodeOf(item1->FirstChild->Next)->isExpanded());
    QCOMPARE(CLeftView::ItemOf(f.view->NodeOf(item1)), item1);
}

void LeftViewTest::undoAndRedoShowTheChangedItem() {
    Fixture f;
    f.Click(f.Node(f.subA));
    QVERIFY(f.doc.OnCommand(ID_EDIT_DELETE_ITEM));
    QCOMPARE(f.view->currentItem(), f.Node(f.item1));

    // The deleted item comes back selected, and the item commands act on it at once.
    QVERIFY(f.doc.OnCommand(ID_EDIT_UNDO));
    QTreeWidgetItem* back = f.view->currentItem();
    QVERIFY(back);
    QCOMPARE(back->text(0), QString("Sub A"));
    QCOMPARE(CLeftView::ItemOf(back), f.doc.CurrentMenu.CurrentItem);
    QVERIFY(f.doc.QueryCommand(ID_EDIT_INSERT_ITEM)->enabled);
    QVERIFY(f.doc.QueryCommand(ID_EDIT_DELETE_ITEM)->enabled);

    QVERIFY(f.doc.OnCommand(ID_EDIT_REDO));
    QCOMPARE(f.view->currentItem()->text(0), QString("Item 1"));
    QCOMPARE(Fixture::Labels(f.view->currentItem()), QStringList({"Sub B", "<new>"}));
    QCOMPARE(CLeftView::ItemOf(f.view->currentItem()), f.doc.CurrentMenu.CurrentItem);
}

void LeftViewTest::movedSubtreeComesBackWithoutPlaceholders() {
    Fixture f;
    QTreeWidgetItem* const homeNode = f.Node(f.home);
    QTreeWidgetItem* const item1Node = f.Node(f.item1);
    QTreeWidgetItem* const subANode = f.Node(f.subA);
    // Sub B with Deep moves to the top level before Item 2: hint 4, then hint 2.
    QVERIFY(f.doc.MoveItem(f.subB, f.item2));
    QCOMPARE(f.recorder.Hints(), std::vector<int>({HINT_ITEM_REMOVED, HINT_ITEMS_ADDED}));
    QCOMPARE(f.TopLabels(), QStringList({"Home", "Item 1", "Sub B", "Item 2", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep"}));
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "<new>"}));
    // The moved items have new nodes where they now stand; the others keep theirs.
    QCOMPARE(f.Node(f.subB), f.view->topLevelItem(2));
    QCOMPARE(f.Node(f.deep), f.Node(f.subB)->child(0));
    QCOMPARE(CLeftView::ItemOf(f.Node(f.deep)), f.deep);
    QCOMPARE(f.Node(f.home), homeNode);
    QCOMPARE(f.Node(f.item1), item1Node);
    QCOMPARE(f.Node(f.subA), subANode);

    // Sub A was the last sub item of Item 1: moving it away leaves Item 1 a plain item.
    QVERIFY(f.doc.MoveItem(f.subA, f.home));
    QCOMPARE(f.Node(f.item1)->data(0, Qt::UserRole + 1).toInt(), int(CTreeImages::ITEM));
}

void LeftViewTest::selectionFollowsTheUserOnly() {
    Fixture f;
    f.Click(f.Node(f.item2));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.item2);

    // A selection made by the program leaves the current item alone.
    f.view->setCurrentItem(f.Node(f.subA));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.item2);

    // "<new>": the first top item becomes current, while the tree shows "<new>".
    QTreeWidgetItem* placeholder = f.Node(f.item1)->child(2);
    f.Click(placeholder);
    // Item 2 was current until now, so Home here comes from the click and is no leftover.
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.home);
    QCOMPARE(f.view->currentItem(), placeholder);

    // The keyboard is the user too.
    f.Click(f.Node(f.home));
    // Down from Home lands on Item 1, the next visible node.
    QTest::keyClick(f.view.get(), Qt::Key_Down);
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.item1);
}

void LeftViewTest::renameInPlace() {
    Fixture f;
    QTreeWidgetItem* node = f.Node(f.subA);
    f.view->setCurrentItem(node);
    QSignalSpy commands(f.view.get(), &CLeftView::commandRequested);
    f.view->editItem(node);
    QLineEdit* editor = f.Type("Products");
    QVERIFY(editor);
    Fixture::Commit(editor);
    // The Return that ends the edit opens no properties.
    QVERIFY(commands.isEmpty());
    QCOMPARE(f.subA->Text, std::string("Products"));
    QCOMPARE(node->text(0), QString("Products"));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.subA);
    QCOMPARE(f.UndoText(), std::string("Undo Edit Item\tCtrl+Z"));
    QVERIFY(f.doc.IsModified());
    // The other views, another tree among them, relabel the item; the tree itself got nothing.
    QCOMPARE(f.recorder.Hints(), std::vector<int>({HINT_ITEM_CHANGED}));
    QCOMPARE(f.recorder.Updates()[0].item, f.subA);

    // An empty label is a label too.
    f.doc.ClearHistory();
    f.view->editItem(node);
    Fixture::Commit(f.Type(""));
    QCOMPARE(f.subA->Text, std::string());
    QCOMPARE(node->text(0), QString());
    QCOMPARE(f.UndoText(), std::string("Undo Edit Item\tCtrl+Z"));
}

void LeftViewTest::renameCancelledChangesNothing() {
    Fixture f;
    QTreeWidgetItem* node = f.Node(f.home);
    f.view->editItem(node);
    Fixture::Commit(f.Type("Changed"), Qt::Key_Escape);
    QCOMPARE(f.home->Text, std::string("Home"));
    QCOMPARE(node->text(0), QString("Home"));
    QVERIFY(!f.doc.CanUndo());
    QVERIFY(!f.doc.IsModified());
    QVERIFY(f.recorder.Hints().empty());
    QVERIFY(!f.view->IsEditingLabel());
}

void LeftViewTest::renameRefusesWhatTheCodePageCannotHold() {
    Fixture f;
    QTreeWidgetItem* node = f.Node(f.home);
    f.view->editItem(node);
    const QString typed = QString::fromUtf8("Home \u4e2d");
    Fixture::Commit(f.Type(typed));
    QCOMPARE(f.home->Text, std::string("Home"));
    QCOMPARE(node->text(0), QString("Home"));
    QVERIFY(!f.doc.CanUndo());
    QVERIFY(f.recorder.Hints().empty());
    QCOMPARE(f.ui.Messages().size(), size_t(1));
    QCOMPARE(f.ui.Messages()[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    // The typed text is back in an editor, to be mended.
    QCoreApplication::processEvents();
    QVERIFY(f.view->IsEditingLabel());
    auto* editor = f.view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), typed);
}

void LeftViewTest::typingOverPlaceholderCreatesItems() {
    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env;
    env.ui = &ui;
    env.profile = &profile;
    CQVDoc doc(env);
    CRecordingView recorder(doc);
    CLeftView view(doc);
    view.OnInitialUpdate();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The first top item of an empty menu.
    view.editItem(view.topLevelItem(0));
    auto* editor = view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("First");
    Fixture::Commit(editor);
    CMenuItem* first = doc.CurrentMenu.FirstItem;
    QVERIFY(first);
    QCOMPARE(first->Text, std::string("First"));
    QCOMPARE(doc.CurrentMenu.CurrentItem, first);
    QCOMPARE(view.topLevelItemCount(), 2);
    QCOMPARE(view.NodeOf(first), view.topLevelItem(0));
    QCOMPARE(CLeftView::ItemOf(view.topLevelItem(0)), first);
    QCOMPARE(view.topLevelItem(1)->text(0), QString("<new>"));
    QCOMPARE(CLeftView::ItemOf(view.topLevelItem(1)), nullptr);
    QCOMPARE(doc.QueryCommand(ID_EDIT_UNDO).value().text.value_or(""), std::string("Undo Edit Item\tCtrl+Z"));
    QCOMPARE(recorder.Hints(), std::vector<int>({HINT_ITEMS_ADDED}));

    // A new last sub item under an item that has some.
    CMenuItem* sub = doc.CurrentMenu.AppendSubItem(first);
    sub->Text = "Sub";
    view.OnUpdate(nullptr, HINT_REBUILD, nullptr);
    QTreeWidgetItem* placeholder = view.NodeOf(first)->child(1);
    view.editItem(placeholder);
    editor = view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("");
    Fixture::Commit(editor);
    QVERIFY(sub->Next);
    QCOMPARE(sub->Next->Text, std::string());
    QCOMPARE(sub->Next->Parent, first);
    QCOMPARE(view.NodeOf(sub->Next), placeholder);
    QCOMPARE(Fixture::Labels(view.NodeOf(first)), QStringList({"Sub", "", "<new>"}));
}

void LeftViewTest::keys() {
    Fixture f;
    QSignalSpy commands(f.view.get(), &CLeftView::commandRequested);
    // The tree only asks for a command through its signal. Here just the spy listens, so Item 2
    // survives the Delete and the menu stays as it was.
    f.Click(f.Node(f.item2));
    QTest::keyClick(f.view.get(), Qt::Key_Return);
    QTest::keyClick(f.view.get(), Qt::Key_Delete);
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0).at(0).toUInt(), unsigned(ID_EDIT_ITEM_PROPERTIES));
    QCOMPARE(commands.at(1).at(0).toUInt(), unsigned(ID_EDIT_DELETE_ITEM));
    QVERIFY(!f.view->IsEditingLabel());

    // Enter on "<new>" edits its label instead.
    commands.clear();
    f.Click(f.view->topLevelItem(3));
    QTest::keyClick(f.view.get(), Qt::Key_Enter);
    QVERIFY(commands.isEmpty());
    QVERIFY(f.view->IsEditingLabel());
    QVERIFY(f.view->viewport()->findChild<QLineEdit*>());
    // This closes the editor without creating an item, so the next part starts from a tree that is
    // not editing.
    QTest::keyClick(f.view->viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);

    // Delete on "<new>" deletes nothing, not the first top item it makes current.
    commands.clear();
    // The click makes Home current, so a Delete command sent from here would hit Home.
    f.Click(f.view->topLevelItem(3));
    QTest::keyClick(f.view.get(), Qt::Key_Delete);
    QVERIFY(commands.isEmpty());
}

void LeftViewTest::doubleClick() {
    Fixture f;
    QSignalSpy commands(f.view.get(), &CLeftView::commandRequested);
    // Home is current beforehand, so Sub A as the current item must come from the double click.
    f.doc.SetCurrentItem(f.home);
    f.DoubleClick(f.Node(f.subA));
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toUInt(), unsigned(ID_EDIT_ITEM_PROPERTIES));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.subA);

    // "<new>" of a level with items: the item dialog, then a new item at that level's end.
    commands.clear();
    // The answer must be ready before the double click, because the dialog is asked for while that
    // event is handled. The value under "1001" comes back as the new item's text.
    f.ui.AnswerOk({{"1001", std::string("News")}});
    f.DoubleClick(f.Node(f.item1)->child(2));
    QVERIFY(commands.isEmpty());
    QCOMPARE(f.ui.Dialogs().size(), size_t(1));
    QCOMPARE(f.ui.Dialogs()[0].templateId, 131);
    QVERIFY(f.subB->Next);
    QCOMPARE(f.subB->Next->Text, std::string("News"));
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "Sub B", "News", "<new>"}));
    QCOMPARE(f.view->currentItem(), f.Node(f.subB->Next));

    // Cancelled: nothing is inserted.
    f.ui.AnswerCancel();
    f.DoubleClick(f.view->topLevelItem(3));
    QCOMPARE(f.TopLabels(), QStringList({"Home", "Item 1", "Item 2", "<new>"}));
    // The dialogs are counted from the start of the test: one for News and one for this cancel.
    QCOMPARE(f.ui.Dialogs().size(), size_t(2));

    // A double click on the node already selected opens its properties and no editor.
    commands.clear();
    f.Click(f.Node(f.item2));
    f.DoubleClick(f.Node(f.item2));
    QCOMPARE(commands.count(), 1);
    // A click on a selected node can start an edit with a delay of the double click interval. The
    // wait goes 100 ms beyond it, so such an edit would be open by now.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QVERIFY(!f.view->IsEditingLabel());

    // The only "<new>" left under Item 1 once its three sub items are deleted does nothing.
    f.ui.AnswerButton(IDYES);
    // The list is complete before the first deletion, so its last entry is read while Sub A and
    // Sub B still stand before it: it is News.
    for (CMenuItem* item : {f.subA, f.subB, f.item1->FirstChild->Next->Next}) {
        f.doc.SetCurrentItem(item);
        QVERIFY(f.doc.OnCommand(ID_EDIT_DELETE_ITEM));
    }
    // Deleting takes away only the nodes of the items, so the "<new>" stays under an item that has
    // become a plain one.
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"<new>"}));
    QCOMPARE(f.Node(f.item1)->data(0, Qt::UserRole + 1).toInt(), int(CTreeImages::ITEM));
    // This forgets the earlier dialogs and the questions about deleting, so the check below sees
    // only what the double click brings.
    f.ui.Clear();
    f.DoubleClick(f.Node(f.item1)->child(0));
    QVERIFY(f.ui.Dialogs().empty());
    QCOMPARE(f.item1->FirstChild, nullptr);
}

void LeftViewTest::dragAcceptedMove() {
    Fixture f;
    // The upper quarter of a row: before it.
    f.Drag(f.At(f.Node(f.item1)), f.AtPart(f.Node(f.home), -1));
    QCOMPARE(f.doc.CurrentMenu.FirstItem, f.item1);
    QCOMPARE(f.TopLabels(), QStringList({"Item 1", "Home", "Item 2", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "Sub B", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep", "<new>"}));
    QCOMPARE(f.recorder.Hints(), std::vector<int>({HINT_REBUILD}));
    QCOMPARE(f.UndoText(), std::string("Undo Move Item\tCtrl+Z"));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.item1);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::ArrowCursor);

    // The middle: into it, as its last sub item.
    f.Drag(f.At(f.Node(f.item2)), f.AtPart(f.Node(f.subA), 0));
    QCOMPARE(Fixture::Labels(f.Node(f.subA)), QStringList({"Item 2", "<new>"}));
    QCOMPARE(f.item2->Parent, f.subA);
    // The lower quarter: after it, here the end of the third level.
    f.Drag(f.At(f.Node(f.home)), f.AtPart(f.Node(f.deep), 1));
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep", "Home", "<new>"}));
    // A "<new>" node: the end of its level.
    f.Drag(f.At(f.Node(f.home)), f.At(f.view->topLevelItem(1)));
    QCOMPARE(f.TopLabels(), QStringList({"Item 1", "Home", "<new>"}));
    // One step each: the undo takes back the last drop only.
    f.doc.OnCommand(ID_EDIT_UNDO);
    QCOMPARE(f.TopLabels(), QStringList({"Item 1", "<new>"}));
}

void LeftViewTest::dragRefusedMoves_data() {
    QTest::addColumn<int>("from");  // -2: the +/- box of Item 1
    QTest::addColumn<int>("to");    // -1: the "<new>" of the top level
    QTest::addColumn<int>("part");  // -1 the upper quarter of the row, 0 its middle, 1 its lower quarter
    QTest::addColumn<QString>("why");
    const QString own = "Пункт нельзя переместить в его собственные подпункты.";
    const QString deep = "Пункт нельзя переместить сюда: в меню не больше трёх уровней пунктов.";
    // Items by their order: 0 Home, 1 Item 1, 2 Sub A, 3 Sub B, 4 Deep, 5 Item 2.
    QTest::newRow("onto itself") << 1 << 1 << 0 << QString();
    QTest::newRow("before the item that follows") << 0 << 1 << -1 << QString();
    QTest::newRow("after the item before") << 1 << 0 << 1 << QString();
    QTest::newRow("the last item onto the end of its level") << 5 << -1 << 0 << QString();
    QTest::newRow("into its own sub item") << 1 << 2 << 0 << own;
    QTest::newRow("after its own sub item") << 1 << 3 << 1 << own;
    QTest::newRow("too deep for the menu") << 3 << 2 << 0 << deep;
    QTest::newRow("a submenu into a sub item") << 1 << 2 << -1 << own;
    QTest::newRow("a placeholder dragged") << -1 << 0 << 0 << QString();
    QTest::newRow("from the +/- box of Item 1") << -2 << 0 << 0 << QString();
}

void LeftViewTest::dragRefusedMoves() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, part);
    QFETCH(QString, why);
    Fixture f;
    const QList<CMenuItem*> items = {f.home, f.item1, f.subA, f.subB, f.deep, f.item2};
    auto node = [&](int i) { return i < 0 ? f.view->topLevelItem(3) : f.Node(items[i]); };
    QList<QTreeWidgetItem*> nodesBefore;
    for (CMenuItem* item : items) nodesBefore << f.Node(item);
    f.doc.Change("Earlier", {}, [&] { f.doc.CurrentMenu.TopPadding += 1; });
    f.doc.SetModifiedFlag(false);
    QSignalSpy status(f.view.get(), &CLeftView::statusText);
    if (from == -2) {
        const QRect label = f.view->visualItemRect(f.Node(f.item1));
        f.Drag(QPoint(label.left() - f.view->indentation() / 2, label.center().y()), f.AtPart(node(to), part));
    } else {
        f.Drag(f.At(node(from)), f.AtPart(node(to), part));
    }
    QCOMPARE(f.TopLabels(), QStringList({"Home", "Item 1", "Item 2", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "Sub B", "<new>"}));
    QCOMPARE(Fixture::Labels(f.Node(f.subB)), QStringList({"Deep", "<new>"}));
    QVERIFY(f.recorder.Hints().empty());
    QVERIFY(!f.doc.IsModified());
    for (int i = 0; i < items.size(); ++i) QCOMPARE(f.Node(items[i]), nodesBefore[i]);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::ArrowCursor);
    // A refused drop says why in the status bar, as it is let go.
    const QString last = status.isEmpty() ? QString() : status.last().at(0).toString();
    QCOMPARE(last, why);
}

namespace {

// Opens a popup, notes its entries and picks the one of the command.
std::vector<ShownEntry> OpenAndChoose(const std::function<void()>& open, unsigned choose) {
    // The timers can fire after this function has returned, so they share ownership of what they
    // write and read instead of referring to locals.
    auto shown = std::make_shared<std::vector<ShownEntry>>();
    // open() does not return while the popup is up, so the choice must be queued beforehand; it
    // then runs in the popup's own event loop.
    QTimer::singleShot(0, [shown, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup came up: the list stays empty, and the callers read this as "no menu".
        if (!menu) return;
        QAction* pick = nullptr;
        for (QAction* a : menu->actions()) {
            shown->push_back({a->isSeparator() ? QString("-") : a->text(), a->isEnabled()});
            // Each entry carries its command number as data. An entry without data gives 0, which
            // matches none of the commands asked for.
            if (a->data().toUInt() == choose) pick = a;
        }
        if (!pick) {
            menu->close();
            return;
        }
        // A real click is used instead of trigger(), so the entry has to be reachable with the
        // mouse. If a disabled entry leaves the menu open, the second timer closes it.
        const QPoint at = menu->actionGeometry(pick).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    });
    // A popup the timer above could not close would hold the test forever.
    auto done = std::make_shared<bool>(false);
    // This timer fires after three seconds even if all went well. The flag then keeps it from
    // closing a popup that belongs to a later call.
    QTimer::singleShot(3000, [done] {
        if (QWidget* popup = QApplication::activePopupWidget(); popup && !*done) popup->close();
    });
    open();
    // Without a popup the first timer is still waiting; it must not meet the next one.
    QCoreApplication::processEvents();
    *done = true;
    return *shown;
}

std::vector<ShownEntry> RightClickAndChoose(Fixture& f, QTreeWidgetItem* node, unsigned choose) {
    return OpenAndChoose(
        [&] {
            // Whichever of the two events opens the popup, its call comes back only when the menu
            // is closed.
            QTest::mousePress(f.Port(), Qt::RightButton, {}, f.At(node));
            QTest::mouseRelease(f.Port(), Qt::RightButton, {}, f.At(node));
        },
        choose);
}

QStringList Texts(const std::vector<ShownEntry>& shown) {
    QStringList texts;
    for (const ShownEntry& e : shown) texts << e.text;
    return texts;
}

}  // namespace

void LeftViewTest::contextMenuByLevel_data() {
    QTest::addColumn<int>("item");  // 0 Home, 1 Item 1, 2 Sub A, 4 Deep
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<unsigned>("choose");
    const QString props = QString::fromUtf8("&Параметры элемента...\tCtrl+Enter");
    const QStringList looks = {QString::fromUtf8("&Выбор шрифта..."), QString::fromUtf8("&Цвет шрифта..."),
                               QString::fromUtf8("&Цвет подсветки..."),
                               QString::fromUtf8("&Ширина элемента...")};
    // Every popup ends with the clipboard and the moves.
    const QStringList edits = {"-",
                               QString::fromUtf8("Вы&резать\tCtrl+X"),
                               QString::fromUtf8("&Копировать\tCtrl+C"),
                               QString::fromUtf8("Вст&авить\tCtrl+V"),
                               QString::fromUtf8("Ду&блировать\tCtrl+D"),
                               "-",
                               QString::fromUtf8("Переместить &вверх\tAlt+Up"),
                               QString::fromUtf8("Переместить вн&из\tAlt+Down"),
                               QString::fromUtf8("Уровнем &ниже\tAlt+Right"),
                               QString::fromUtf8("Уровнем в&ыше\tAlt+Left")};
    QTest::newRow("top item without sub items")
        << 0
        << (QStringList{QString::fromUtf8("Создать &подменю..."), props,
                        QString::fromUtf8("&Цвет элемента..."), "-"}
            << looks << edits)
        << unsigned(ID_EDIT_ITEM_COLOR);
    QTest::newRow("top item with sub items")
        << 1 << (QStringList{props, QString::fromUtf8("&Параметры подменю..."), "-"} << looks << edits)
        << unsigned(ID_EDIT_SUBMENU_OPTIONS);
    QTest::newRow("sub item") << 2 << (QStringList{props, QString::fromUtf8("&Выделение элемента")} << edits)
                              << unsigned(ID_SUBMENU_HIGHLIGHT);
    QTest::newRow("sub-sub item") << 4 << (QStringList{props, QString::fromUtf8("&Выделение элемента")} << edits)
                                  << unsigned(ID_EDIT_DUPLICATE);
}

void LeftViewTest::contextMenuByLevel() {
    QFETCH(int, item);
    QFETCH(QStringList, entries);
    QFETCH(unsigned, choose);
    Fixture f;
    const QList<CMenuItem*> items = {f.home, f.item1, f.subA, f.subB, f.deep, f.item2};
    QSignalSpy commands(f.view.get(), &CLeftView::commandRequested);
    // The right click also has to select the node and make its item current, because the chosen
    // command carries no item with it.
    const std::vector<ShownEntry> shown = RightClickAndChoose(f, f.Node(items[item]), choose);
    QCOMPARE(Texts(shown), entries);
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, items[item]);
    QCOMPARE(f.view->currentItem(), f.Node(items[item]));
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toUInt(), choose);
}

void LeftViewTest::contextMenuStateFromDocument() {
    Fixture f;
    // A vertical menu has no item widths; a placeholder has no menu at all.
    f.doc.CurrentMenu.MenuStyle = STYLE_VERTICAL;
    QSignalSpy commands(f.view.get(), &CLeftView::commandRequested);
    std::vector<ShownEntry> shown = RightClickAndChoose(f, f.Node(f.home), ID_EDIT_TOP_ITEM_WIDTH);
    QCOMPARE(shown.size(), size_t(18));
    QCOMPARE(shown[7].enabled, false);
    QCOMPARE(shown.front().enabled, true);
    // Home is the first top item: it can go down and nowhere else.
    QCOMPARE(shown[14].enabled, false);
    QCOMPARE(shown[15].enabled, true);
    QCOMPARE(shown[16].enabled, false);
    QCOMPARE(shown[17].enabled, false);
    QVERIFY(commands.isEmpty());

    shown = RightClickAndChoose(f, f.view->topLevelItem(3), ID_EDIT_ITEM_PROPERTIES);
    QVERIFY(shown.empty());
    QVERIFY(commands.isEmpty());
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.home);
    QCOMPARE(f.view->currentItem(), f.view->topLevelItem(3));
    QVERIFY(!f.view->CreateContextMenu(f.view->topLevelItem(3)));

    // The menu key brings the popup of the selected node.
    f.Click(f.Node(f.deep));
    shown = OpenAndChoose(
        [&] {
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(f.view.get(), &key);
        },
        ID_SUBMENU_HIGHLIGHT);
    QCOMPARE(shown.size(), size_t(12));
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toUInt(), unsigned(ID_SUBMENU_HIGHLIGHT));
}

void LeftViewTest::dragScrollsAtTheEdges() {
    Fixture f;
    // Nine nodes with all levels open do not fit into a height of 70, so there is something to
    // scroll to.
    f.view->resize(220, 70);
    QCoreApplication::processEvents();
    QScrollBar* bar = f.view->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    const QPoint start = f.At(f.Node(f.home));
    f.Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    f.Mouse(QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 2), Qt::LeftButton);
    // Two pixels above the lower edge the pointer stops, still inside the viewport.
    f.Mouse(QEvent::MouseMove, QPoint(start.x(), f.Port()->height() - 2), Qt::LeftButton);
    // No further move is sent while this waits, so the scrolling must go on by itself as long as
    // the pointer rests there.
    QTRY_VERIFY(bar->value() > 0);
    f.Mouse(QEvent::MouseButtonRelease, QPoint(start.x(), f.Port()->height() - 2), Qt::NoButton);
    const int stopped = bar->value();
    // Scrolling that outlived the release would show up within this wait.
    QTest::qWait(200);
    QCOMPARE(bar->value(), stopped);
}

void LeftViewTest::secondTreeOfTheSameDocumentFollowsEdits() {
    Fixture f;
    auto second = std::make_unique<CLeftView>(f.doc);
    second->OnInitialUpdate();
    f.view->editItem(f.Node(f.subA));
    Fixture::Commit(f.Type("Renamed"));
    QCOMPARE(second->NodeOf(f.subA)->text(0), QString("Renamed"));

    f.view->editItem(f.view->topLevelItem(3));
    Fixture::Commit(f.Type("Last"));
    QCOMPARE(Fixture::Labels(second->invisibleRootItem()),
             QStringList({"Home", "Item 1", "Item 2", "Last", "<new>"}));

    // Both trees follow a move, each with its own nodes.
    QVERIFY(f.doc.MoveItem(f.item2, f.home));
    QCOMPARE(Fixture::Labels(second->invisibleRootItem()),
             QStringList({"Item 2", "Home", "Item 1", "Last", "<new>"}));
    QCOMPARE(f.TopLabels(), Fixture::Labels(second->invisibleRootItem()));
    QVERIFY(second->NodeOf(f.item2) != f.Node(f.item2));

    // A tree that closes leaves the other one working.
    second.reset();
    f.Click(f.Node(f.deep));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.deep);
}

void LeftViewTest::screenshotOfThreeLevels() {
    Fixture f;
    f.item2->IsHtml = 1;
    f.subB->IsHtml = 1;
    f.view->OnUpdate(nullptr, HINT_REBUILD, nullptr);
    f.doc.SetCurrentItem(f.subA);
    f.view->OnUpdate(nullptr, HINT_ITEM_CHANGED, f.subA);
    QDir().mkpath(QV_SCREENSHOT_DIR);
    QVERIFY(f.view->grab().save(QV_SCREENSHOT_DIR "/LeftView-three-levels.png"));

    // The drop highlight while Item 2 is dragged over Sub A.
    const QPoint start = f.At(f.Node(f.item2));
    f.Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    f.Mouse(QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 2), Qt::LeftButton);
    f.Mouse(QEvent::MouseMove, f.At(f.Node(f.subA)), Qt::LeftButton);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::BitmapCursor);
    QVERIFY(f.view->grab().save(QV_SCREENSHOT_DIR "/LeftView-dragging.png"));
    // The insertion line before Sub A, and a refused place (Item 2 has no sub items to
    // take Sub B's Deep to a fourth level) in grey with the forbidden cursor.
    f.Mouse(QEvent::MouseMove, f.AtPart(f.Node(f.subA), -1), Qt::LeftButton);
    QVERIFY(f.view->grab().save(QV_SCREENSHOT_DIR "/LeftView-drop-before.png"));
    QVERIFY(CTreeImages::DragCursor().pixmap().save(QV_SCREENSHOT_DIR "/LeftView-drag-cursor.png"));
    QTest::keyClick(f.view.get(), Qt::Key_Escape);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::ArrowCursor);
    f.Mouse(QEvent::MouseButtonRelease, f.At(f.Node(f.subA)), Qt::NoButton);
    QVERIFY(f.recorder.Hints().empty());
}

void LeftViewTest::placeholderTakesPastesAndOffersNothingToCopy() {
    Fixture f;
    auto enabled = [&](unsigned id) { return f.doc.QueryCommand(id).value().enabled; };
    f.Click(f.Node(f.subA));
    QVERIFY(enabled(ID_EDIT_COPY));
    QVERIFY(enabled(ID_EDIT_MOVE_DOWN));
    // The "<new>" of Item 1's level: the document holds the first item as current, but
    // nothing is there to copy or move, and a paste goes at the end of that level.
    f.Click(f.Node(f.item1)->child(2));
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.home);
    QVERIFY(!enabled(ID_EDIT_COPY));
    QVERIFY(!enabled(ID_EDIT_MOVE_DOWN));
    CClipboardContent text;
    text.text = "Pasted\n";
    f.ui.SetClipboard(text);
    QVERIFY(f.doc.OnCommand(ID_EDIT_PASTE));
    QCOMPARE(Fixture::Labels(f.Node(f.item1)), QStringList({"Sub A", "Sub B", "Pasted", "<new>"}));
    QCOMPARE(f.view->currentItem()->text(0), QString("Pasted"));
    QVERIFY(enabled(ID_EDIT_COPY));
}

void LeftViewTest::filterShowsMatchesWithTheirParents() {
    Fixture f;
    f.item2->Url = "/deep-sea.html";
    auto shown = [&] {
        QStringList labels;
        for (QTreeWidgetItemIterator it(f.view.get()); *it; ++it)
            if (!(*it)->isHidden()) labels << (*it)->text(0);
        return labels;
    };
    f.view->SetFilter("DEEP");
    QCOMPARE(shown(), QStringList({"Item 1", "Sub B", "Deep", "Item 2"}));
    QVERIFY(f.view->grab().save(QV_SCREENSHOT_DIR "/LeftView-filter.png"));
    // Enter walks the matches and starts over after the last.
    QVERIFY(f.view->SelectNextMatch());
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.deep);
    QVERIFY(f.view->SelectNextMatch());
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.item2);
    QVERIFY(f.view->SelectNextMatch());
    QCOMPARE(f.doc.CurrentMenu.CurrentItem, f.deep);
    // An update keeps the filter; the project never changes.
    f.view->OnUpdate(nullptr, HINT_REBUILD, nullptr);
    QCOMPARE(shown(), QStringList({"Item 1", "Sub B", "Deep", "Item 2"}));
    QVERIFY(!f.doc.IsModified());
    QVERIFY(f.recorder.Hints().empty());
    f.view->SetFilter("nothing like it");
    QVERIFY(shown().isEmpty());
    QVERIFY(!f.view->SelectNextMatch());
    f.view->SetFilter(QString());
    QCOMPARE(shown().size(), 9);
}

// This supplies a main() with a QApplication that runs the slots. The class with Q_OBJECT is
// defined in this source file, so its generated moc code has to be included below.
QTEST_MAIN(LeftViewTest)
#include "LeftViewTest.moc"
