/*
 * Stores a handler and an updater per command ID; commands with a rule are wrapped so that running
 * and querying both test the same rule against the current menu.
 */
#include "document/CCommandTable.h"

void CCommandTable::Add(unsigned id, Handler handler, Updater updater) {
    m_entries[id] = Entry{std::move(handler), std::move(updater)};
}

void CCommandTable::Add(unsigned id, Rule enabled, Handler handler, Updater extra) {
    // Both lambdas capture this table's address, so the entries depend on the table staying where
    // it is.
    Add(
        id,
        [this, enabled, handler = std::move(handler)](const CCommandArgs& args) {
            if (enabled(m_menu)) handler(args);
        },
        [this, enabled, extra = std::move(extra)](CCommandState& state) {
            state.enabled = enabled(m_menu);
            // Runs after the rule, so extra can still override enabled.
            if (extra) extra(state);
        });
}

bool CCommandTable::Run(unsigned id, const CCommandArgs& args) const {
    auto it = m_entries.find(id);
    if (it == m_entries.end() || !it->second.handler) return false;
    // A rule that blocks the command does so inside this call, and Run still returns true.
    it->second.handler(args);
    return true;
}

std::optional<CCommandState> CCommandTable::Query(unsigned id) const {
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return std::nullopt;
    CCommandState state;
    if (it->second.updater) it->second.updater(state);
    return state;
}
