/*
 * Keeps a row of menu pictures and a position in it: Record cuts off what lies behind the position
 * and adds a picture, Undo and Redo move by one and restore the picture found there. The position
 * and the saved mark are indexes into this row, so dropping states must correct both. Reset leaves
 * one state, so the row is never empty.
 */
#include "document/CUndoHistory.h"

#include <algorithm>

namespace {
const std::string kNoLabel;
}  // namespace

CUndoHistory::CUndoHistory(size_t depth) : m_depth(std::max<size_t>(depth, 1)) {
    CMenuDef empty;
    Reset(empty, true);
}

void CUndoHistory::SetDepth(size_t depth) {
    m_depth = std::max<size_t>(depth, 1);
    Trim();
}

void CUndoHistory::Reset(const CMenuDef& menu, bool saved) {
    m_states.clear();
    m_shared.clear();
    m_states.push_back({CMenuSnapshot::Take(menu, nullptr, m_shared), {}, {}, {}});
    m_position = 0;
    m_saved = saved ? 0 : -1;
}

void CUndoHistory::TakeUnrecorded(const CMenuDef& menu) {
    State& here = m_states[m_position];
    CMenuSnapshot now = CMenuSnapshot::Take(menu, &here.picture, m_shared);
    if (now.SameAs(here.picture)) return;
    here.picture = std::move(now);
    // What was saved is no longer the state here.
    if (AtSavedState()) m_saved = -1;
}

void CUndoHistory::Record(const std::string& label, const CMenuDef& menu, const CMenuSnapshot::Path& before,
                          const CMenuSnapshot::Path& after) {
    CMenuSnapshot now = CMenuSnapshot::Take(menu, &m_states[m_position].picture, m_shared);
    m_states.resize(m_position + 1);
    // The saved state was among the steps just cut off, so undoing or redoing can no longer reach
    // it.
    if (m_saved > static_cast<long>(m_position)) m_saved = -1;
    m_states.push_back({std::move(now), label, before, after});
    ++m_position;
    Trim();
}

void CUndoHistory::Trim() {
    while (m_states.size() - 1 > m_depth) {
        m_states.erase(m_states.begin());
        --m_position;
        // With depth 100, step 101 drops the oldest state: position 101 becomes 100 and a saved
        // mark of 5 becomes 4. A mark of 0 stood on the dropped state and becomes -1.
        m_saved = m_saved > 0 ? m_saved - 1 : -1;
    }
}

const std::string& CUndoHistory::UndoLabel() const { return CanUndo() ? m_states[m_position].label : kNoLabel; }

const std::string& CUndoHistory::RedoLabel() const {
    return CanRedo() ? m_states[m_position + 1].label : kNoLabel;
}

bool CUndoHistory::Undo(CMenuDef& menu) {
    if (!CanUndo()) return false;
    // The step's starting item is stored with the state the step led to, so it is fetched before
    // the position moves back.
    const CMenuSnapshot::Path& current = m_states[m_position].before;
    --m_position;
    m_states[m_position].picture.Restore(menu, m_shared, current);
    return true;
}

bool CUndoHistory::Redo(CMenuDef& menu) {
    if (!CanRedo()) return false;
    ++m_position;
    m_states[m_position].picture.Restore(menu, m_shared, m_states[m_position].after);
    return true;
}
