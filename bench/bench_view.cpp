// One press of an arrow of the compass, as the main window does it without
// its widgets: turn the eye, rebuild the transform, clear the 776 x 466 image,
// draw the whole 80 x 80 surface and the axes over it: evaluated again each
// time (EvaluateF), or the kept mesh painted as the window does. And the
// same turn of a space curve of 1,000,000 points.

#include <benchmark/benchmark.h>

#include "bench/bench_graph.h"
#include "bench/RasterCanvas.h"
#include "engine/Axes.h"
#include "engine/Builders.h"
#include "engine/DrawGraph.h"
#include "engine/Modes.h"
#include "engine/Settings.h"
#include "engine/View.h"

namespace {

using vemlo::bench::kHeight;
using vemlo::bench::kWidth;

void Surface80(vemlo::GraphState& g) {
    vemlo::bench::GraphOnImage(g, '1');
    g.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
    g.DeltaX = g.DeltaY = 80;
    g.FunctionCalled = true;
}

void CurveMillion(vemlo::GraphState& g) {
    vemlo::bench::GraphOnImage(g, '3');
    g.XFunc = "Cos(t)";
    g.YFunc = "Sin(t)";
    g.ZFunc = "t/20000";
    g.MinT = 0;
    g.MaxT = 1e5;
    g.Step = 0.1;
    g.FunctionCalled = true;
}

// Turns right and draws: with `kept`, through DrawGraph painting the kept
// mesh, else evaluating again.
void Turns(benchmark::State& state, void (*graph)(vemlo::GraphState&), bool kept) {
    vemlo::GraphState g;
    graph(g);
    vemlo::bench::RasterCanvas canvas(kWidth, kHeight);
    vemlo::NullHost host;
    vemlo::KeptMesh mesh;
    vemlo::DrawRequest request;
    request.transform = false;
    request.mesh = &mesh;
    for (auto _ : state) {
        g.Theta = vemlo::TurnRight(g.Theta);
        vemlo::Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
        vemlo::Matrix2(g);
        canvas.fill(g.BColor);
        g.Drawing = true;
        if (kept)
            vemlo::DrawGraph(g, canvas, host, request);
        else
            vemlo::EvaluateF(g, canvas, host);
        vemlo::Axes(g, canvas);
        benchmark::DoNotOptimize(canvas.pixel(kWidth / 2, kHeight / 2));
    }
    if (g.FuncError) state.SkipWithError("a formula failed");
}

void BM_ArrowRedraw80(benchmark::State& state) { Turns(state, Surface80, false); }
void BM_ArrowRedraw80Kept(benchmark::State& state) { Turns(state, Surface80, true); }
void BM_CurveMillionTurn(benchmark::State& state) { Turns(state, CurveMillion, false); }
void BM_CurveMillionTurnKept(benchmark::State& state) { Turns(state, CurveMillion, true); }

BENCHMARK(BM_ArrowRedraw80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowRedraw80Kept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveMillionTurnKept)->Unit(benchmark::kMillisecond);

}  // namespace
