#pragma once
/// The one drawing routine. Draw, the compass arrows, the graph colour redraw,
/// movie frames, the start-menu picture and the render tool all draw the graph
/// through DrawGraph; what differs between them is a field of DrawRequest.
///
/// Order: the viewing transform (unless the caller keeps the one it has), the
/// surface or curve of the mode (while FunctionCalled): its mesh built when
/// it is stale, then painted; then the decorations
/// that are switched on: the colour bar (ColorByHeight and ColorBar), the plane (PlaneDraw), the line (LineDraw),
/// the critical points and the pinned points handed in, the box
/// (the "Draw Box" item). The axes and the pictures are the caller's: Draw
/// composes the pictures before it puts the axes on top.
///
/// With ExactHidden (and no movie frame being made) the surface and the
/// plane, line and box are put into a scene in space instead and painted
/// through a depth buffer (PaintExact), every pixel showing what is nearest
/// the eye; the colour bar, the axes over the plane and the critical points
/// are drawn on top as before. With ShowIntersections the curves where the
/// surface and the plane cross are drawn thick over the picture, hidden
/// where either lies in front of them, whichever way the picture was made.

#include <vector>

#include "engine/Canvas.h"
#include "engine/CriticalPoints.h"
#include "engine/PinnedPoints.h"
#include "engine/Evaluate.h"
#include "engine/GraphMesh.h"
#include "engine/GraphState.h"
#include "engine/Host.h"
#include "engine/SpaceScene.h"

namespace vemlo {

struct DrawRequest {
    /// Build the viewing transform from the eye first (Matrix1, Matrix2).
    /// A movie keeps the fit it took at its start and sets this false.
    bool transform = true;
    /// Plane, line and box after the surface; a movie frame has none.
    bool decorations = true;
    /// Draw the surface even while FunctionCalled is not set: a movie turns
    /// the formula the mode holds, whether it was drawn before or not.
    bool evenUncalled = false;
    /// Draw the surface or curve; false leaves it to the caller (a scene
    /// paints its graphs one by one, then asks for the decorations alone).
    bool surface = true;
    /// The check mark of Box > "Draw Box".
    bool drawBox = false;
    /// Critical points to mark over the graph (after the line), or none.
    const std::vector<CriticalPoint>* critical = nullptr;
    /// Points the user pinned, marked after the critical points, or none.
    const std::vector<PinnedPoint>* pinned = nullptr;
    /// Parse every time and order by plain selection (the reference), or the
    /// compiled formulas and the fast ordering; both draw the same picture.
    EvalPath path = EvalPath::Compiled;
    /// The mesh kept between drawings (the main window's): built when it is
    /// not of the graph's settings, else only painted. Without one the mesh
    /// is built for this drawing alone.
    KeptMesh* mesh = nullptr;
    /// Evaluate the formulas again even when the kept mesh is of the same
    /// settings: Draw asks for it.
    bool fresh = false;
    /// Put the surface or curve (and the plane, line and box when
    /// `decorations`) into this scene, as graph `graph`, and paint nothing
    /// (not for a movie frame); a scene gathers its graphs so, then paints
    /// them at once with ExactHidden.
    SpaceScene* gather = nullptr;
    int graph = 0;
    /// With ExactHidden: things in space gathered before, painted through
    /// the one depth buffer together with this drawing's. The drawing takes
    /// them over: the scene is left empty.
    SpaceScene* gathered = nullptr;
};

/// Matrix1 from the eye (Dis, Rho, Theta, Phi), then Matrix2.
void UpdateView(GraphState& g);

/// Draws the current graph of a graph mode ('1' to '4'); any other Choice
/// draws nothing. Sets Drawing and leaves it set (a cancel clears it and the
/// builder sets it again as it stops); returns normally when it was
/// cancelled, with FuncError set when a formula failed.
void DrawGraph(GraphState& g, Canvas& c, Host& h, const DrawRequest& r = {});

}  // namespace vemlo
