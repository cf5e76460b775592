/*
 * Turns an implicit surface, meshed by ImplicitMesh, into shaded triangle facets that are either
 * painted on a canvas or added to a space scene. MeshImplicit builds the mesh with progress and
 * cancellation, records how extraction ended in the mesh's finish, and, only when it completed,
 * keeps a point listing of the vertices. PaintTriangles and AddTrianglesToScene first map that
 * finish to a PaintEnd through TrianglesEnd, then go through ColouredFacets, which has MeshFacets
 * place and shade each triangle and may recolour the facets by height. TriangleColor hands the
 * shading angle back through g.NormAngle, so MeshFacets must read it right after colouring each
 * triangle.
 */
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ColorMap.h"
#include "engine/Facets.h"
#include "engine/Implicit.h"
#include "engine/Listing.h"
#include "engine/Shading.h"
#include "engine/Text.h"
#include "engine/SurfaceFrame.h"
#include "engine/View.h"

namespace vemlo {

namespace {

const char* const kExtracting = VEMLO_TEXT("Extracting the surface");

// The fill colour of a triangle with centre c and normal n (toward increasing
// F): AColor when the eye is on the side where F > 0, UColor otherwise (or
// when undecided), shaded by the angle between n and the line to the eye.
Color TriangleColor(GraphState& g, const Eye& e, const Vec3& c, const Vec3& n) {
    // D is the dot product of the normal with the line to the eye: positive when the eye is on the
    // side n points to, and zero (undecided) picks UColor.
    const Vec3 toEye{e.E.x - c.x, e.E.y - c.y, e.E.z - c.z};
    const double D = n.x * toEye.x + n.y * toEye.y + n.z * toEye.z;
    const Color base = D > 0 ? g.AColor : g.UColor;
    if (!g.Shading) return base;
    const double M = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) *
                     std::sqrt(toEye.x * toEye.x + toEye.y * toEye.y + toEye.z * toEye.z);
    // N is the cosine of the angle between n and the line to the eye, in [0, 1]; a zero-length or
    // overflowing product gives 0. For example n = (0,0,2) and toEye = (0,0,-3) give D = -6, M =
    // 6, N = 1, with UColor.
    const double N = M > 0 && std::isfinite(M) ? std::abs(D) / M : 0;
    // Left in the state so MeshFacets can record this triangle's shading angle for colouring by
    // height.
    g.NormAngle = N;
    GetTheShade(N, base, g.SColor);
    return g.SColor;
}

// The facets of the mesh's triangles, at 1..k of the returned list (element 0
// unused, as in the facet store). A triangle with a corner that cannot be
// placed in the image is left out. With `heights`, each facet's mean height
// and shading angle (NaN when unshaded) for colouring by height.
QuadList MeshFacets(GraphState& g, const TriangleMesh& mesh, std::vector<FacetHeight>* heights,
                    std::vector<std::size_t>* which = nullptr) {
    const Eye e = EyeOf(g);
    // Element 0 is a placeholder so facet k sits at index k, and callers count facets as size() -
    // 1.
    QuadList facets(1);
    facets.reserve(mesh.triangles.size() + 1);
    const std::vector<Vec3>& p = mesh.vertices;
    const std::vector<Vec3>& nv = mesh.normals;
    // One byte of grid-line edges per mesh triangle, indexed like mesh.triangles.
    const std::vector<std::uint8_t> grid = GridLineEdges(g, mesh);
    for (std::size_t ti = 0; ti < mesh.triangles.size(); ++ti) {
        const auto& t = mesh.triangles[ti];
        PolyRecord f;
        f.GridEdges = grid[ti];
        bool placed = true;
        // Stops at the first corner that cannot be placed; the partly filled record is then
        // dropped.
        for (int i = 0; i < 3 && placed; ++i) {
            const Vec3& v = p[t[static_cast<std::size_t>(i)]];
            const std::optional<PointType> q = ShapeFinite(g, v.x, v.y, v.z);
            placed = q.has_value();
            if (placed) f.Corners[static_cast<std::size_t>(i) + 1] = *q;
        }
        if (!placed) continue;
        // The fourth corner repeats the third so a triangle fills the four-corner record.
        f.Corners[4] = f.Corners[3];
        const Vec3 c{(p[t[0]].x + p[t[1]].x + p[t[2]].x) / 3, (p[t[0]].y + p[t[1]].y + p[t[2]].y) / 3,
                     (p[t[0]].z + p[t[1]].z + p[t[2]].z) / 3};
        const double ex = c.x - e.E.x, ey = c.y - e.E.y, ez = c.z - e.E.z;
        // Depth is the distance from the triangle's centroid to the eye.
        f.Depth = std::sqrt(ex * ex + ey * ey + ez * ez);
        // The sum of the three vertex normals, not normalised, since TriangleColor divides by its
        // length. When they cancel to zero, the edge cross product is used, oriented by the
        // corners' winding.
        Vec3 n{nv[t[0]].x + nv[t[1]].x + nv[t[2]].x, nv[t[0]].y + nv[t[1]].y + nv[t[2]].y,
               nv[t[0]].z + nv[t[1]].z + nv[t[2]].z};
        if (n.x == 0 && n.y == 0 && n.z == 0) {
            const Vec3 a{p[t[1]].x - p[t[0]].x, p[t[1]].y - p[t[0]].y, p[t[1]].z - p[t[0]].z};
            const Vec3 b{p[t[2]].x - p[t[0]].x, p[t[2]].y - p[t[0]].y, p[t[2]].z - p[t[0]].z};
            n = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        }
        // Cleared before each triangle so no earlier triangle's angle can carry over.
        g.NormAngle = std::nan("");
        f.FillColor = TriangleColor(g, e, c, n);
        // Pushed only for placed triangles, so heights[k] belongs to facets[k + 1].
        if (heights) heights->push_back({c.z, g.Shading ? g.NormAngle : std::nan("")});
        facets.push_back(f);
        // which[k] is the mesh triangle of facets[k + 1].
        if (which) which->push_back(ti);
    }
    return facets;
}

}  // namespace

