/*
 * Implements the frame shared by surface mesh builders: EyeOf turns the view's Rho, Theta and Phi
 * into an eye point, HeightTest, SlopeColor and CellColour decide whether a cell is kept and how
 * it is filled, and BuildCells and BuildLine walk the parameter grid through a SurfaceModel into a
 * GraphMesh. BuildHeightMesh chooses the polyline or the cells by whether a step is zero, then
 * lists values. The GraphState's error flags are the shared state: they are cleared before
 * evaluation and read after each model call, which is how a skip is told from a stop.
 */
#include "engine/SurfaceFrame.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/ColorMap.h"
#include "engine/Listing.h"
#include "engine/Shading.h"
#include "engine/View.h"

namespace vemlo {

// Spherical coordinates: with Rho 10 and Phi 0 the eye is (0, 0, 10) whatever Theta is. The
// products are formed in long double and rounded only when stored, and len is taken from the
// rounded doubles.
Eye EyeOf(const GraphState& g) {
    const long double rho = g.Rho;
    const long double st = std::sin(static_cast<long double>(g.Theta));
    const long double ct = std::cos(static_cast<long double>(g.Theta));
    const long double sp = std::sin(static_cast<long double>(g.Phi));
    const long double cp = std::cos(static_cast<long double>(g.Phi));
    Eye e;
    e.E.x = static_cast<double>(rho * sp * ct);
    e.E.y = static_cast<double>(rho * sp * st);
    e.E.z = static_cast<double>(rho * cp);
    e.len = std::sqrt(e.E.x * e.E.x + e.E.y * e.E.y + e.E.z * e.E.z);
    return e;
}

Verdict HeightTest(GraphState& g, double f, double lo, double hi) {
    // TokenError is checked first, so a syntax error stops the build even when the height itself
    // is fine; it is reported as FuncError, the flag callers test to tell a stop from a skip.
    if (g.TokenError) {
        g.FuncError = true;
        return Verdict::Stop;
    }
    // A NaN fails both range comparisons, so only the isfinite test drops it.
    if (g.MathError || !std::isfinite(f) || f < lo || f > hi) return Verdict::Skip;
    return Verdict::Keep;
}

Color SlopeColor(GraphState& g, const Eye& e, double fx, double fy) {
    const Vec3& E = e.E;
    // Written as a negation so that a NaN comparison counts as the upper side. Example: E = (0, 0,
    // 10) and slope (1, 1) give 10 < 0, false, so upper.
    const bool upper = !(E.z < E.x * fx + E.y * fy);
    if (!g.Shading) return upper ? g.AColor : g.UColor;
    // L is the length of the normal (-fx, -fy, 1), so for the upper side N is the cosine between
    // it and the eye: a flat facet seen from (0, 0, 10) gives N = 10 / (10 * 1) = 1.
    const double L = std::sqrt(fx * fx + fy * fy + 1);
    double N;
    if (upper) {
        N = (E.z - E.x * fx - E.y * fy) / (e.len * L);
        GetTheShade(N, g.AColor, g.SColor);
    } else {
        // For the lower side N is sqrt(1 - cs * cs): 1 when cs is 0, 0 when cs is 1 or -1.
        const double cs = (E.x * fx - E.y * fy - E.z) / (e.len * L);
        N = std::sqrt(1 - cs * cs);
        GetTheShade(N, g.UColor, g.SColor);
    }
    // NormAngle and SColor stay in the state after the call, besides the returned colour.
    g.NormAngle = N;
    return g.SColor;
}

Verdict CellColour(GraphState& g, MeshColour rule, const double shade[3], const Eye& e, Color& fill) {
    // Keep leaves `fill` as it came in.
    if (rule == MeshColour::Keep) return Verdict::Keep;
    if (rule == MeshColour::Slope) {
        fill = SlopeColor(g, e, shade[0], shade[1]);
        return Verdict::Keep;
    }
    const double nx = shade[0], ny = shade[1], nz = shade[2];
    // D is the normal dotted with the eye point; D = 0 counts as the UColor side. Example: normal
    // (0, 0, 1) and eye (0, 0, 10) give D = 10, so UColor.
    const double D = nx * e.E.x + ny * e.E.y + nz * e.E.z;
    const Color base = D >= 0 ? g.UColor : g.AColor;
    if (!g.Shading) {
        fill = base;
        return Verdict::Keep;
    }
    const double M = std::sqrt(nx * nx + ny * ny + nz * nz) * e.len;
    // Without this a zero-length normal or an eye at the origin would divide by zero; only the
    // shaded path gets here.
    if (M == 0) return Verdict::Stop;
    // N is |D| / M, the cosine of the angle on whichever side: in the example above 10 / (1 * 10)
    // = 1.
    const double N = D >= 0 ? D / M : -D / M;
    g.NormAngle = N;
    GetTheShade(N, base, g.SColor);
    fill = g.SColor;
    return Verdict::Keep;
}

FormulaLeft LeftOf(const GraphState& g) {
    FormulaLeft l;
    l.X = g.X, l.Y = g.Y, l.R = g.R, l.T = g.T, l.U = g.U, l.V = g.V;
    l.MathError = g.MathError, l.TokenError = g.TokenError, l.FuncError = g.FuncError;
    l.CutCalled = g.CutCalled;
    return l;
}

namespace {

// Maps corner 1..4 to the stop recorded when that corner's evaluation sets FuncError.
constexpr CellStop kCornerStop[4] = {CellStop::Corner1, CellStop::Corner2, CellStop::Corner3, CellStop::Corner4};

// Evaluates one cell into `cell`; false when the walk ends here (a stop
// before anything of the cell could be placed).
bool BuildCell(GraphState& g, SurfaceModel& m, double u, double v, double du, double dv, MeshCell& cell) {
    m.beginCell(u, v);
    // Index 0 is unused; corners 1..4 go (u, v), (u + du, v), (u + du, v + dv), (u, v + dv).
    const double cu[5] = {0, u, u + du, u + du, u};
    const double cv[5] = {0, v, v, v + dv, v + dv};

    Verdict test = Verdict::Keep;
    // The tests end at the first verdict other than Keep, so later corners are not tested.
    for (int i = 1; i <= 4 && test == Verdict::Keep; ++i) test = m.testCorner(cu[i], cv[i]);
    if (test == Verdict::Stop) {
        cell.stop = CellStop::Test;
        cell.stopError = g.FuncError;
        return false;
    }
    if (test == Verdict::Skip) {
        cell.skipped = true;
        return true;
    }

    double zMean = 0;  // summed in quarters: four huge heights do not overflow
    for (int i = 1; i <= 4; ++i) {
        const Vec3 p = m.corner(cu[i], cv[i]);
        if (g.FuncError) {
            cell.stop = kCornerStop[i - 1];
            cell.stopError = true;
            // A failure at the first corner ends the walk; at a later one the cell keeps the
            // corners already placed and the walk goes on.
            return i > 1;
        }
        cell.corners[i - 1] = p;
        zMean += p.z / 4;
    }
    cell.zMean = zMean;

    const double uc = u + du / 2, vc = v + dv / 2;
    if (!m.centre(uc, vc, cell.centre)) {
        cell.stop = CellStop::Centre;
        cell.stopError = g.FuncError;
        return true;
    }
    if (m.shade(uc, vc, cell.shade) == Verdict::Stop) {
        cell.stop = CellStop::Colour;
        cell.stopError = g.FuncError;
        return true;
    }
    // Read after every evaluation of the cell, so a Cut met while working out the centre or the
    // shade also marks it.
    cell.cut = g.CutCalled;
    return true;
}

// Only cells with no skip, no Cut and no stop count toward keepLimit.
bool MayKeep(const MeshCell& cell) { return !cell.skipped && !cell.cut && cell.stop == CellStop::None; }

}  // namespace

void BuildCells(GraphState& g, const MeshBuild& b, SurfaceModel& m, const ParamGrid& p, double tol,
                GraphMesh& mesh) {
    mesh.kind = MeshKind::Cells;
    const Sweep su = p.u.cells(tol), sv = p.v.cells(tol);
    mesh.du = p.u.step;
    mesh.dv = p.v.step;
    int mayKeep = 0;
    std::int32_t i = 0;
    for (double u = p.u.min; su.runs(u); u = su.next(u), ++i) {
        std::int32_t j = 0;
        for (double v = p.v.min; sv.runs(v); v = sv.next(v), ++j) {
            // Checked before the next cell, so with keepLimit 2 the third cell is never built and
            // truncated is set; a grid that ends right after the second keepable cell finishes
            // without truncated.
            if (mayKeep >= b.keepLimit) {
                mesh.truncated = true;
                return;
            }
            if (b.cancel()) {
                mesh.finish = MeshFinish::Cancelled;
                return;
            }
            // Each cell starts clear: a Cut met in one cell is no part of the next.
            g.MathError = g.TokenError = g.FuncError = g.CutCalled = false;
            // Appended before it is built, so a cell that ends the walk stays in mesh.cells with
            // its stop recorded.
            MeshCell& cell = mesh.cells.emplace_back();
            cell.u = u;
            cell.v = v;
            cell.i = i;
            cell.j = j;
            if (!BuildCell(g, m, u, v, p.u.step, p.v.step, cell)) {
                mesh.finish = MeshFinish::Stopped;
                return;
            }
            if (MayKeep(cell)) ++mayKeep;
        }
    }
}

void BuildLine(GraphState& g, SurfaceModel& m, const ParamGrid& p, GraphMesh& mesh) {
    mesh.kind = MeshKind::Line;
    // Exactly one zero step gives a line; two zero steps or two nonzero steps leave points empty.
    const bool alongV = p.u.step == 0 && p.v.step != 0;
    const bool alongU = p.u.step != 0 && p.v.step == 0;
    if (!alongU && !alongV) return;
    const Axis& a = alongV ? p.v : p.u;
    const Sweep s = a.points();
    auto at = [&](double w) {
        mesh.points.push_back(alongV ? m.point(p.u.min, w) : m.point(w, p.v.min));
        // stopped reflects only the latest point evaluated.
        mesh.stopped = g.FuncError;
        return !g.FuncError;
    };
    // Each point is evaluated once, though it ends one segment and starts the next.
    for (double w = a.min; s.runs(w);) {
        // Only the very first point is evaluated before stepping; each later pass evaluates just
        // the point it steps to.
        if (mesh.points.empty() && !at(w)) return;
        w = s.next(w);
        if (std::isnan(w)) {
            // A NaN from next ends the walk with lastStarts set.
            mesh.lastStarts = true;
            break;
        }
        if (!at(w)) return;
    }
}

GraphMesh BuildHeightMesh(GraphState& g, const MeshBuild& b, SurfaceModel& m, const ParamGrid& p, double tol,
                          double& u, double& v, const std::function<double(double, double)>& value,
                          ValueListing::Form form) {
    GraphMesh mesh;
    const bool lineCase = p.u.step * p.v.step == 0;
    if (lineCase) {
        // No cell clears FuncError here, and FN never does: a flag left by an
        // earlier failed drawing must not stop this one.
        g.MathError = g.TokenError = g.FuncError = false;
        BuildLine(g, m, p, mesh);
        // Mapping the line's stop to Stopped keeps the listing below from running.
        if (mesh.stopped) mesh.finish = MeshFinish::Stopped;
    } else {
        BuildCells(g, b, m, p, tol, mesh);
    }
    if (mesh.finish == MeshFinish::Done) {
        ValueListing list(form);
        ListGrid(u, v, p, [&](double a, double c) {
            const double f = value(a, c);
            // In the line case every value is listed, MathError or not.
            if (lineCase || !g.MathError) list.add(a, c, f);
        });
        mesh.listing = std::make_shared<const ValueListing>(std::move(list));
    }
    // Taken after the listing, so the flags and variables are as the listing's evaluations left
    // them.
    mesh.left = LeftOf(g);
    return mesh;
}

}  // namespace vemlo
