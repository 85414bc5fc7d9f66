/*
 * Moves items with the keyboard commands and with drops, and compares the tree as text, where each
 * level is indented by two spaces. A successful move is undone within the same pass and the text
 * must match the start again, which tests the undo step along with the move. Undo replaces the
 * items by copies, so the tests that undo look items up by their text. WhyNotDrop gives the reason
 * for a refusal, or an empty text where the drop is allowed, and Drop carries the move out.
 */
#include "ItemCommandsFixture.h"

#include "document/commands/CClipboardCommands.h"
#include "document/commands/CMoveCommands.h"

namespace {
// The fixture's tree as Shape prints it, and the state each undo has to bring back.
constexpr const char* kStart = "Home\nItem 1\n  Sub A\n  Sub B\nItem 2\n";
}  // namespace

class MoveCommandsTest : public ItemCommandsTest {
protected:
    CMoveCommands& Moves() { return doc.MoveCommands(); }
    // The item of that text (the undo brings back copies, so pointers go stale).
    CMenuItem* Find(const std::string& text, CMenuItem* first = nullptr, bool top = true) {
        // Depth first, so the first of several equal texts wins. The top flag is needed because an
        // item without sub items passes a null first on: with null alone as the sign for the top
        // level, the search below Home would start at Home again and never end.
        for (CMenuItem* i = top ? doc.CurrentMenu.FirstItem : first; i; i = i->Next) {
            if (i->Text == text) return i;
            if (CMenuItem* found = Find(text, i->FirstChild, false)) return found;
        }
        return nullptr;
    }
};

