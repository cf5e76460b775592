// Cuts and orders any bytes read as polygons and lines in space, seen from
// an eye the bytes place, and stops at the first piece that could not be
// drawn: a position that is not finite or lies beyond the band around the
// image, a polygon of fewer than three corners, a step that names no piece.
// Coordinates are mostly small steps on a grid, so that polygons touch,
// cross and lie in one plane; some are any double at all.
#include <cmath>
#include <cstdint>

#include "engine/Modes.h"
#include "engine/SplitScene.h"
#include "engine/View.h"
#include "tests/fuzz/FuzzBytes.h"

namespace {

using vemlo::fuzz::Bytes;

double Coordinate(Bytes& in) {
    const std::uint8_t tag = in.next();
    if (tag < 240) return (tag % 33) / 4.0 - 4;
    return in.anyDouble();
}

vemlo::Vec3 Point(Bytes& in) {
    const double x = Coordinate(in), y = Coordinate(in);
    return {x, y, Coordinate(in)};
}

bool Placed(const vemlo::ImagePoint& p, double w, double h) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -w - 1e-6 && p.x <= 2 * w + 1e-6 &&
           p.y >= -h - 1e-6 && p.y <= 2 * h + 1e-6;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    vemlo::GraphState g;
    g.Choice = '1';
    vemlo::ApplyModeDefaults(g, 0, 0);
    g.Rho = 5 + in.next() * 2.0;
    g.Theta = in.next() * 0.05;
    g.Phi = in.next() * 0.05;
    g.FLeft = 0;
    g.FHi = 0;
    g.FRight = 64;
    g.FLo = 48;
    vemlo::Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
    vemlo::Matrix2(g);
    vemlo::SpaceScene s;
    const int polygons = in.next() % 16, segments = in.next() % 8;
    for (int i = 0; i < polygons; ++i) {
        vemlo::SpacePolygon p;
        p.corners = in.next() % 2 ? 4 : 3;
        for (int k = 0; k < p.corners; ++k) p.at[k] = Point(in);
        p.outlined = in.next() % 2;
        p.edges = in.next();
        s.polygons.push_back(p);
    }
    for (int i = 0; i < segments; ++i) s.segments.push_back({Point(in), Point(in), 0, 1, 0});
    const vemlo::SplitPicture pic = vemlo::SplitScene(s, g);
    if (pic.order.size() != pic.polygons.size() + pic.segments.size()) __builtin_trap();
    for (const vemlo::SplitPicture::Step& st : pic.order) {
        const std::size_t k = static_cast<std::size_t>(st.index);
        if (st.index < 0 || k >= (st.segment ? pic.segments.size() : pic.polygons.size())) __builtin_trap();
    }
    for (const vemlo::SplitPolygon& p : pic.polygons) {
        if (p.at.size() < 3 || p.sides.size() != p.at.size()) __builtin_trap();
        if (p.source < 0 || static_cast<std::size_t>(p.source) >= s.polygons.size()) __builtin_trap();
        for (const vemlo::ImagePoint& q : p.at)
            if (!Placed(q, 66, 50)) __builtin_trap();
    }
    for (const vemlo::SplitSegment& l : pic.segments)
        if (!Placed(l.a, 66, 50) || !Placed(l.b, 66, 50)) __builtin_trap();
    return 0;
}
