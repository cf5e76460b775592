#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "engine/ColorMap.h"
#include "engine/Facets.h"
#include "engine/GraphMesh.h"
#include "engine/Implicit.h"
#include "engine/Modes.h"
#include "engine/ScenePolygons.h"
#include "engine/SurfaceFrame.h"
#include "engine/View.h"

namespace vemlo {

namespace {

constexpr CellStop kCornerStop[4] = {CellStop::Corner1, CellStop::Corner2, CellStop::Corner3, CellStop::Corner4};

PaintEnd StopAt(GraphState& g, const MeshCell& cell) {
    g.FuncError = cell.stopError;
    return PaintEnd::Stopped;
}

// Where the corners of the cells fall in the image. The next cell of a
// column shares its first two corners with the last two of the cell before
// (the same points, bit for bit), so those are placed once.
class CornerPlaces {
public:
    explicit CornerPlaces(const GraphState& g) : g_(g) {}
    std::optional<PointType> at(const MeshCell& cell, int i) {
        const Vec3& p = cell.corners[i];
        // Corner 1 is the last cell's corner 4, corner 2 its corner 3.
        const int shared = i == 0 ? 3 : (i == 1 ? 2 : -1);
        std::optional<PointType> q;
        if (shared >= 0 && known_[shared] && Same(p, last_->corners[shared]))
            q = places_[shared];
        else
            q = ShapeFinite(g_, p.x, p.y, p.z);
        if (i >= 2) {
            now_[i] = q;
            nowKnown_[i] = true;
        }
        return q;
    }
    /// After the corners of `cell` were asked for (all, or up to the first
    /// that cannot be placed): its corners 3 and 4, where they were placed,
    /// are the ones the next cell may share.
    void next(const MeshCell& cell) {
        for (int i = 2; i < 4; ++i) {
            places_[i] = now_[i];
            known_[i] = nowKnown_[i];
            nowKnown_[i] = false;
        }
        last_ = &cell;
    }

private:
    static bool Same(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
    const GraphState& g_;
    const MeshCell* last_ = nullptr;
    std::optional<PointType> places_[4], now_[4];
    bool known_[4] = {false, false, false, false}, nowKnown_[4] = {false, false, false, false};
};

// The cells in the walk's order into q[1..k]: a cell is placed corner by
// corner (one that cannot be placed skips it), given its depth from the eye
// and its colour, and stored unless Cut was met in it; once the store is full
// no later cell could be kept. Colour by height once every height is known.
// With `which`, the index of each stored cell in m.cells.
PaintEnd ColourCells(GraphState& g, const GraphMesh& m, QuadList& q, int& k, std::vector<std::size_t>* which) {
    g.Polys.FillColor = g.AColor;
    const Eye e = EyeOf(g);
    std::vector<FacetHeight> heights;
    std::vector<FacetHeight>* byHeight = g.ColorByHeight ? &heights : nullptr;
    PolyRecord& f = g.Polys;
    CornerPlaces places(g);
    k = 0;
    for (std::size_t ci = 0; ci < m.cells.size(); ++ci) {
        const MeshCell& cell = m.cells[ci];
        if (k >= MaxQuads) break;
        if (cell.stop == CellStop::Test) return StopAt(g, cell);
        if (cell.skipped) continue;
        bool placed = true;
        for (int i = 1; i <= 4 && placed; ++i) {
            if (cell.stop == kCornerStop[i - 1]) return StopAt(g, cell);
            const std::optional<PointType> pt = places.at(cell, i - 1);
            placed = pt.has_value();
            if (placed) f.Corners[i] = *pt;
        }
        places.next(cell);
        if (!placed) continue;
        if (cell.stop == CellStop::Centre) return StopAt(g, cell);
        const double ex = cell.centre.x - e.E.x, ey = cell.centre.y - e.E.y, ez = cell.centre.z - e.E.z;
        f.Depth = std::sqrt(ex * ex + ey * ey + ez * ez);

        Color fill = f.FillColor;
        if (byHeight) g.NormAngle = std::numeric_limits<double>::quiet_NaN();
        if (cell.stop == CellStop::Colour) return StopAt(g, cell);
        if (CellColour(g, m.colour, cell.shade, e, fill) == Verdict::Stop) return PaintEnd::Stopped;
        f.FillColor = fill;
        f.Cell = static_cast<std::int32_t>(ci);
        if (!cell.cut) {
            q[static_cast<std::size_t>(++k)] = f;
            if (which) which->push_back(ci);
            // The colours leave the angle of a shaded facet in NormAngle.
            if (byHeight) byHeight->push_back({cell.zMean, g.Shading ? g.NormAngle : std::nan("")});
        }
    }
    if (k < MaxQuads) {
        if (m.finish == MeshFinish::Cancelled) return PaintEnd::Cancelled;
        if (m.truncated) return PaintEnd::NeedsMore;
    }
    if (byHeight) {
        g.ColorSpan = SpanOf(g.ColorRange, heights, g.WMinZ, g.WMaxZ);
        ColorFacets(g.ColorMap, g.ColorSpan, heights, q);
    }
    return PaintEnd::Done;
}

// The coloured cells as polygons in space, outlined in GridColor unless it is AColor.
void AddCells(SpaceScene& s, const GraphState& g, const GraphMesh& m, const QuadList& q,
              const std::vector<std::size_t>& which, int graph) {
    s.polygons.reserve(s.polygons.size() + which.size());
    for (std::size_t i = 0; i < which.size(); ++i) {
        SpacePolygon p;
        const MeshCell& cell = m.cells[which[i]];
        std::copy(cell.corners, cell.corners + 4, p.at);
        p.fill = q[i + 1].FillColor;
        p.outlined = g.GridColor != g.AColor;
        p.outline = g.GridColor;
        p.graph = graph;
        s.polygons.push_back(p);
    }
}

// The cells coloured, then ordered and filled, or put into the scene.
PaintEnd PaintCells(GraphState& g, Canvas* c, const GraphMesh& m, EvalPath path, SpaceScene* scene, int graph) {
    int k = 0;
    std::vector<std::size_t> which;
    const PaintEnd end = ColourCells(g, m, g.Quads, k, scene ? &which : nullptr);
    if (end != PaintEnd::Done) return end;
    if (scene) {
        AddCells(*scene, g, m, g.Quads, which, graph);
    } else {
        PointEval ev(g, path);
        ev.Order(*c, k);
    }
    return PaintEnd::Done;
}

// The segments between neighbouring points that can both be placed, from
// point `first` on; with `dots`, a point that starts a run is a dot.
void AddPolyline(SpaceScene& s, const GraphState& g, const std::vector<Vec3>& pts, std::size_t n, Color color,
                 bool dots, int graph) {
    bool before = false;
    for (std::size_t j = 0; j < n; ++j) {
        const Vec3& p = pts[j];
        const bool here = ShapeFinite(g, p.x, p.y, p.z).has_value();
        if (here && before) s.segments.push_back({pts[j - 1], p, color, 1, graph});
        if (here && !before && dots) s.segments.push_back({p, p, color, 1, graph});
        before = here;
    }
}

// The polyline of a grid with a zero step, in GridColor: a segment with an
// end that cannot be placed is left out.
PaintEnd PaintLine(GraphState& g, Canvas& c, const GraphMesh& m) {
    c.setPenColor(g.GridColor);
    const std::size_t n = m.points.size();
    std::optional<PointType> before;
    for (std::size_t j = 0; j < n; ++j) {
        const Vec3& p = m.points[j];
        const std::optional<PointType> q = ShapeFinite(g, p.x, p.y, p.z);
        if (m.stopped && j + 1 == n) {
            g.FuncError = true;
            return PaintEnd::Stopped;
        }
        if (j > 0 && before && q) c.lineTo(q->x, q->y);
        if ((j + 1 < n || m.lastStarts) && q) c.moveTo(q->x, q->y);
        before = q;
    }
    return PaintEnd::Done;
}

// The space curve in DColor: a point that cannot be placed is not drawn and
// lifts the pen; the curve starts again at the next point that can, with a
// dot as at MinT.
class CurvePen {
public:
    CurvePen(const GraphState& g, Canvas& c) : g_(g), c_(c) {}
    void start() { c_.setPenColor(g_.DColor); }
    void draw(const Vec3& p) {
        penUp_ = !(penUp_ ? PlotPoint(g_, c_, p.x, p.y, p.z) : Sketch(g_, c_, p.x, p.y, p.z));
    }

private:
    const GraphState& g_;
    Canvas& c_;
    bool penUp_ = true;
};

// How a curve's paint ends: a stopped curve sets FuncError.
PaintEnd CurveEnd(GraphState& g, const GraphMesh& m) {
    if (m.stopped) {
        g.FuncError = true;
        return PaintEnd::Stopped;
    }
    return m.finish == MeshFinish::Cancelled ? PaintEnd::Cancelled : PaintEnd::Done;
}

// The curve's points (unless the build drew them as it went), Cancel Draw
// stopping it between points; a stopped curve sets FuncError.
PaintEnd PaintCurve(GraphState& g, Canvas& c, Host& h, const GraphMesh& m, bool drawn) {
    if (!drawn) {
        CurvePen pen(g, c);
        pen.start();
        for (std::size_t j = 0; j < m.points.size(); ++j) {
            if (j > 0) {
                h.processMessages();
                if (!g.Drawing) {
                    g.Drawing = true;
                    return PaintEnd::Cancelled;
                }
            }
            pen.draw(m.points[j]);
        }
    }
    return CurveEnd(g, m);
}

// The polyline of a zero step into the scene, stopping as PaintLine does.
PaintEnd AddLine(SpaceScene& s, GraphState& g, const GraphMesh& m, int graph) {
    const std::size_t n = m.points.size();
    AddPolyline(s, g, m.points, m.stopped && n > 0 ? n - 1 : n, g.GridColor, false, graph);
    if (m.stopped && n > 0) {
        g.FuncError = true;
        return PaintEnd::Stopped;
    }
    return PaintEnd::Done;
}

// The curve's kept points into the scene, ending as PaintCurve does.
PaintEnd AddCurve(SpaceScene& s, GraphState& g, const GraphMesh& m, int graph) {
    AddPolyline(s, g, m.points, m.points.size(), g.DColor, true, graph);
    return CurveEnd(g, m);
}

void PutLeft(GraphState& g, const FormulaLeft& l) {
    g.X = l.X, g.Y = l.Y, g.R = l.R, g.T = l.T, g.U = l.U, g.V = l.V;
    g.MathError = l.MathError, g.TokenError = l.TokenError, g.FuncError = l.FuncError;
    g.CutCalled = l.CutCalled;
}


void PaintStart(GraphState& g, Host& h) {
    h.setListing(ValueListing());
    ClearQuads(g);
    g.ColorSpan = {};
}

// The paint after PaintStart; `drawn`: the curve was drawn while it was built.
// With a scene, the surface or curve goes into it instead of onto the canvas.
PaintEnd PaintBody(GraphState& g, Canvas& c, Host& h, const GraphMesh& m, EvalPath path, bool drawn,
                   SpaceScene* scene = nullptr, int graph = 0) {
    if (m.kind == MeshKind::None) return PaintEnd::Done;
    PutLeft(g, m.left);
    PaintEnd end = PaintEnd::Done;
    switch (m.kind) {
        case MeshKind::Cells:
            end = PaintCells(g, &c, m, path, scene, graph);
            break;
        case MeshKind::Line:
            end = scene ? AddLine(*scene, g, m, graph) : PaintLine(g, c, m);
            break;
        case MeshKind::Curve:
            end = scene ? AddCurve(*scene, g, m, graph) : PaintCurve(g, c, h, m, drawn);
            break;
        case MeshKind::Triangles:
            end = PaintTriangles(g, c, m, scene, graph);
            break;
        case MeshKind::None:
            break;
    }
    if (end != PaintEnd::Done) return end;
    h.shareListing(m.listing);
    auto resetPen = [&] {
        c.setPenColor(g.DColor);
        c.setPenStyle(TPenStyle::Solid);
    };
    if (m.resetPen && m.penBeforeCursor) resetPen();
    if (m.kind == MeshKind::Cells || m.kind == MeshKind::Triangles) h.setCursor(CursorKind::Default);
    if (m.resetPen && !m.penBeforeCursor) resetPen();
    return PaintEnd::Done;
}

}  // namespace

void AddGraphToScene(SpaceScene& s, GraphState& g, const GraphMesh& m, int graph) {
    switch (m.kind) {
        case MeshKind::Cells: {
            QuadList q(MaxQuads + 1);
            int k = 0;
            std::vector<std::size_t> which;
            if (ColourCells(g, m, q, k, &which) == PaintEnd::Done) AddCells(s, g, m, q, which, graph);
            break;
        }
        case MeshKind::Line:
            AddLine(s, g, m, graph);
            break;
        case MeshKind::Curve:
            AddCurve(s, g, m, graph);
            break;
        case MeshKind::Triangles:
            AddTrianglesToScene(s, g, m, graph);
            break;
        case MeshKind::None:
            break;
    }
}

PaintEnd PaintMesh(GraphState& g, Canvas& c, Host& h, const GraphMesh& m, EvalPath path) {
    PaintStart(g, h);
    return PaintBody(g, c, h, m, path, false);
}

void DrawMesh(GraphState& g, Canvas& c, Host& h, KeptMesh& kept, bool fresh, EvalPath path, SpaceScene* scene,
              int graph) {
    if (!IsGraphMode(g.Choice)) {
        PaintStart(g, h);
        return;
    }
    MeshBuild b;
    b.path = path;
    b.cancelled = [&] {
        h.processMessages();
        return !g.Drawing;
    };
    b.progress = [&](const char* what, double done) { h.progress(what, done); };
    for (;;) {
        PaintStart(g, h);
        // A curve that is evaluated now is drawn point by point as it goes.
        const bool drawAlong = !scene && (fresh || !kept.current(g, path));
        CurvePen pen(g, c);
        bool drawn = false;
        if (drawAlong)
            b.onPoint = [&](const Vec3& p) {
                if (!drawn) pen.start();
                drawn = true;
                pen.draw(p);
            };
        const GraphMesh& m = kept.of(g, b, fresh);
        b.onPoint = nullptr;
        if (m.finish == MeshFinish::Cancelled) g.Drawing = true;
        if (PaintBody(g, c, h, m, path, drawn, scene, graph) != PaintEnd::NeedsMore) return;
        // The view skipped cells the walk counted on: walk further.
        kept.widen();
        fresh = false;
    }
}

}  // namespace vemlo