TEST_F(MoveCommandsTest, KeyboardMovesAndTheirEdges) {
    // Indent puts an item behind the last sub item of the one before it, so the first of a level
    // has nowhere to go. A standard menu has two levels: Item 1 can't be indented because its sub
    // items would land on the third. Outdent puts an item right behind its former parent, ahead of
    // what followed it.
    const struct {
        const char* name;
        const char* item;
        unsigned id;
        int menuType;
        const char* after;  // null: disabled, nothing changes
        const char* label;
    } cases[] = {
        {"up", "Item 2", ID_EDIT_MOVE_UP, MENU_STANDARD,
         "Home\nItem 2\nItem 1\n  Sub A\n  Sub B\n", "Move Up"},
        {"up at the top of a level", "Sub A", ID_EDIT_MOVE_UP, MENU_STANDARD, nullptr, nullptr},
        {"up at the very top", "Home", ID_EDIT_MOVE_UP, MENU_STANDARD, nullptr, nullptr},
        {"down", "Sub A", ID_EDIT_MOVE_DOWN, MENU_STANDARD,
         "Home\nItem 1\n  Sub B\n  Sub A\nItem 2\n", "Move Down"},
        {"down at the end of a level", "Sub B", ID_EDIT_MOVE_DOWN, MENU_STANDARD, nullptr, nullptr},
        {"down with its sub items", "Item 1", ID_EDIT_MOVE_DOWN, MENU_STANDARD,
         "Home\nItem 2\nItem 1\n  Sub A\n  Sub B\n", "Move Down"},
        {"indent behind the last sub item", "Item 2", ID_EDIT_INDENT, MENU_STANDARD,
         "Home\nItem 1\n  Sub A\n  Sub B\n  Item 2\n", "Indent"},
        {"indent the first of a level", "Home", ID_EDIT_INDENT, MENU_STANDARD, nullptr, nullptr},
        {"indent into a third level, Standard", "Sub B", ID_EDIT_INDENT, MENU_STANDARD, nullptr,
         nullptr},
        {"indent into a third level, Fixed", "Sub B", ID_EDIT_INDENT, MENU_FIXED,
         "Home\nItem 1\n  Sub A\n    Sub B\nItem 2\n", "Indent"},
        {"indent a submenu, Standard", "Item 1", ID_EDIT_INDENT, MENU_STANDARD, nullptr, nullptr},
        {"outdent to after its parent", "Sub A", ID_EDIT_OUTDENT, MENU_STANDARD,
         "Home\nItem 1\n  Sub B\nSub A\nItem 2\n", "Outdent"},
        {"outdent a top item", "Item 1", ID_EDIT_OUTDENT, MENU_STANDARD, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each case.
        BuildTree();
        CMenuDef& m = doc.CurrentMenu;
        m.MenuType = c.menuType;
        // Steps and flags left by the last case would spoil the checks for an untouched document.
        doc.ClearHistory();
        doc.SetModifiedFlag(false);
        view.Clear();

        CMenuItem* moved = Find(c.item);
        doc.SetCurrentItem(moved);
        EXPECT_EQ(Enabled(c.id), c.after != nullptr);
        // Runs even when the command is disabled, which then must do nothing.
        Run(c.id);
        if (!c.after) {
            EXPECT_EQ(Shape(), kStart);
            ExpectUntouched();
            // A refused move left no step behind, so there is nothing to undo.
            continue;
        }
        EXPECT_EQ(Shape(), c.after);
        // The pointer from before the move is still the current item: a move relinks the item and
        // makes no copy.
        EXPECT_EQ(doc.CurrentMenu.CurrentItem, moved);
        EXPECT_EQ(UndoText(), std::string("Undo ") + c.label + "\tCtrl+Z");
        Run(ID_EDIT_UNDO);
        EXPECT_EQ(Shape(), kStart);
    }
}

TEST_F(MoveCommandsTest, DropsBeforeAfterAndIntoTheirTarget) {
    const struct {
        const char* name;
        const char* item;
        const char* target;
        CDropPlace place;
        const char* after;
    } cases[] = {
        {"before", "Item 2", "Home", CDropPlace::Before,
         "Item 2\nHome\nItem 1\n  Sub A\n  Sub B\n"},
        {"after the last top item: the end of the level", "Home", "Item 2",
         CDropPlace::After, "Item 1\n  Sub A\n  Sub B\nItem 2\nHome\n"},
        {"after the last sub item", "Home", "Sub B", CDropPlace::After,
         "Item 1\n  Sub A\n  Sub B\n  Home\nItem 2\n"},
        {"into an item without sub items", "Home", "Item 2", CDropPlace::Into,
         "Item 1\n  Sub A\n  Sub B\nItem 2\n  Home\n"},
        {"into a submenu: its last sub item", "Item 2", "Item 1", CDropPlace::Into,
         "Home\nItem 1\n  Sub A\n  Sub B\n  Item 2\n"},
        {"a sub item out to the top", "Sub A", "Home", CDropPlace::After,
         "Home\nSub A\nItem 1\n  Sub B\nItem 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up anew in each pass, because the undo at the end of the last one replaced the
        // items.
        CMenuItem* item = Find(c.item);
        CMenuItem* target = Find(c.target);
        EXPECT_EQ(Moves().WhyNotDrop(item, target, c.place), "");
        ASSERT_TRUE(Moves().Drop(item, target, c.place));
        EXPECT_EQ(Shape(), c.after);
        EXPECT_EQ(UndoText(), "Undo Move Item\tCtrl+Z");
        EXPECT_EQ(doc.CurrentMenu.CurrentItem, item);
        Run(ID_EDIT_UNDO);
        // Stops the test on a mismatch, since the next case starts from this tree.
        ASSERT_EQ(Shape(), kStart);
    }
}

TEST_F(MoveCommandsTest, RefusedDropsSayWhyAndDropsWhereTheItemStandsChangeNothing) {
    EXPECT_EQ(Moves().WhyNotDrop(item1, subA, CDropPlace::Into), "Пункт нельзя переместить в его собственные подпункты.");
    EXPECT_EQ(Moves().WhyNotDrop(item1, subB, CDropPlace::After), "Пункт нельзя переместить в его собственные подпункты.");
    // Item 2 would become a sub item of Sub A, and so stand on the third level.
    EXPECT_EQ(Moves().WhyNotDrop(item2, subA, CDropPlace::Into),
              "Пункт нельзя переместить сюда: третий уровень пунктов есть только у фиксированного меню.");
    // Item 1 itself would reach only the second level, but its sub items would be on the third, so
    // the depth of the whole moved subtree counts.
    EXPECT_EQ(Moves().WhyNotDrop(item1, item2, CDropPlace::Into),
              "Пункт нельзя переместить сюда: третий уровень пунктов есть только у фиксированного меню.");
    doc.CurrentMenu.MenuType = MENU_FIXED;
    EXPECT_EQ(Moves().WhyNotDrop(item2, subA, CDropPlace::Into), "");
    EXPECT_EQ(Moves().WhyNotDrop(item1, item2, CDropPlace::Into), "");
    // Makes item1 three levels deep by itself. Placed into item2, its deepest item would be on a
    // fourth level, which even a fixed menu refuses.
    CMenuItem* deep = subA->AddChild();
    deep->Text = "Deep";
    EXPECT_EQ(Moves().WhyNotDrop(item1, item2, CDropPlace::Into),
              "Пункт нельзя переместить сюда: в меню не больше трёх уровней пунктов.");
    view.Clear();

    // The first three drops name the place where the item already stands: right behind home, right
    // before item2, and last in item1. The other two aim at the item itself and at its own sub
    // item.
    const struct {
        CMenuItem* item;
        CMenuItem* target;
        CDropPlace place;
    } still[] = {
        {item1, home, CDropPlace::After}, {item1, item2, CDropPlace::Before}, {subB, item1, CDropPlace::Into},
        {item1, item1, CDropPlace::Into}, {item1, subA, CDropPlace::Into},
    };
    // Drop gives false for both kinds, so its result alone doesn't tell a refusal from a move to
    // the same place.
    for (const auto& s : still) EXPECT_FALSE(Moves().Drop(s.item, s.target, s.place));
    ExpectUntouched();
}
