#pragma once
/// The graph proper: EvaluateF builds the mesh of the current mode (each
/// mode's builder stands in the mode table) and paints it, which empties the
/// value listing and the facet store, draws the surface or curve on the
/// canvas and hands the value listing to the host.
///
/// The caller has built the viewing transform (Matrix1, Matrix2) and set
/// Drawing. On return the graph is drawn, or FuncError is set (a formula
/// failed), or the drawing was cancelled (Drawing found false, set back to
/// true). `path` chooses the reference evaluation (Parse every time, plain
/// selection sort) instead of the compiled one; both draw the same picture.

#include "engine/Canvas.h"
#include "engine/Evaluate.h"
#include "engine/GraphMesh.h"
#include "engine/GraphState.h"
#include "engine/Host.h"

namespace vemlo {

/// Evaluates and draws the graph of the current mode, keeping nothing.
void EvaluateF(GraphState& g, Canvas& c, Host& h, EvalPath path = EvalPath::Compiled);

/// Mode '1': z = f(x, y) over MinX..MaxX x MinY..MaxY in DeltaX x DeltaY cells.
GraphMesh MeshRect(GraphState& g, const MeshBuild& b);
/// Mode '2': z = f(r, t) at (r cos t, r sin t) over MinR..MaxR x MinT..MaxT.
GraphMesh MeshCyl(GraphState& g, const MeshBuild& b);
/// Mode '3': the space curve (x(t), y(t), z(t)), t from MinT by Step.
GraphMesh MeshPar(GraphState& g, const MeshBuild& b);
/// Mode '4': the surface (x, y, z)(u, v) over MinU..MaxU x MinV..MaxV.
GraphMesh MeshTwoPar(GraphState& g, const MeshBuild& b);

}  // namespace vemlo
