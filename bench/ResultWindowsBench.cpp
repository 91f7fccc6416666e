// The Chart and Alternatives windows: from the command to the window painted, for
// the selection example with a chilled water coil, on whichever Qt platform is in
// force (offscreen unless QT_QPA_PLATFORM says otherwise).
#include "app/alternatives/frmAlternatives.h"
#include "app/chart/frmChart.h"
#include "app/mainwindow/frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

template <typename Window>
void showWindow(benchmark::State& state)
{
    vexa::app::frmMain main;
    main.setProgramEnd([] {});
    main.startUpAction();
    main.findChild<QRadioButton*>(QStringLiteral("optWater"))->setChecked(true);
    main.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QApplication::processEvents();
    for (auto _ : state) {
        Window* window = Window::open(&main);
        if (window == nullptr) {
            state.SkipWithError("the window did not open");
            return;
        }
        window->repaint();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

void BM_ChartWindowShown(benchmark::State& state)
{
    showWindow<vexa::app::frmChart>(state);
}
BENCHMARK(BM_ChartWindowShown)->Unit(benchmark::kMillisecond);

void BM_AlternativesWindowShown(benchmark::State& state)
{
    showWindow<vexa::app::frmAlternatives>(state);
}
BENCHMARK(BM_AlternativesWindowShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
