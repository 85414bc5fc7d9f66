#pragma once
#include <string>

class CMenuDef;
class CScriptSink;

// The single entry to script generation: works out the derived style texts of the
// menu in a generation context of its own, then writes the user's JavaScript and the
// script of the menu's type. The menu is only read.
class CScriptGenerator {
public:
    // exportMode: 1 for the exported script file, 0 for the preview page.
    static std::string Generate(const CMenuDef& menu, int exportMode);
    // The same script handed to sink piece by piece as it is written, so that a script
    // larger than memory can still go to a file; the pieces join to what Generate returns.
    static void Generate(const CMenuDef& menu, int exportMode, CScriptSink& sink);
};
