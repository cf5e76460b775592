/*
 * Picks a window box that frames the points of a value listing. FitWindowBox turns each row into
 * an (x, y, z) point according to the listing's form and gathers the extent of each axis in a
 * Span, then FitRange rounds each extent out. WindowBoxOf and SetWindowBox copy the six bounds
 * between a WindowBox and the graph state.
 */
#include "engine/Fit.h"

#include <algorithm>
#include <cmath>

namespace vemlo {

namespace {

// Starts empty, with lo above hi, so the first add sets both ends.
struct Span {
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    void add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

}  // namespace

void FitRange(double lo, double hi, double& outLo, double& outHi) {
    double width = hi - lo;
    // A NaN or infinite width and a hi at or below lo all land here, and a non-finite result still
    // falls back to -1..1. For example, lo = hi = 5 gives -1..6.
    if (!(width > 0) || !std::isfinite(width)) {
        outLo = std::min(lo, 0.0) - 1;
        outHi = std::max(hi, 0.0) + 1;
        if (!std::isfinite(outLo) || !std::isfinite(outHi)) outLo = -1, outHi = 1;
        return;
    }
    lo -= width * 0.05;
    hi += width * 0.05;
    width = hi - lo;
    // For example, 3..47 widens to 0.8..49.2 with width 48.4, so the step is 10/5 = 2 and the
    // range becomes 0..50.
    const double step = std::pow(10.0, std::floor(std::log10(width))) / 5;
    outLo = std::min(0.0, std::floor(lo / step) * step);
    outHi = std::max(0.0, std::ceil(hi / step) * step);
}

std::optional<WindowBox> FitWindowBox(const ValueListing& listing) {
    using Form = ValueListing::Form;
    const Form form = listing.form();
    if (form == Form::Text) return std::nullopt;
    Span x, y, z;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        double px = 0, py = 0, pz = 0;
        if (form == Form::Curve) {
            px = listing.number(i, 1), py = listing.number(i, 2), pz = listing.number(i, 3);
        } else if (form == Form::Degrees) {
            const double r = listing.number(i, 0), t = listing.number(i, 1);
            px = r * std::cos(t), py = r * std::sin(t), pz = listing.number(i, 2);
        } else {
            px = listing.number(i, 0), py = listing.number(i, 1), pz = listing.number(i, 2);
        }
        // A point with any non-finite coordinate is dropped from all three spans, so the spans are
        // empty or filled together and checking x alone below is enough.
        if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pz)) continue;
        x.add(px), y.add(py), z.add(pz);
    }
    if (x.lo > x.hi) return std::nullopt;
    WindowBox b;
    FitRange(x.lo, x.hi, b.minX, b.maxX);
    FitRange(y.lo, y.hi, b.minY, b.maxY);
    FitRange(z.lo, z.hi, b.minZ, b.maxZ);
    return b;
}

WindowBox WindowBoxOf(const GraphState& g) { return {g.WMinX, g.WMaxX, g.WMinY, g.WMaxY, g.WMinZ, g.WMaxZ}; }

void SetWindowBox(GraphState& g, const WindowBox& b) {
    g.WMinX = b.minX, g.WMaxX = b.maxX;
    g.WMinY = b.minY, g.WMaxY = b.maxY;
    g.WMinZ = b.minZ, g.WMaxZ = b.maxZ;
}

}  // namespace vemlo
