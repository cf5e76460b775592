#pragma once
/// The surface of the graph as triangles in the graph's own coordinates: the
/// cells the builder of the mode keeps, on the same grid and through the same
/// compiled formulas, each cut into two triangles, with corners that several
/// cells (or a closed surface's seams and poles) share joined into one vertex.

#include <optional>

#include "engine/GraphState.h"
#include "engine/Mesh.h"

namespace vemlo {

/// A state of its own to evaluate g's formulas in: the formula state and the
/// user's settings of g (formulas, ranges, grid, eye, colours), and nothing
/// of its drawings or frames.
GraphState WorkState(const GraphState& g);

/// Whether the mode has a surface to make a mesh of: '1', '2', '4' and the
/// implicit surface do; the space curve ('3') does not.
bool HasSurfaceMesh(char choice);

/// The mesh of g's surface, with a unit normal per vertex on the upper side.
/// A cell is left out exactly when the drawing leaves it out for its values:
/// a corner outside the window's heights, or with a failed or non-finite
/// value, or a Cut met while it was worked out (a drawing also leaves out
/// cells it cannot place in its picture; the mesh has no picture). Empty for
/// a mode without a surface, a grid with a zero step, or no cell kept;
/// nullopt when a formula failed (a syntax error). g is only read. The
/// implicit surface is its extracted mesh (engine/Implicit.h), closed where
/// the window box holds it.
std::optional<TriangleMesh> SurfaceMesh(const GraphState& g);

}  // namespace vemlo
