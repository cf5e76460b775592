// What the user waits for in the real window: the program's forms, created
// as at program start, on the offscreen platform with a 1440 x 900 screen.
// Each benchmark picks its mode on the start menu, sets its formulas and
// curves as the dialogs would, draws once, then times one command from the
// click until the graphing image has been painted again: Draw, one press of
// the right arrow, and Clear Screen followed by Draw. The commands compose
// the pictures and draw the axes as they always do. The counter max_gap_ms is
// the longest time the window ran no events during the command. Before each Draw the
// first parameter starts a hair further along, so the drawing meets no point
// it met before, as after a change of function or domain; an arrow press
// draws the same graph again, as it does for the user.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "app/TMainMenu1.h"
#include "engine/Settings.h"
#include "ui/forms/FuncVals.h"
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace {

using vemlo::VemloScrn1;

// Counts the paintings of the graphing image.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(o, e);
    }
};

PaintCounter* Painted = nullptr;

// The longest time between two passes of the event loop while it lives,
// seen by a timer that asks to run every millisecond.
class GapMeter {
public:
    GapMeter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.nsecsElapsed());
            since_.start();
        });
        timer_.start(1);
        since_.start();
    }
    double longestMs() const { return std::max(longest_, since_.nsecsElapsed()) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// Runs the command, then the event loop until the image shows what it drew.
template <typename Command>
void UntilPainted(Command command) {
    command();
    const int before = Painted->count;
    for (int guard = 0; guard < 1000 && Painted->count == before; ++guard) QApplication::processEvents();
}

struct Graph {
    char mode;
    std::array<std::string, 3> formulas;
    double curves;                     // cells along each parameter; 0 keeps the mode's default
    double step;                       // step of t; 0 keeps the mode's default
    double maxT;                       // end of t; 0 keeps the mode's default
    double vemlo::GraphState::*start;  // the first parameter's start
};

void SetUp(const Graph& gr) {
    const QByteArray button = QByteArray("btnChoice") + gr.mode;
    vemlo::MainMenu1->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    QApplication::processEvents();
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    vemlo::ApplyFunctions(g, gr.formulas);
    g.FunctionCalled = true;
    if (gr.curves > 0) g.DeltaX = g.DeltaY = gr.curves;
    if (gr.step > 0) g.Step = gr.step;
    if (gr.maxT > 0) g.MaxT = gr.maxT;
    UntilPainted([] { VemloScrn1->DrawButn2->click(); });
}

enum class Command { Draw, Arrow, ClearAndDraw };

void RunCommand(benchmark::State& state, const Graph& gr, Command which) {
    SetUp(gr);
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    const double first = g.*gr.start;
    int drawings = 0;
    double gap = 0;
    for (auto _ : state) {
        if (which != Command::Arrow) g.*gr.start = first + ++drawings * 1e-9;
        GapMeter meter;
        switch (which) {
            case Command::Draw:
                UntilPainted([] { VemloScrn1->DrawButn2->click(); });
                break;
            case Command::Arrow:
                UntilPainted([] { VemloScrn1->Arrow4->click(); });
                break;
            case Command::ClearAndDraw:
                UntilPainted([] {
                    VemloScrn1->ClearScreen1->trigger();
                    VemloScrn1->DrawButn2->click();
                });
                break;
        }
        gap = std::max(gap, meter.longestMs());
    }
    state.counters["max_gap_ms"] = gap;
    if (vemlo::VemloScrn1->Graph().FuncError) state.SkipWithError("a formula failed");
    state.counters["image_w"] = VemloScrn1->Image1->width();
    state.counters["image_h"] = VemloScrn1->Image1->height();
}

using G = vemlo::GraphState;
Graph Surface(double curves) {
    return {'1', {"(2*x^2+3*y^2)*Exp(1-x^2-y^2)", "", ""}, curves, 0, 0, &G::MinX};
}
const Graph kTorus{'4', {"(2+Cos(v))*Cos(u)", "(2+Cos(v))*Sin(u)", "Sin(v)"}, 80, 0, 0, &G::MinU};
const Graph kHelix{'3', {"Cos(t)", "Sin(t)", "t/4"}, 0, 0.001, 6 * 3.141592653589793, &G::MinT};

void BM_WindowSurface(benchmark::State& state, Command which) {
    RunCommand(state, Surface(static_cast<double>(state.range(0))), which);
}
void BM_WindowTorus80(benchmark::State& state, Command which) { RunCommand(state, kTorus, which); }
void BM_WindowHelix(benchmark::State& state, Command which) { RunCommand(state, kHelix, which); }

BENCHMARK_CAPTURE(BM_WindowSurface, draw, Command::Draw)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSurface, arrow, Command::Arrow)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowSurface, clear_draw, Command::ClearAndDraw)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond);
// A turn of a scene of two 80 x 80 surfaces: the bowl of Surface(80), then
// a saddle drawn over it; one press of the right arrow repaints both.
void BM_WindowSceneOfTwo80(benchmark::State& state) {
    SetUp(Surface(80));
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    g.SFunc = "(x^2-y^2)/4";
    UntilPainted([] { VemloScrn1->DrawButn2->click(); });
    double gap = 0;
    for (auto _ : state) {
        GapMeter meter;
        UntilPainted([] { VemloScrn1->Arrow4->click(); });
        gap = std::max(gap, meter.longestMs());
    }
    state.counters["max_gap_ms"] = gap;
    state.counters["graphs"] = VemloScrn1->Scene1.size();
    if (g.FuncError) state.SkipWithError("a formula failed");
}
BENCHMARK(BM_WindowSceneOfTwo80)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_WindowTorus80, draw, Command::Draw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowTorus80, arrow, Command::Arrow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowTorus80, clear_draw, Command::ClearAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowHelix, draw, Command::Draw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowHelix, arrow, Command::Arrow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowHelix, clear_draw, Command::ClearAndDraw)->Unit(benchmark::kMillisecond);

