#pragma once

class CGenerationContext;
class CMenuItem;
class CScriptWriter;

// The script of a relative menu: it flows with the page, defines writer functions
// for each kind of element and writes the items by calls of them.
class CRelativeGenerator {
public:
    // Writes the script of the context's menu; sets nothing in the context.
    static void Generate(const CGenerationContext& context, CScriptWriter& w);

    static void GenerateRelativeVertical(const CGenerationContext& context, CScriptWriter& w);
    static void GenerateRelativeHorizontal(const CGenerationContext& context, CScriptWriter& w);

private:
    static void WritePrologue(const CGenerationContext& context, CScriptWriter& w);
    // The call of a top item: kind is the writer function's name without the menu ID
    // ("WTIV"), html the function for an item of HTML; with an ID, the item's ID comes first.
    static void WriteTopCall(const CGenerationContext& context, const CMenuItem& top, const char* kind,
                             const char* html, bool withId, CScriptWriter& w);
    // The functions that write a submenu box and its items, for one orientation.
    static void WriteSubmenuFunctions(const CGenerationContext& context, bool vertical, CScriptWriter& w);
    // The calls of the sub items of top, each followed by its colour line.
    static void WriteSubCalls(const CGenerationContext& context, const CMenuItem& top, bool vertical,
                              CScriptWriter& w);
};
