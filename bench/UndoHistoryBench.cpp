// The undo history of a large project: what 100 steps cost in memory, and how long
// one step, one undo and one redo take.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "res/resource.h"

namespace {

// 50 top items, 50 x 10 = 500 sub items and 500 x 9 = 4,500 sub-sub items make the 5,050. The
// texts, the undo timings and the memory figures all scale with these three.
constexpr int kTop = 50, kSub = 10, kSubSub = 9;  // 5,050 items on three levels
constexpr int kSteps = 100;

struct LargeProject {
    LargeProject() : doc(CDocEnvironment{nullptr, &profile, {}, {}}) {
        doc.SetHasPreview(false);
        CMenuDef& m = doc.CurrentMenu;
        m.MenuType = MENU_FIXED;
        CMenuItem* top = nullptr;
        for (int t = 0; t < kTop; ++t) {
            top = m.InsertItemAfter(top);
            Fill(*top, "Section " + std::to_string(t));
            for (int s = 0; s < kSub; ++s) {
                CMenuItem* sub = m.AppendSubItem(top);
                Fill(*sub, top->Text + " / page " + std::to_string(s));
                for (int d = 0; d < kSubSub; ++d) Fill(*m.AppendSubItem(sub), sub->Text + " / part " + std::to_string(d));
            }
        }
        doc.SetCurrentItem(m.FirstItem);
        // Comes after the tree is filled and the current item set, so that the steps counted later
        // are those Step makes.
        doc.ClearHistory();
    }
    static void Fill(CMenuItem& item, const std::string& text) {
        item.Text = text;
        item.Url = "https://www.example.org/" + text + ".html";
        item.Tooltip = "Everything about " + text;
    }
    // Walks the top chain on every call because moves change which section stands at an index. An
    // index past the end gives the last item, not null.
    CMenuItem* Top(int index) const {
        CMenuItem* item = doc.CurrentMenu.FirstItem;
        for (int i = 0; i < index && item->Next; ++i) item = item->Next;
        return item;
    }
    // Step i of a day's work: renames, moves of a whole section, menu-wide colours.
    void Step(int i) {
        // The three kinds take turns: of steps 0 to 99, 34 are renames, 33 moves and 33 colours.
        switch (i % 3) {
            case 0: {
                CMenuItem* item = Top(i % kTop)->FirstChild->FirstChild;
                doc.Change("Edit Item", {{HINT_ITEM_CHANGED, item}}, [&] { item->Text += "!"; });
                break;
            }
            // Moves the last section in front of one of the other 49. Taking i modulo kTop - 1
            // gives 0 to 48, so the target is never the moved item itself: step 49 aims at index
            // 0, step 52 at index 3.
            case 1:
                doc.MoveItem(Top(kTop - 1), Top(i % (kTop - 1)));
                break;
            default:
                // Multiplying by 0x010101 puts the same value in all three colour bytes: step 5
                // gives 0x050505. The modulus keeps each byte at 199 or less, and successive
                // colour steps differ, so each one is a real change.
                doc.Change("Background Color", {HINT_LOOK}, [&] { doc.CurrentMenu.MenuColor = 0x010101u * (i % 200); });
                break;
        }
    }

    // Must stay declared before doc, which is given its address: members are built in this order
    // and destroyed in reverse, so the profile outlives the document.
    CProfile profile;
    CQVDoc doc;
};

// glibc's count of bytes in allocated heap blocks. Blocks that malloc maps separately are counted
// in another field and do not show here.
size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_HistoryMemoryOf100Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<LargeProject>();
        state.ResumeTiming();
        const size_t before = HeapInUse();
        for (int i = 0; i < kSteps; ++i) project->Step(i);
        // The project was already built when the first figure was taken, so the growth is what the
        // 100 steps left allocated, including the longer texts in the menu itself.
        const size_t grown = HeapInUse() - before;
        state.counters["steps"] = static_cast<double>(project->doc.History().Steps());
        state.counters["history_MB"] = static_cast<double>(grown) / (1024.0 * 1024.0);
        if (grown > 64u * 1024 * 1024) state.SkipWithError("the history outgrew 64 MB");
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryMemoryOf100Steps)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first picture of the project, which the history holds besides its steps.
void BM_HistoryBaseOfTheProject(benchmark::State& state) {
    LargeProject project;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        // Fresh in each iteration, so nothing can be shared with an earlier picture. It is still
        // alive when the heap is read, so base_MB includes the map as well as the picture.
        CMenuSnapshot::NodeMap shared;
        const CMenuSnapshot picture = CMenuSnapshot::Take(project.doc.CurrentMenu, nullptr, shared);
        state.counters["base_MB"] = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_HistoryBaseOfTheProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OneChangeStep(benchmark::State& state) {
    LargeProject project;
    int i = 0;
    for (auto _ : state) project.Step(i++);
}
BENCHMARK(BM_OneChangeStep)->Unit(benchmark::kMillisecond);

// One iteration is one undo and one redo, each of which rebuilds all 5,050 items.
void BM_UndoThenRedo(benchmark::State& state) {
    LargeProject project;
    // The last step made is 99, a rename since 99 % 3 is 0. Each iteration undoes and redoes that
    // one, which leaves the history as it found it for the next.
    for (int i = 0; i < kSteps; ++i) project.Step(i);
    for (auto _ : state) {
        project.doc.OnCommand(ID_EDIT_UNDO);
        project.doc.OnCommand(ID_EDIT_REDO);
    }
}
BENCHMARK(BM_UndoThenRedo)->Unit(benchmark::kMillisecond);

}  // namespace
