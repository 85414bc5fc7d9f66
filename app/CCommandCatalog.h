#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

// The designer's resource tables: the two menu bars, the toolbar, the accelerators and
// the status-bar prompts and tooltips of the string table, keyed by command ID.
class CCommandCatalog {
public:
    // One entry of a menu: a command (id and text), a separator (neither), or a popup
    // (a text and its entries).
    struct Entry {
        unsigned id = 0;
        const char* text = nullptr;  // untranslated; Text() gives what is shown
        std::vector<Entry> entries;

        bool IsSeparator() const { return id == 0 && text == nullptr; }
        bool IsPopup() const { return id == 0 && text != nullptr; }
        QString Text() const;
    };

    enum : int { FrameMenu = 128, DocumentMenu = 129 };
    enum : unsigned { ToolbarSeparator = 0 };
    // How many recent files the File menu lists (57616 and on).
    static constexpr int RecentFileCount = 4;

    // The popups of menu 128 (no document) or 129 (a document is active).
    static const std::vector<Entry>& Menu(int resource);
    // The shown text of id's entry in menu 129; empty when it has none.
    static QString MenuText(unsigned id);
    // Toolbar 128: command IDs, ToolbarSeparator between the groups.
    static const std::vector<unsigned>& Toolbar();
    // The keys of accelerator table 128 that run id.
    static QList<QKeySequence> Shortcuts(unsigned id);
    // The status-bar prompt and the tooltip of the string table; empty when it has none.
    static QString Prompt(unsigned id);
    static QString ToolTip(unsigned id);
    // Every command of the two menus, the toolbar and the "Menu Properties" bar, once.
    static std::vector<unsigned> AllCommands();

    static QString MainTitle();  // string 128
    static QString IdleText();   // string 57345
};
