// From the start of the designer to its main window on the screen: the profile, the
// splash, the main window with its bars, and with a project named on the command line
// its window and preview. Run under xvfb-run (the preview needs a display) or with
// QT_QPA_PLATFORM=offscreen for the runs without a project.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

#include "app/CMainFrame.h"
#include "app/CQVApp.h"

namespace {

QTemporaryDir* g_home = nullptr;

// Starts the application as main() does, up to the main window being exposed; the
// milliseconds it took.
double StartOnce(const QStringList& arguments) {
    QElapsedTimer clock;
    clock.start();
    CQVApp app((g_home->path() + QStringLiteral("/Quorvane.conf")).toStdString());
    app.Settings().welcome = false;
    app.Settings().registerFileTypes = false;
    if (!app.InitInstance(arguments)) return -1;
    QWindow* window = app.MainFrame()->windowHandle();
    while (!window || !window->isExposed()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        window = app.MainFrame()->windowHandle();
        if (clock.elapsed() > 20000) return -1;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    app.ExitInstance();
    return ms;
}

QString Example() { return QStringLiteral(QV_BINARY_DIR "/examples/standard-horizontal-decorated.qvrp"); }

void Measure(benchmark::State& state, const QStringList& arguments) {
    for (auto _ : state) {
        const double ms = StartOnce(arguments);
        if (ms < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_StartToMainWindow(benchmark::State& state) { Measure(state, {}); }
void BM_StartWithProjectToMainWindow(benchmark::State& state) { Measure(state, {Example()}); }

BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartWithProjectToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QV_NO_FILE_TYPES", "1");
    QApplication qt(argc, argv);
    QTemporaryDir home;
    g_home = &home;
    // The first start of a process pays for loading fonts, styles and the browser once;
    // it is the figure a person sees, so it is measured on its own before the others.
    const double cold = StartOnce({Example()});
    std::printf("first start with a project to the main window: %.0f ms\n", cold);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return cold >= 0 ? 0 : 1;
}
