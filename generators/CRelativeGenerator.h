#pragma once
#include <string>

class CMenuDef;

// Appends the script of a relative menu to out; the derived texts of the menu must
// have been computed by CScriptGenerator::Generate.
class CRelativeGenerator {
public:
    static void Generate(CMenuDef& menu, std::string& out);
};
