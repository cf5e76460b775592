// The point under the pointer over the 80 x 80 surface of the arrow
// benchmarks: one query at a pixel of the surface and one over the
// background (every facet's outline tried), the first query after a drawing
// (which places the facets' corners again), and the hand-over a drawing gives
// the readout (its cost on top of each arrow press); and a query next to a
// long curve.

#include <benchmark/benchmark.h>

#include "bench/bench_graph.h"
#include "bench/RasterCanvas.h"
#include "engine/DrawGraph.h"
#include "engine/GraphReadout.h"
#include "engine/Modes.h"
#include "engine/View.h"

namespace {

using vemlo::bench::kHeight;
using vemlo::bench::kWidth;

struct Drawn {
    vemlo::GraphState g;
    vemlo::KeptMesh mesh;
    vemlo::GraphReadout readout;

    Drawn() {
        vemlo::bench::GraphOnImage(g, '1');
        g.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
        g.DeltaX = g.DeltaY = 80;
        g.FunctionCalled = true;
        vemlo::bench::RasterCanvas canvas(kWidth, kHeight);
        vemlo::NullHost host;
        vemlo::DrawRequest request;
        request.mesh = &mesh;
        vemlo::DrawGraph(g, canvas, host, request);
        readout.Take(g, mesh);
    }
};

void Query(benchmark::State& state, bool background) {
    Drawn d;
    const vemlo::PointType centre = vemlo::Shape(d.g, 0, 0, 0);
    const int px = background ? 1 : centre.x, py = background ? 1 : centre.y;
    if (d.readout.At(px, py).has_value() == background) state.SkipWithError("the pixel is not where it was meant to be");
    for (auto _ : state) benchmark::DoNotOptimize(d.readout.At(px, py));
}

void BM_ReadoutOnSurface80(benchmark::State& state) { Query(state, false); }
void BM_ReadoutOverBackground80(benchmark::State& state) { Query(state, true); }

void BM_ReadoutTake80(benchmark::State& state) {
    Drawn d;
    for (auto _ : state) {
        d.readout.Take(d.g, d.mesh);
        benchmark::DoNotOptimize(d.readout.Holds());
    }
}

void BM_ReadoutFirstAfterDrawing80(benchmark::State& state) {
    Drawn d;
    for (auto _ : state) {
        d.readout.Take(d.g, d.mesh);
        benchmark::DoNotOptimize(d.readout.At(1, 1));
    }
}

// A curve of 100,001 points (a helix, step 0.001): the query next to it once
// its points are placed.
void BM_ReadoutCurve100k(benchmark::State& state) {
    vemlo::GraphState g;
    vemlo::bench::GraphOnImage(g, '3');
    g.XFunc = "2*Cos(t)";
    g.YFunc = "2*Sin(t)";
    g.ZFunc = "t/20";
    g.MinT = 0;
    g.MaxT = 100;
    g.Step = 0.001;
    g.FunctionCalled = true;
    vemlo::KeptMesh mesh;
    vemlo::GraphReadout readout;
    vemlo::bench::RasterCanvas canvas(kWidth, kHeight);
    vemlo::NullHost host;
    vemlo::DrawRequest request;
    request.mesh = &mesh;
    vemlo::DrawGraph(g, canvas, host, request);
    readout.Take(g, mesh);
    const vemlo::PointType at = vemlo::Shape(g, 2, 0, 0);
    if (!readout.At(at.x + 1, at.y)) state.SkipWithError("the curve is not there");
    for (auto _ : state) benchmark::DoNotOptimize(readout.At(at.x + 1, at.y));
}

BENCHMARK(BM_ReadoutCurve100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadoutFirstAfterDrawing80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadoutOnSurface80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadoutOverBackground80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadoutTake80)->Unit(benchmark::kMicrosecond);

}  // namespace
