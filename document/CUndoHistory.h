#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "model/CMenuSnapshot.h"

// The undo and redo history of one menu: the picture after each change, with the change's
// label and the item it was made on, and the place where the project was last saved.
// At most depth steps are kept; the oldest go first.
class CUndoHistory {
public:
    explicit CUndoHistory(size_t depth = kDefaultDepth);
    static constexpr size_t kDefaultDepth = 100;

    void SetDepth(size_t depth);
    size_t Depth() const { return m_depth; }

    // Forgets every step: menu as it is now is where the history starts (and was saved
    // when saved is true).
    void Reset(const CMenuDef& menu, bool saved);
    // Takes the menu as it is now for the state the next step starts from, when it was
    // changed without a step.
    void TakeUnrecorded(const CMenuDef& menu);
    // After a change labelled label: a new step (the steps that could be redone go), also
    // when it kept every value, as an OK in a dialog is a step. before and after are the
    // current items' places.
    void Record(const std::string& label, const CMenuDef& menu, const CMenuSnapshot::Path& before,
                const CMenuSnapshot::Path& after);

    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position + 1 < m_states.size(); }
    // The labels of the step Undo and Redo would take; empty at the ends.
    const std::string& UndoLabel() const;
    const std::string& RedoLabel() const;
    size_t Steps() const { return m_states.size() - 1; }
    // Brings menu to the state before (Undo) or after (Redo) the next step, with the item
    // that step was made on current; false at the ends.
    bool Undo(CMenuDef& menu);
    bool Redo(CMenuDef& menu);

    // The project was saved as it is now; or it no longer matches any step.
    void MarkSaved() { m_saved = static_cast<long>(m_position); }
    void ForgetSaved() { m_saved = -1; }
    bool AtSavedState() const { return m_saved == static_cast<long>(m_position); }

private:
    struct State {
        CMenuSnapshot picture;
        std::string label;            // of the step that led here
        CMenuSnapshot::Path before;   // the current item as the step began
        CMenuSnapshot::Path after;    // and as it ended
    };
    void Trim();

    size_t m_depth;
    std::vector<State> m_states;  // the first is where the history starts
    size_t m_position = 0;        // the state the menu is in
    long m_saved = -1;            // the state last saved; -1 none
    CMenuSnapshot::NodeMap m_shared;  // the live items and their nodes in the current state
};
