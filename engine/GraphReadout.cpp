/*
 * Answers readings of the last painted graph, under a pixel or at a grid node, without evaluating
 * again. Take records the view settings, the curve's range and step, and the mesh cells in the
 * order of the facet store. Every query then goes through mesh(), which gives nothing once the
 * KeptMesh has built or cleared since Take. The placed facets, curve parameters, placed curve
 * points and grid nodes are worked out on first need and cached in mutable members behind made
 * flags, which Take and Clear reset.
 */
#include "engine/GraphReadout.h"

#include <algorithm>
#include <cmath>

#include "engine/Facets.h"
#include "engine/Readout.h"
#include "engine/Sweep.h"
#include "engine/View.h"

namespace vemlo {

namespace {

// A cell whose corners were all worked out and that was drawn.
bool Drawn(const MeshCell& c) { return !c.skipped && !c.cut && c.stop == CellStop::None; }

// The corner order matches MeshCell's steps: corner 2, for example, sits at (u + du, v + dv).
std::array<double, 2> CornerParams(const GraphMesh& m, const MeshCell& c, int corner) {
    const double du[4] = {0, m.du, m.du, 0};
    const double dv[4] = {0, 0, m.dv, m.dv};
    return {c.u + du[corner], c.v + dv[corner]};
}

}  // namespace

void GraphReadout::Take(const GraphState& g, const KeptMesh& kept) {
    view_.Choice = g.Choice;
    view_.M1 = g.M1;
    view_.M2 = g.M2;
    view_.FLeft = g.FLeft;
    view_.FHi = g.FHi;
    minT_ = g.MinT;
    maxT_ = g.MaxT;
    step_ = g.Step;
    kept_ = &kept;
    builds_ = kept.builds();
    cells_.clear();
    tsMade_ = nodesMade_ = placed_ = curvePlacedMade_ = false;
    const GraphMesh& m = kept.mesh();
    if (m.kind != MeshKind::Cells) return;
    // The facets of this paint fill the store from its start, farthest first.
    const int n = std::min(FacetCount(g), static_cast<int>(g.Quads.size()) - 1);
    const auto cells = static_cast<std::int32_t>(m.cells.size());
    cells_.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const std::int32_t cell = g.Quads[static_cast<std::size_t>(k)].Cell;
        // The first record whose Cell lies outside the mesh ends the list.
        if (cell < 0 || cell >= cells) break;
        cells_.push_back(cell);
    }
}

void GraphReadout::Placed() const {
    if (placed_) return;
    placed_ = true;
    painted_.clear();
    const GraphMesh* m = mesh();
    if (!m) return;
    painted_.reserve(cells_.size());
    // Each corner placed as the paint placed it, to the same pixel.
    for (const std::int32_t c : cells_) {
        const MeshCell& cell = m->cells[static_cast<std::size_t>(c)];
        Painted p{{}, c};
        bool placed = true;
        // A cell with any corner that cannot be placed is left out, and painted_ keeps the
        // farthest-first order of the rest.
        for (std::size_t i = 0; i < 4 && placed; ++i) {
            const std::optional<PointType> at = ShapeFinite(view_, cell.corners[i].x, cell.corners[i].y, cell.corners[i].z);
            placed = at.has_value();
            if (placed) p.image[i] = *at;
        }
        if (placed) painted_.push_back(p);
    }
}

void GraphReadout::Clear() {
    kept_ = nullptr;
    cells_.clear();
    painted_.clear();
    curvePlaced_.clear();
    tsMade_ = nodesMade_ = placed_ = curvePlacedMade_ = false;
}

const GraphMesh* GraphReadout::mesh() const {
    // Null after Clear, or when the kept mesh was built again or forgotten after Take, since
    // KeptMesh bumps its count for both.
    if (!kept_ || kept_->builds() != builds_) return nullptr;
    return &kept_->mesh();
}

