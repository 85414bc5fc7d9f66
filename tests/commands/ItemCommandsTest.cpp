/*
 * Runs the item commands of a document with dialog and button answers queued beforehand, and
 * checks what each does to the tree. A command takes its answers in the order it asks, so they
 * must be queued before Run. After a change the tests look at the links between items, the current
 * item, the undo text and the hint sent to the view; after a refusal or a cancel they expect none
 * of these to have moved. Later tests cover menus that are empty, have no current item or are
 * nested too deep.
 */
#include "ItemCommandsFixture.h"

#include <vector>

#include "document/dialogs/CItemPropertiesDialog.h"
#include "document/dialogs/CValueDialog.h"

namespace {
// An OK answer for the item dialog. As the first test shows, 1001 is the text, 1002 the URL, 1031
// the tooltip, 1032 the target and 1034 the HTML; 1033 is the IsHtml switch. The literals are
// wrapped so that the map holds strings.
CControlValues ItemAnswer(const std::string& name, const std::string& target = "_self") {
    return {{"1001", name}, {"1002", std::string("n.html")}, {"1031", std::string("tip")},
            {"1032", target}, {"1033", false}, {"1034", std::string("<b>x</b>")}};
}
}  // namespace

TEST_F(ItemCommandsTest, InsertItemPutsTheNewItemBehindTheCurrentOneAtItsLevel) {
    doc.SetCurrentItem(subA);
    ui.AnswerOk(ItemAnswer("News", "_blank"));
    ASSERT_TRUE(Run(ID_EDIT_INSERT_ITEM));

    CMenuItem* added = subA->Next;
    // Without this check a command that inserted nothing would go on to compare Sub B.
    ASSERT_NE(added, subB);
    EXPECT_EQ(added->Text, "News");
    EXPECT_EQ(added->Url, "n.html");
    EXPECT_EQ(added->Tooltip, "tip");
    EXPECT_EQ(added->Html, "<b>x</b>");
    EXPECT_EQ(added->Parent, item1);
    // Sub B must hang behind the new item, or the rest of the level would be lost.
    EXPECT_EQ(added->Next, subB);
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, added);
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_ITEMS_ADDED});
    EXPECT_EQ(UndoText(), "Undo Insert Item\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.LastTarget, "_blank");

    // The dialog of the next new item starts with the defaults and the last target.
    ui.AnswerCancel();
    Run(ID_EDIT_INSERT_ITEM);
    const auto opened = ui.Dialogs().back();
    EXPECT_EQ(opened.templateId, 131);
    EXPECT_EQ(std::get<std::string>(opened.values.at("1001")), "new item");
    EXPECT_EQ(std::get<std::string>(opened.values.at("1032")), "_blank");
    EXPECT_EQ(std::get<bool>(opened.values.at("1033")), false);
}

TEST_F(ItemCommandsTest, InsertItemAfterTheLastTopItemAppendsToTheTopChain) {
    doc.SetCurrentItem(item2);
    ui.AnswerOk(ItemAnswer("Last"));
    Run(ID_EDIT_INSERT_ITEM);
    ASSERT_NE(item2->Next, nullptr);
    EXPECT_EQ(item2->Next->Text, "Last");
    // A top item has no parent, also when it is added at the end.
    EXPECT_EQ(item2->Next->Parent, nullptr);
}

TEST_F(ItemCommandsTest, CancelledDialogsChangeNothing) {
    const unsigned commands[] = {ID_EDIT_INSERT_ITEM, ID_EDIT_INSERT_SUBITEM, ID_EDIT_ITEM_PROPERTIES,
                                 ID_EDIT_FIND_REPLACE, ID_EDIT_TOP_ITEM_WIDTH, ID_EDIT_ITEM_ICON,
                                 ID_EDIT_ICON_IMAGE, ID_EDIT_ITEM_COLOR, ID_EDIT_ITEM_ONCLICK};
    for (unsigned id : commands) {
        SCOPED_TRACE(id);
        ui.AnswerCancel();
        Run(id);
        ExpectUntouched();
        // Nothing left in the queue proves that the command did open a dialog. One that did
        // nothing would also leave the document untouched.
        EXPECT_EQ(ui.AnswersLeft(), 0u);
    }
    EXPECT_EQ(home->Text, "Home");
    EXPECT_EQ(home->Next, item1);
}

