// Pixels that show the nearest surface, without the window: one turn of the
// eye repainting kept meshes on a 776 x 466 image. The painter's order of one
// 80 x 80 surface (as the window paints it today) against the depth buffer
// over two 80 x 80 surfaces in one scene, and the curves where those two cross.

#include <benchmark/benchmark.h>

#include "bench/RasterCanvas.h"
#include "engine/DepthPaint.h"
#include "engine/DrawGraph.h"
#include "engine/Intersections.h"
#include "engine/Modes.h"
#include "engine/ScenePolygons.h"

namespace {

constexpr int kWidth = 776, kHeight = 466;

vemlo::GraphState Surface(const char* formula) {
    vemlo::GraphState g;
    g.Choice = '1';
    vemlo::ApplyModeDefaults(g, 1440, 900);
    g.FLeft = 156;
    g.FHi = 72;
    g.FRight = g.FLeft + kWidth + 2;
    g.FLo = g.FHi + kHeight + 2;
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

// With `meet`, the crossing curves are found and drawn too.
void BM_ExactTwo80(benchmark::State& state) {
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
        vemlo::AddGraphToScene(s, h, n, 1);
        if (state.range(0)) vemlo::AddIntersectionsToScene(s);
        vemlo::PaintExact(g, s, canvas);
    }
}
BENCHMARK(BM_ExactTwo80)->ArgName("meet")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