bool GraphReadout::Holds() const { return mesh() != nullptr; }

std::optional<PointType> GraphReadout::PixelOf(const Vec3& p) const {
    if (!Holds()) return std::nullopt;
    return ShapeFinite(view_, p.x, p.y, p.z);
}

const std::vector<double>& GraphReadout::CurveTs() const {
    if (tsMade_) return ts_;
    tsMade_ = true;
    ts_.clear();
    const GraphMesh* m = mesh();
    if (!m) return ts_;
    // The curve's first point is worked out at MinT twice; then t goes by
    // repeated addition of the step, as the curve was walked.
    const Sweep walk{maxT_, step_};
    ts_.reserve(m->points.size());
    double t = minT_;
    // For example, MinT 0 and step 0.5 give 0, 0, 0.5, 1, ... for points 0, 1, 2, 3, as far as
    // Sweep's next carries t.
    for (std::size_t k = 0; k < m->points.size(); ++k) {
        ts_.push_back(t);
        if (k > 0) t = walk.next(t);
    }
    return ts_;
}

std::optional<Reading> GraphReadout::At(int px, int py, double radius) const {
    const GraphMesh* m = mesh();
    if (!m) return std::nullopt;
    Reading r;
    r.choice = view_.Choice;
    if (m->kind == MeshKind::Curve) {
        // A curve cut short at MaxCurvePoints gives no reading.
        if (!m->whole) return std::nullopt;
        if (!curvePlacedMade_) {
            // The points placed once for every query after this drawing.
            curvePlacedMade_ = true;
            curvePlaced_.clear();
            curvePlaced_.reserve(m->points.size());
            for (const Vec3& p : m->points) curvePlaced_.push_back(ShapeFinite(view_, p.x, p.y, p.z));
        }
        const std::optional<CurvePoint> c = CurvePointNear(curvePlaced_, m->points, CurveTs(), px, py, radius);
        if (!c) return std::nullopt;
        r.curve = true;
        r.at = c->at;
        r.u = c->t;
        return r;
    }
    // From the front: the first facet whose outline holds the pixel answers,
    // with its corners looked up in the mesh.
    Placed();
    // painted_ runs farthest first, so walking it backwards meets the front facet first.
    for (std::size_t k = painted_.size(); k-- > 0;) {
        const Painted& p = painted_[k];
        if (!OutlineHolds(p.image, 4, px, py)) continue;
        const MeshCell& cell = m->cells[static_cast<std::size_t>(p.cell)];
        SeenFacet f;
        f.image = p.image;
        for (int i = 0; i < 4; ++i) {
            f.space[static_cast<std::size_t>(i)] = cell.corners[i];
            f.param[static_cast<std::size_t>(i)] = CornerParams(*m, cell, i);
        }
        const std::optional<SurfacePoint> s = SurfacePointAt(view_, {f}, px, py);
        // A front facet that holds the pixel but yields no surface point ends the search, and
        // facets behind it are not tried.
        if (!s) return std::nullopt;
        r.at = s->at;
        r.u = s->u;
        r.v = s->v;
        return r;
    }
    return std::nullopt;
}

