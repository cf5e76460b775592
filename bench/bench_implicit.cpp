// Implicit surfaces: the sphere x^2+y^2+z^2=4 extracted and drawn headless
// into a 776 x 466 image, as Draw makes it, at 40 and at 120 grid cells per
// axis (targets: 60 ms and 1 s). The long drawing runs with progress through
// the Host, which counts its calls and could cancel at any of them.
//
// Each drawing moves the box's lower x a hair, so no grid point was
// evaluated before: the formulas remember the values of the points they met.

#include <benchmark/benchmark.h>

#include "bench/bench_graph.h"
#include "bench/RasterCanvas.h"
#include "engine/Builders.h"
#include "engine/Implicit.h"
#include "engine/Modes.h"
#include "engine/View.h"

namespace {

using vemlo::GraphState;

using vemlo::bench::kHeight;
using vemlo::bench::kWidth;

// A host that answers progress and would cancel when `going` turned false.
class ProgressHost : public vemlo::NullHost {
public:
    void processMessages() override { ++pumps; }
    void setListing(vemlo::ValueListing listing) override { count = listing.size(); }
    std::size_t count = 0;
    long pumps = 0;
};

void BM_DrawImplicitSphere(benchmark::State& state) {
    GraphState g;
    vemlo::bench::GraphOnImage(g, vemlo::ImplicitChoice);
    g.SFunc = "x^2+y^2+z^2-4";
    g.ImplicitGrid = static_cast<int>(state.range(0));

    vemlo::bench::RasterCanvas canvas(kWidth, kHeight);
    ProgressHost host;
    const double first = g.WMinX;
    int drawings = 0;
    for (auto _ : state) {
        g.WMinX = first - ++drawings * 1e-9;
        canvas.fill(g.BColor);
        g.Drawing = true;
        vemlo::EvaluateF(g, canvas, host);
        benchmark::DoNotOptimize(canvas.pixel(kWidth / 2, kHeight / 2));
    }
    state.counters["vertices"] = static_cast<double>(host.count);
    state.counters["progress"] = static_cast<double>(host.pumps) / static_cast<double>(drawings);
    if (g.FuncError) state.SkipWithError("a formula failed");
}
BENCHMARK(BM_DrawImplicitSphere)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The extraction alone, without projecting, ordering and filling.
void BM_ImplicitMeshSphere(benchmark::State& state) {
    GraphState g;
    g.Choice = vemlo::ImplicitChoice;
    vemlo::ApplyModeDefaults(g, 1440, 900);
    g.SFunc = "x^2+y^2+z^2-4";
    g.ImplicitGrid = static_cast<int>(state.range(0));
    const double first = g.WMinX;
    int drawings = 0;
    std::size_t triangles = 0;
    for (auto _ : state) {
        g.WMinX = first - ++drawings * 1e-9;
        triangles = vemlo::ImplicitMesh(g).triangles.size();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_ImplicitMeshSphere)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
