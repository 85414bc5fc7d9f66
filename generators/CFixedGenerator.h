#pragma once
#include <string>

class CGenerationContext;
class CMenuDef;
class CMenuItem;
class CScriptWriter;

// The script of a fixed menu: absolutely positioned layers at computed pixel
// positions, one layer per list of sub items and per list of sub-sub items.
class CFixedGenerator {
public:
    // Writes the script of the context's menu. Sets ImagePath, MenuBgAttr and
    // DecorSeparatorCell of the context and places every item of a layer in it.
    static void Generate(CGenerationContext& context, CScriptWriter& w);

    // A hidemenu line for every list below chain, depth first, except the lists
    // that start with keep1 or keep2 (either may be null).
    static std::string GetHideOthersScript(const CMenuDef& menu, const CMenuItem* chain,
                                           const CMenuItem* keep1, const CMenuItem* keep2);
    // The open function of the layer of list: shows it and hides every other layer
    // except the one of parentList (may be null).
    static std::string GetOpenFunction(const CMenuDef& menu, const CMenuItem* list,
                                       const CMenuItem* parentList);
    // The position rule and markup of the layer of the list that starts with first;
    // empty when parent is null. Reads the places of the context's layout.
    static std::string GetFixedSubmenuHtml(const CGenerationContext& context, const CMenuItem* first,
                                           const CMenuItem* parent);
};
