#pragma once
#include <cstdint>
#include <functional>

class CDocumentCore;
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
    explicit CMenuOptionCommands(CDocumentCore& doc);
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
    // A change of the look (hint 1), and one shown on the current item (hint 3 with it;
    // hint 1 when there is none).
    void Change(const char* label, const std::function<void()>& change);
    void ChangeItem(const char* label, const std::function<void()>& change);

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

    CDocumentCore& m_doc;
};
