// Loading and saving project files of 1,000 to 100,000 items, in bytes of project file
// per second. "Tree" menus have 10 sub items per top item and 2 sub-sub items per sub
// item; "Chain" has every item in the one top chain, which a reader that walks the chain
// for each new item would make quadratic.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchiveException.h"

namespace {
void Fill(CMenuItem* item, int n) {
    item->Text = "Item " + std::to_string(n);
    item->Url = "/pages/section/" + std::to_string(n) + ".html";
    item->Tooltip = "Open the page of item " + std::to_string(n);
}

// About count items: a tree of top items with 10 subs each and 2 sub-subs per sub, or one chain.
std::unique_ptr<CMenuDef> MakeMenu(int count, bool chain) {
    auto menu = std::make_unique<CMenuDef>();
    CMenuItem* top = nullptr;
    int n = 0;
    while (n < count) {
        top = menu->InsertItemAfter(top);  // after the last one given: no walk
        Fill(top, n++);
        if (chain) continue;
        CMenuItem* sub = nullptr;
        for (int s = 0; s < 10 && n < count; ++s) {
            sub = sub ? menu->InsertItemAfter(sub) : menu->AppendSubItem(top);
            Fill(sub, n++);
            CMenuItem* subSub = nullptr;
            for (int k = 0; k < 2 && n < count; ++k) {
                subSub = subSub ? menu->InsertItemAfter(subSub) : menu->AppendSubItem(sub);
                Fill(subSub, n++);
            }
        }
    }
    return menu;
}

void BM_Save(benchmark::State& state, bool chain) {
    auto menu = MakeMenu(static_cast<int>(state.range(0)), chain);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out = CProjectFile::ToBytes(*menu);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_Load(benchmark::State& state, bool chain) {
    const std::vector<uint8_t> file = CProjectFile::ToBytes(*MakeMenu(static_cast<int>(state.range(0)), chain));
    for (auto _ : state) {
        auto menu = std::make_unique<CMenuDef>();
        CProjectFile::Parse(file.data(), file.size(), *menu);
        benchmark::DoNotOptimize(menu->FirstItem);
        // Freeing the tree is not part of loading it.
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

// The same from a file on disk, as the designer and qvrn read it: through the archive's
// buffer, never the whole file in memory.
void BM_Read(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "qv-bench-read.qvrp").string();
    CProjectFile::Write(path, *MakeMenu(static_cast<int>(state.range(0)), false));
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        auto menu = CProjectFile::Read(path);
        benchmark::DoNotOptimize(menu->FirstItem);
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    std::filesystem::remove(path);
}

// A file far beyond the bound (4 GB, sparse) is refused before any of it is read.
void BM_RefuseHugeFile(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "qv-bench-huge.qvrp").string();
    CProjectFile::Write(path, CMenuDef());
    std::filesystem::resize_file(path, std::uintmax_t{4} << 30);
    for (auto _ : state) {
        CMenuDef menu;
        try {
            CProjectFile::Read(path, menu);
        } catch (const CArchiveException&) {
        }
    }
    std::filesystem::remove(path);
}
}  // namespace

BENCHMARK_CAPTURE(BM_Save, Tree, false)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Tree, false)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, Chain, true)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Chain, true)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseHugeFile)->Unit(benchmark::kMicrosecond);
