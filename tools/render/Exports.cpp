/*
 * Writes the render tool's movie and mesh outputs and turns each failure into an exit status. Each
 * writer checks that the graph's mode has this kind of output, builds the frames or the triangle
 * mesh from the graph, and only then passes the result to the file writer. Every failure prints
 * one line through Fail and returns its code; success returns kDrawn.
 */
#include "tools/render/Exports.h"

#include <cstdio>

#include "engine/Modes.h"
#include "engine/SurfaceMesh.h"
#include "output/MeshFile.h"
#include "output/MovieFile.h"
#include "output/QImageCanvas.h"

namespace vemlo {

int Fail(int code, const QString& text) {
    std::fprintf(stderr, "vemlo_render: %s\n", qPrintable(text));
    return code;
}

int WriteMovieOut(GraphState& g, int frames, int fps, int w, int h, const QString& name) {
    if (!ModeOf(g.Choice).movie)
        return Fail(kBadCommandLine, "this mode has no movie (see vemlo_render --help)");
    g.NumOfFrames = frames;
    // FuncError is cleared before building, so that the flag tested on the next lines reports only
    // formulas that failed while the movie was built.
    g.FuncError = false;
    BuildMovie(g, w, h);
    if (g.FuncError) return Fail(kFormulaFailed, "a formula failed while the movie was built");
    MovieJob job;
    job.frames = frames;
    job.fps = fps;
    job.size = QSize(w, h);
    job.pad = toQRgb(g.ColorBack);
    // The writer counts frames from 0 and MovieFrame is given k + 1. The lambda holds g by
    // reference, so g must outlive the WriteMovieFile call.
    job.frame = [&](int k) { return MovieFrame(g, w, h, k + 1); };
    QString error;
    if (WriteMovieFile(name, MovieFormatOf(name), job, &error) != MovieEnd::Written)
        return Fail(kNotWritten, "cannot write " + name + ": " + error);
    return kDrawn;
}

int WriteMeshOut(const GraphState& g, const MeshShape& shape, const QString& name) {
    if (!HasSurfaceMesh(g.Choice))
        return Fail(kBadCommandLine,
                    "a space curve has no surface to write as a mesh (see vemlo_render --help)");
    const std::optional<TriangleMesh> surface = SurfaceMesh(g);
    if (!surface) return Fail(kFormulaFailed, "a formula failed while the mesh was made");
    // A shaping problem, such as a surface that encloses no solid, comes back as error text and is
    // reported as an unwritten file, not as a formula failure.
    const SolidResult shaped = ShapeMesh(*surface, shape);
    if (!shaped.error.empty())
        return Fail(kNotWritten, "cannot write " + name + ": " + QString::fromStdString(shaped.error));
    QString error;
    if (!WriteMeshFile(name, MeshFormatOf(name), shaped.mesh, &error))
        return Fail(kNotWritten, "cannot write " + name + ": " + error);
    return kDrawn;
}

}  // namespace vemlo