TEST_F(ItemCommandsTest, ItemPropertiesEditsTheCurrentItem) {
    subB->IsHtml = 1;
    subB->Target = "frame3";
    doc.SetCurrentItem(subB);
    // The answer leaves out 1032, so the target has to come through the dialog unchanged.
    ui.AnswerOk({{"1001", std::string("Renamed")}, {"1033", false}});
    Run(ID_EDIT_ITEM_PROPERTIES);

    const auto opened = ui.Dialogs().at(0);
    EXPECT_EQ(std::get<std::string>(opened.values.at("1001")), "Sub B");
    EXPECT_EQ(std::get<bool>(opened.values.at("1033")), true);
    EXPECT_EQ(subB->Text, "Renamed");
    EXPECT_EQ(subB->IsHtml, 0u);
    EXPECT_EQ(subB->Target, "frame3");  // a target that is not in the list stays
    // The target is remembered for the next new item although this dialog did not change it.
    EXPECT_EQ(doc.LastTarget, "frame3");
    ASSERT_EQ(view.Updates().size(), 1u);
    EXPECT_EQ(view.Updates()[0].hint, HINT_ITEM_CHANGED);
    EXPECT_EQ(view.Updates()[0].item, subB);
    EXPECT_EQ(UndoText(), "Undo Item Properties\tCtrl+Z");
}

TEST_F(ItemCommandsTest, InsertSubItemUnderATopItemNeedsNoQuestion) {
    doc.SetCurrentItem(home);
    ui.AnswerOk(ItemAnswer("Child"));
    Run(ID_EDIT_INSERT_SUBITEM);
    ASSERT_NE(home->FirstChild, nullptr);
    EXPECT_EQ(home->FirstChild->Text, "Child");
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, home->FirstChild);
    EXPECT_TRUE(ui.Messages().empty());
    // A first child turns Home into an item with a submenu, and the view gets a rebuild, not the
    // hint for added items.
    EXPECT_EQ(view.Hints(), std::vector<int>{HINT_REBUILD});
    EXPECT_EQ(UndoText(), "Undo Insert Sub Item\tCtrl+Z");
}

TEST_F(ItemCommandsTest, InsertSubSubItemAsksToSwitchToFixed) {
    // Sub A is on the second level, so a child would be on the third, which these two menu types
    // do not have.
    for (int32_t type : {MENU_STANDARD, MENU_RELATIVE}) {
        SCOPED_TRACE(type);
        doc.CurrentMenu.MenuType = type;
        doc.SetCurrentItem(subA);
        // Drops the messages of the type before, so that exactly one is expected each time.
        ui.Clear();
        ui.AnswerButton(IDNO);
        Run(ID_EDIT_INSERT_SUBITEM);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "Фиксированное меню изменено для добавления под-подпунктов. ");
        EXPECT_EQ(ui.Messages()[0].caption, "Quorvane");
        EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_YESNO));
        // The question comes first: after No the item dialog is not opened.
        EXPECT_TRUE(ui.Dialogs().empty());
        EXPECT_EQ(doc.CurrentMenu.MenuType, type);
        ExpectUntouched();
    }
}

