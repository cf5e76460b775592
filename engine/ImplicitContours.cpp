/*
 * Cuts an implicit surface's mesh with horizontal planes at contour levels and draws the pieces.
 * DrawImplicitContours extracts the mesh, stores its z range in MinZ and MaxZ, makes the levels
 * over that range, and passes each piece from MeshContours to DrawContourSegment.
 */
#include "engine/ImplicitContours.h"

#include <algorithm>

#include "engine/Implicit.h"

namespace vemlo {

namespace {

// The point at height z on the segment from p to q (p.z != q.z).
Vec3 AtHeight(const Vec3& p, const Vec3& q, double z) {
    // t runs from 0 at p to 1 at q; for example p.z = 1, q.z = 3 and z = 2 give t = 0.5.
    const double t = (z - p.z) / (q.z - p.z);
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, z};
}

}  // namespace

std::vector<LevelSegment> MeshContours(const TriangleMesh& mesh, const ContourLevels& lv) {
    std::vector<LevelSegment> pieces;
    // A negative nc gives no levels, and more than MaxContourLevels are cut down to that many.
    const int levels = std::clamp(lv.nc, 0, MaxContourLevels);
    for (const auto& t : mesh.triangles) {
        const Vec3* p[3] = {&mesh.vertices[t[0]], &mesh.vertices[t[1]], &mesh.vertices[t[2]]};
        const double lo = std::min({p[0]->z, p[1]->z, p[2]->z}), hi = std::max({p[0]->z, p[1]->z, p[2]->z});
        for (int k = 0; k < levels; ++k) {
            const double z = lv.z[static_cast<std::size_t>(k)];
            // The half-open test skips a level that only touches the lowest corner, and a flat
            // triangle lying in the level; otherwise one corner is below z and one at or above it.
            if (!(lo < z && z <= hi)) continue;
            // Two sides join a corner below the level to one at or above it.
            Vec3 ends[2];
            int found = 0;
            for (int side = 0; side < 3 && found < 2; ++side) {
                const Vec3& a = *p[side];
                const Vec3& b = *p[(side + 1) % 3];
                // A side crosses when exactly one end is below z, so its ends differ in z and
                // AtHeight never divides by zero here.
                if ((a.z < z) != (b.z < z)) ends[found++] = AtHeight(a, b, z);
            }
            if (found == 2) pieces.push_back({ends[0], ends[1], k});
        }
    }
    return pieces;
}

void DrawImplicitContours(GraphState& g, Canvas& c, Host& h, std::int32_t nc, bool threeD, EvalPath path) {
    h.setCursor(CursorKind::Busy);
    PointEval ev(g, path);  // the evaluation path and a new drawing for the compiled formula
    // The error flags are cleared first, so FuncError afterwards reflects only this extraction.
    g.MathError = g.TokenError = g.FuncError = false;
    MeshEnd end = MeshEnd::Done;
    // Passing false makes the extraction not cancellable by Cancel Draw.
    const TriangleMesh mesh = ExtractWithProgress(g, h, false, &end);
    if (end == MeshEnd::FormulaError) g.FuncError = true;
    // An empty mesh leaves MinZ and MaxZ as they were and draws nothing.
    if (!mesh.vertices.empty()) {
        const auto [lo, hi] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                                  [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
        g.MinZ = lo->z;
        g.MaxZ = hi->z;
        const ContourLevels lv = MakeLevels(g.MinZ, g.MaxZ, nc);
        for (const LevelSegment& s : MeshContours(mesh, lv))
            DrawContourSegment(g, c, lv, s.a.x, s.a.y, s.b.x, s.b.y, lv.z[static_cast<std::size_t>(s.level)],
                               threeD);
    }
    h.setCursor(CursorKind::Default);
}

}  // namespace vemlo
