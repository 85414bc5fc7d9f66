// Importing a page whose navigation holds 10,000 links (100 x 100 on two levels) into a
// menu, the whole path: parsing, flattening and the menu in windows-1251. Target: 1 s.
#include <benchmark/benchmark.h>

#include "document/import/CStructureImport.h"
#include "model/CMenuDef.h"

namespace {
std::string Page() {
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Big</title></head><body><nav><ul>";
    for (int t = 0; t < 100; ++t) {
        html += "<li><a href=\"t" + std::to_string(t) + ".html\">Top " + std::to_string(t) + "</a><ul>";
        for (int s = 0; s < 99; ++s)
            html += "<li><a href=\"s" + std::to_string(t) + "-" + std::to_string(s) + ".html\" title=\"Page\">Page " +
                    std::to_string(s) + "</a></li>";
        html += "</ul></li>";
    }
    return html + "</ul></nav></body></html>";
}
}  // namespace

static void BM_ImportTenThousandLinks(benchmark::State& state) {
    const std::string page = Page();
    for (auto _ : state) {
        CImportTree tree = CStructureImport::Read(page, CStructureImport::Source::Html, {}, {});
        CStructureImport::Flatten(tree);
        CMenuDef menu;
        CStructureImport::Apply(tree, "windows-1251", menu);
        if (CMenuDef::CountTree(menu.FirstItem) != 10000) state.SkipWithError("not 10,000 items");
        benchmark::DoNotOptimize(menu.FirstItem);
    }
}
BENCHMARK(BM_ImportTenThousandLinks)->Unit(benchmark::kMillisecond);
