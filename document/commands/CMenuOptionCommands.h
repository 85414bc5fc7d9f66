#pragma once
#include <cstdint>
#include <functional>

class CQVDoc;
class CCommandTable;
class CDialogModel;
class CMenuDef;
struct CCommandArgs;
struct CCommandState;

// The menu-wide options beyond styling: type and orientation, sizes and positions,
// image decoration, language, prefixes, colours in one dialog, icons, the menu ID, the
// user's HTML and JavaScript, the base address, one item's submenu options, and the
// refresh and rulers view commands.
class CMenuOptionCommands {
public:
    explicit CMenuOptionCommands(CQVDoc& doc);
    void Register(CCommandTable& table);

    using Rule = bool (*)(const CMenuDef&);

    struct TypeCommand {
        unsigned id;
        int32_t type;
        const char* label;
        bool itemHint;  // the tree relabels the current item
    };
    // A whole number asked for in the value dialog.
    struct ValueCommand {
        unsigned id;
        const char* caption;
        const char* label;
        int32_t CMenuDef::*field;
        Rule enabled;
    };
    // A number 0 to 9 chosen in the padding list.
    struct PaddingCommand {
        unsigned id;
        const char* caption;
        const char* label;
        int32_t CMenuDef::*field;
    };

    // What "Top Bar Width" offers: the width of the top bar as the menu lays it out.
    static int32_t ShownTopBarWidth(const CMenuDef& menu);

private:
    using Handler = std::function<void()>;
    using Updater = std::function<void(CCommandState&)>;
    // Registers a handler that runs only while the command is enabled.
    void Add(CCommandTable& table, unsigned id, Rule enabled, Handler handler, Updater extra = {});

    // Runs the dialog; on OK takes the undo snapshot and returns true.
    bool Confirm(CDialogModel& dialog, const char* label);
    // The view update and the modified flag that close a change.
    void Changed(int hint);
    // Hint 3 with the current item; with none, only the look changed.
    void ChangedItem();

    void OnType(const TypeCommand& c);
    void OnHorizontal();
    void OnVertical();
    void OnMenuOptions();
    void OnImageDecoration();
    void OnLanguage();
    void OnPrefixes();
    void OnMenuColors();
    void OnIcons();
    void OnMenuId();
    void OnArrows();
    void OnExtraHtml();
    void OnJavaScript();
    void OnBaseUrl();
    void OnSubmenuOptions();
    void OnTopBarWidth();
    void OnValue(const ValueCommand& c);
    void OnPadding(const PaddingCommand& c);
    void OnRefresh();
    void OnRulers();

    CQVDoc& m_doc;
};
