/*
 * Supplies the surface model for a height z = f(r, t) over polar coordinates, where each sample
 * (r, t) is placed at (r cos t, r sin t) and CN gives its height. CylModel answers the mesh
 * builder's calls for each cell: it writes the placed x and y into the shared GraphState, tests
 * corner heights against the window's z range, and turns polar slopes into x and y slopes for
 * shading. MeshCyl ties the model, the r and t grid from CylGrid and the evaluator together in
 * BuildHeightMesh.
 */
#include <cmath>

#include "engine/Builders.h"
#include "engine/SurfaceModels.h"

namespace vemlo {

namespace {

Vec3 Position(double r, double t) {
    const long double rl = r, tl = t;
    return {static_cast<double>(rl * std::cos(tl)), static_cast<double>(rl * std::sin(tl)), 0};
}

class CylModel : public SurfaceModel {
public:
    CylModel(GraphState& g, PointEval& ev) : g_(g), ev_(ev) {}

    void beginCell(double r, double t) override { place(r, t); }
    Verdict testCorner(double r, double t) override {
        return HeightTest(g_, ev_.CN(r, t), g_.WMinZ, g_.WMaxZ);
    }
    Vec3 point(double r, double t) override {
        Vec3 p = Position(r, t);
        p.z = ev_.CN(r, t);
        return p;
    }
    Vec3 corner(double r, double t) override {
        place(r, t);
        return {g_.X, g_.Y, ev_.CN(r, t)};
    }
    bool centre(double rc, double tc, Vec3& p) override {
        p = point(rc, tc);
        return true;
    }
    Verdict shade(double rc, double tc, double slope[3]) override {
        const auto f = [this](double r, double t) { return ev_.CN(r, t); };
        const double fr = ForwardDifference(f, rc, tc, true);
        const double ft = ForwardDifference(f, rc, tc, false);
        const long double c = std::cos(static_cast<long double>(tc));
        const long double s = std::sin(static_cast<long double>(tc));
        // Chain rule: fx = fr cos t − ft sin t / r and fy = fr sin t + ft cos t / r; with t = 0
        // and r = 2 this gives fx = fr and fy = ft / 2.
        long double fx = fr * c, fy = fr * s;
        // On the axis the angular slope has no meaning; the radial one alone
        // gives the cell a finite colour.
        if (rc != 0) {
            fx -= ft * s / rc;
            fy += ft * c / rc;
        }
        slope[0] = static_cast<double>(fx);
        slope[1] = static_cast<double>(fy);
        return Verdict::Keep;
    }

private:
    void place(double r, double t) {
        const Vec3 p = Position(r, t);
        g_.X = p.x;
        g_.Y = p.y;
    }

    GraphState& g_;
    PointEval& ev_;
};

}  // namespace

ParamGrid CylGrid(const GraphState& g) {
    // The r steps come from DeltaX and the t steps from DeltaY.
    return {{g.MinR, g.MaxR, StepOf(g.MinR, g.MaxR, g.DeltaX)},
            {g.MinT, g.MaxT, StepOf(g.MinT, g.MaxT, g.DeltaY)}};
}

std::unique_ptr<SurfaceModel> CylSurfaceModel(GraphState& g, PointEval& ev) {
    return std::make_unique<CylModel>(g, ev);
}

GraphMesh MeshCyl(GraphState& g, const MeshBuild& b) {
    PointEval ev(g, b.path);
    CylModel model(g, ev);
    GraphMesh mesh = BuildHeightMesh(g, b, model, CylGrid(g), kCylTolerance, g.R, g.T,
                                     [&](double r, double t) { return ev.CN(r, t); }, ValueListing::Form::Degrees);
    mesh.resetPen = true;
    return mesh;
}

}  // namespace vemlo
