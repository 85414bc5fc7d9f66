#pragma once
#include <string>
#include <vector>

#include "document/import/CImportTree.h"

// A spreadsheet's list of pages (RFC 4180: fields in double quotes may hold the separator,
// quotes doubled and line breaks; comma or semicolon, whichever the header row uses). The
// header names the columns in any order: level, text, url, target, tooltip, or a path
// column ("Products/Laptops/Gaming") whose parents are found or made by their texts.
// Raises CImportError naming the line.
class CCsvImport {
public:
    static CImportTree Read(const std::string& utf8);
    // The records of text with the line each starts on.
    struct Record {
        std::vector<std::string> fields;
        int line = 0;
    };
    static std::vector<Record> Records(const std::string& text, char separator);
    // The separator of the header row: ';' when it has more semicolons than commas.
    static char Separator(const std::string& text);
};
