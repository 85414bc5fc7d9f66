#include "generators/CScriptGenerator.h"

#include "model/CMenuDef.h"

std::string CScriptGenerator::Generate(CMenuDef& menu, int exportMode) {
    menu.ExportMode = exportMode;
    return menu.JavaScript;
}
