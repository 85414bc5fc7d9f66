#pragma once
#include <string>

#include "generators/CModernOptions.h"

class CMenuDef;

// The modern export of a menu: the same tree as the classic script, written as a <nav>
// of nested lists, a style sheet and one small script. Texts come out as UTF-8 (the
// project's code page converted), unless a text is no text of that code page; then the
// bytes stay as they are and Charset names the code page to declare.
//
//   CModernMenu::Parts parts = CModernMenu::Build(menu, options);
//   std::string page = CModernMenu::Page(menu, parts, "menu.css", "menu.js");
class CModernMenu {
public:
    struct Parts {
        std::string nav;     // the <nav> element, to paste into a page
        std::string css;     // the style sheet
        std::string script;  // the script, loaded with defer
        std::string charset = "utf-8";
    };

    // Recomputes the menu's derived style texts (as every generation does) and builds
    // the three parts.
    static Parts Build(const CMenuDef& menu, const CModernOptions& options);

    // A whole page that loads cssName and scriptName beside it and shows the menu, with
    // the lines to paste into the author's own pages.
    static std::string Page(const CMenuDef& menu, const Parts& parts, const std::string& cssName,
                            const std::string& scriptName);
    // The lines for the head of a page that shows the menu.
    static std::string HeadLines(const std::string& cssName, const std::string& scriptName);
    // One page holding all three parts inline, for the designer's preview.
    static std::string PreviewPage(const CMenuDef& menu, const CModernOptions& options, bool rulers);
};
