#pragma once
/// Contours of an implicit surface: its level curves z = const, where the
/// horizontal planes at the contour levels cut the triangles of its mesh.

#include <cstdint>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Contours.h"
#include "engine/Evaluate.h"
#include "engine/GraphState.h"
#include "engine/Host.h"
#include "engine/Mesh.h"

namespace vemlo {

/// One straight piece of a level curve, inside one triangle.
struct LevelSegment {
    Vec3 a, b;
    /// The level's index in ContourLevels::z.
    int level = 0;
};

/// The pieces where the planes z = lv.z[k] (k < lv.nc) cut the mesh's
/// triangles. A corner exactly at a level counts as above it, so a curve
/// through a vertex is not drawn twice; a triangle lying in a level's plane
/// gives nothing.
std::vector<LevelSegment> MeshContours(const TriangleMesh& mesh, const ContourLevels& lv);

/// Draws the contours of the implicit surface of g (as its builder extracts
/// it, the progress told to the host) with nc levels (read by LevelCount)
/// from the lowest to the highest vertex, flat or, with `threeD`, at their
/// heights, in the colours of the levels' bands. MinZ and MaxZ become the
/// surface's height range, as the levels window lists them. Shows the busy
/// cursor meanwhile. A formula that fails sets FuncError and draws nothing.
void DrawImplicitContours(GraphState& g, Canvas& c, Host& h, std::int32_t nc, bool threeD,
                          EvalPath path = EvalPath::Compiled);

}  // namespace vemlo
