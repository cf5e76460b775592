#pragma once
/// The curves where the surfaces of a scene cross. Every polygon is taken as
/// triangles (a quadrilateral as corners 1, 2, 3 and 1, 3, 4, as the depth
/// buffer sees it); each triangle of one graph is met with the triangles of
/// every other graph (the decorations, graph -1, count as one more graph)
/// whose boxes overlap its own, and where two cross the piece of line they
/// share is kept. The pieces are joined end to end into polylines. A
/// surface does not meet itself, and triangles lying in one plane give no
/// curve.

#include <vector>

#include "engine/Mesh.h"
#include "engine/NamedColors.h"
#include "engine/SpaceScene.h"

namespace vemlo {

/// A curve in space, its points in order; a closed one comes back to its
/// first point without repeating it.
struct SpacePolyline {
    std::vector<Vec3> points;
    bool closed = false;
};

/// The crossing curves of the scene's polygons.
std::vector<SpacePolyline> Intersections(const SpaceScene& s);

/// How the crossing curves are drawn: thick, in a colour of their own.
constexpr Color kIntersectionColor = colors::Fuchsia;
constexpr int kIntersectionWidth = 3;

/// Adds the crossing curves of the scene's polygons to its segments, drawn
/// kIntersectionWidth pixels wide in kIntersectionColor (graph -1).
void AddIntersectionsToScene(SpaceScene& s);

}  // namespace vemlo
