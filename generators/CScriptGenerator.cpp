#include "generators/CScriptGenerator.h"

#include <algorithm>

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
    // A first guess of the length, about a kilobyte of markup an item, saves growing the
    // text step by step; with a sink only a little is held at a time.
    const size_t guess = menu.JavaScript.size() + 1024 * (CMenuDef::CountTree(menu.FirstItem) + 8);
    out.reserve(sink ? std::min(guess, 2 * CScriptSink::kSpillSize) : guess);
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