TriangleMesh ExtractWithProgress(const GraphState& g, Host& h, bool cancellable, MeshEnd* end) {
    const TriangleMesh mesh = ImplicitMesh(
        g,
        [&](double done) {
            // processMessages lets the host handle its events; with `cancellable`, extraction goes
            // on only while g.Drawing stays true.
            h.progress(kExtracting, done);
            h.processMessages();
            return !cancellable || g.Drawing;
        },
        end);
    // The final report at 1 is made even when extraction stopped early.
    h.progress(kExtracting, 1);
    return mesh;
}

GraphMesh MeshImplicit(GraphState& g, const MeshBuild& b) {
    PointEval ev(g, b.path);  // the evaluation path and a new drawing for the compiled formula
    // Cleared first so the error flags reflect only this build.
    g.MathError = g.TokenError = g.FuncError = false;
    GraphMesh mesh;
    mesh.kind = MeshKind::Triangles;
    MeshEnd end = MeshEnd::Done;
    // The callback returns true to keep extracting, i.e. while b.cancel() says no.
    mesh.triangles = ImplicitMesh(
        g,
        [&](double done) {
            if (b.progress) b.progress(kExtracting, done);
            return !b.cancel();
        },
        &end);
    if (b.progress) b.progress(kExtracting, 1);
    // Only Cancelled and FormulaError change the finish; other end values leave its default.
    if (end == MeshEnd::Cancelled) mesh.finish = MeshFinish::Cancelled;
    if (end == MeshEnd::FormulaError) mesh.finish = MeshFinish::Stopped;
    if (end == MeshEnd::Done) {
        // The listing is made only for a completed mesh: one Point line per vertex, not per
        // triangle.
        ValueListing list(ValueListing::Form::Point);
        for (const Vec3& v : mesh.triangles.vertices) list.add(v.x, v.y, v.z);
        mesh.listing = std::make_shared<const ValueListing>(std::move(list));
    }
    mesh.left = LeftOf(g);
    return mesh;
}

