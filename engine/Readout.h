#pragma once
/// What the graph shows at a pixel: the point of the surface seen there, found
/// exactly on the facet painted in front at that pixel, or the point of a space
/// curve nearest to it.

#include <array>
#include <optional>
#include <vector>

#include "engine/GraphState.h"
#include "engine/Mesh.h"
#include "engine/Types.h"

namespace vemlo {

/// One facet as it was painted: its corners in the image (as filled), in space
/// and in the two parameters of the graph's mode, in the same order. A
/// triangle repeats no corner: `corners` is 3 and the fourth entries are unused.
struct SeenFacet {
    int corners = 4;
    std::array<PointType, 4> image{};
    std::array<Vec3, 4> space{};
    std::array<std::array<double, 2>, 4> param{};
};

/// Whether pixel (px, py) lies inside or on the outline of the polygon of the
/// first n corners of p: the outline is painted with the fill, so a pixel on
/// an edge belongs to the facet.
bool OutlineHolds(const std::array<PointType, 4>& p, int n, int px, int py);

/// A point of the surface: where it is, its parameters, and which of the
/// painted facets it lies on (its index in the painted list).
struct SurfacePoint {
    Vec3 at;
    double u = 0, v = 0;
    std::size_t facet = 0;
};

/// The weights (s, t) of the point of triangle a, b, c that the viewing
/// transform of `view` puts at image position (x, y): that point is
/// a + s (b - a) + t (c - a). Nothing when the triangle is seen edge on or the
/// view cannot be inverted there.
std::optional<std::array<double, 2>> TriangleWeightsAt(const GraphState& view, const Vec3& a, const Vec3& b,
                                                       const Vec3& c, double x, double y);

/// The point of the surface at image pixel (px, py): on the last facet of
/// `painted` (painted farthest first, so the last one is in front) whose
/// outline holds the pixel, where the eye's ray through the pixel meets it.
/// Nothing over the background.
std::optional<SurfacePoint> SurfacePointAt(const GraphState& view, const std::vector<SeenFacet>& painted, int px,
                                           int py);

/// A point of a space curve and its parameter.
struct CurvePoint {
    Vec3 at;
    double t = 0;
};

/// The point of the polyline through `points` (at parameters `ts`, one each)
/// nearest to image pixel (px, py), measured in the image, when it is at most
/// `radius` pixels away; along a segment the point and its parameter go in
/// proportion. Points that cannot be placed in the image break the line.
std::optional<CurvePoint> CurvePointNear(const GraphState& view, const std::vector<Vec3>& points,
                                         const std::vector<double>& ts, int px, int py, double radius);
/// The same with the points already placed in the image, one each (nothing
/// for a point that cannot be placed), as a reader asked many times keeps them.
std::optional<CurvePoint> CurvePointNear(const std::vector<std::optional<PointType>>& placed,
                                         const std::vector<Vec3>& points, const std::vector<double>& ts, int px,
                                         int py, double radius);

}  // namespace vemlo
