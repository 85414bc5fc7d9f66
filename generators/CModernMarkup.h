#pragma once
#include <string>

#include "generators/CModernOptions.h"

class CMenuDef;
class CMenuItem;

// The menu as semantic HTML: a <nav> holding nested lists of links of all three levels.
// Every link is in the markup itself, so a page shows and a crawler finds them before
// (and without) any script; the markup is kept as plain as a hand-written list, and the
// style reaches the items through the nav's id. The script adds the disclosure buttons.
class CModernMarkup {
public:
    // The element id of the menu's <nav>: "qvm-" and the menu ID made safe for ids.
    static std::string NavId(const CMenuDef& menu);
    // The language of the page, from the menu's Charset (and its texts, for Charset 0).
    static std::string Language(const CMenuDef& menu);
    // True for the code pages written right to left (Arabic and Hebrew).
    static bool IsRightToLeft(const CMenuDef& menu);
    // The menu's delay before it hides in milliseconds, or -1 when it stays open until
    // the visitor moves to another item or clicks outside.
    static int HideDelay(const CMenuDef& menu);
    // The accessible name of the menu (and the text of its compact menu button), in the
    // menu's code page: the options' label, else "Меню" or "Menu" by the menu's language.
    static std::string Label(const CMenuDef& menu, const CModernOptions& options);
    // The name of a submenu's disclosure button, "%" standing for its item's text.
    static std::string SubmenuLabel(const CMenuDef& menu);

    static std::string Build(const CMenuDef& menu, const CModernOptions& options);

private:
    static void AppendList(const CMenuDef& menu, const CModernOptions& options, const CMenuItem* first,
                           int level, std::string& out);
    static void AppendItem(const CMenuDef& menu, const CModernOptions& options, const CMenuItem& item,
                           int level, std::string& out);
    static std::string IconHtml(const CMenuDef& menu, const CModernOptions& options, const CMenuItem& item,
                                int level);
};
