#pragma once
#include <cstdint>
#include <string>

class CMenuDef;
class CMenuItem;
class CFixedHideScript;
class CScriptSink;

// The script of a fixed menu: absolutely positioned layers at computed pixel
// positions, one layer per list of sub items and per list of sub-sub items.
class CFixedGenerator {
public:
    // Appends the script of a fixed menu to out; the derived texts of the menu must
    // have been computed by CScriptGenerator::Generate. Writes ImagePath, MenuBgAttr
    // and DecorSeparatorCell of the menu and PosX/PosY of every item. With a sink, the
    // text is handed to it as it grows (see CScriptSink::Spill) and out keeps the rest.
    static void Generate(CMenuDef& menu, std::string& out, CScriptSink* sink = nullptr);

    // A hidemenu line for every list below chain, depth first, except the lists
    // that start with keep1 or keep2 (either may be null).
    static std::string GetHideOthersScript(const CMenuDef& menu, const CMenuItem* chain,
                                           const CMenuItem* keep1, const CMenuItem* keep2);
    // The open function of the layer of list: shows it and hides every other layer
    // except the one of parentList (may be null).
    static std::string GetOpenFunction(const CMenuDef& menu, const CMenuItem* list,
                                       const CMenuItem* parentList);
    // The position rule and markup of the layer of the list that starts with first;
    // empty when parent is null. Reads PosX/PosY, so the layout must have run.
    static std::string GetFixedSubmenuHtml(const CMenuDef& menu, const CMenuItem* first,
                                           const CMenuItem* parent);

private:
    struct Run;
    static void Layout(CMenuDef& menu, const Run& run);
    static void AppendFunctions(const CMenuDef& menu, const Run& run, std::string& out, CScriptSink* sink);
    static void AppendStyles(const CMenuDef& menu, const Run& run, std::string& out);
    static void AppendOpenFunction(const CMenuDef& menu, const CFixedHideScript& hide, const CMenuItem* list,
                                   const CMenuItem* parentList, std::string& out);
    static void AppendTopBar(CMenuDef& menu, Run& run, std::string& out);
    static void AppendTopItem(const CMenuDef& menu, const Run& run, const CMenuItem& item, std::string& out);
};
