#pragma once
#include <cstdint>

class CGenerationContext;
class CMenuDef;
class CMenuItem;
class CScriptWriter;

// One hidden, absolutely positioned layer of a fixed menu: its position rule and
// the table of the list that starts with first, one row per item.
class CFixedLayer {
public:
    // Reads the place of first from the context, so the layout must have run.
    static void Write(const CGenerationContext& context, const CMenuItem& first, const CMenuItem& parent,
                      CScriptWriter& w);
    // The width of the layer of parent's list: its own when above zero, else the menu's.
    static int32_t ListWidth(const CMenuDef& menu, const CMenuItem& parent);
};
