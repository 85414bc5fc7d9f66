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

class CMenuDef;

// Maps command IDs to their handlers and update handlers, like a message map.
class CCommandTable {
public:
    using Handler = std::function<void(const CCommandArgs&)>;
    using Updater = std::function<void(CCommandState&)>;
    // When a command is enabled, from the menu alone.
    using Rule = std::function<bool(const CMenuDef&)>;

    // The rules are asked about menu.
    explicit CCommandTable(const CMenuDef& menu) : m_menu(menu) {}

    // A command that is always enabled; updater may still disable or relabel it. A
    // second Add for the same ID replaces the first.
    void Add(unsigned id, Handler handler, Updater updater = {});
    // A command enabled while its rule holds, whose handler runs only then, as the
    // platform never routes a disabled command; extra fills in the rest of its state
    // (check mark, text, selection).
    void Add(unsigned id, Rule enabled, Handler handler, Updater extra = {});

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
    const CMenuDef& m_menu;
    std::map<unsigned, Entry> m_entries;
};
