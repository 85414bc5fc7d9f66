/*
 * Checks edits of the item tree that start in a view: dragging, renaming, typing over a
 * placeholder, inserting and deleting. Most tests call the document directly, then look at the
 * links between items, the undo text and the hints recorded by the views. The fixture's tree is
 * home, item1 with subA and subB, then item2. Where an edit opens a dialog or asks a question, its
 * answer has to be queued in ui before the call.
 */
#include "ItemCommandsFixture.h"

#include <vector>

TEST_F(ItemCommandsTest, MoveDraggedItemPutsTheItemWithItsSubItemsBeforeTheTarget) {
    // The order home, item1, item2 becomes item1, home, item2. The sub items stay linked to item1,
    // so only its own place in the top level changes.
    ASSERT_TRUE(doc.MoveItem(item1, home));
    EXPECT_EQ(doc.CurrentMenu.FirstItem, item1);
    EXPECT_EQ(item1->Next, home);
    EXPECT_EQ(item1->FirstChild, subA);
    // The views drop the moved subtree's nodes and make new ones where it now stands.
    ASSERT_EQ(view.Updates().size(), 2u);
    EXPECT_EQ(view.Updates()[0].hint, HINT_ITEM_REMOVED);
    EXPECT_EQ(view.Updates()[0].item, item1);
    EXPECT_EQ(view.Updates()[1].hint, HINT_ITEMS_ADDED);
    EXPECT_EQ(UndoText(), "Undo Move Item\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ItemCommandsTest, RefusedMovesKeepTheEarlierUndoStepAndChangeNothing) {
    struct Case {
        const char* name;
        CMenuItem* item;
        CMenuItem* before;
    };
    // The second case is refused because home already stands right before item1, so there is
    // nothing to move.
    const Case cases[] = {
        {"onto itself", item1, item1},
        {"onto the item that follows it", home, item1},
        {"onto its own sub item", item1, subA},
        {"a submenu onto a sub item (too deep)", item1, subB},
        {"onto nothing", item1, nullptr},
    };
    // Leaves exactly one undo step behind. A refused move that recorded a step of its own would
    // show in the count or in the undo text. The empty hint list keeps the view's record empty for
    // the checks below.
    doc.Change("Earlier Change", {}, [&] { doc.CurrentMenu.TopPadding = 7; });
    // The change above set the flag; without this reset the loop could not tell whether a refused
    // move sets it.
    doc.SetModifiedFlag(false);
    // The tree is not rebuilt between cases, so each refusal also has to leave it intact for the
    // next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(doc.MoveItem(c.item, c.before));
        EXPECT_EQ(doc.History().Steps(), 1u);
        EXPECT_EQ(UndoText(), "Undo Earlier Change\tCtrl+Z");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(view.Hints().empty());
        EXPECT_EQ(doc.CurrentMenu.FirstItem, home);
        EXPECT_EQ(home->Next, item1);
        EXPECT_EQ(item1->FirstChild, subA);
    }
}

TEST_F(ItemCommandsTest, RenamingAnItemIsAnUndoableEditThatTheOtherViewsRelabel) {
    CRecordingView tree(doc);
    // The last argument is the view the edit came from. It already shows the new text, so its
    // record stays empty while the other view gets the hint.
    doc.RenameItem(subA, "", &tree);
    EXPECT_EQ(subA->Text, "");  // an empty text is accepted
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, subA);
    EXPECT_EQ(UndoText(), "Undo Edit Item\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_ITEM_CHANGED});
    EXPECT_EQ(view.Updates()[0].item, subA);
    EXPECT_TRUE(tree.Hints().empty());
}

TEST_F(ItemCommandsTest, TypingOverAPlaceholderCreatesAnItemAtItsLevel) {
    // A null parent stands for the top level, and the new item goes behind the last one there,
    // item2.
    CMenuItem* top = doc.CreateItemFromPlaceholder(nullptr, "Contacts", nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(item2->Next, top);
    EXPECT_EQ(top->Text, "Contacts");
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, top);

    CMenuItem* sub = doc.CreateItemFromPlaceholder(item1, "Sub C", nullptr);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(subB->Next, sub);
    EXPECT_EQ(sub->Parent, item1);
    // Creating an item this way carries the same undo text as renaming one.
    EXPECT_EQ(UndoText(), "Undo Edit Item\tCtrl+Z");
    // The other trees add the nodes the typing tree made of its placeholders.
    EXPECT_EQ(view.Hints(), (std::vector<int>{HINT_ITEMS_ADDED, HINT_ITEMS_ADDED}));
}

TEST_F(ItemCommandsTest, TheFirstItemOfAnEmptyMenuComesFromThePlaceholder) {
    // There is no last item to append to here, so the new one has to become FirstItem.
    CQVDoc empty(Env());
    CMenuItem* first = empty.CreateItemFromPlaceholder(nullptr, "First", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(empty.CurrentMenu.FirstItem, first);
    EXPECT_EQ(empty.CurrentMenu.CurrentItem, first);
}

TEST_F(ItemCommandsTest, InsertNewItemFromAPlaceholderDoubleClick) {
    // The dialog runs inside InsertNewItem, so its answer must be waiting before the call.
    ui.AnswerOk({{"1001", std::string("After B")}});
    CMenuItem* added = doc.InsertNewItem(subB);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(subB->Next, added);
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_ITEMS_ADDED});

    ui.AnswerCancel();
    // Cancel gives null and leaves the item added above as subB's neighbour.
    EXPECT_EQ(doc.InsertNewItem(subB), nullptr);
    EXPECT_EQ(subB->Next, added);
}

namespace {
// A tree view reads the item of hint 4 to find its node.
class ReadingView : public IDocumentView {
public:
    // Copies the texts during the call, because the item may no longer exist once the command has
    // ended.
    void OnUpdate(IDocumentView*, int hint, CMenuItem* item) override {
        if (hint == HINT_ITEM_REMOVED && item)
            texts.push_back(item->Text + "/" + (item->FirstChild ? item->FirstChild->Text : ""));
    }
    std::vector<std::string> texts;
};
}  // namespace

TEST_F(ItemCommandsTest, TheDeletedItemIsStillAliveWhenTheViewsHearOfIt) {
    ReadingView reader;
    doc.AddView(&reader);
    doc.SetCurrentItem(item1);
    ui.AnswerButton(IDYES);
    Run(ID_EDIT_DELETE_ITEM);
    // The document was given the address of a local object, so the view has to be taken out before
    // that object goes out of scope.
    doc.RemoveView(&reader);
    EXPECT_EQ(reader.texts, std::vector<std::string>{"Item 1/Sub A"});
    // The item before the deleted one becomes current, not item2, which followed it.
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, home);
}

TEST_F(ItemCommandsTest, ASubSubItemOfAFixedMenuNeedsNoQuestion) {
    // The new item lands on the third level, below item1 and subB, which a fixed menu allows.
    doc.CurrentMenu.MenuType = MENU_FIXED;
    doc.SetCurrentItem(subB);
    ui.AnswerOk({{"1001", std::string("Deep")}});
    Run(ID_EDIT_INSERT_SUBITEM);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_NE(subB->FirstChild, nullptr);
    EXPECT_EQ(subB->FirstChild->Text, "Deep");
}
