/*
 * Builds a triangle mesh of the current surface for choices '1', '2', '4' and the implicit choice,
 * on a copy of the state made by WorkState. The grid walk repeats BuildCells' order of evaluations
 * through the same SurfaceModel, CellColour included, so the flags come out as in the drawing.
 * Each kept cell adds two triangles over vertices shared by grid index through GridVertices. A
 * function error yields nullopt, any other stop an empty mesh; otherwise close vertices are joined
 * and normals added.
 */
#include "engine/SurfaceMesh.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/GraphSettings.h"
#include "engine/Implicit.h"
#include "engine/MeshOps.h"
#include "engine/Modes.h"
#include "engine/SurfaceModels.h"

namespace vemlo {

namespace {

bool Finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

enum class CellEnd { Kept, Left, Stop };

/// The grid's vertices by their (i, j) index, made when a kept cell first
/// uses them.
class GridVertices {
public:
    explicit GridVertices(TriangleMesh& m) : mesh_(m) {}
    // The first cell to ask for (i, j) fixes its position; later calls return the same id and
    // ignore p.
    std::uint32_t at(long i, long j, const Vec3& p) {
        // The row must already exist: the walk resizes to i + 2 rows so that i + 1 is valid.
        std::vector<std::uint32_t>& row = ids_[i];
        // Rows grow on demand, with unset entries marked kNone.
        if (row.size() <= static_cast<std::size_t>(j)) row.resize(static_cast<std::size_t>(j) + 1, kNone);
        std::uint32_t& id = row[static_cast<std::size_t>(j)];
        if (id == kNone) {
            id = static_cast<std::uint32_t>(mesh_.vertices.size());
            mesh_.vertices.push_back(p);
        }
        return id;
    }
    void resize(std::size_t rows) { ids_.resize(rows); }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    TriangleMesh& mesh_;
    std::vector<std::vector<std::uint32_t>> ids_;
};

}  // namespace

GraphState WorkState(const GraphState& g) {
    GraphState w;
    static_cast<FormulaState&>(w) = g;
    // Apart from the formula state, the settings, Dis and SColor, w keeps its defaults.
    GraphSettings::Take(g).Put(w);
    // A Cut met by an earlier evaluation is no part of this surface.
    w.CutCalled = false;
    w.Dis = g.Dis;
    w.SColor = g.SColor;
    return w;
}

bool HasSurfaceMesh(char choice) {
    return choice == '1' || choice == '2' || choice == '4' || choice == ImplicitChoice;
}

std::optional<TriangleMesh> SurfaceMesh(const GraphState& source) {
    TriangleMesh mesh;
    // A choice without a surface mesh gives an empty mesh, not nullopt.
    if (!HasSurfaceMesh(source.Choice)) return mesh;
    if (source.Choice == ImplicitChoice) {
        MeshEnd end = MeshEnd::Done;
        TriangleMesh implicit = ImplicitMesh(source, {}, &end);
        // Only a formula error gives nullopt; any other end returns what was built.
        if (end == MeshEnd::FormulaError) return std::nullopt;
        return implicit;
    }
    GraphState g = WorkState(source);
    PointEval ev(g, EvalPath::Compiled);
    const ParamGrid p = source.Choice == '1'   ? RectGrid(g)
                        : source.Choice == '2' ? CylGrid(g)
                                               : TwoParGrid(g);
    // A zero step, drawn as a polyline elsewhere, gives no triangles here.
    if (p.u.step * p.v.step == 0) return mesh;
    const double tol = source.Choice == '1'   ? kRectTolerance
                       : source.Choice == '2' ? kCylTolerance
                                              : kTwoParTolerance;
    const std::unique_ptr<SurfaceModel> model = source.Choice == '1'   ? RectSurfaceModel(g, ev)
                                                : source.Choice == '2' ? CylSurfaceModel(g, ev)
                                                                       : TwoParSurfaceModel(g, ev, p);
    SurfaceModel& m = *model;
    const Eye eye = EyeOf(g);
    const MeshColour rule = source.Choice == '4' ? MeshColour::Normal : MeshColour::Slope;
    // The rule below is Normal or Slope, so CellColour replaces this fill unless it stops; it is
    // worked out only so that the evaluations and flags match the drawing.
    g.Polys.FillColor = g.AColor;
    GridVertices grid(mesh);

    // One cell as the drawing's mesh works it, in the same order of
    // evaluations, so that the flags come out as in the drawing.
    auto cell = [&](long i, long j, double u, double v) {
        const double du = p.u.step, dv = p.v.step;
        m.beginCell(u, v);
        const double cu[4] = {u, u + du, u + du, u};
        const double cv[4] = {v, v, v + dv, v + dv};
        Verdict test = Verdict::Keep;
        for (int k = 0; k < 4 && test == Verdict::Keep; ++k) test = m.testCorner(cu[k], cv[k]);
        if (test == Verdict::Stop) return CellEnd::Stop;
        if (test == Verdict::Skip) return CellEnd::Left;
        Vec3 corner[4];
        for (int k = 0; k < 4; ++k) {
            corner[k] = m.corner(cu[k], cv[k]);
            if (g.FuncError) return CellEnd::Stop;
            // A non-finite corner drops the cell, but only after FuncError has been checked for
            // it.
            if (!Finite(corner[k])) return CellEnd::Left;
        }
        Vec3 centre;
        if (!m.centre(u + du / 2, v + dv / 2, centre)) return CellEnd::Stop;
        double shade[3] = {0, 0, 0};
        if (m.shade(u + du / 2, v + dv / 2, shade) == Verdict::Stop) return CellEnd::Stop;
        Color fill = g.Polys.FillColor;
        if (CellColour(g, rule, shade, eye, fill) == Verdict::Stop) return CellEnd::Stop;
        // Checked after the colour, so every evaluation of the cell has run first.
        if (g.CutCalled) return CellEnd::Left;
        // Corners map to (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1), so neighbouring cells
        // share vertices; the quad is split along the diagonal a-c.
        const std::uint32_t a = grid.at(i, j, corner[0]), b = grid.at(i + 1, j, corner[1]),
                            c = grid.at(i + 1, j + 1, corner[2]), d = grid.at(i, j + 1, corner[3]);
        mesh.triangles.push_back({a, b, c});
        mesh.triangles.push_back({a, c, d});
        return CellEnd::Kept;
    };

    const Sweep su = p.u.cells(tol), sv = p.v.cells(tol);
    int kept = 0;
    long i = 0;
    // After MaxQuads kept cells the loops simply end, with no truncation flag.
    for (double u = p.u.min; su.runs(u) && kept < MaxQuads; u = su.next(u), ++i) {
        grid.resize(static_cast<std::size_t>(i) + 2);
        long j = 0;
        for (double v = p.v.min; sv.runs(v) && kept < MaxQuads; v = sv.next(v), ++j) {
            // Each cell starts clear: a Cut met in one cell is no part of the next.
            g.MathError = g.TokenError = g.FuncError = g.CutCalled = false;
            const CellEnd end = cell(i, j, u, v);
            if (end == CellEnd::Stop) {
                // A function error gives nullopt; any other stop discards the triangles built so
                // far.
                if (g.FuncError) return std::nullopt;
                return TriangleMesh{};
            }
            if (end == CellEnd::Kept) ++kept;
        }
    }
    return WithNormals(JoinCloseVertices(std::move(mesh)));
}

}  // namespace vemlo
