/*
 * Finds what lies under a pixel. SurfacePointAt scans the painted facets from front to back and
 * tests each outline with OutlineHolds. For each triangle of a facet it solves, with
 * TriangleWeightsAt, where the eye's ray meets it, then turns the chosen weights into a point and
 * parameters. CurvePointNear places a curve's points in the image and picks the nearest point on
 * its segments within a radius, carrying the parameter along.
 */
#include "engine/Readout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/View.h"

namespace vemlo {

namespace {

Vec3 Along(const Vec3& a, const Vec3& b, const Vec3& c, double s, double t) {
    return {a.x + s * (b.x - a.x) + t * (c.x - a.x), a.y + s * (b.y - a.y) + t * (c.y - a.y),
            a.z + s * (b.z - a.z) + t * (c.z - a.z)};
}

// How far weights (s, t) lie outside their triangle: 0 inside.
double Outside(const std::array<double, 2>& w) {
    // For example (-0.1, 0.5) is 0.1 outside, and (0.7, 0.6) is 0.3 beyond the far edge.
    return std::max({0.0, -w[0], -w[1], w[0] + w[1] - 1});
}

// The weights moved onto the triangle: a pixel's centre may lie a little off
// the facet it was painted with, as corners are rounded to whole pixels.
std::array<double, 2> OntoTriangle(std::array<double, 2> w) {
    w[0] = std::max(0.0, w[0]);
    w[1] = std::max(0.0, w[1]);
    const double sum = w[0] + w[1];
    // Weights whose sum passes 1 are scaled back onto the far edge: (0.8, 0.4) becomes (0.667,
    // 0.333).
    if (sum > 1) {
        w[0] /= sum;
        w[1] /= sum;
    }
    return w;
}

}  // namespace

bool OutlineHolds(const std::array<PointType, 4>& p, int n, int px, int py) {
    const double x = px, y = py;
    bool inside = false;
    // Even-odd crossing test; j trails i and starts at the last corner, so the closing edge is
    // checked too.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[i].x, yi = p[i].y, xj = p[j].x, yj = p[j].y;
        // On the edge from j to i (both ends included).
        const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        // A zero cross product, with the pixel inside the edge's bounding box, means the pixel
        // lies on that edge.
        if (cross == 0 && std::min(xi, xj) <= x && x <= std::max(xi, xj) && std::min(yi, yj) <= y &&
            y <= std::max(yi, yj))
            return true;
        // The half-open test counts a corner on the pixel's row once, and it also ensures yj
        // differs from yi before the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

std::optional<std::array<double, 2>> TriangleWeightsAt(const GraphState& view, const Vec3& a, const Vec3& b,
                                                       const Vec3& c, double x, double y) {
    const std::optional<std::array<double, 2>> ratio = ImageToViewRatios(view, x, y);
    if (!ratio) return std::nullopt;
    // The ray holds the viewing points with r = ratio0 t and s = ratio1 t; both
    // conditions are linear in the weights.
    const Vec3 va = ToViewCoordinates(view, a.x, a.y, a.z);
    const Vec3 vb = ToViewCoordinates(view, b.x, b.y, b.z);
    const Vec3 vc = ToViewCoordinates(view, c.x, c.y, c.z);
    // f and g are zero exactly for viewing points on the ray. The weights therefore solve f0 + s
    // f1 + t f2 = 0 and g0 + s g1 + t g2 = 0, done here by Cramer's rule.
    auto f = [&](const Vec3& v) { return v.x - (*ratio)[0] * v.z; };
    auto g = [&](const Vec3& v) { return v.y - (*ratio)[1] * v.z; };
    const double f0 = f(va), f1 = f(vb) - f0, f2 = f(vc) - f0;
    const double g0 = g(va), g1 = g(vb) - g0, g2 = g(vc) - g0;
    const double det = f1 * g2 - f2 * g1;
    // A zero determinant is a triangle seen edge on.
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const std::array<double, 2> w{(-f0 * g2 + g0 * f2) / det, (-g0 * f1 + f0 * g1) / det};
    if (!std::isfinite(w[0]) || !std::isfinite(w[1])) return std::nullopt;
    return w;
}

std::optional<SurfacePoint> SurfacePointAt(const GraphState& view, const std::vector<SeenFacet>& painted, int px,
                                           int py) {
    // The test compares before it decrements, so k runs from the last index down to 0, and an
    // empty list runs no pass.
    for (std::size_t k = painted.size(); k-- > 0;) {
        const SeenFacet& f = painted[k];
        if (f.corners < 3 || f.corners > 4 || !OutlineHolds(f.image, f.corners, px, py)) continue;
        // A quadrilateral is taken as the triangles (0, 1, 2) and (0, 2, 3); the
        // one that holds the ray's point answers, or else the nearer one.
        std::optional<SurfacePoint> best;
        double bestOff = std::numeric_limits<double>::infinity();
        for (int tri = 0; tri < f.corners - 2; ++tri) {
            const int i0 = 0, i1 = 1 + tri, i2 = 2 + tri;
            const auto w = TriangleWeightsAt(view, f.space[i0], f.space[i1], f.space[i2], px, py);
            if (!w) continue;
            const double off = Outside(*w);
            // Ties keep the earlier triangle, so once one holds the point (off is 0) the other
            // cannot replace it.
            if (off >= bestOff) continue;
            bestOff = off;
            const std::array<double, 2> on = OntoTriangle(*w);
            SurfacePoint p;
            p.at = Along(f.space[i0], f.space[i1], f.space[i2], on[0], on[1]);
            const auto& q0 = f.param[i0];
            const auto& q1 = f.param[i1];
            const auto& q2 = f.param[i2];
            // The parameters are interpolated with the same weights as the point in space.
            p.u = q0[0] + on[0] * (q1[0] - q0[0]) + on[1] * (q2[0] - q0[0]);
            p.v = q0[1] + on[0] * (q1[1] - q0[1]) + on[1] * (q2[1] - q0[1]);
            p.facet = k;
            best = p;
        }
        // A facet whose triangles all fail to solve gives way to the facet behind it.
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<CurvePoint> CurvePointNear(const GraphState& view, const std::vector<Vec3>& points,
                                         const std::vector<double>& ts, int px, int py, double radius) {
    std::vector<std::optional<PointType>> placed;
    placed.reserve(points.size());
    for (const Vec3& p : points) placed.push_back(ShapeFinite(view, p.x, p.y, p.z));
    return CurvePointNear(placed, points, ts, px, py, radius);
}

std::optional<CurvePoint> CurvePointNear(const std::vector<std::optional<PointType>>& placed,
                                         const std::vector<Vec3>& points, const std::vector<double>& ts, int px,
                                         int py, double radius) {
    // The sizes must match one to one; otherwise the result is nothing.
    if (points.size() != ts.size() || placed.size() != points.size()) return std::nullopt;
    std::optional<CurvePoint> best;
    // Starting at the radius keeps only points within it, and <= lets a later point at equal
    // distance replace an earlier one.
    double bestDist = radius;
    std::optional<PointType> last;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& p = points[i];
        const std::optional<PointType>& here = placed[i];
        if (!here) {
            // An unplaced point ends the piece, so no segment bridges the gap.
            last.reset();
            continue;
        }
        // The nearest point of the segment from the last point to this one
        // (or this point alone at the start of a piece).
        double share = 1;
        if (last) {
            const double dx = here->x - last->x, dy = here->y - last->y;
            const double len2 = dx * dx + dy * dy;
            // The pixel is projected onto the segment and clamped to its ends: from (0, 0) to (10,
            // 0), pixel (3, 4) gives share 0.3 and distance 4.
            share = len2 == 0 ? 1 : std::clamp(((px - last->x) * dx + (py - last->y) * dy) / len2, 0.0, 1.0);
        }
        const double nx = last ? last->x + share * (here->x - last->x) : here->x;
        const double ny = last ? last->y + share * (here->y - last->y) : here->y;
        const double dist = std::hypot(nx - px, ny - py);
        if (dist <= bestDist) {
            bestDist = dist;
            const Vec3& a = last ? points[i - 1] : p;
            const double ta = last ? ts[i - 1] : ts[i];
            CurvePoint c;
            // The share found in the image is reused in space and for t, so the proportion is the
            // image's.
            c.at = {a.x + share * (p.x - a.x), a.y + share * (p.y - a.y), a.z + share * (p.z - a.z)};
            c.t = ta + share * (ts[i] - ta);
            best = c;
        }
        last = here;
    }
    return best;
}

}  // namespace vemlo
