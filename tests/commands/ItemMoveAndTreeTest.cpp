#include "ItemCommandsFixture.h"

#include <vector>

TEST_F(ItemCommandsTest, MoveDraggedItemPutsTheItemWithItsSubItemsBeforeTheTarget) {
    item1->TreeHandle = subA->TreeHandle = subB->TreeHandle = home->TreeHandle = reinterpret_cast<void*>(1);
    ASSERT_TRUE(Items().MoveDraggedItem(item1, home));
    EXPECT_EQ(doc.CurrentMenu.FirstItem, item1);
    EXPECT_EQ(item1->Next, home);
    EXPECT_EQ(item1->FirstChild, subA);
    EXPECT_EQ(item1->TreeHandle, nullptr);
    EXPECT_EQ(subA->TreeHandle, nullptr);
    EXPECT_EQ(subB->TreeHandle, nullptr);
    EXPECT_NE(home->TreeHandle, nullptr);  // only the moved subtree gets new nodes
    ASSERT_EQ(view.Updates().size(), 2u);
    EXPECT_EQ(view.Updates()[0].hint, HINT_ITEM_REMOVED);
    EXPECT_EQ(view.Updates()[0].item, item1);
    EXPECT_EQ(view.Updates()[1].hint, HINT_ITEMS_ADDED);
    EXPECT_EQ(UndoText(), "Undo Move Item\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ItemCommandsTest, RefusedMovesLeaveNoUndoStepAndChangeNothing) {
    struct Case {
        const char* name;
        CMenuItem* item;
        CMenuItem* before;
    };
    const Case cases[] = {
        {"onto itself", item1, item1},
        {"onto the item that follows it", home, item1},
        {"onto its own sub item", item1, subA},
        {"a submenu onto a sub item (too deep)", item1, subB},
        {"onto nothing", item1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.SaveUndo("Earlier Change");
        EXPECT_FALSE(Items().MoveDraggedItem(c.item, c.before));
        EXPECT_EQ(doc.CanUndo, 0u);
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(view.Hints().empty());
        EXPECT_EQ(doc.CurrentMenu.FirstItem, home);
        EXPECT_EQ(home->Next, item1);
        EXPECT_EQ(item1->FirstChild, subA);
    }
}

TEST_F(ItemCommandsTest, RenamingAnItemIsAnUndoableEditSeenByTheOtherViews) {
    CRecordingView tree(doc);
    Items().RenameItem(subA, "", &tree);
    EXPECT_EQ(subA->Text, "");  // an empty text is accepted
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, subA);
    EXPECT_EQ(UndoText(), "Undo Edit Item\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_LOOK});
    EXPECT_TRUE(tree.Hints().empty());
}

TEST_F(ItemCommandsTest, TypingOverAPlaceholderCreatesAnItemAtItsLevel) {
    CMenuItem* top = Items().CreateItemFromPlaceholder(nullptr, "Contacts", nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(item2->Next, top);
    EXPECT_EQ(top->Text, "Contacts");
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, top);

    CMenuItem* sub = Items().CreateItemFromPlaceholder(item1, "Sub C", nullptr);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(subB->Next, sub);
    EXPECT_EQ(sub->Parent, item1);
    EXPECT_EQ(UndoText(), "Undo Edit Item\tCtrl+Z");
    EXPECT_EQ(view.Hints(), (std::vector<int>{HINT_LOOK, HINT_LOOK}));
}

TEST_F(ItemCommandsTest, TheFirstItemOfAnEmptyMenuComesFromThePlaceholder) {
    CQVDoc empty(Env());
    CMenuItem* first = empty.ItemCommands().CreateItemFromPlaceholder(nullptr, "First", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(empty.CurrentMenu.FirstItem, first);
    EXPECT_EQ(empty.CurrentMenu.CurrentItem, first);
}

TEST_F(ItemCommandsTest, InsertNewItemFromAPlaceholderDoubleClick) {
    ui.AnswerOk({{"1001", std::string("After B")}});
    CMenuItem* added = Items().InsertNewItem(subB);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(subB->Next, added);
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_ITEMS_ADDED});

    ui.AnswerCancel();
    EXPECT_EQ(Items().InsertNewItem(subB), nullptr);
    EXPECT_EQ(subB->Next, added);
}
