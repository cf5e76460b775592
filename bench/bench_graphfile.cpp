// Graph files: the text of a graph, as the change check makes it after every
// command and once a second, and reading it back with every check.
#include <benchmark/benchmark.h>

#include "engine/Modes.h"
#include "output/GraphFile.h"

namespace {

vemlo::GraphState Saddle() {
    vemlo::GraphState g;
    g.Choice = '1';
    vemlo::ApplyModeDefaults(g, 1440, 900);
    g.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
    g.Title = "Saddle";
    return g;
}

void BM_WriteGraphFile(benchmark::State& state) {
    const vemlo::GraphState g = Saddle();
    for (auto _ : state) benchmark::DoNotOptimize(vemlo::WriteGraphFile(g, {}));
}
BENCHMARK(BM_WriteGraphFile);

void BM_ReadGraphFile(benchmark::State& state) {
    const QByteArray text = vemlo::WriteGraphFile(Saddle(), {});
    for (auto _ : state) benchmark::DoNotOptimize(vemlo::ReadGraphFile(text).ok());
}
BENCHMARK(BM_ReadGraphFile);

}  // namespace