TEST_F(ItemCommandsTest, YesSwitchesToFixedEvenWhenTheItemDialogIsCancelled) {
    doc.SetCurrentItem(subA);
    // The button answers the question, the cancel answers the item dialog behind it. The switch is
    // an undo step of its own and stays when the dialog is cancelled.
    ui.AnswerButton(IDYES).AnswerCancel();
    Run(ID_EDIT_INSERT_SUBITEM);
    EXPECT_EQ(doc.CurrentMenu.MenuType, MENU_FIXED);
    EXPECT_EQ(subA->FirstChild, nullptr);
    EXPECT_EQ(UndoText(), "Undo Fixed Menu\tCtrl+Z");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ItemCommandsTest, YesAndOkMakeAThirdLevelItem) {
    doc.SetCurrentItem(subA);
    ui.AnswerButton(IDYES).AnswerOk(ItemAnswer("Deep"));
    Run(ID_EDIT_INSERT_SUBITEM);
    ASSERT_NE(subA->FirstChild, nullptr);
    EXPECT_EQ(subA->FirstChild->Text, "Deep");
    // Levels count from 0, so the third level is 2.
    EXPECT_EQ(doc.CurrentMenu.LevelOf(subA->FirstChild), 2);
    EXPECT_EQ(UndoText(), "Undo Insert Sub Item\tCtrl+Z");
    EXPECT_EQ(view.Hints().back(), HINT_REBUILD);
    // Undo goes back only to the state after the switch.
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(doc.CurrentMenu.MenuType, MENU_FIXED);
    // Goes down from the top, Home, Item 1, Sub A, so it does not depend on undo keeping the node
    // that subA points to.
    EXPECT_EQ(doc.CurrentMenu.FirstItem->Next->FirstChild->FirstChild, nullptr);
}

TEST_F(ItemCommandsTest, InsertSubItemIsDisabledOnAThirdLevelItemAndDoesNothing) {
    doc.CurrentMenu.MenuType = MENU_FIXED;
    CMenuItem* deep = doc.CurrentMenu.AppendSubItem(subA);
    doc.SetCurrentItem(deep);
    EXPECT_FALSE(Enabled(ID_EDIT_INSERT_SUBITEM));
    // This answer is there to be left over: one still queued at the end shows that no dialog was
    // opened.
    ui.AnswerOk(ItemAnswer("Too deep"));
    Run(ID_EDIT_INSERT_SUBITEM);
    EXPECT_EQ(deep->FirstChild, nullptr);
    EXPECT_EQ(ui.AnswersLeft(), 1u);
    ExpectUntouched();
}

TEST_F(ItemCommandsTest, DeleteAsksOnlyForAnItemWithSubItems) {
    doc.SetCurrentItem(home);
    Run(ID_EDIT_DELETE_ITEM);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(doc.CurrentMenu.FirstItem, item1);
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, item1);  // Unlink of the first top item gives the new first
    ASSERT_EQ(view.Updates().size(), 1u);
    EXPECT_EQ(view.Updates()[0].hint, HINT_ITEM_REMOVED);
    // Only the address is compared, as the item is no longer in the tree.
    EXPECT_EQ(view.Updates()[0].item, home);
    EXPECT_EQ(UndoText(), "Undo Delete Item\tCtrl+Z");

    view.Clear();
    // The first deletion left an undo step, a modified flag and a hint. All three must go before
    // ExpectUntouched can judge the refused one.
    doc.ClearHistory();
    doc.SetModifiedFlag(false);
    doc.SetCurrentItem(item1);
    ui.AnswerButton(IDNO);
    Run(ID_EDIT_DELETE_ITEM);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Do you want to delete this item and its submenu?");
    EXPECT_EQ(ui.Messages()[0].caption, "Orvanta Quorvane");
    EXPECT_EQ(ui.Messages()[0].type, unsigned(MB_YESNO));
    EXPECT_EQ(doc.CurrentMenu.FirstItem, item1);
    ExpectUntouched();

    ui.AnswerButton(IDYES);
    Run(ID_EDIT_DELETE_ITEM);
    // Item 1 went with both its sub items, and Item 2 moves up to be first.
    EXPECT_EQ(doc.CurrentMenu.FirstItem, item2);
}

TEST_F(ItemCommandsTest, DeletingALaterSubItemSelectsItsPreviousSibling) {
    doc.SetCurrentItem(subB);
    Run(ID_EDIT_DELETE_ITEM);
    // A first top item hands over to the one behind it, a later one to the one before it.
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, subA);
    EXPECT_EQ(subA->Next, nullptr);
}

