// Pixels that show the nearest surface, without the window: one turn of the
// eye repainting kept meshes on a 776 x 466 image. The painter's order of one
// 80 x 80 surface (as the window paints it today) against the depth buffer
// over two 80 x 80 surfaces in one scene, and the curves where those two cross.

#include <benchmark/benchmark.h>

#include "bench/bench_graph.h"
#include "bench/RasterCanvas.h"
#include "engine/DepthPaint.h"
#include "engine/DrawGraph.h"
#include "engine/Intersections.h"
#include "engine/Modes.h"
#include "engine/ScenePolygons.h"

namespace {

using vemlo::bench::kHeight;
using vemlo::bench::kWidth;

vemlo::GraphState Surface(const char* formula) {
    vemlo::GraphState g;
    vemlo::bench::GraphOnImage(g, '1');
    g.SFunc = formula;
    g.DeltaX = g.DeltaY = 80;
    g.FunctionCalled = true;
    vemlo::UpdateView(g);
    return g;
}

const char* const kHump = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
const char* const kWave = "1+Sin(2*x)*Cos(y)/2";

void Turn(vemlo::GraphState& g) {
    g.Theta += 0.05;
    vemlo::UpdateView(g);
}

void BM_PainterOne80(benchmark::State& state) {
    vemlo::GraphState g = Surface(kHump);
    const vemlo::GraphMesh m = vemlo::BuildMesh(g, vemlo::MeshBuild{});
    vemlo::bench::RasterCanvas canvas(kWidth, kHeight);
    vemlo::NullHost host;
    for (auto _ : state) {
        Turn(g);
        canvas.fill(0xFFFFFF);
        vemlo::PaintMesh(g, canvas, host, m);
    }
}
BENCHMARK(BM_PainterOne80)->Unit(benchmark::kMillisecond);

// One or two 80 x 80 surfaces through the depth buffer; with `meet`, the
// curves where they cross are found and drawn too.
void BM_Exact80(benchmark::State& state) {
    const bool two = state.range(0) == 2, meet = state.range(1) != 0;
    vemlo::GraphState g = Surface(kHump), h = Surface(kWave);
    const vemlo::GraphMesh m = vemlo::BuildMesh(g, vemlo::MeshBuild{});
    const vemlo::GraphMesh n = vemlo::BuildMesh(h, vemlo::MeshBuild{});
    vemlo::bench::RasterCanvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        Turn(g);
        Turn(h);
        canvas.fill(0xFFFFFF);
        vemlo::SpaceScene s;
        vemlo::AddGraphToScene(s, g, m, 0);
        if (two) vemlo::AddGraphToScene(s, h, n, 1);
        if (meet) vemlo::AddIntersectionsToScene(s);
        vemlo::PaintExact(g, s, canvas);
    }
}
BENCHMARK(BM_Exact80)
    ->ArgNames({"graphs", "meet"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
