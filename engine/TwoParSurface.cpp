/*
 * Supplies mode '4', a surface whose x, y and z are each a formula of u and v, to the shared cell
 * builder. TwoParModel answers the builder's questions per cell through PointEval: every corner is
 * kept, corners and centres are evaluated, and the shading normal is a cross product of forward
 * differences. MeshTwoPar builds the drawing's mesh with the model and, once the build is Done,
 * lists the grid's points. TwoParGrid and TwoParSurfaceModel expose the same grid and model to
 * code outside a drawing.
 */
#include <cmath>
#include <utility>

#include "engine/Builders.h"
#include "engine/Listing.h"
#include "engine/SurfaceModels.h"

namespace vemlo {

namespace {

class TwoParModel : public SurfaceModel {
public:
    TwoParModel(GraphState& g, PointEval& ev, const ParamGrid& p) : g_(g), ev_(ev), p_(p) {}

    // This mode makes no test of its own on a corner: the builder gets Keep for each one.
    Verdict testCorner(double, double) override { return Verdict::Keep; }
    Vec3 point(double u, double v) override {
        Vec3 q;
        q.z = ev_.ZS(u, v);
        q.y = ev_.YS(u, v);
        q.x = ev_.XS(u, v);
        return q;
    }
    bool centre(double uc, double vc, Vec3& q) override {
        q.x = ev_.XS(uc, vc);
        q.y = ev_.YS(uc, vc);
        q.z = ev_.ZS(uc, vc);
        // Success is read from g.FuncError, so a flag already set before this call also reports
        // failure.
        return !g_.FuncError;
    }
    Verdict shade(double uc, double vc, double normal[3]) override {
        // With a zero step no partials can be formed; normal is left untouched, which matches the
        // MeshColour::Keep chosen in MeshTwoPar.
        if (p_.u.step * p_.v.step == 0) return Verdict::Keep;
        const std::function<double(double, double)> coords[3] = {
            [this](double u, double v) { return ev_.XS(u, v); },
            [this](double u, double v) { return ev_.YS(u, v); },
            [this](double u, double v) { return ev_.ZS(u, v); }};
        double du[3], dv[3];
        for (bool alongU : {true, false})
            for (int i = 0; i < 3; ++i) {
                (alongU ? du : dv)[i] = ForwardDifference(coords[i], uc, vc, alongU);
                // The first evaluation that raises FuncError stops the cell loop, with the
                // remaining partials left unset.
                if (g_.FuncError) return Verdict::Stop;
            }
        // du × dv: swapping the u and v ranges would flip the normal's direction.
        normal[0] = du[1] * dv[2] - du[2] * dv[1];
        normal[1] = du[2] * dv[0] - du[0] * dv[2];
        normal[2] = du[0] * dv[1] - du[1] * dv[0];
        return Verdict::Keep;
    }

private:
    GraphState& g_;
    PointEval& ev_;
    const ParamGrid& p_;
};

}  // namespace

ParamGrid TwoParGrid(const GraphState& g) {
    return {{g.MinU, g.MaxU, StepOf(g.MinU, g.MaxU, g.DeltaX)},
            {g.MinV, g.MaxV, StepOf(g.MinV, g.MaxV, g.DeltaY)}};
}

std::unique_ptr<SurfaceModel> TwoParSurfaceModel(GraphState& g, PointEval& ev, const ParamGrid& p) {
    return std::make_unique<TwoParModel>(g, ev, p);
}

GraphMesh MeshTwoPar(GraphState& g, const MeshBuild& b) {
    PointEval ev(g, b.path);
    const ParamGrid p = TwoParGrid(g);
    TwoParModel model(g, ev, p);
    GraphMesh mesh;
    // The same zero-step test as in shade: without normals the mesh keeps its colour instead of
    // shading by normal.
    mesh.colour = p.u.step * p.v.step == 0 ? MeshColour::Keep : MeshColour::Normal;
    mesh.resetPen = true;
    mesh.penBeforeCursor = true;
    BuildCells(g, b, model, p, kTwoParTolerance, mesh);
    // The listing is made only for a build that finished, so a stopped build leaves listing unset.
    if (mesh.finish == MeshFinish::Done) {
        ValueListing list(ValueListing::Form::Point);
        ListGrid(g.U, g.V, p, [&](double u, double v) {
            const double x = ev.XS(u, v);
            const double y = ev.YS(u, v);
            list.add(x, y, ev.ZS(u, v));
        });
        mesh.listing = std::make_shared<const ValueListing>(std::move(list));
    }
    mesh.left = LeftOf(g);
    return mesh;
}

}  // namespace vemlo
