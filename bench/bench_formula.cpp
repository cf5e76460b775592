// Evaluations per second of the text parser and of the compiled formulas, and
// what compiling a formula costs.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "formula/Compiled.h"
#include "formula/Parser.h"

namespace {

// Picked by state.range(0); DenseRange(0, 2) runs each of the three.
const char* const Formulas[] = {
    "(2*x^2+3*y^2)*Exp(1-x^2-y^2)",
    "Cos(Sqrt(x^2+y^2))",
    "5*Sin(x*y)/(x*y)",
};

struct Point {
    double x, y;
};

// The corners of an 80 x 80 grid over [-3, 3]^2, walked row by row as a
// drawing walks it.
std::vector<Point> GridWalk() {
    std::vector<Point> pts;
    // Four corners per cell give 80 * 80 * 4 = 25,600 points, and neighbouring cells share
    // corners, so a coordinate recurs many times.
    const int n = 80;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // With n = 80 the step is 6 / 80 = 0.075, so cell i = 0 spans x from -3 to -2.925.
            const double x0 = -3 + 6.0 * i / n, x1 = -3 + 6.0 * (i + 1) / n;
            const double y0 = -3 + 6.0 * j / n, y1 = -3 + 6.0 * (j + 1) / n;
            pts.insert(pts.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        }
    return pts;
}

// Points with no repeated coordinate, in no order.
std::vector<Point> Scattered() {
    // The fixed seed gives the same 65,536 points on every run.
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> d(-3, 3);
    std::vector<Point> pts(1 << 16);
    for (Point& p : pts) p = {d(rng), d(rng)};
    return pts;
}

void RunParse(benchmark::State& state, const std::vector<Point>& pts) {
    // The text is parsed again on each evaluation, so parsing is inside the timed loop.
    const std::string text = Formulas[state.range(0)];
    vemlo::FormulaState s;
    std::size_t i = 0;
    for (auto _ : state) {
        s.X = pts[i].x;
        s.Y = pts[i].y;
        benchmark::DoNotOptimize(vemlo::Parse(s, text));
        // The index wraps, so the points repeat in a cycle however many iterations run.
        if (++i == pts.size()) i = 0;
    }
    state.SetLabel(text);
    // One item per iteration makes items per second the evaluations per second.
    state.SetItemsProcessed(state.iterations());
}

// One formula compiled once, evaluated at each point.
void RunCompiled(benchmark::State& state, const std::vector<Point>& pts) {
    // Compiled before the loop, so its cost stays out of the timing; BM_Compile measures it alone.
    const vemlo::CompiledFormula f(Formulas[state.range(0)]);
    vemlo::Variables v;
    std::size_t i = 0;
    for (auto _ : state) {
        v[vemlo::Variables::X] = pts[i].x;
        v[vemlo::Variables::Y] = pts[i].y;
        benchmark::DoNotOptimize(f.Evaluate(v));
        if (++i == pts.size()) i = 0;
    }
    state.SetLabel(f.Text());
    state.SetItemsProcessed(state.iterations());
}

// The points are built before RunParse starts its timed loop.
void BM_ParseGrid(benchmark::State& state) { RunParse(state, GridWalk()); }
void BM_EvaluateGrid(benchmark::State& state) { RunCompiled(state, GridWalk()); }
void BM_ParseScattered(benchmark::State& state) { RunParse(state, Scattered()); }
void BM_EvaluateScattered(benchmark::State& state) { RunCompiled(state, Scattered()); }

void BM_Compile(benchmark::State& state) {
    const std::string text = Formulas[state.range(0)];
    // Valid() gives DoNotOptimize a result, so each construction is kept.
    for (auto _ : state) benchmark::DoNotOptimize(vemlo::CompiledFormula(text).Valid());
    state.SetLabel(text);
}

BENCHMARK(BM_ParseGrid)->DenseRange(0, 2);
BENCHMARK(BM_EvaluateGrid)->DenseRange(0, 2);
BENCHMARK(BM_ParseScattered)->DenseRange(0, 2);
BENCHMARK(BM_EvaluateScattered)->DenseRange(0, 2);
BENCHMARK(BM_Compile)->DenseRange(0, 2);

}  // namespace
