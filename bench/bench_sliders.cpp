// A parameter's slider moved in the real window (offscreen): mode 1, the hump
// times a, 80 x 80 grid curves, the parameter panel shown and docked. Each
// slider step gives a new value of a, so every point is worked out again (the
// compiled formulas' journal, which a turn of the view replays, does not
// apply) and the whole graph is drawn: frame, surface, pictures, axes, then
// painted.
//
// Steady: each step is handled before the next comes; redraws/s is the rate
// at which the graph follows the slider.
// Live: steps come from a timer at a fixed pace, also while a drawing runs,
// as a hand drags; a step during a drawing abandons it. Reports the drawings
// finished and abandoned per 60 steps.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "app/TMainMenu1.h"
#include "engine/Settings.h"
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/commands/LiveRedraw.h"
#include "ui/window/ParameterPanel.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace {

using vemlo::VemloScrn1;

constexpr int kSteps = 60;

QSlider* SliderOfA() {
    vemlo::MainMenu1->findChild<QPushButton*>(QStringLiteral("btnChoice1"))->click();
    QApplication::processEvents();
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    vemlo::ApplyFunctions(g, {"a*(2*x^2+3*y^2)*Exp(1-x^2-y^2)", "", ""});
    g.DeltaX = g.DeltaY = 80;
    g.Sliders[1] = {-5, 5, 0.01, 10, vemlo::PlayMode::Once};
    VemloScrn1->DrawButn2->click();
    if (VemloScrn1->Params->isHidden()) VemloScrn1->ParameterSliders1->trigger();
    QApplication::processEvents();
    return VemloScrn1->Params->Slider(1);
}

void Painted() {
    VemloScrn1->Image1->repaint();
    QApplication::processEvents();
}

void Report(benchmark::State& state, int redraws, int abandoned) {
    const double n = static_cast<double>(state.iterations());
    state.counters["redraws"] = redraws / n;
    state.counters["abandoned"] = abandoned / n;
    state.counters["redraws/s"] = benchmark::Counter(redraws, benchmark::Counter::kIsRate);
    state.counters["image_w"] = VemloScrn1->Image1->width();
    if (vemlo::VemloScrn1->Graph().FuncError) state.SkipWithError("a formula failed");
}

void BM_SliderSteady(benchmark::State& state) {
    QSlider* slider = SliderOfA();
    vemlo::LiveRedraw* live = VemloScrn1->Params->Live();
    const int redraws = live->Redraws(), abandoned = live->Abandoned();
    int position = 100;
    for (auto _ : state) {
        for (int k = 0; k < kSteps; ++k) {
            slider->setValue(++position % slider->maximum());
            Painted();
        }
    }
    Report(state, live->Redraws() - redraws, live->Abandoned() - abandoned);
}

void BM_SliderLive(benchmark::State& state) {
    QSlider* slider = SliderOfA();
    vemlo::LiveRedraw* live = VemloScrn1->Params->Live();
    const int paceMs = static_cast<int>(state.range(0));
    const int redraws = live->Redraws(), abandoned = live->Abandoned();
    int position = 100;
    for (auto _ : state) {
        int k = 0;
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace, &QTimer::timeout, [&] {
            if (k == kSteps) return;
            ++k;
            // As a pointer's move: an event, handled also inside a drawing.
            const int to = ++position % slider->maximum();
            QMetaObject::invokeMethod(slider, [slider, to] { slider->setValue(to); }, Qt::QueuedConnection);
        });
        pace.start(paceMs);
        while (k < kSteps) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pace.stop();
        while (live->Pending() || live->Running()) QApplication::processEvents();
        Painted();
    }
    Report(state, live->Redraws() - redraws, live->Abandoned() - abandoned);
}

BENCHMARK(BM_SliderSteady)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderLive)->Arg(8)->Arg(33)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