void GraphReadout::Nodes() const {
    if (nodesMade_) return;
    nodesMade_ = true;
    nodes_.clear();
    columns_ = rows_ = 0;
    const GraphMesh* m = mesh();
    if (!m) return;
    if (m->kind == MeshKind::Curve) {
        columns_ = m->whole ? static_cast<int>(m->points.size()) : 0;
        rows_ = columns_ > 0 ? 1 : 0;
        return;
    }
    if (m->kind != MeshKind::Cells) return;
    for (const MeshCell& c : m->cells) {
        // A cell at column i has corners on nodes i and i + 1, so the grid has one node more than
        // the largest index. Cells with i from 0 to 9, for example, give 11 columns.
        columns_ = std::max(columns_, c.i + 2);
        rows_ = std::max(rows_, c.j + 2);
    }
    nodes_.assign(static_cast<std::size_t>(columns_) * rows_, {-1, -1});
    const int di[4] = {0, 1, 1, 0}, dj[4] = {0, 0, 1, 1};
    for (std::size_t k = 0; k < m->cells.size(); ++k) {
        const MeshCell& c = m->cells[k];
        // Skipped, cut and stopped cells claim no node, so a node touched only by such cells stays
        // {-1, -1}.
        if (!Drawn(c)) continue;
        for (int corner = 0; corner < 4; ++corner) {
            auto& at = nodes_[static_cast<std::size_t>(c.i + di[corner]) * rows_ + (c.j + dj[corner])];
            // The first drawn cell in walk order that touches a node claims it, keeping its index
            // and which of its corners lies there.
            if (at[0] < 0) at = {static_cast<std::int32_t>(k), corner};
        }
    }
}

std::optional<GridNode> GraphReadout::NodeNear(const std::optional<Reading>& r) const {
    Nodes();
    if (columns_ == 0 || rows_ == 0) return std::nullopt;
    const GraphMesh& m = *mesh();
    GridNode n;
    if (!r) return n;
    if (m.kind == MeshKind::Curve) {
        const std::vector<double>& ts = CurveTs();
        // Finds the first t not below the reading's t, so with the doubled MinT at the start, a
        // reading at MinT maps to point 0. The index is clamped to the last point.
        const auto it = std::lower_bound(ts.begin(), ts.end(), r->u);
        n.i = static_cast<int>(std::min<std::ptrdiff_t>(it - ts.begin(), columns_ - 1));
        return n;
    }
    // The grid's first node, from any cell.
    if (m.cells.empty() || m.du == 0 || m.dv == 0) return n;
    const MeshCell& c = m.cells.front();
    const double u0 = c.u - c.i * m.du, v0 = c.v - c.j * m.dv;
    // For example, u0 = 0, du = 0.25 and u = 0.6 give 2.4, which rounds to column 2 and is then
    // clamped into the grid.
    const double i = std::nearbyint((r->u - u0) / m.du), j = std::nearbyint((r->v - v0) / m.dv);
    if (!std::isfinite(i) || !std::isfinite(j)) return n;
    n.i = static_cast<int>(std::clamp(i, 0.0, columns_ - 1.0));
    n.j = static_cast<int>(std::clamp(j, 0.0, rows_ - 1.0));
    return n;
}

GridNode GraphReadout::Moved(const GridNode& n, int di, int dj) const {
    Nodes();
    GridNode to;
    // On an empty grid, the max with 0 keeps the clamp's upper bound from going below its lower
    // one, so the result stays 0.
    to.i = std::clamp(n.i + di, 0, std::max(columns_ - 1, 0));
    to.j = std::clamp(n.j + dj, 0, std::max(rows_ - 1, 0));
    return to;
}

std::optional<Reading> GraphReadout::AtNode(const GridNode& n) const {
    Nodes();
    const GraphMesh* m = mesh();
    if (!m || n.i < 0 || n.j < 0 || n.i >= columns_ || n.j >= rows_) return std::nullopt;
    Reading r;
    r.choice = view_.Choice;
    if (m->kind == MeshKind::Curve) {
        r.curve = true;
        r.at = m->points[static_cast<std::size_t>(n.i)];
        r.u = CurveTs()[static_cast<std::size_t>(n.i)];
        return r;
    }
    const auto& at = nodes_[static_cast<std::size_t>(n.i) * rows_ + n.j];
    // A node that no drawn cell claimed gives no reading.
    if (at[0] < 0) return std::nullopt;
    const MeshCell& c = m->cells[static_cast<std::size_t>(at[0])];
    r.at = c.corners[at[1]];
    const std::array<double, 2> p = CornerParams(*m, c, at[1]);
    r.u = p[0];
    r.v = p[1];
    return r;
}

}  // namespace vemlo
