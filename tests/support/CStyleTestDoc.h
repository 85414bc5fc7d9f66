#pragma once
#include <string>

#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CRecordingView.h"

// A document with a recording user interface, an in-memory profile and a recording
// view, for running style and option commands as the user would.
struct CStyleTestDoc {
    explicit CStyleTestDoc(std::string stylesDir = {})
        : doc(CDocEnvironment{&ui, &profile, std::move(stylesDir), {}}), view(doc) {}

    // "Home" and "Item 1", the second with the sub items "Sub 1" and "Sub 2".
    void AddItems() {
        CMenuDef& m = doc.CurrentMenu;
        CMenuItem* home = m.InsertItemAfter(nullptr);
        home->Text = "Home";
        CMenuItem* item1 = m.InsertItemAfter(home);
        item1->Text = "Item 1";
        m.AppendSubItem(item1)->Text = "Sub 1";
        m.AppendSubItem(item1)->Text = "Sub 2";
    }

    CMenuDef& Menu() { return doc.CurrentMenu; }
    bool Run(unsigned id, const CCommandArgs& args = {}) { return doc.OnCommand(id, args); }
    CCommandState Query(unsigned id) const { return doc.QueryCommand(id).value_or(CCommandState{}); }
    std::string UndoText() const { return Query(ID_EDIT_UNDO).text.value_or(""); }

    // The change protocol left no trace: no undo step, no view update, not modified.
    bool Untouched() const { return !doc.CanUndo() && view.Updates().empty() && !doc.IsModified(); }
    // A complete change with this label and these hints.
    bool ChangedWith(const std::string& label, std::vector<int> hints) const {
        return doc.CanUndo() && doc.UndoLabel() == label && view.Hints() == hints && doc.IsModified();
    }

    CRecordingUI ui;
    CProfile profile;
    CQVDoc doc;
    CRecordingView view;
};

inline CCommandArgs IndexArg(int index) {
    CCommandArgs a;
    a.index = index;
    return a;
}
inline CCommandArgs TextArg(const std::string& text, const std::string& event = {}) {
    CCommandArgs a;
    a.text = text;
    a.event = event;
    return a;
}
inline CCommandArgs CheckedArg(bool checked) {
    CCommandArgs a;
    a.checked = checked;
    return a;
}
inline CControlValues ColorAnswer(COLORREF color) { return {{"color", static_cast<long long>(color)}}; }
