// The item tree of a 5,000-item menu (50 top items, 9 sub items each, 10 sub-sub items
// under every sub item), shown in a window on the offscreen platform: a full rebuild
// (hint 0, also after every undo and Find & Replace), a move by dragging (hint 4 and
// the walk of hint 2) and a relabel (hint 3). A rebuild should stay well under 200 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "app/CLeftView.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"
#include "tests/support/CRecordingUI.h"

namespace {

struct CTreeFixture {
    CRecordingUI ui;  // nothing measured opens a dialog or shows a message
    CProfile profile;
    CQVDoc doc{CDocEnvironment{&ui, &profile, {}, {}}};
    std::unique_ptr<CLeftView> view;
    int items = 0;

    CTreeFixture() {
        CMenuDef& menu = doc.CurrentMenu;
        menu.MenuType = MENU_FIXED;
        CMenuItem* top = nullptr;
        for (int t = 0; t < 50; ++t) {
            top = menu.InsertItemAfter(top);
            top->Text = "Section " + std::to_string(t);
            ++items;
            for (int s = 0; s < 9; ++s) {
                CMenuItem* sub = menu.AppendSubItem(top);
                sub->Text = "Page " + std::to_string(t) + "." + std::to_string(s);
                sub->IsHtml = s % 2;
                ++items;
                for (int d = 0; d < 10; ++d) {
                    CMenuItem* leaf = menu.AppendSubItem(sub);
                    leaf->Text = "Detail " + std::to_string(d);
                    ++items;
                }
            }
        }
        doc.SetCurrentItem(menu.FirstItem);
        view = std::make_unique<CLeftView>(doc);
        view->resize(200, 700);
        view->OnInitialUpdate();
        view->show();
        QApplication::processEvents();
    }
};

CTreeFixture& Fixture() {
    static CTreeFixture fixture;
    return fixture;
}

void BM_RebuildTree(benchmark::State& state) {
    CTreeFixture& f = Fixture();
    for (auto _ : state) {
        f.view->OnUpdate(nullptr, HINT_REBUILD, nullptr);
        // Laying out and painting the visible rows belongs to showing the tree.
        f.view->viewport()->repaint();
    }
    state.counters["items"] = f.items;
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The first top item goes before the last one and back: two moves, each a hint 4 and a hint 2.
void BM_DragTopItemTwice(benchmark::State& state) {
    CTreeFixture& f = Fixture();
    CMenuDef& menu = f.doc.CurrentMenu;
    for (auto _ : state) {
        CMenuItem* first = menu.FirstItem;
        CMenuItem* second = first->Next;
        CMenuItem* last = second;
        while (last->Next) last = last->Next;
        f.doc.MoveItem(first, last);
        f.doc.MoveItem(first, second);
        f.view->viewport()->repaint();
    }
}
BENCHMARK(BM_DragTopItemTwice)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Item properties on one item: hint 3 relabels its node.
void BM_RelabelItem(benchmark::State& state) {
    CTreeFixture& f = Fixture();
    CMenuItem* item = f.doc.CurrentMenu.FirstItem->Next->FirstChild;
    int n = 0;
    for (auto _ : state) {
        item->Text = "Renamed " + std::to_string(++n);
        f.view->OnUpdate(nullptr, HINT_ITEM_CHANGED, item);
        f.view->viewport()->repaint();
    }
}
BENCHMARK(BM_RelabelItem)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
