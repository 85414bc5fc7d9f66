#pragma once
#include <string>

class CMenuDef;
class CScriptSink;

// Appends the script of a standard menu to out; the derived texts of the menu must
// have been computed by CScriptGenerator::Generate. With a sink, the text is handed to
// it as it grows (see CScriptSink::Spill) and out keeps the rest.
class CStandardGenerator {
public:
    static void Generate(CMenuDef& menu, std::string& out, CScriptSink* sink = nullptr);
};
