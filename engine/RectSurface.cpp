/*
 * Supplies the surface model of the height graph z = FN(x, y) over the x, y domain: corner tests,
 * points, centres and slopes all evaluate FN. MeshRect hands this model and the grid from RectGrid
 * to BuildHeightMesh.
 */
#include "engine/Builders.h"
#include "engine/SurfaceModels.h"

namespace vemlo {

namespace {

class RectModel : public SurfaceModel {
public:
    RectModel(GraphState& g, PointEval& ev) : g_(g), ev_(ev) {}

    Verdict testCorner(double x, double y) override {
        // A corner is judged against the window's z range widened by 2 on each side.
        return HeightTest(g_, ev_.FN(x, y), g_.WMinZ - 2, g_.WMaxZ + 2);
    }
    Vec3 point(double x, double y) override { return {x, y, ev_.FN(x, y)}; }
    bool centre(double cx, double cy, Vec3& p) override {
        p = {cx, cy, ev_.FN(cx, cy)};
        return true;
    }
    Verdict shade(double cx, double cy, double slope[3]) override {
        const auto f = [this](double x, double y) { return ev_.FN(x, y); };
        // Slopes come from forward differences in x, then in y; shading never drops a facet.
        slope[0] = ForwardDifference(f, cx, cy, true);
        slope[1] = ForwardDifference(f, cx, cy, false);
        return Verdict::Keep;
    }

private:
    GraphState& g_;
    PointEval& ev_;
};

}  // namespace

ParamGrid RectGrid(const GraphState& g) {
    return {{g.MinX, g.MaxX, StepOf(g.MinX, g.MaxX, g.DeltaX)},
            {g.MinY, g.MaxY, StepOf(g.MinY, g.MaxY, g.DeltaY)}};
}

std::unique_ptr<SurfaceModel> RectSurfaceModel(GraphState& g, PointEval& ev) {
    return std::make_unique<RectModel>(g, ev);
}

GraphMesh MeshRect(GraphState& g, const MeshBuild& b) {
    PointEval ev(g, b.path);
    RectModel model(g, ev);
    return BuildHeightMesh(g, b, model, RectGrid(g), kRectTolerance, g.X, g.Y,
                           [&](double x, double y) { return ev.FN(x, y); }, ValueListing::Form::Value);
}

}  // namespace vemlo
