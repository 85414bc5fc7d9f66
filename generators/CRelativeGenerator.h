#pragma once
#include <string>

class CMenuDef;
class CMenuItem;
class CScriptSink;

// The script of a relative menu: it flows with the page, defines writer functions
// for each kind of element and writes the items by calls of them.
class CRelativeGenerator {
public:
    // Appends the script of a relative menu to out; the derived texts of the menu must
    // have been computed by CScriptGenerator::Generate. Changes nothing in the menu.
    // With a sink, the text is handed to it as it grows (see CScriptSink::Spill) and out
    // keeps the rest.
    static void Generate(CMenuDef& menu, std::string& out, CScriptSink* sink = nullptr);

    static void GenerateRelativeVertical(const CMenuDef& menu, std::string& out, CScriptSink* sink = nullptr);
    static void GenerateRelativeHorizontal(const CMenuDef& menu, std::string& out, CScriptSink* sink = nullptr);

private:
    static void AppendPrologue(const CMenuDef& menu, std::string& out);
    // The plain call of a top item, used alone or as the fallback of other browsers.
    static void AppendPlainTopCall(const CMenuDef& menu, const CMenuItem& top, bool vertical,
                                   std::string& out);
    // The calls of the sub items of top, each followed by its colour line.
    static void AppendSubCalls(const CMenuDef& menu, const CMenuItem& top, bool vertical, std::string& out);
};
