#include <algorithm>
#include <utility>

#include "engine/Builders.h"
#include "engine/Listing.h"
#include "engine/Sweep.h"
#include "engine/SurfaceFrame.h"

namespace vemlo {

namespace {

struct CurvePoint {
    double x, y, z;
};

// z first and x last, so that FuncError afterwards tells about x(t) alone.
CurvePoint At(PointEval& ev, double t) {
    CurvePoint p;
    p.z = ev.ZP(t);
    p.y = ev.YP(t);
    p.x = ev.XP(t);
    return p;
}

// The number of points the walk over t lists, and one more in case rounding
// adds a point; 0 when no step forward can be counted. The span is taken in
// long double, so that far-apart finite bounds still give a finite count.
std::size_t ExpectedLines(const GraphState& g) {
    if (!(g.Step > 0)) return 0;
    const long double n = (static_cast<long double>(g.MaxT) - g.MinT) / g.Step;
    if (!(n >= 0)) return 0;
    if (n >= ValueListing::MaxLines) return ValueListing::MaxLines;
    return static_cast<std::size_t>(n) + 2;
}

}  // namespace

GraphMesh MeshPar(GraphState& g, const MeshBuild& b) {
    PointEval ev(g, b.path);
    const Sweep walk{g.MaxT, g.Step};
    GraphMesh mesh;
    mesh.kind = MeshKind::Curve;
    mesh.points.reserve(std::min(ExpectedLines(g), MaxCurvePoints));
    auto add = [&](const CurvePoint& p) {
        const Vec3 q{p.x, p.y, p.z};
        if (b.onPoint) b.onPoint(q);
        if (mesh.points.size() < MaxCurvePoints)
            mesh.points.push_back(q);
        else
            mesh.whole = false;
        mesh.stopped = g.FuncError;
        if (mesh.stopped) mesh.finish = MeshFinish::Stopped;
        return !mesh.stopped;
    };
    if (!add(At(ev, g.MinT))) {
        mesh.left = LeftOf(g);
        return mesh;
    }
    // The listing is the plot's own points, up to its limit, kept as they are
    // worked out: no second walk over t.
    ValueListing list(ValueListing::Form::Curve);
    list.reserve(ExpectedLines(g));
    double listed = g.MinT;  // t of the last listed point
    for (g.T = g.MinT; walk.runs(g.T); g.T = walk.next(g.T)) {
        if (b.cancel()) {
            mesh.finish = MeshFinish::Cancelled;
            mesh.left = LeftOf(g);
            return mesh;
        }
        const CurvePoint p = At(ev, g.T);
        if (!add(p)) {
            mesh.left = LeftOf(g);
            return mesh;
        }
        if (!list.full()) {
            list.add(g.T, p.x, p.y, p.z);
            listed = g.T;
        }
    }

    // Leave what a walk over the listed points leaves: the flags of z at the
    // last of them, and t at the first point not listed.
    if (!list.empty()) {
        const double end = g.T;
        ev.ZP(listed);
        g.T = list.full() ? walk.next(listed) : end;
    }
    mesh.listing = std::make_shared<const ValueListing>(std::move(list));
    mesh.left = LeftOf(g);
    return mesh;
}

}  // namespace vemlo
