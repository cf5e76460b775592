/*
 * Adds the decorations that are switched on to a scene in space as polygons and segments, each
 * tagged graph -1, in DColor except the plane's point.
 */
#include "engine/ScenePolygons.h"

#include <array>

#include "engine/Decorations.h"
#include "engine/NamedColors.h"

namespace vemlo {

namespace {

Vec3 At(const WorldPoint& w) { return {w.x, w.y, w.z}; }

void AddPlane(SpaceScene& s, const GraphState& g) {
    const std::array<WorldPoint, 4> corners = PlaneCorners(g);
    SpacePolygon p;
    for (std::size_t k = 0; k < 4; ++k) p.at[k] = At(corners[k]);
    p.fill = p.outline = g.DColor;
    s.polygons.push_back(p);
    // The patch's pen is two pixels wide.
    for (std::size_t k = 0; k < 4; ++k) s.segments.push_back({p.at[k], p.at[(k + 1) % 4], g.DColor, 2, -1});
    const Vec3 point{g.P1, g.P2, g.P3};
    // A segment whose two ends are the same point marks the plane's point.
    s.segments.push_back({point, point, colors::Lime, 2, -1});
}

// Each of the twelve edges is added once, from its corner whose bit is clear: 8 corners times 3
// bits, halved.
void AddBox(SpaceScene& s, const GraphState& g) {
    const double x[2] = {g.MinX, g.MaxX}, y[2] = {g.MinY, g.MaxY}, z[2] = {g.MinZ, g.MaxZ};
    // Bit 0 picks x, bit 1 y, bit 2 z: i = 5 (binary 101) is (MaxX, MinY, MaxZ).
    auto corner = [&](int i) { return Vec3{x[i & 1], y[i >> 1 & 1], z[i >> 2 & 1]}; };
    // Corners differing in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) s.segments.push_back({corner(i), corner(i | bit), g.DColor, 1, -1});
}

}  // namespace

void AddDecorationsToScene(SpaceScene& s, const GraphState& g, bool drawBox) {
    // The plane and the line each need both their flags set.
    if (g.PlaneDraw && g.PlaneFlag) AddPlane(s, g);
    if (g.LineDraw && g.LineFlag) s.segments.push_back({{g.X1, g.Y1, g.Z1}, {g.X2, g.Y2, g.Z2}, g.DColor, 1, -1});
    if (drawBox) AddBox(s, g);
}

}  // namespace vemlo
