#pragma once
/// The frame every surface's mesh builder shares: the walk over the cells of
/// the parameter grid with its cancel check, corner tests, corners, centre and
/// what the colour needs; the polyline of a grid with a zero step; and the
/// walk over the listed grid points. A builder supplies only what its kind of
/// surface does differently, as a SurfaceModel. The colour for an eye is
/// CellColour's, at paint time.

#include <functional>

#include "engine/Canvas.h"
#include "engine/Evaluate.h"
#include "engine/GraphMesh.h"
#include "engine/GraphState.h"
#include "engine/Host.h"
#include "engine/Listing.h"
#include "engine/Mesh.h"
#include "engine/Sweep.h"

namespace vemlo {

/// The eye point in world coordinates, worked out in extended precision (as
/// the viewing matrix is) and stored as doubles, and its length.
struct Eye {
    Vec3 E;
    double len = 0;
};
Eye EyeOf(const GraphState& g);

/// One parameter of a surface: its range and the step of its grid.
struct Axis {
    double min = 0, max = 0, step = 0;

    /// The cell walk: lower corners up to (max - step) + tol.
    Sweep cells(double tol) const { return {(max - step) + tol, step}; }
    /// The point walk of polylines and listings: up to max.
    Sweep points() const { return {max, step}; }
};

/// u walks the outer loop, v the inner one.
struct ParamGrid {
    Axis u, v;
};

enum class Verdict { Keep, Skip, Stop };

/// What one kind of surface contributes to the frame. Every evaluation goes
/// through the builder's PointEval, so the model also sets the state's
/// variables the way its mode requires.
class SurfaceModel {
public:
    virtual ~SurfaceModel() = default;
    /// At the start of a cell's work, after the cancel check and the clearing of the flags.
    virtual void beginCell(double u, double v) {
        (void)u;
        (void)v;
    }
    /// The corner test at one corner: Skip drops the cell, Stop ends the build.
    virtual Verdict testCorner(double u, double v) = 0;
    /// World position of a parameter point, as polylines draw it.
    virtual Vec3 point(double u, double v) = 0;
    /// World position of a facet's corner.
    virtual Vec3 corner(double u, double v) { return point(u, v); }
    /// World position of the cell's centre; false ends the build.
    virtual bool centre(double uc, double vc, Vec3& p) = 0;
    /// What the colour needs apart from the eye, into `shade` (the slope or
    /// the normal, as the mesh's MeshColour says). Stop ends the build.
    virtual Verdict shade(double uc, double vc, double shade[3]) = 0;
};

/// The forward difference (f(a + h, b) - f(a, b)) / h along a, or along b,
/// with h = 0.001; the shifted point is evaluated first.
template <class F>
double ForwardDifference(const F& f, double a, double b, bool alongA) {
    constexpr double h = 0.001;
    const double ahead = alongA ? f(a + h, b) : f(a, b + h);
    return (ahead - f(a, b)) / h;
}

/// The corner test of surfaces over a height: a syntax error sets FuncError
/// and stops; a math error, a height that is NaN or infinite, or one outside
/// lo..hi skips the cell.
Verdict HeightTest(GraphState& g, double f, double lo, double hi);

/// Fill colour of a facet of slope (fx, fy): the upper side (AColor) faces
/// the eye when Ez >= Ex fx + Ey fy or the comparison is undecided, the lower
/// side (UColor) otherwise; with Shading on, shaded by GetTheShade, N left in
/// NormAngle.
Color SlopeColor(GraphState& g, const Eye& e, double fx, double fy);

/// The fill colour of a cell for the eye from what its shade holds: by
/// SlopeColor for a slope, by the side of the normal the eye is on for a
/// normal (the facing side UColor, shaded by the angle, N left in NormAngle;
/// Stop when the normal or the eye has no length and Shading is on), the
/// scratch colour `fill` comes in with for Keep.
Verdict CellColour(GraphState& g, MeshColour rule, const double shade[3], const Eye& e, Color& fill);

/// Walks the cells (tolerance `tol` on each cell loop) into mesh.cells, each
/// with its flags cleared first (Cut among them), asking b's cancel check
/// before each. A stop at the corner test or at the first corner ends the
/// walk (finish Stopped); a stop later in a cell is kept in the cell, as only
/// a paint that places the corners before it stops there. The walk also ends
/// after b.keepLimit cells that may be kept (truncated).
void BuildCells(GraphState& g, const MeshBuild& b, SurfaceModel& m, const ParamGrid& p, double tol,
                GraphMesh& mesh);

/// The case of a zero step: the points of a polyline along the parameter
/// that has a step (u at its minimum when only v moves, v at its minimum when
/// only u moves); none when neither moves. Stops at a point that sets FuncError.
void BuildLine(GraphState& g, SurfaceModel& m, const ParamGrid& p, GraphMesh& mesh);

/// The whole mesh of a surface over a height (modes 1 and 2): the polyline
/// when a step is 0, the cells otherwise, then the listing: one line of the
/// given form (Value or Degrees) per point with u, v and value(u, v), walking
/// the state variables `u` and `v`; after a grid, points whose value sets
/// MathError are not listed. Nothing is listed when the build stopped or was cancelled.
GraphMesh BuildHeightMesh(GraphState& g, const MeshBuild& b, SurfaceModel& m, const ParamGrid& p, double tol,
                          double& u, double& v, const std::function<double(double, double)>& value,
                          ValueListing::Form form);

/// The formula flags and variables of g, as a build leaves them.
FormulaLeft LeftOf(const GraphState& g);

/// Walks the listed points: u over its points (outer), v over its points
/// (inner, restarting for each u), with the state's own variables as the loop
/// variables, so they are left past the ranges' ends.
template <class Visit>
void ListGrid(double& u, double& v, const ParamGrid& p, const Visit& visit) {
    const Sweep su = p.u.points(), sv = p.v.points();
    for (u = p.u.min; su.runs(u); u = su.next(u))
        for (v = p.v.min; sv.runs(v); v = sv.next(v)) visit(u, v);
}

}  // namespace vemlo
