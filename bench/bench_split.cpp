// Cutting and ordering the polygons of two crossing 80 x 80 surfaces for a
// vector picture: a bowl and a flat sheet (flat cells), and a bowl and a
// hump (cells that are not flat, painted as triangles).

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bench_graph.h"
#include "engine/Modes.h"
#include "engine/SplitScene.h"
#include "engine/View.h"

namespace {

template <class F>
void AddGrid(vemlo::SpaceScene& s, int n, F f, vemlo::Color fill, int graph) {
    const double h = 6.0 / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x0 = -3 + i * h, y0 = -3 + j * h, x1 = x0 + h, y1 = y0 + h;
            vemlo::SpacePolygon p;
            p.at[0] = {x0, y0, f(x0, y0)};
            p.at[1] = {x1, y0, f(x1, y0)};
            p.at[2] = {x1, y1, f(x1, y1)};
            p.at[3] = {x0, y1, f(x0, y1)};
            p.fill = fill;
            p.graph = graph;
            s.polygons.push_back(p);
        }
}

void Split(benchmark::State& state, bool hump) {
    vemlo::GraphState g;
    vemlo::bench::GraphOnImage(g, '1');
    vemlo::SpaceScene s;
    AddGrid(s, 80, [](double x, double y) { return x * x + y * y; }, 0xFF0000, 0);
    if (hump)
        AddGrid(s, 80, [](double x, double y) { return (2 * x * x + 3 * y * y) * std::exp(1 - x * x - y * y); },
                0x00FF00, 1);
    else
        AddGrid(s, 80, [](double, double) { return 2.0; }, 0x00FF00, 1);
    std::size_t pieces = 0;
    for (auto _ : state) {
        const vemlo::SplitPicture pic = vemlo::SplitScene(s, g);
        pieces = pic.polygons.size();
        benchmark::DoNotOptimize(pic.order.data());
    }
    state.counters["polygons"] = static_cast<double>(s.polygons.size());
    state.counters["pieces"] = static_cast<double>(pieces);
}

void BM_SplitBowlAndSheet80(benchmark::State& state) { Split(state, false); }
void BM_SplitBowlAndHump80(benchmark::State& state) { Split(state, true); }

}  // namespace

BENCHMARK(BM_SplitBowlAndSheet80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitBowlAndHump80)->Unit(benchmark::kMillisecond);
