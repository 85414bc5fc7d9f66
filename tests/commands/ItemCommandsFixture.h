#pragma once
#include <gtest/gtest.h>

#include <string>

#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CRecordingView.h"

// A document with a small tree, a scripted user interface and a recording view:
//   Home
//   Item 1
//     Sub A
//     Sub B
//   Item 2
class ItemCommandsTest : public ::testing::Test {
protected:
    ItemCommandsTest() : doc(Env()), view(doc) {
        doc.CurrentMenu.MenuType = MENU_STANDARD;
        BuildTree();
    }

    // The tree above, in place of whatever the menu holds; Home current.
    void BuildTree() {
        CMenuDef& m = doc.CurrentMenu;
        CMenuDef::DeleteItemChain(m.FirstItem);
        m.FirstItem = nullptr;
        home = m.InsertItemAfter(nullptr);
        home->Text = "Home";
        item1 = m.InsertItemAfter(home);
        item1->Text = "Item 1";
        subA = m.AppendSubItem(item1);
        subA->Text = "Sub A";
        subB = m.AppendSubItem(item1);
        subB->Text = "Sub B";
        item2 = m.InsertItemAfter(item1);
        item2->Text = "Item 2";
        doc.SetCurrentItem(home);
    }

    CDocEnvironment Env() {
        CDocEnvironment env;
        env.ui = &ui;
        env.profile = &profile;
        return env;
    }

    // The tree as one line per item, indented two blanks a level.
    static std::string Shape(const CMenuItem* first, int level = 0) {
        std::string s;
        for (const CMenuItem* i = first; i; i = i->Next) {
            s += std::string(2 * level, ' ') + i->Text + "\n";
            s += Shape(i->FirstChild, level + 1);
        }
        return s;
    }
    std::string Shape() const { return Shape(doc.CurrentMenu.FirstItem); }

    bool Run(unsigned id) { return doc.OnCommand(id); }
    bool Enabled(unsigned id) { return doc.QueryCommand(id).value().enabled; }
    std::string UndoText() { return doc.QueryCommand(ID_EDIT_UNDO).value().text.value_or(""); }

    // Nothing changed: no undo step, not modified, no view update.
    void ExpectUntouched() {
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(view.Hints().empty());
    }

    // Members are constructed in this order: ui and profile must come before doc, whose
    // environment holds their addresses, and doc before view.
    CRecordingUI ui;
    CProfile profile;
    CQVDoc doc;
    CRecordingView view;
    CMenuItem* home = nullptr;
    CMenuItem* item1 = nullptr;
    CMenuItem* subA = nullptr;
    CMenuItem* subB = nullptr;
    CMenuItem* item2 = nullptr;
};
