#pragma once
/// The picture as things in space: the facets of every graph and of the
/// decorations (plane patch, box faces) as polygons with their colours, and
/// the lines (the line decoration, space curves, box edges, grid lines) as
/// segments. Pixels that show the nearest surface (a depth buffer) and vector
/// pictures split where polygons cross are both made from this list, seen
/// from the eye of the view; the painter's order never enters it.

#include <cstdint>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Types.h"

namespace vemlo {

/// A flat polygon of three or four corners in space, filled in `fill` and,
/// when `outlined`, outlined in `outline`. `edges` says which sides carry a
/// grid line drawn over the fill (bit k: the side from corner k to corner
/// k + 1, counted from 0 and wrapping); such lines stay visible over the
/// polygon they belong to.
struct SpacePolygon {
    int corners = 4;
    Vec3 at[4];
    Color fill = 0;
    bool outlined = true;
    Color outline = 0;
    std::uint8_t edges = 0;
    /// The colour of the grid lines of `edges`.
    Color edgeColor = 0;
    /// Which graph of the scene it belongs to (0 the first); decorations -1.
    int graph = -1;
};

/// A straight piece of a line in space, drawn `width` pixels wide.
struct SpaceSegment {
    Vec3 a, b;
    Color color = 0;
    int width = 1;
    int graph = -1;
};

/// Everything of a picture that lies in space.
struct SpaceScene {
    std::vector<SpacePolygon> polygons;
    std::vector<SpaceSegment> segments;
};

}  // namespace vemlo
