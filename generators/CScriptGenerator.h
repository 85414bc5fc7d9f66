#pragma once
#include <string>

class CMenuDef;
class CScriptSink;

// The single entry to script generation: computes the derived style texts of the
// menu, then appends the user's JavaScript and the script of the menu's type.
class CScriptGenerator {
public:
    // exportMode: 1 for the exported script file, 0 for the preview page.
    static std::string Generate(CMenuDef& menu, int exportMode);
    // The same script handed to sink piece by piece as it is written, so that a script
    // larger than memory can still go to a file; the pieces join to what Generate returns.
    static void Generate(CMenuDef& menu, int exportMode, CScriptSink& sink);

    // The first step of Generate: recomputes every derived style text of the menu
    // from its stored fields (the generators then read them).
    static void ComputeDerivedTexts(CMenuDef& menu);
};
