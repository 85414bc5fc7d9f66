/*
 * Drives a document through its commands and compares its state, as bytes, before a change, after
 * it, after undo and after redo. Each row of the family table supplies one change and the label
 * its step must carry, and a shared loop runs the rows on fresh documents. The remaining tests
 * cover the save point, the depth limit, dropped redo steps, nodes shared between snapshots, and
 * changes that throw or refuse. The document must be marked as saved before a row acts, since undo
 * is expected to clear the modified flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/commands/CClipboardCommands.h"
#include "platform/CArchive.h"
#include "support/CStyleTestDoc.h"

namespace {

// Everything a step may change, as bytes: the project record with its items, and the
// options kept beside it.
std::vector<uint8_t> Picture(const CMenuDef& m) {
    std::vector<uint8_t> bytes;
    CArchive ar(bytes);
    m.Save(ar);
    // These three options are appended after the record, so a step that changed just one of them
    // still yields different bytes.
    ar.WriteI32(m.AutoHide);
    ar.WriteI32(static_cast<uint32_t>(m.IconColumnWidth));
    ar.WriteI32(static_cast<uint32_t>(m.SubmenuPadding));
    return bytes;
}

// A path holds one zero-based index per level: {1, 0} is the first child of the second top item,
// here Sub 1.
CMenuItem* At(const CMenuDef& m, std::vector<int> path) { return CMenuSnapshot::ItemAt(m, path); }

// A Standard menu "Home", "Item 1" > "Sub 1", "Sub 2", saved, with Sub 1 current.
struct HistoryDoc : CStyleTestDoc {
    HistoryDoc() {
        AddItems();
        Menu().MenuType = MENU_STANDARD;
        doc.SetCurrentItem(At(Menu(), {1, 0}));
        // The flag is cleared last, after the setup has written to the menu, so that this state
        // counts as the saved one.
        doc.SetModifiedFlag(false);
    }
    std::string RedoText() const { return Query(ID_EDIT_REDO).text.value_or(""); }
};

// One row of the table: act must produce exactly one step named label, and family only names the
// row in a failure trace.
struct FamilyCase {
    const char* family;
    const char* label;
    std::function<void(HistoryDoc&)> act;
    std::function<void(HistoryDoc&)> prepare = {};  // before the saved state
};

const FamilyCase kFamilies[] = {
    {"item: insert", "Insert Item",
     [](HistoryDoc& t) { t.ui.AnswerOk({{"1001", std::string("News")}}), t.Run(ID_EDIT_INSERT_ITEM); }},
    {"item: insert sub item", "Insert Sub Item",
     [](HistoryDoc& t) {
         // Selecting an item is no step of its own: after one undo the loop expects nothing
         // further to undo.
         t.doc.SetCurrentItem(t.Menu().FirstItem);
         t.ui.AnswerOk({{"1001", std::string("Child")}});
         t.Run(ID_EDIT_INSERT_SUBITEM);
     }},
    {"item: delete", "Delete Item", [](HistoryDoc& t) { t.Run(ID_EDIT_DELETE_ITEM); }},
    {"item: properties", "Item Properties",
     [](HistoryDoc& t) { t.ui.AnswerOk({{"1001", std::string("Renamed")}}), t.Run(ID_EDIT_ITEM_PROPERTIES); }},
    {"item: find and replace", "Find && Replace",
     [](HistoryDoc& t) {
         t.ui.AnswerOk({{"1001", std::string("Sub")}, {"1002", std::string("Part")}});
         t.Run(ID_EDIT_FIND_REPLACE);
     }},
    {"item: icon", "Item Icon",
     [](HistoryDoc& t) { t.ui.AnswerOk({{"1032", std::string("Wingdings")}, {"code", 74LL}}), t.Run(ID_EDIT_ITEM_ICON); }},
    {"item: colour", "Item Color", [](HistoryDoc& t) { t.ui.AnswerOk(ColorAnswer(0x0000FF)), t.Run(ID_EDIT_ITEM_COLOR); }},
    {"tree: move", "Move Item", [](HistoryDoc& t) { t.doc.MoveItem(At(t.Menu(), {1}), t.Menu().FirstItem); }},
    {"tree: rename", "Edit Item", [](HistoryDoc& t) { t.doc.RenameItem(t.Menu().FirstItem, "Start", nullptr); }},
    {"tree: typed over a placeholder", "Edit Item",
     [](HistoryDoc& t) { t.doc.CreateItemFromPlaceholder(nullptr, "Last", nullptr); }},
    {"clipboard: duplicate", "Duplicate", [](HistoryDoc& t) { t.Run(ID_EDIT_DUPLICATE); }},
    {"clipboard: cut", "Cut", [](HistoryDoc& t) { t.Run(ID_EDIT_CUT); }},
    {"clipboard: copy, then paste", "Paste",
     [](HistoryDoc& t) {
         t.Run(ID_EDIT_COPY);
         t.Run(ID_EDIT_PASTE);
     }},
    {"clipboard: text of another program", "Paste",
     [](HistoryDoc& t) { t.doc.ClipboardCommands().PasteText("News\tnews.html\nSports"); }},
    {"keyboard move: down", "Move Down", [](HistoryDoc& t) { t.Run(ID_EDIT_MOVE_DOWN); }},
    {"keyboard move: outdent", "Outdent", [](HistoryDoc& t) { t.Run(ID_EDIT_OUTDENT); }},
    {"style: colour", "Background Color",
     [](HistoryDoc& t) { t.ui.AnswerOk(ColorAnswer(0x00FF00)), t.Run(ID_MENU_BACK_COLOR); }},
    {"style: size combo", "Change Border", [](HistoryDoc& t) { t.Run(IDC_BAR_BORDER_SIZE, IndexArg(4)); }},
    {"style: check box", "Submenu Colors", [](HistoryDoc& t) { t.Run(IDC_BAR_EDIT_COLORS, CheckedArg(true)); }},
    {"style: typed separator", "Separator Style",
     [](HistoryDoc& t) {
         // The typed text and the loss of focus are two commands but must end up as one step: the
         // loop undoes once and then expects Undo to be disabled.
         t.Run(IDC_BAR_SEPARATOR, TextArg(":", "edit"));
         t.Run(IDC_BAR_SEPARATOR, TextArg("::", "killfocus"));
     },
     [](HistoryDoc& t) {
         // Written straight into the menu, not through a command; the loop marks the document
         // saved again afterwards, so these settings belong to the starting state.
         t.Menu().OptionEditSeparator = 1;
         t.Menu().MenuType = MENU_RELATIVE;
     }},
    {"style: alignment", "Align Right", [](HistoryDoc& t) { t.Run(ID_MENU_ALIGN_RIGHT); }},
    {"option: type", "Fixed Menu", [](HistoryDoc& t) { t.Run(ID_MENU_TYPE_FIXED); }},
    {"option: orientation", "Vertical", [](HistoryDoc& t) { t.Run(ID_MENU_STYLE_VERTICAL); }},
    {"option: dialog", "Language",
     [](HistoryDoc& t) { t.ui.AnswerOk({{"1032", 4LL}, {"1036", 0LL}}), t.Run(ID_MENU_LANGUAGE); }},
    {"option: current item's submenu", "Submenu Options",
     [](HistoryDoc& t) {
         t.doc.SetCurrentItem(At(t.Menu(), {1}));
         t.ui.AnswerOk({{"1001", 30LL}});
         t.Run(ID_EDIT_SUBMENU_OPTIONS);
     }},
};

}  // namespace

TEST(UndoHistory, EveryCommandFamilyUndoesAndRedoesItsStep) {
    for (const FamilyCase& c : kFamilies) {
        SCOPED_TRACE(c.family);
        HistoryDoc t;
        if (c.prepare) {
            c.prepare(t);
            t.doc.SetModifiedFlag(false);
        }
        const std::vector<uint8_t> before = Picture(t.Menu());
        c.act(t);
        const std::vector<uint8_t> after = Picture(t.Menu());
        // A command that changed nothing would let the comparison after undo pass without testing
        // anything, so the test stops here.
        ASSERT_NE(before, after);
        ASSERT_EQ(t.UndoText(), std::string("Undo ") + c.label + "\tCtrl+Z");
        EXPECT_FALSE(t.Query(ID_EDIT_REDO).enabled);
        EXPECT_EQ(t.RedoText(), "Redo\tCtrl+Y");

        // Drops the updates of the command itself; the hint list checked below must come from the
        // undo alone.
        t.view.Clear();
        t.Run(ID_EDIT_UNDO);
        EXPECT_EQ(Picture(t.Menu()), before);
        EXPECT_FALSE(t.Query(ID_EDIT_UNDO).enabled);
        EXPECT_TRUE(t.Query(ID_EDIT_REDO).enabled);
        EXPECT_EQ(t.RedoText(), std::string("Redo ") + c.label + "\tCtrl+Y");
        EXPECT_FALSE(t.doc.IsModified());  // back where it was saved
        EXPECT_EQ(t.view.Hints(), std::vector<int>{HINT_REBUILD});
        // The changed item is current again, and the item commands act on it at once.
        EXPECT_NE(t.Menu().CurrentItem, nullptr);
        EXPECT_TRUE(t.Query(ID_EDIT_INSERT_ITEM).enabled);

        t.Run(ID_EDIT_REDO);
        EXPECT_EQ(Picture(t.Menu()), after);
        EXPECT_TRUE(t.doc.IsModified());
        EXPECT_EQ(t.UndoText(), std::string("Undo ") + c.label + "\tCtrl+Z");
        EXPECT_FALSE(t.Query(ID_EDIT_REDO).enabled);
    }
}

TEST(UndoHistory, StepsWalkBackAndForthAndANewChangeDropsTheRedoSteps) {
    HistoryDoc t;
    t.Run(ID_MENU_ALIGN_RIGHT);
    t.Run(ID_MENU_ALIGN_CENTER);
    t.Run(ID_MENU_TYPE_FIXED);
    EXPECT_EQ(t.doc.History().Steps(), 3u);
    t.Run(ID_EDIT_UNDO);
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().Align, "RIGHT");
    EXPECT_EQ(t.Menu().MenuType, MENU_STANDARD);
    EXPECT_EQ(t.RedoText(), "Redo Align Center\tCtrl+Y");
    t.Run(ID_EDIT_REDO);
    EXPECT_EQ(t.Menu().Align, "CENTER");
    EXPECT_EQ(t.RedoText(), "Redo Fixed Menu\tCtrl+Y");

    // Two steps are applied at this point. The new change removes the undone Fixed Menu step and
    // takes its place, so the count is again 2 + 1 = 3.
    t.Run(ID_MENU_ALIGN_LEFT);
    EXPECT_FALSE(t.Query(ID_EDIT_REDO).enabled);
    EXPECT_EQ(t.doc.History().Steps(), 3u);
    t.Run(ID_EDIT_REDO);  // nothing to redo: the Fixed type is gone for good
    EXPECT_EQ(t.Menu().MenuType, MENU_STANDARD);
    t.Run(ID_EDIT_UNDO);
    t.Run(ID_EDIT_UNDO);
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().Align, "LEFT");
    EXPECT_FALSE(t.Query(ID_EDIT_UNDO).enabled);
    t.Run(ID_EDIT_UNDO);  // at the start nothing moves
    EXPECT_EQ(t.RedoText(), "Redo Align Right\tCtrl+Y");
}

TEST(UndoHistory, TheModifiedFlagFollowsTheSavePoint) {
    HistoryDoc t;
    t.Run(ID_MENU_ALIGN_RIGHT);
    t.Run(ID_MENU_ALIGN_CENTER);
    t.doc.SetModifiedFlag(false);  // saved with CENTER
    // The flag depends on the position relative to the save point: one step before it the document
    // is modified, back on it it is not.
    t.Run(ID_EDIT_UNDO);
    EXPECT_TRUE(t.doc.IsModified());
    t.Run(ID_EDIT_REDO);
    EXPECT_FALSE(t.doc.IsModified());
    t.Run(ID_MENU_TYPE_FIXED);
    EXPECT_TRUE(t.doc.IsModified());
    t.Run(ID_EDIT_UNDO);
    EXPECT_FALSE(t.doc.IsModified());

    // A change after an undo past the save point: the saved state can never come back.
    t.Run(ID_EDIT_UNDO);
    // The history stands one step before the saved CENTER state. Aligning left drops that state
    // from the redo side, so undoing it returns to RIGHT, which is not what was saved.
    t.Run(ID_MENU_ALIGN_LEFT);
    t.Run(ID_EDIT_UNDO);
    EXPECT_EQ(t.Menu().Align, "RIGHT");
    EXPECT_TRUE(t.doc.IsModified());

    // A change the history does not hold (the menu ID) leaves no state equal to the file.
    HistoryDoc u;
    u.Run(ID_MENU_ALIGN_RIGHT);
    u.doc.SetModifiedFlag(false);
    u.ui.AnswerOk({{"1001", std::string("7")}});
    // Changing the menu ID adds no step. The final undo therefore lands where the flag was
    // cleared, yet the ID still differs and the document must stay modified.
    u.Run(ID_MENU_ID);
    u.Run(ID_MENU_ALIGN_LEFT);
    u.Run(ID_EDIT_UNDO);
    EXPECT_TRUE(u.doc.IsModified());
}

TEST(UndoHistory, TheDepthComesFromTheProfileAndTheOldestStepsGo) {
    struct Case {
        int depth;  // 0: not in the profile
        size_t kept;
    };
    // Without a profile entry 100 steps are kept. A depth of -5 is raised to 1, so the last change
    // can still be undone.
    for (const Case c : {Case{0, 100}, Case{3, 3}, Case{1, 1}, Case{-5, 1}}) {
        SCOPED_TRACE(c.depth);
        CRecordingUI ui;
        CProfile profile;
        if (c.depth) profile.WriteProfileInt("Settings", "UndoDepth", c.depth);
        CQVDoc doc(CDocEnvironment{&ui, &profile, {}, {}});
        // Right and left alternate so that every command changes something; 120 of them exceed the
        // largest limit of 100 by 20.
        for (int i = 0; i < 120; ++i) doc.OnCommand(i % 2 ? ID_MENU_ALIGN_LEFT : ID_MENU_ALIGN_RIGHT);
        EXPECT_EQ(doc.History().Steps(), c.kept);
        for (size_t i = 0; i < c.kept; ++i) EXPECT_TRUE(doc.OnCommand(ID_EDIT_UNDO));
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_TRUE(doc.IsModified());  // the saved state fell out of the history
    }
}

TEST(UndoHistory, UnchangedPartsAreSharedBetweenSteps) {
    HistoryDoc t;
    CMenuItem* home = t.Menu().FirstItem;
    CMenuItem* sub2 = At(t.Menu(), {1, 1});
    CMenuSnapshot::NodeMap first;
    const CMenuSnapshot a = CMenuSnapshot::Take(t.Menu(), nullptr, first);
    // Take reads the nodes of the previous snapshot from the map and puts the new ones into it, so
    // a copy is passed in and first keeps the old nodes for comparison.
    CMenuSnapshot::NodeMap second = first;
    EXPECT_TRUE(CMenuSnapshot::Take(t.Menu(), &a, second).SameAs(a));

    sub2->Text = "Changed";
    const CMenuSnapshot b = CMenuSnapshot::Take(t.Menu(), &a, second);
    EXPECT_FALSE(b.SameAs(a));
    EXPECT_EQ(second.at(home), first.at(home));  // another branch: the same node
    EXPECT_EQ(second.at(At(t.Menu(), {1, 0})), first.at(At(t.Menu(), {1, 0})));
    EXPECT_NE(second.at(sub2), first.at(sub2));
    EXPECT_NE(second.at(At(t.Menu(), {1})), first.at(At(t.Menu(), {1})));  // its parent holds the new child
}

TEST(UndoHistory, AThrowingChangeIsStillOneStepAndARefusalNone) {
    HistoryDoc t;
    // The padding is already written when the exception leaves Change, so the step has to be kept
    // or the write could not be undone. The exception still reaches the caller, and the view is
    // not updated.
    EXPECT_THROW(t.doc.Change("Broken", {HINT_LOOK},
                              [&] {
                                  t.Menu().TopPadding = 9;
                                  throw std::runtime_error("picture missing");
                              }),
                 std::runtime_error);
    EXPECT_EQ(t.UndoText(), "Undo Broken\tCtrl+Z");
    EXPECT_TRUE(t.doc.IsModified());
    EXPECT_TRUE(t.view.Updates().empty());

    // A callback that returns false declares that nothing happened: no step, no update, and the
    // earlier step stays on top.
    EXPECT_FALSE(t.doc.Change("Refused", {HINT_LOOK}, [] { return false; }));
    EXPECT_EQ(t.UndoText(), "Undo Broken\tCtrl+Z");
    EXPECT_TRUE(t.view.Updates().empty());
}