TEST_F(ItemCommandsTest, DeletingTheOnlyItemEmptiesTheTreeAndDisablesTheItemCommands) {
    // A second document on the same user interface, with one item and no view, so that the
    // deletion leaves nothing to select.
    CQVDoc empty(Env());
    CMenuItem* only = empty.CurrentMenu.InsertItemAfter(nullptr);
    empty.SetCurrentItem(only);
    empty.OnCommand(ID_EDIT_DELETE_ITEM);
    EXPECT_EQ(empty.CurrentMenu.FirstItem, nullptr);
    EXPECT_EQ(empty.CurrentMenu.CurrentItem, nullptr);
    for (unsigned id : {ID_EDIT_INSERT_ITEM, ID_EDIT_DELETE_ITEM, ID_EDIT_ITEM_PROPERTIES, ID_EDIT_INSERT_SUBITEM})
        EXPECT_FALSE(empty.QueryCommand(id).value().enabled) << id;
}

TEST_F(ItemCommandsTest, NoCommandFailsOnAnEmptyMenuOrWithoutACurrentItem) {
    const unsigned commands[] = {ID_EDIT_INSERT_ITEM,  ID_EDIT_INSERT_SUBITEM, ID_EDIT_DELETE_ITEM,
                                 ID_EDIT_ITEM_PROPERTIES, ID_EDIT_TOP_ITEM_WIDTH, ID_EDIT_ITEM_ICON,
                                 ID_EDIT_ICON_IMAGE,   ID_EDIT_ITEM_COLOR,     ID_EDIT_ITEM_ONCLICK};
    CQVDoc empty(Env());
    for (CQVDoc* d : {&empty, &doc}) {
        // Set directly on the menu, without SetCurrentItem. The fixture's document still has its
        // items, so the loop covers both no items and no selection.
        d->CurrentMenu.CurrentItem = nullptr;
        for (unsigned id : commands) {
            SCOPED_TRACE(id);
            ui.Clear();
            // The command counts as handled even when there is nothing for it to act on.
            ASSERT_TRUE(d->OnCommand(id));
            EXPECT_TRUE(ui.ShownItems().empty());
            EXPECT_FALSE(d->CanUndo());
            EXPECT_FALSE(d->IsModified());
        }
    }
    // Find and replace works on an empty tree too.
    ui.Clear();
    // Find and replace needs no current item: it opens its dialog and reports its count even when
    // that is 0.
    ui.AnswerOk({{"1001", std::string("a")}});
    empty.OnCommand(ID_EDIT_FIND_REPLACE);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "0 replacements made.");
}

TEST_F(ItemCommandsTest, CommandsOnAThirdLevelItemOfAStandardOrRelativeMenuDoNotFail) {
    // Such a tree can come from a file; nothing may assume the depth limit.
    CMenuItem* deep = doc.CurrentMenu.AppendSubItem(subA);
    deep->Text = "Deep";
    for (int32_t type : {MENU_STANDARD, MENU_RELATIVE}) {
        doc.CurrentMenu.MenuType = type;
        for (unsigned id : {ID_EDIT_INSERT_SUBITEM, ID_EDIT_TOP_ITEM_WIDTH, ID_EDIT_ITEM_ICON, ID_EDIT_ICON_IMAGE,
                            ID_EDIT_ITEM_COLOR, ID_EDIT_ITEM_ONCLICK, ID_EDIT_ITEM_PROPERTIES, ID_EDIT_INSERT_ITEM}) {
            SCOPED_TRACE(id);
            doc.SetCurrentItem(deep);
            ui.Clear();
            ui.AnswerCancel();
            EXPECT_TRUE(Run(id));
            // A command that showed no dialog leaves its Cancel answer queued.
            CValueDialog unused;
            // Showing a throwaway dialog takes the unused answer off the queue, so the next
            // command meets only its own.
            if (ui.AnswersLeft()) ui.DoModal(unused);
        }
    }
    EXPECT_FALSE(Enabled(ID_EDIT_INSERT_SUBITEM));
    EXPECT_FALSE(Enabled(ID_EDIT_TOP_ITEM_WIDTH));
    doc.SetCurrentItem(deep);
    Run(ID_EDIT_DELETE_ITEM);
    EXPECT_EQ(subA->FirstChild, nullptr);
    // Deep was an only child with no sibling to select, so its parent becomes current.
    EXPECT_EQ(doc.CurrentMenu.CurrentItem, subA);
}
