#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/ColorMap.h"
#include "engine/Facets.h"
#include "engine/GraphMesh.h"
#include "engine/Implicit.h"
#include "engine/Modes.h"
#include "engine/SurfaceFrame.h"
#include "engine/View.h"

namespace vemlo {

namespace {

constexpr CellStop kCornerStop[4] = {CellStop::Corner1, CellStop::Corner2, CellStop::Corner3, CellStop::Corner4};

PaintEnd StopAt(GraphState& g, const MeshCell& cell) {
    g.FuncError = cell.stopError;
    return PaintEnd::Stopped;
}

// The cells in the walk's order: a cell is placed corner by corner (one that
// cannot be placed skips it), given its depth from the eye and its colour,
// and stored unless Cut was met in it; once the store is full no later cell
// could be kept. Colour by height once every height is known, then the
// painter's ordering and the fill.
PaintEnd PaintCells(GraphState& g, Canvas& c, const GraphMesh& m, EvalPath path) {
    g.Polys.FillColor = g.AColor;
    const Eye e = EyeOf(g);
    std::vector<FacetHeight> heights;
    std::vector<FacetHeight>* byHeight = g.ColorByHeight ? &heights : nullptr;
    PolyRecord& f = g.Polys;
    int k = 0;
    for (std::size_t index = 0; index < m.cells.size(); ++index) {
        const MeshCell& cell = m.cells[index];
        if (k >= MaxQuads) break;
        if (cell.stop == CellStop::Test) return StopAt(g, cell);
        if (cell.skipped) continue;
        bool placed = true;
        for (int i = 1; i <= 4 && placed; ++i) {
            if (cell.stop == kCornerStop[i - 1]) return StopAt(g, cell);
            const Vec3& p = cell.corners[i - 1];
            const std::optional<PointType> q = ShapeFinite(g, p.x, p.y, p.z);
            placed = q.has_value();
            if (placed) f.Corners[i] = *q;
        }
        if (!placed) continue;
        if (cell.stop == CellStop::Centre) return StopAt(g, cell);
        const double ex = cell.centre.x - e.E.x, ey = cell.centre.y - e.E.y, ez = cell.centre.z - e.E.z;
        f.Depth = std::sqrt(ex * ex + ey * ey + ez * ez);

        Color fill = f.FillColor;
        if (byHeight) g.NormAngle = std::numeric_limits<double>::quiet_NaN();
        if (cell.stop == CellStop::Colour) return StopAt(g, cell);
        if (CellColour(g, m.colour, cell.shade, e, fill) == Verdict::Stop) return PaintEnd::Stopped;
        f.FillColor = fill;
        f.Cell = static_cast<std::int32_t>(index);
        if (!cell.cut) {
            g.Quads[++k] = f;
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
        ColorFacets(g.ColorMap, g.ColorSpan, heights, g.Quads);
    }
    PointEval ev(g, path);
    ev.Order(c, k);
    return PaintEnd::Done;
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
    if (m.stopped) {
        g.FuncError = true;
        return PaintEnd::Stopped;
    }
    return m.finish == MeshFinish::Cancelled ? PaintEnd::Cancelled : PaintEnd::Done;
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
PaintEnd PaintBody(GraphState& g, Canvas& c, Host& h, const GraphMesh& m, EvalPath path, bool drawn) {
    if (m.kind == MeshKind::None) return PaintEnd::Done;
    PutLeft(g, m.left);
    PaintEnd end = PaintEnd::Done;
    switch (m.kind) {
        case MeshKind::Cells:
            end = PaintCells(g, c, m, path);
            break;
        case MeshKind::Line:
            end = PaintLine(g, c, m);
            break;
        case MeshKind::Curve:
            end = PaintCurve(g, c, h, m, drawn);
            break;
        case MeshKind::Triangles:
            end = PaintTriangles(g, c, m);
            break;
        case MeshKind::None:
            break;
    }
    if (end != PaintEnd::Done) return end;
    h.setListing(m.listing);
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

PaintEnd PaintMesh(GraphState& g, Canvas& c, Host& h, const GraphMesh& m, EvalPath path) {
    PaintStart(g, h);
    return PaintBody(g, c, h, m, path, false);
}

void DrawMesh(GraphState& g, Canvas& c, Host& h, KeptMesh& kept, bool fresh, EvalPath path) {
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
        const bool build = fresh || !kept.current(g, path);
        CurvePen pen(g, c);
        bool drawn = false;
        if (build)
            b.onPoint = [&](const Vec3& p) {
                if (!drawn) pen.start();
                drawn = true;
                pen.draw(p);
            };
        const GraphMesh& m = kept.of(g, b, fresh);
        b.onPoint = nullptr;
        if (m.finish == MeshFinish::Cancelled) g.Drawing = true;
        if (PaintBody(g, c, h, m, path, drawn) != PaintEnd::NeedsMore) return;
        // The view skipped cells the walk counted on: walk further.
        kept.widen();
        fresh = false;
    }
}

}  // namespace vemlo
