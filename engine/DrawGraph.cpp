#include "engine/DrawGraph.h"

#include "engine/Builders.h"
#include "engine/ColorBar.h"
#include "engine/Decorations.h"
#include "engine/Modes.h"
#include "engine/View.h"

namespace vemlo {

void UpdateView(GraphState& g) {
    Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
    Matrix2(g);
}

void DrawGraph(GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    if (!IsGraphMode(g.Choice)) return;
    if (r.transform) UpdateView(g);
    g.Drawing = true;
    const bool build = g.FunctionCalled || r.evenUncalled;
    if (build) {
        KeptMesh once;
        DrawMesh(g, c, h, r.mesh ? *r.mesh : once, r.fresh || !r.mesh, r.path);
    }
    if (!r.decorations) return;
    if (build && ColorBarShown(g)) DrawColorBar(g, c);
    if (g.PlaneDraw) EditPlane(g, c, h);
    if (g.LineDraw) EditLine(g, c, h);
    if (r.critical) DrawCriticalPoints(g, c, *r.critical);
    if (r.pinned && !r.pinned->empty()) DrawPinnedPoints(g, c, *r.pinned);
    if (r.drawBox) BoxIt(g, c, true, r.path);
}

}  // namespace vemlo
