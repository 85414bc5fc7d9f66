// The preview of a 50-item menu: from a command of the document to the page loaded in
// the browser, beside loading the same page again with nothing written. Run it under
// Xvfb. The medians of both and their ratio show what writing and routing cost on top
// of the browser's own work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/CQVView.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "tests/support/CWebTestRun.h"
#include "tests/support/CRecordingUI.h"

namespace {

struct CPreviewFixture {
    CRecordingUI ui;  // nothing measured opens a dialog or shows a message
    CProfile profile;
    CQVDoc doc{CDocEnvironment{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"}};
    std::unique_ptr<CQVView> view;

    CPreviewFixture() {
        doc.OnNewDocument();
        CMenuDef& menu = doc.CurrentMenu;
        CMenuDef::DeleteItemChain(menu.FirstItem);
        menu.FirstItem = nullptr;
        // 10 top items of 4 sub items each: 50 items.
        CMenuItem* top = nullptr;
        for (int t = 0; t < 10; ++t) {
            top = menu.InsertItemAfter(top);
            top->Text = "Section " + std::to_string(t);
            top->Url = "section" + std::to_string(t) + ".html";
            for (int s = 0; s < 4; ++s) {
                CMenuItem* sub = menu.AppendSubItem(top);
                sub->Text = "Page " + std::to_string(t) + "." + std::to_string(s);
                sub->Url = "page" + std::to_string(t) + "-" + std::to_string(s) + ".html";
            }
        }
        menu.CurrentItem = menu.FirstItem;
        view = std::make_unique<CQVView>(doc);
        view->resize(1000, 700);
        view->show();
        WaitLoaded([&] { view->OnInitialUpdate(); });
    }

    // Runs start and waits for the view's next finished load; false on a time-out.
    bool WaitLoaded(const std::function<void()>& start) {
        QEventLoop loop;
        bool loaded = false;
        auto connection = QObject::connect(view.get(), &QWebEngineView::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        start();
        loop.exec();
        QObject::disconnect(connection);
        return loaded;
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Measure(benchmark::State& state, CPreviewFixture& f, const std::function<void()>& start) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const bool ok = f.WaitLoaded(start);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        if (!ok) {
            state.SkipWithError("the page did not load");
            break;
        }
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
    }
    state.counters["median_ms"] = Median(ms);
}

CPreviewFixture* g_fixture = nullptr;

// The menu aligned left and centred in turn: commands with no dialog that rewrite the
// whole page and leave it the same pictures to load, as the reload below has.
void BM_CommandToLoaded(benchmark::State& state) {
    bool left = false;
    Measure(state, *g_fixture, [&] {
        left = !left;
        g_fixture->doc.OnCommand(left ? ID_MENU_ALIGN_LEFT : ID_MENU_ALIGN_CENTER);
    });
}

void BM_ReloadAlone(benchmark::State& state) {
    Measure(state, *g_fixture,
            [] { g_fixture->view->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache); });
}

// The page written alone, no browser: the part of the first figure that is ours.
void BM_WritePageAlone(benchmark::State& state) {
    const std::string path = g_fixture->doc.GetTempPath() + "quorvane-bench.htm";
    for (auto _ : state) g_fixture->doc.WritePreviewPage(path);
}

}  // namespace

BENCHMARK(BM_WritePageAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandToLoaded)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ReloadAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv) {
    CWebTestRun run;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        CPreviewFixture fixture;
        g_fixture = &fixture;
        benchmark::RunSpecifiedBenchmarks();
        g_fixture = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
