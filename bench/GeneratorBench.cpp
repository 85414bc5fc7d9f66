// Script generation of large menus, each beside a baseline that appends the same
// output text to a std::string in pieces of about the sizes the templates give.
// Bytes per second of a generator near its baseline, and the same at 100 and 1,000
// top items, mean the generator costs little beyond writing its text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"

namespace {

struct Shape {
    int32_t type;
    int32_t style;
    int tops;
    int subs;
    int subSubs;
};

void FillItem(CMenuItem* item, const char* kind, int n) {
    // Fixed keys, so that the generator and its baseline see texts of the same length.
    item->Key = std::to_string(10000 + n);
    item->Text = std::string(kind) + " item " + std::to_string(n);
    item->Url = "/pages/" + std::string(kind) + "/" + std::to_string(n) + ".html";
    item->Tooltip = "Open the page of " + item->Text;
}

std::unique_ptr<CMenuDef> MakeMenu(const Shape& shape) {
    auto menu = std::make_unique<CMenuDef>();
    menu->MenuType = shape.type;
    menu->MenuStyle = shape.style;
    menu->MenuId = "42";
    menu->ArrowStyle = 0x00010002;  // arrows of kind 1 on top items and submenu items
    CMenuItem* top = nullptr;
    int n = 0;
    for (int t = 0; t < shape.tops; ++t) {
        top = menu->InsertItemAfter(top);
        FillItem(top, "top", n++);
        for (int s = 0; s < shape.subs; ++s) {
            CMenuItem* sub = top->AddChild();
            FillItem(sub, "sub", n++);
            for (int ss = 0; ss < shape.subSubs; ++ss) FillItem(sub->AddChild(), "subsub", n++);
        }
    }
    return menu;
}

// The generated text cut after every line end and after every "');" that closes a
// document.write call, which is where the templates of the generators end.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool lineEnd = text[i] == '\n';
        const bool callEnd = i >= 2 && text[i] == ';' && text[i - 1] == ')' && text[i - 2] == '\'';
        if (lineEnd || callEnd) {
            pieces.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

void Generate(benchmark::State& state, Shape shape) {
    if (shape.tops == 0) shape.tops = static_cast<int>(state.range(0));
    auto menu = MakeMenu(shape);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = CScriptGenerator::Generate(*menu, 1);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["output_bytes"] = static_cast<double>(bytes);
}

// One pass of a baseline, out of line so that a profile shows its cost apart from the
// setup, which generates the text once.
[[gnu::noinline]] void AppendAll(const std::vector<std::string_view>& pieces, size_t reserve) {
    std::string text;
    if (reserve != 0) text.reserve(reserve);
    for (std::string_view piece : pieces) text.append(piece);
    benchmark::DoNotOptimize(text.data());
}

// The same text appended piece by piece; reserved, the string is sized once up front
// and only the appending is left, as the floor of what a generator could cost.
void AppendPieces(benchmark::State& state, Shape shape, bool reserved) {
    if (shape.tops == 0) shape.tops = static_cast<int>(state.range(0));
    auto menu = MakeMenu(shape);
    const std::string generated = CScriptGenerator::Generate(*menu, 1);
    const std::vector<std::string_view> pieces = Pieces(generated);
    for (auto _ : state) AppendAll(pieces, reserved ? generated.size() : 0);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * generated.size()));
    state.counters["output_bytes"] = static_cast<double>(generated.size());
    state.counters["pieces"] = static_cast<double>(pieces.size());
}

void Baseline(benchmark::State& state, Shape shape) { AppendPieces(state, shape, false); }
void BaselineReserved(benchmark::State& state, Shape shape) { AppendPieces(state, shape, true); }

// tops 0: the number of top items is the benchmark's argument.
const Shape kStandard{MENU_STANDARD, STYLE_HORIZONTAL, 0, 20, 0};
const Shape kRelative{MENU_RELATIVE, STYLE_HORIZONTAL, 0, 20, 0};
const Shape kFixed{MENU_FIXED, STYLE_HORIZONTAL, 0, 20, 0};
const Shape kFixedDeep{MENU_FIXED, STYLE_HORIZONTAL, 200, 10, 5};
// 20 top items of 60 sub items each: a menu of 1,220 items.
const Shape kStandard1220{MENU_STANDARD, STYLE_HORIZONTAL, 20, 60, 0};
const Shape kRelative1220{MENU_RELATIVE, STYLE_HORIZONTAL, 20, 60, 0};
const Shape kFixed1220{MENU_FIXED, STYLE_HORIZONTAL, 20, 60, 0};

}  // namespace

BENCHMARK_CAPTURE(Generate, Standard, kStandard)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Baseline, Standard, kStandard)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BaselineReserved, Standard, kStandard)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, Relative, kRelative)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Baseline, Relative, kRelative)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BaselineReserved, Relative, kRelative)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, Fixed, kFixed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Baseline, Fixed, kFixed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BaselineReserved, Fixed, kFixed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, FixedThreeLevels, kFixedDeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Baseline, FixedThreeLevels, kFixedDeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BaselineReserved, FixedThreeLevels, kFixedDeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, Standard1220Items, kStandard1220)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, Relative1220Items, kRelative1220)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generate, Fixed1220Items, kFixed1220)->Unit(benchmark::kMillisecond);
