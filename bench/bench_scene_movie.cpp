// Movie > Create of a scene through the program's own main window,
// offscreen: the bowl x^2 + y^2 and the plane graph 2, each 80 x 80, drawn
// one after the other, 32 frames of the whole scene into the 776 x 466
// graphing image, each kept as its pixels; with exact hidden surfaces and
// the crossing curves (exact) or in the painter's order (painter). And one
// played frame of such a movie: its pixels put back and the image repainted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "bench/program_window.h"
#include "engine/Movie.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace {

using vemlo::GraphState;
using vemlo::VemloScrn1;

// The two graphs drawn into a cleared picture, 32 frames to a movie.
void SceneOfTwo80(bool exact) {
    vemlo::bench::ProgramWindow();
    GraphState& g = VemloScrn1->Graph();
    VemloScrn1->ClearScreen1->trigger();
    g.MinX = g.MinY = g.WMinX = g.WMinY = -2;
    g.MaxX = g.MaxY = g.WMaxX = g.WMaxY = 2;
    g.WMinZ = 0, g.WMaxZ = 8;
    g.DeltaX = g.DeltaY = 80;
    g.NumOfFrames = 32;
    g.ExactHidden = exact;
    g.ShowIntersections = exact;
    for (const char* formula : {"x^2+y^2", "2"}) {
        g.SFunc = formula;
        VemloScrn1->DrawButn2->click();
    }
    QApplication::processEvents();
}

void Done(benchmark::State& state) {
    GraphState& g = VemloScrn1->Graph();
    state.counters["graphs"] = VemloScrn1->Scene1.size();
    state.counters["frames"] = g.SceneFrames ? static_cast<double>(g.SceneFrames->size()) : 0;
    if (g.FuncError || !g.SceneFrames) state.SkipWithError("no movie of the scene");
    g.ExactHidden = g.ShowIntersections = false;
    // The next benchmark starts from a new graph of mode 1, not from this scene.
    VemloScrn1->ClearScreen1->trigger();
    VemloScrn1->hide();
}

void BM_CreateSceneMovieWindow(benchmark::State& state, bool exact) {
    SceneOfTwo80(exact);
    vemlo::bench::MessageOk ok;
    for (auto _ : state) VemloScrn1->Create1->trigger();
    Done(state);
}

void BM_PlaySceneFrameWindow(benchmark::State& state) {
    SceneOfTwo80(true);
    {
        vemlo::bench::MessageOk ok;
        VemloScrn1->Create1->trigger();
    }
    GraphState& g = VemloScrn1->Graph();
    vemlo::QImageCanvas& c = VemloScrn1->Image1->canvas();
    int k = 0;
    for (auto _ : state) {
        k = k % 32 + 1;
        vemlo::DrawMovieFrame(g, c, k, 0);
        VemloScrn1->Image1->repaint();
    }
    Done(state);
}

BENCHMARK_CAPTURE(BM_CreateSceneMovieWindow, exact, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateSceneMovieWindow, painter, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaySceneFrameWindow)->Unit(benchmark::kMillisecond);

}  // namespace
