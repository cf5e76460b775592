#pragma once
/// The things in space of a picture in an order a painter can draw them in so
/// that the nearest surface shows, as a depth buffer would show it: polygons
/// that cross, or overlap each other in a cycle, are cut where needed. A
/// binary space partition of the polygons (and of free planes where the
/// polygons alone would give a lopsided tree) is walked from the eye of the
/// view, far side first; the pieces come out projected into the graphing
/// image, unrounded, for vector pictures.

#include <cstdint>
#include <vector>

#include "engine/GraphState.h"
#include "engine/SpaceScene.h"
#include "engine/Types.h"
#include "engine/View.h"

namespace vemlo {

/// What a side of a piece carries (bits of SplitPolygon::sides).
enum SideBits : std::uint8_t {
    /// Part of a side of the polygon the piece was cut from: outlined when
    /// the polygon is. A side made by a cut carries nothing.
    kOutlineSide = 1,
    /// Part of a side that carries a grid line.
    kGridSide = 2,
};

/// A piece of a SpacePolygon in image coordinates: a convex polygon (or, for
/// a polygon that is not flat, a triangle of it) with the colours of the
/// polygon it comes from.
struct SplitPolygon {
    std::vector<ImagePoint> at;
    /// sides[k]: the side from at[k] to at[k + 1] (wrapping), as SideBits.
    std::vector<std::uint8_t> sides;
    Color fill = 0;
    bool outlined = true;
    Color outline = 0;
    /// The colour of the grid lines (sides with kGridSide).
    Color edgeColor = 0;
    int graph = -1;
    /// Index of the polygon in the scene.
    int source = -1;
};

/// A piece of a SpaceSegment in image coordinates.
struct SplitSegment {
    ImagePoint a, b;
    Color color = 0;
    int width = 1;
    int graph = -1;
    int source = -1;
};

/// The pieces in painting order, far to near: step k paints polygons[index]
/// when `segment` is false, else segments[index].
struct SplitPicture {
    struct Step {
        bool segment = false;
        int index = 0;
    };
    std::vector<SplitPolygon> polygons;
    std::vector<SplitSegment> segments;
    std::vector<Step> order;
    /// Pens (outlines, segments) are this many times as wide: a picture
    /// drawn n times its size.
    int scale = 1;
};

/// Splits and orders the scene as seen from the eye of g's view (EyeOf, its
/// viewing matrices as Matrix1 and Matrix2 left them), and projects it into
/// g's graphing image. Polygons or segments with a corner that is NaN or
/// infinite (or beyond 1e150, where products of coordinates overflow) are
/// left out, as is whatever lies behind the eye; every position
/// in the result is finite. A polygon that is not flat is painted as two
/// triangles; the side between them carries nothing.
SplitPicture SplitScene(const SpaceScene& scene, const GraphState& g);

}  // namespace vemlo
