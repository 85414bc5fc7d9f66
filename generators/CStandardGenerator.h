#pragma once

class CGenerationContext;
class CScriptWriter;

// The script of a standard menu: a table of top items in a span, and one hidden
// layer per list of sub items placed relative to that span.
class CStandardGenerator {
public:
    // Writes the script of the context's menu. Sets ImagePath, TopTextHeight,
    // MenuBgAttr, CellBorderBgAttr and DecorSeparatorCell of the context.
    static void Generate(CGenerationContext& context, CScriptWriter& w);
};
