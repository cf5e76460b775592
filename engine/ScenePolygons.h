#pragma once
/// The picture's things in space, made from what painting draws: the cells,
/// implicit triangles, curves and zero-step grid lines of a graph's mesh with
/// exactly the colours painting gives them for the view of the graph (the eye,
/// shading, colour by height), and the decorations (plane patch, line, box).

#include "engine/GraphMesh.h"
#include "engine/GraphState.h"
#include "engine/SpaceScene.h"

namespace vemlo {

/// Adds the surface or curve of one kept mesh, as graph `graph` of the scene:
/// cells outlined in GridColor (unless it is AColor), triangles outlined in
/// their own colour with their grid lines as `edges`, a curve in DColor (a
/// dot where a run of placeable points starts), the polyline of a zero step
/// in GridColor. A cell, triangle or line piece that painting leaves out
/// (a corner that cannot be placed, Cut) is left out; a mesh that painting
/// stops or cancels before it fills anything adds nothing. Uses g's scratch
/// fields as painting does (Polys, NormAngle, SColor, ColorSpan, FuncError).
void AddGraphToScene(SpaceScene& s, GraphState& g, const GraphMesh& m, int graph);

/// Adds the decorations that are switched on and have their data: the plane
/// patch (PlaneDraw) filled in DColor with a 2-pixel border and its point
/// in lime, the line (LineDraw) in DColor, and with `drawBox` the twelve
/// edges of the measured box (MinX..MaxZ) in DColor. All are graph -1.
void AddDecorationsToScene(SpaceScene& s, const GraphState& g, bool drawBox);

}  // namespace vemlo
