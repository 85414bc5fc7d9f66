#include "generators/CScriptGenerator.h"

#include "generators/CFixedGenerator.h"
#include "generators/CGenerationContext.h"
#include "generators/CRelativeGenerator.h"
#include "generators/CScriptSink.h"
#include "generators/CScriptWriter.h"
#include "generators/CStandardGenerator.h"
#include "model/CMenuDef.h"

namespace {
void GenerateInto(const CMenuDef& menu, int exportMode, std::string& out, CScriptSink* sink) {
    CGenerationContext context(menu, exportMode);
    CScriptWriter w(out, sink);
    w.Append(menu.JavaScript);
    switch (menu.MenuType) {
        case MENU_RELATIVE:
            CRelativeGenerator::Generate(context, w);
            break;
        case MENU_FIXED:
            CFixedGenerator::Generate(context, w);
            break;
        case MENU_STANDARD:
            CStandardGenerator::Generate(context, w);
            break;
        default:
            break;
    }
}
}  // namespace

std::string CScriptGenerator::Generate(const CMenuDef& menu, int exportMode) {
    std::string out;
    GenerateInto(menu, exportMode, out, nullptr);
    return out;
}

void CScriptGenerator::Generate(const CMenuDef& menu, int exportMode, CScriptSink& sink) {
    std::string out;
    GenerateInto(menu, exportMode, out, &sink);
    if (!out.empty()) sink.Write(out);
}
