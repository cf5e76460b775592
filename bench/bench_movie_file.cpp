// Writing the movie files: 32 frames of the 80 x 80 hump at the graph's
// 776 x 466 size as an animated GIF (two passes over the frames: the colours
// counted, then every pixel mapped and compressed) and as H.264 MP4, each
// with the drawing of its frames; the drawing of the 32 frames alone beside
// them. And the mesh of the same surface, made a solid and laid out as STL.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "bench/program_window.h"
#include "engine/MeshOps.h"
#include "engine/Modes.h"
#include "engine/SurfaceMesh.h"
#include "output/MeshFile.h"
#include "output/MovieFile.h"
#include "output/QImageCanvas.h"

namespace {

using namespace vemlo;

constexpr int kW = 776, kH = 466, kFrames = 32;

GraphState& Hump() {
    static GraphState g = [] {
        bench::ProgramWindow();  // the application the frames' caption needs
        GraphState s;
        s.Choice = '1';
        ApplyModeDefaults(s, 1440, 900);
        s.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
        s.DeltaX = s.DeltaY = 80;
        s.NumOfFrames = kFrames;
        BuildMovie(s, kW, kH);
        return s;
    }();
    return g;
}

MovieJob Job() {
    MovieJob job;
    job.frames = kFrames;
    job.fps = 10;
    job.size = QSize(kW, kH);
    job.pad = toQColor(Hump().ColorBack).rgb();
    job.frame = [](int k) { return MovieFrame(Hump(), kW, kH, k + 1); };
    return job;
}

void BM_DrawMovieFrames(benchmark::State& state) {
    const MovieJob job = Job();
    for (auto _ : state)
        for (int k = 0; k < kFrames; ++k) benchmark::DoNotOptimize(job.frame(k));
}
BENCHMARK(BM_DrawMovieFrames)->Unit(benchmark::kMillisecond);

void BM_WriteMovie(benchmark::State& state, const char* name) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    const MovieJob job = Job();
    for (auto _ : state) {
        QString error;
        if (WriteMovieFile(path, MovieFormatOf(path), job, &error) != MovieEnd::Written)
            state.SkipWithError(qPrintable(error));
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK_CAPTURE(BM_WriteMovie, gif, "m.gif")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteMovie, mp4, "m.mp4")->Unit(benchmark::kMillisecond);

void BM_SolidStl(benchmark::State& state) {
    MeshShape shape;
    shape.solid = true;
    shape.thickness = 0.2;
    for (auto _ : state) {
        const std::optional<TriangleMesh> surface = SurfaceMesh(Hump());
        benchmark::DoNotOptimize(StlBytes(ShapeMesh(*surface, shape).mesh));
    }
}
BENCHMARK(BM_SolidStl)->Unit(benchmark::kMillisecond);

}  // namespace