// The window's own controls, found by their names as a test finds them.
template <typename T>
T* Named(const char* name) {
    T* found = VemloScrn1->findChild<T*>(QString::fromLatin1(name));
    if (!found) std::abort();
    return found;
}

// CPU time of this thread in milliseconds: the window's work, whatever else
// the machine runs meanwhile.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One press of the right arrow and one Draw of the 80 x 80 hump in each
// iteration, timed apart in the same run: the benchmark's time is the
// arrow's; the counters give the medians of both in milliseconds and the
// arrow's as a share of the Draw's. With the argument 1, Box > Draw Box is
// checked, so both draw the box as well.
void BM_WindowArrowShare(benchmark::State& state) {
    auto* drawBox = Named<QAction>("DrawBox1");
    drawBox->setChecked(state.range(0) != 0);
    const Graph gr = Surface(80);
    SetUp(gr);
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    const double first = g.*gr.start;
    auto* draw = Named<QAbstractButton>("DrawButn2");
    auto* arrow = Named<QAbstractButton>("Arrow4");
    int drawings = 0;
    std::vector<double> drawMs, arrowMs, drawCpu, arrowCpu;
    for (auto _ : state) {
        g.*gr.start = first + ++drawings * 1e-9;
        QElapsedTimer t;
        t.start();
        double cpu = ThreadCpuMs();
        UntilPainted([draw] { draw->click(); });
        drawMs.push_back(t.nsecsElapsed() / 1e6);
        drawCpu.push_back(ThreadCpuMs() - cpu);
        t.restart();
        cpu = ThreadCpuMs();
        UntilPainted([arrow] { arrow->click(); });
        arrowMs.push_back(t.nsecsElapsed() / 1e6);
        arrowCpu.push_back(ThreadCpuMs() - cpu);
        state.SetIterationTime(arrowMs.back() / 1e3);
    }
    drawBox->setChecked(false);
    if (vemlo::VemloScrn1->Graph().FuncError) state.SkipWithError("a formula failed");
    const double a = Median(arrowMs), d = Median(drawMs);
    state.counters["arrow_ms"] = a;
    state.counters["draw_ms"] = d;
    state.counters["arrow_pct_of_draw"] = d > 0 ? 100 * a / d : 0;
    const double ac = Median(arrowCpu), dc = Median(drawCpu);
    state.counters["arrow_cpu_ms"] = ac;
    state.counters["draw_cpu_ms"] = dc;
    state.counters["arrow_cpu_pct_of_draw"] = dc > 0 ? 100 * ac / dc : 0;
}
BENCHMARK(BM_WindowArrowShare)->ArgName("box")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Presses the right arrow once an iteration, each timed from the click
// until the image shows the turned graph; turn_ms is the median.
void TimeTurns(benchmark::State& state) {
    auto* arrow = Named<QAbstractButton>("Arrow4");
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        UntilPainted([arrow] { arrow->click(); });
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(ms.back() / 1e3);
    }
    state.counters["turn_ms"] = Median(ms);
}

