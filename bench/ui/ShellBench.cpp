#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QWindow>

#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "core/platform/Prompt.h"
#include "app/UnitMain.h"

using namespace velmora;

namespace {

// One application object for every Qt benchmark of the program.
void EnsureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

void WaitUntilExposed(QWidget* w) {
    while (!w->windowHandle() || !w->windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

// Start-up as the program does it, in process: the start window created, shown and
// painted (the other windows are built when first opened).
static void BM_StartWindowShown(benchmark::State& state) {
    EnsureApplication();
    for (auto _ : state) {
        AppWindows windows;
        windows.Create();
        windows.FormMain->show();
        WaitUntilExposed(windows.FormMain);
        state.PauseTiming();
        windows.Destroy();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWindowShown)->Unit(benchmark::kMillisecond);

// "Расчёт" in a new exhaust window until the report is in the view and painted.
static void BM_ExhaustCalculateShown(benchmark::State& state) {
    EnsureApplication();
    TFormSmkOutVentCalc window(nullptr, nullptr);
    RecordingPrompt prompt;
    window.setPrompt(&prompt);
    window.show();
    WaitUntilExposed(&window);
    for (auto _ : state) {
        window.ActionGoNext->trigger();
        window.repaint();
        QApplication::processEvents();
    }
    if (!prompt.entries().empty()) state.SkipWithError("the default run showed a message");
}
BENCHMARK(BM_ExhaustCalculateShown)->Unit(benchmark::kMillisecond);
