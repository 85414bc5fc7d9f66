#pragma once
#include <string>

#include "document/import/CImportTree.h"

// The items of a project in the JSON form of qvrn dump: their texts, addresses, targets
// and tooltips (the style is the new project's). Raises CImportError with the parser's
// message.
class CJsonImport {
public:
    static CImportTree Read(const std::string& text);
};