// One press of the right arrow with the 80 x 80 hump: with View > "Exact
// Hidden Surfaces" off (0) or on (1), and with the second argument 1 the
// plane z = 1 through the hump drawn as well, with View > "Show
// Intersections" on. turn_ms is the median from the click until the image
// shows the turned graph.
void BM_WindowExactTurn(benchmark::State& state) {
    const Graph gr = Surface(80);
    SetUp(gr);
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    const bool exact = state.range(0) != 0, plane = state.range(1) != 0;
    auto* exactItem = Named<QAction>("ExactHidden1");
    auto* meetItem = Named<QAction>("ShowIntersections1");
    if (exactItem->isChecked() != exact) exactItem->trigger();
    if (meetItem->isChecked() != plane) meetItem->trigger();
    g.PlaneDraw = g.PlaneFlag = plane;
    g.P1 = g.P2 = 0, g.P3 = 1;
    g.N1 = g.N2 = 0, g.N3 = 1;
    g.PMinX = g.PMinY = -2, g.PMaxX = g.PMaxY = 2;
    TimeTurns(state);
    if (exactItem->isChecked()) exactItem->trigger();
    if (meetItem->isChecked()) meetItem->trigger();
    g.PlaneDraw = g.PlaneFlag = false;
}
BENCHMARK(BM_WindowExactTurn)
    ->ArgNames({"exact", "plane"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Mode 3 with the space curve of 1,000,000 points (t from 0 to 100,000 in
// steps of 0.1), not yet drawn.
void PickMillionPointCurve() {
    vemlo::MainMenu1->findChild<QPushButton*>(QStringLiteral("btnChoice3"))->click();
    QApplication::processEvents();
    vemlo::GraphState& g = vemlo::VemloScrn1->Graph();
    vemlo::ApplyFunctions(g, {"Cos(t)", "Sin(t)", "t/20000"});
    g.FunctionCalled = true;
    g.MinT = 0;
    g.MaxT = 1e5;
    g.Step = 0.1;
}

// The curve of 1,000,000 points drawn once: the window must keep running
// its events during and after the drawing. peak_MB is the process's peak memory (run this benchmark alone).
void BM_WindowCurveMillion(benchmark::State& state) {
    PickMillionPointCurve();
    double gap = 0;
    for (auto _ : state) {
        GapMeter meter;
        UntilPainted([] { VemloScrn1->DrawButn2->click(); });
        gap = std::max(gap, meter.longestMs());
    }
    state.counters["max_gap_ms"] = gap;
    state.counters["lines"] = static_cast<double>(VemloScrn1->Listing->size());
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["peak_MB"] = use.ru_maxrss / 1024.0;
}
BENCHMARK(BM_WindowCurveMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

// Then List Function Values opens the listing of those 1,000,000 points: the
// window makes their text only now.
void BM_WindowListingMillion(benchmark::State& state) {
    for (auto _ : state) {
        vemlo::FuncList->hide();
        VemloScrn1->ListFunctionValues1->trigger();
        QApplication::processEvents();
    }
    state.counters["lines"] = static_cast<double>(vemlo::FuncList->Values->lineCount());
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["peak_MB"] = use.ru_maxrss / 1024.0;
    vemlo::FuncList->hide();
}
BENCHMARK(BM_WindowListingMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

// A view change of that curve: the right arrow pressed, from the click until
// the image shows the curve turned (the curve is drawn first, untimed).
void BM_WindowCurveMillionTurn(benchmark::State& state) {
    PickMillionPointCurve();
    UntilPainted([] { Named<QAbstractButton>("DrawButn2")->click(); });
    auto* arrow = Named<QAbstractButton>("Arrow4");
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double c = ThreadCpuMs();
        UntilPainted([arrow] { arrow->click(); });
        ms.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(ThreadCpuMs() - c);
    }
    state.counters["turn_ms"] = Median(ms);
    state.counters["turn_cpu_ms"] = Median(cpu);
    state.counters["lines"] = static_cast<double>(VemloScrn1->Listing->size());
}
BENCHMARK(BM_WindowCurveMillionTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

// Cancel Draw pressed 200 ms into the drawing of the curve of 1,000,000
// points: how long the drawing goes on before it stops.
void BM_WindowCancel(benchmark::State& state) {
    PickMillionPointCurve();
    double latest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer pressed;
        QTimer::singleShot(200, [&pressed] {
            VemloScrn1->DrawBtn->click();
            pressed.start();
        });
        VemloScrn1->DrawButn2->click();
        const double ms = pressed.isValid() ? pressed.nsecsElapsed() / 1e6 : -1;
        latest = std::max(latest, ms);
        state.ResumeTiming();
    }
    state.counters["cancel_ms"] = latest;
}
BENCHMARK(BM_WindowCancel)->Unit(benchmark::kMillisecond)->Iterations(5);

// One press of the right arrow with a scene of two 80 x 80 surfaces that
// cross (the hump and the tilted sheet 1 + x/4) against one 80 x 80 hump,
// with View > "Exact Hidden Surfaces" off (0) or on (1): with it on, every
// graph of the scene goes through one depth buffer. turn_ms is the median
// from the click until the image shows the turned scene.
void BM_WindowExactSceneTurn(benchmark::State& state) {
    VemloScrn1->ClearScreen1->trigger();
    SetUp(Surface(80));
    vemlo::GraphState& g = VemloScrn1->Graph();
    const bool two = state.range(0) == 2, exact = state.range(1) != 0;
    auto* exactItem = Named<QAction>("ExactHidden1");
    if (exactItem->isChecked() != exact) exactItem->trigger();
    if (two) {
        vemlo::ApplyFunctions(g, {"1+x/4", "", ""});
        UntilPainted([] { VemloScrn1->DrawButn2->click(); });
    }
    TimeTurns(state);
    state.counters["graphs"] = VemloScrn1->Scene1.size();
    if (exactItem->isChecked()) exactItem->trigger();
    VemloScrn1->ClearScreen1->trigger();
}
BENCHMARK(BM_WindowExactSceneTurn)
    ->ArgNames({"graphs", "exact"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vemlo::SetScreenSizeOverride(QSize(1440, 900));
    vemlo::CreateForms();
    vemlo::MainMenu1->show();
    QApplication::processEvents();
    PaintCounter counter;
    Painted = &counter;
    VemloScrn1->Image1->installEventFilter(&counter);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    VemloScrn1->Image1->removeEventFilter(&counter);
    vemlo::DestroyForms();
    return 0;
}

