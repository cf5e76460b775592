#include "engine/DrawGraph.h"

#include <utility>

#include "engine/Axes.h"
#include "engine/Builders.h"
#include "engine/ColorBar.h"
#include "engine/Decorations.h"
#include "engine/DepthPaint.h"
#include "engine/Intersections.h"
#include "engine/Modes.h"
#include "engine/ScenePolygons.h"
#include "engine/View.h"

namespace vemlo {

void UpdateView(GraphState& g) {
    Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
    Matrix2(g);
}

namespace {

// The surface and the decorations as things in space, each pixel showing the
// nearest; the colour bar, the axes over the plane and the critical points
// on top as the painter's order puts them. Gathering, they go into the
// request's scene and nothing is painted.
void DrawExact(GraphState& g, Canvas& c, Host& h, const DrawRequest& r, bool build) {
    SpaceScene own;
    if (r.gathered && !r.gather) own = std::move(*r.gathered);
    SpaceScene& s = r.gather ? *r.gather : own;
    if (build && r.surface) {
        KeptMesh once;
        DrawMesh(g, c, h, r.mesh ? *r.mesh : once, r.fresh || !r.mesh, r.path, &s, r.graph);
    }
    bool plane = false;
    if (r.decorations) {
        if (g.PlaneDraw) ResetPlane(g);
        if (g.LineDraw) ResetLine(g);
        plane = g.PlaneDraw && PlaneReady(g, h);
        if (g.LineDraw) LineReady(g, h);
        if (r.drawBox) BoxIt(g, c, false, r.path);
        AddDecorationsToScene(s, g, r.drawBox);
    }
    if (r.gather) return;
    if (g.ShowIntersections) AddIntersectionsToScene(s);
    PaintExact(g, s, c);
    c.setPenColor(g.DColor);
    c.setPenStyle(TPenStyle::Solid);
    if (!r.decorations) return;
    if (build && ColorBarShown(g)) DrawColorBar(g, c);
    if (plane) Axes(g, c);
    if (r.critical) DrawCriticalPoints(g, c, *r.critical);
    if (r.pinned && !r.pinned->empty()) DrawPinnedPoints(g, c, *r.pinned);
}

// Over the picture the painter's order made: the crossing curves of the
// graph and the plane, hidden where one of them lies in front.
void DrawIntersectionsOver(GraphState& g, Canvas& c, const DrawRequest& r, KeptMesh* kept) {
    SpaceScene s;
    if (kept && kept->current(g, r.path)) {
        MeshBuild b;
        b.path = r.path;
        AddGraphToScene(s, g, kept->of(g, b, false), 0);
    }
    if (r.decorations) AddDecorationsToScene(s, g, false);
    s.segments.clear();
    AddIntersectionsToScene(s);
    if (!s.segments.empty()) PaintExactLines(g, s, s.segments, c);
}

}  // namespace

void DrawGraph(GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    if (!IsGraphMode(g.Choice)) return;
    if (r.transform) UpdateView(g);
    g.Drawing = true;
    const bool build = g.FunctionCalled || r.evenUncalled;
    // A movie's frames keep the painter's facets.
    if ((g.ExactHidden || r.gather) && !g.Framing) {
        DrawExact(g, c, h, r, build);
        return;
    }
    KeptMesh once;
    KeptMesh& kept = r.mesh ? *r.mesh : once;
    if (build && r.surface) DrawMesh(g, c, h, kept, r.fresh || !r.mesh, r.path);
    if (r.decorations) {
        if (build && ColorBarShown(g)) DrawColorBar(g, c);
        if (g.PlaneDraw) EditPlane(g, c, h);
        if (g.LineDraw) EditLine(g, c, h);
        if (r.critical) DrawCriticalPoints(g, c, *r.critical);
        if (r.pinned && !r.pinned->empty()) DrawPinnedPoints(g, c, *r.pinned);
        if (r.drawBox) BoxIt(g, c, true, r.path);
    }
    if (g.ShowIntersections && !g.Framing) DrawIntersectionsOver(g, c, r, build && r.surface ? &kept : nullptr);
}

}  // namespace vemlo
