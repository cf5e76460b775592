#pragma once
/// The render tool's movie and mesh files: what --out writes when its
/// extension names a movie (.gif, .mp4, .webm) or a mesh (.stl, .obj).

#include <QString>

#include "engine/GraphState.h"
#include "engine/MeshOps.h"

namespace vemlo {

/// What the render tool's exit status says.
enum ExitCode { kDrawn = 0, kBadCommandLine = 2, kFormulaFailed = 3, kNotWritten = 4, kUnreadableFile = 5 };

/// Says what went wrong on the error output; returns the status to exit with.
int Fail(int code, const QString& text);

/// Builds g's movie of `frames` frames at w x h and writes it at `fps`.
int WriteMovieOut(GraphState& g, int frames, int fps, int w, int h, const QString& name);

/// Writes g's surface as a mesh of the given shape.
int WriteMeshOut(const GraphState& g, const MeshShape& shape, const QString& name);

}  // namespace vemlo