namespace {

// The facets of the triangles, coloured (by height too); with `which`, the
// triangle of each facet.
QuadList ColouredFacets(GraphState& g, const GraphMesh& m, std::vector<std::size_t>* which) {
    std::vector<FacetHeight> heights;
    QuadList facets = MeshFacets(g, m.triangles, g.ColorByHeight ? &heights : nullptr, which);
    if (g.ColorByHeight) {
        // The colour span comes from the colour range setting, the facet heights and the window's
        // z limits, and is kept in g.ColorSpan.
        g.ColorSpan = SpanOf(g.ColorRange, heights, g.WMinZ, g.WMaxZ);
        ColorFacets(g.ColorMap, g.ColorSpan, heights, facets);
    }
    return facets;
}

PaintEnd TrianglesEnd(GraphState& g, const GraphMesh& m) {
    if (m.finish == MeshFinish::Cancelled) return PaintEnd::Cancelled;
    if (m.finish == MeshFinish::Stopped) {
        // A stopped extraction is reported as a function error to whoever reads the state.
        g.FuncError = true;
        return PaintEnd::Stopped;
    }
    return PaintEnd::Done;
}

}  // namespace

void AddTrianglesToScene(SpaceScene& s, GraphState& g, const GraphMesh& m, int graph) {
    if (TrianglesEnd(g, m) != PaintEnd::Done) return;
    // Filled by ColouredFacets with the mesh triangle of each facet, so placed facets pair with
    // their 3D corners.
    std::vector<std::size_t> which;
    const QuadList facets = ColouredFacets(g, m, &which);
    const TriangleMesh& t = m.triangles;
    // Grid edges are drawn only when the grid colour differs from the surface's colour.
    const bool grid = g.GridColor != g.AColor;
    s.polygons.reserve(s.polygons.size() + which.size());
    for (std::size_t i = 0; i < which.size(); ++i) {
        SpacePolygon p;
        p.corners = 3;
        // The scene gets the triangle's corners in space, not the placed image corners.
        for (std::size_t k = 0; k < 3; ++k) p.at[k] = t.vertices[t.triangles[which[i]][k]];
        // Offset by one for the unused element 0.
        const PolyRecord& f = facets[i + 1];
        p.fill = f.FillColor;
        p.outline = f.FillColor;
        p.edges = grid ? f.GridEdges : 0;
        p.edgeColor = g.GridColor;
        p.graph = graph;
        s.polygons.push_back(p);
    }
}

PaintEnd PaintTriangles(GraphState& g, Canvas& c, const GraphMesh& m, SpaceScene* scene, int graph) {
    const PaintEnd end = TrianglesEnd(g, m);
    if (end != PaintEnd::Done) return end;
    // With a scene, the polygons go to the scene and nothing is painted on the canvas.
    if (scene) {
        AddTrianglesToScene(*scene, g, m, graph);
        return PaintEnd::Done;
    }
    QuadList facets = ColouredFacets(g, m, nullptr);
    // n excludes the placeholder at index 0.
    const int n = static_cast<int>(facets.size()) - 1;
    OrderFacets(facets, n);
    FillFacets(g, c, facets, n, FacetEdges::Triangle);
    // When framing, the facets of frame FrameNo (1..MaxFrames) are kept; the resize makes slots
    // 0..MaxFrames valid, and the move must follow FillFacets, which still reads them.
    if (g.Framing && g.FrameNo >= 1 && g.FrameNo <= MaxFrames) {
        g.TriangleFrames.resize(MaxFrames + 1);
        g.TriangleFrames[static_cast<std::size_t>(g.FrameNo)] = std::move(facets);
    }
    return PaintEnd::Done;
}

}  // namespace vemlo
