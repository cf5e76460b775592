#pragma once
/// The surface builders' own parts, for code that walks the same grid with
/// the same formulas outside a drawing (the mesh of a surface): each surface
/// mode's parameter grid, its cell tolerance and its SurfaceModel.

#include <memory>

#include "engine/Evaluate.h"
#include "engine/GraphState.h"
#include "engine/SurfaceFrame.h"

namespace vemlo {

/// Tolerances of the cell loops: mode '1', mode '2', mode '4'.
constexpr double kRectTolerance = 0.001, kCylTolerance = 0.01, kTwoParTolerance = 0.01;

/// Mode '1': x over MinX..MaxX, y over MinY..MaxY, DeltaX x DeltaY cells.
ParamGrid RectGrid(const GraphState& g);
/// Mode '2': r over MinR..MaxR, t over MinT..MaxT.
ParamGrid CylGrid(const GraphState& g);
/// Mode '4': u over MinU..MaxU, v over MinV..MaxV.
ParamGrid TwoParGrid(const GraphState& g);

/// The models evaluate through `ev` and keep references to g (and p): both
/// must outlive them.
std::unique_ptr<SurfaceModel> RectSurfaceModel(GraphState& g, PointEval& ev);
std::unique_ptr<SurfaceModel> CylSurfaceModel(GraphState& g, PointEval& ev);
std::unique_ptr<SurfaceModel> TwoParSurfaceModel(GraphState& g, PointEval& ev, const ParamGrid& p);

}  // namespace vemlo
