#pragma once
#include <string>

#include "document/import/CImportTree.h"

// An outline in a text file, read as the clipboard's paste reads one (COutlineText): one
// item a line, levels by tabs or a consistent run of spaces; a "-" or "*" list marker
// after the indentation is dropped, and " | " may stand for the tab before a URL.
class COutlineImport {
public:
    static CImportTree Read(const std::string& utf8);
};
