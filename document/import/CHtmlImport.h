#pragma once
#include <string>

#include "document/import/CImportTree.h"

// The links of a page's navigation, read with an HTML5 parser (gumbo): the element the
// selector names, else the first <nav>, else the largest list of links. Each <li> is an
// item: the text of its link (or the link's aria-label or title), the address as written,
// its target and title; an item without a link (a heading or <span> of the list) has no
// address; lists inside it are its sub items, and a heading followed by a list (a mega-menu's
// column) is an item over that list. An empty <li> is an empty item. The links the items
// do not take are counted in the tree's dropped. The page's declared charset is respected.
class CHtmlImport {
public:
    // selector: a CSS selector of tag names, #ids and .classes joined by blanks
    // ("header nav.main", "#menu"), or empty. Raises CImportError.
    static CImportTree Read(const std::string& bytes, const std::string& selector);
    // The page's bytes as UTF-8, read in the charset its byte order mark or <meta> declares
    // (windows-1252 by the web's rule when none is). Raises CImportError.
    static std::string ToUtf8(const std::string& bytes);
};
