#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// What a control hands to its command: bar combos give an index or a text (the
// separator combo also says which notification: "selchange", "edit", "killfocus"),
// check boxes their new state.
struct CCommandArgs {
    std::optional<int> index;
    std::optional<std::string> text;
    std::string event;
    std::optional<bool> checked;
};

// The state an update handler gives a command's menu item, button or bar control.
struct CCommandState {
    bool enabled = true;
    std::optional<bool> checked;      // set only for commands that show a check
    std::optional<std::string> text;  // set only for commands that relabel their menu item
    std::optional<int> index;         // bar combos: the selection (-1 none)
};

// Maps command IDs to their handlers and update handlers, like a message map.
class CCommandTable {
public:
    using Handler = std::function<void(const CCommandArgs&)>;
    using Updater = std::function<void(CCommandState&)>;

    // A second Add for the same ID replaces the first.
    void Add(unsigned id, Handler handler, Updater updater = {});

    bool Has(unsigned id) const { return m_entries.count(id) != 0; }
    // Runs the handler; false when no handler is registered for id.
    bool Run(unsigned id, const CCommandArgs& args) const;
    // The command's state; nullopt when no handler is registered for id.
    std::optional<CCommandState> Query(unsigned id) const;

private:
    struct Entry {
        Handler handler;
        Updater updater;
    };
    std::map<unsigned, Entry> m_entries;
};
