/*
 * Maps world points to image pixels in two stages. Matrix1 fills M1 from the eye's distance and
 * angles, and ToView applies it to get viewing coordinates (r, s, t). Matrix2 collects the view
 * bounds of the window box's eight corners into WMin/WMax R1, S1, T1, then fits M2 so the box's
 * perspective projection fills the graphing rectangle. Matrix1 must therefore run before Matrix2,
 * and both before any Shape call. Project divides by t and applies M2, and ToImage rounds, clamps
 * and offsets the result by the frame's corner (FLeft, FHi).
 */
#include "engine/View.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/ColorBar.h"
#include "engine/Numeric.h"

namespace vemlo {

namespace {

struct ViewPoint {
    double r, s, t;
};

ViewPoint ToView(const GraphState& g, double x, double y, double z) {
    const Mat1& m = g.M1;
    ViewPoint v;
    v.r = m[1][1] * x + m[2][1] * y + m[3][1] * z + m[4][1];
    v.s = m[1][2] * x + m[2][2] * y + m[3][2] * z + m[4][2];
    v.t = m[1][3] * x + m[2][3] * y + m[3][3] * z + m[4][3];
    return v;
}

// Pixel coordinates stay far from the int32 limits so that callers can add
// offsets and square differences in 64 bits without overflow.
constexpr std::int64_t kPixelLimit = std::int64_t{1} << 30;

std::int64_t ToPixel(double v) {
    // NaN fails v < 1 and reaches RoundClamped, whose last argument is what NaN becomes (0); -inf
    // and every value below 1 give 1.
    if (v < 1) return 1;
    return RoundClamped(v, 1, kPixelLimit, 0);
}

std::int32_t Offset(std::int64_t p, std::int32_t origin) {
    // p is in 1..2^30 and origin is an int32, so q cannot overflow int64; the clamps only matter
    // for a far negative or far positive origin.
    const std::int64_t q = p - origin;
    if (q > INT32_MAX) return INT32_MAX;
    if (q < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(q);
}

struct Projected {
    double X, Y;
};

// The point's position in window client pixels, before rounding.
Projected Project(const GraphState& g, double x, double y, double z) {
    const ViewPoint v = ToView(g, x, y, z);
    const Mat2& m = g.M2;
    const double X = m[1][1] * v.r + m[2][1] * v.s + m[3][1] * v.t;
    const double Y = m[1][2] * v.r + m[2][2] * v.s + m[3][2] * v.t;
    // A point with t = 0 (on the eye's plane) would divide by zero; it is placed as if t were 1
    // instead.
    const double t = v.t == 0 ? 1.0 : v.t;
    return {X / t, Y / t};
}

PointType ToImage(const GraphState& g, const Projected& p) {
    return {Offset(ToPixel(p.X), g.FLeft), Offset(ToPixel(p.Y), g.FHi)};
}

// The fit above maps the box's view r/t from WMinR1/WMinT1 to WMaxR1/WMaxT1
// onto xl..xr and s/t from WMinS1/WMinT1 to WMaxS1/WMaxT1 onto yb..yt, with a
// scale of its own each way. Here both take the smaller of the two scales and
// the box's view stays centred: the other way it is widened about its centre,
// so nothing of the box is cut, and one unit is equally long across and down.
void OneScale(GraphState& g, double xl, double xr, double yt, double yb) {
    const double lr = g.WMinR1 / g.WMinT1, hr = g.WMaxR1 / g.WMaxT1;
    const double ls = g.WMinS1 / g.WMinT1, hs = g.WMaxS1 / g.WMaxT1;
    // Pixel rows grow downward, so yt < yb and ky is negative. For example, a width of 400 over a
    // ratio span of 2 gives kx = 200, and a height of −300 over a span of 1 gives ky = −300. Then
    // k = 200, m11 = 200 and m22 = −200, keeping each axis's direction.
    const double kx = (xr - xl) / (hr - lr);
    const double ky = (yt - yb) / (hs - ls);
    // For a degenerate box, Matrix2's separate scales are left as they are.
    if (!std::isfinite(kx) || !std::isfinite(ky) || kx == 0 || ky == 0) return;
    const double k = std::min(std::fabs(kx), std::fabs(ky));
    Mat2& m = g.M2;
    m[1][1] = std::copysign(k, kx);
    m[2][2] = std::copysign(k, ky);
    // The offsets put the centre of the box's ratio range at the centre of the target rectangle.
    m[3][1] = (xl + xr) / 2 - m[1][1] * (lr + hr) / 2;
    m[3][2] = (yt + yb) / 2 - m[2][2] * (ls + hs) / 2;
}

}  // namespace

void Matrix1(GraphState& g, double dis, double rho, double theta, double phi) {
    // e is −d. Multiplying out gives r = d(x sinθ − y cosθ), s = d(x cosφ cosθ + y cosφ sinθ − z
    // sinφ) and t = rho − (x sinφ cosθ + y sinφ sinθ + z cosφ). After the division by t, d scales
    // the picture.
    const double d = dis - rho;
    const double e = rho - dis;
    const long double st = std::sin(static_cast<long double>(theta));
    const long double ct = std::cos(static_cast<long double>(theta));
    const long double sp = std::sin(static_cast<long double>(phi));
    const long double cp = std::cos(static_cast<long double>(phi));
    const long double dl = d;
    const long double el = e;
    Mat1& m = g.M1;
    m[1][1] = static_cast<double>(dl * st);
    m[1][2] = static_cast<double>(dl * cp * ct);
    m[1][3] = static_cast<double>(-sp * ct);
    m[2][1] = static_cast<double>(el * ct);
    m[2][2] = static_cast<double>(dl * cp * st);
    m[2][3] = static_cast<double>(-sp * st);
    m[3][1] = 0;
    m[3][2] = static_cast<double>(el * sp);
    m[3][3] = static_cast<double>(-cp);
    m[4][1] = 0;
    m[4][2] = 0;
    m[4][3] = rho;
}

void WShape2(GraphState& g, double x, double y, double z) {
    const ViewPoint v = ToView(g, x, y, z);
    // Seeds both bounds from one real point, so WShape1 only ever needs to widen them.
    g.WMinR1 = g.WMaxR1 = v.r;
    g.WMinS1 = g.WMaxS1 = v.s;
    g.WMinT1 = g.WMaxT1 = v.t;
}

void WShape1(GraphState& g, double x, double y, double z) {
    const ViewPoint v = ToView(g, x, y, z);
    auto widen = [](double value, double& lo, double& hi) {
        if (value <= lo) lo = value;
        if (value >= hi) hi = value;
    };
    widen(v.r, g.WMinR1, g.WMaxR1);
    widen(v.s, g.WMinS1, g.WMaxS1);
    widen(v.t, g.WMinT1, g.WMaxT1);
}

void WShapeIt(GraphState& g) {
    // The eight corners of the window box; the first repeats the corner WShape2 seeded, which
    // changes nothing.
    WShape1(g, g.WMaxX, g.WMaxY, g.WMaxZ);
    WShape1(g, g.WMaxX, g.WMinY, g.WMaxZ);
    WShape1(g, g.WMinX, g.WMaxY, g.WMaxZ);
    WShape1(g, g.WMinX, g.WMinY, g.WMaxZ);
    WShape1(g, g.WMinX, g.WMaxY, g.WMinZ);
    WShape1(g, g.WMinX, g.WMinY, g.WMinZ);
    WShape1(g, g.WMaxX, g.WMinY, g.WMinZ);
    WShape1(g, g.WMaxX, g.WMaxY, g.WMinZ);
}

void Matrix2(GraphState& g) {
    const double xl = static_cast<double>(g.FLeft) + 20;
    // A 20-pixel margin on each side, with the colour bar's room also taken off the right.
    const double xr = static_cast<double>(g.FRight) - 20 - ColorBarReserve(g);
    const double yt = static_cast<double>(g.FHi) + 20;
    const double yb = static_cast<double>(g.FLo) - 20;
    WShape2(g, g.WMaxX, g.WMaxY, g.WMaxZ);
    WShapeIt(g);
    // d1 = WMinT1·WMaxT1·(hr − lr), with lr = WMinR1/WMinT1 and hr = WMaxR1/WMaxT1. Then m11 = (xr
    // − xl)/(hr − lr) and m31 = xl − m11·lr, so lr maps to xl and hr to xr. The same holds for s,
    // with ls mapping to yb and hs to yt. A zero d becomes 1 only to avoid dividing by zero.
    double d1 = g.WMaxR1 * g.WMinT1 - g.WMinR1 * g.WMaxT1;
    if (d1 == 0) d1 = 1;
    double d2 = g.WMaxS1 * g.WMinT1 - g.WMinS1 * g.WMaxT1;
    if (d2 == 0) d2 = 1;
    Mat2& m = g.M2;
    m[1][1] = (xr - xl) * (g.WMinT1 * g.WMaxT1) / d1;
    m[2][2] = (yt - yb) * (g.WMinT1 * g.WMaxT1) / d2;
    m[3][1] = (xr - xl) * (-g.WMinR1 * g.WMaxT1) / d1 + xl;
    m[3][2] = (yt - yb) * (-g.WMaxS1 * g.WMinT1) / d2 + yt;
    m[3][3] = 1;
    m[1][2] = m[1][3] = m[2][1] = m[2][3] = 0;
    if (g.TrueProportions) OneScale(g, xl, xr, yt, yb);
}

void Shape(const GraphState& g, double x, double y, double z, std::int32_t& px, std::int32_t& py) {
    const PointType p = ToImage(g, Project(g, x, y, z));
    px = p.x;
    py = p.y;
}

PointType Shape(const GraphState& g, double x, double y, double z) { return ToImage(g, Project(g, x, y, z)); }

std::optional<PointType> ShapeFinite(const GraphState& g, double x, double y, double z) {
    // Both the input and the projected position are tested, since finite coordinates can still
    // project to infinity or NaN.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return std::nullopt;
    const Projected p = Project(g, x, y, z);
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    return ToImage(g, p);
}

std::optional<ImagePoint> ImagePosition(const GraphState& g, double x, double y, double z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return std::nullopt;
    const Projected p = Project(g, x, y, z);
    // Unrounded and unclamped, unlike Shape, but measured from the same image corner.
    const ImagePoint at{p.X - g.FLeft, p.Y - g.FHi};
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    return at;
}

std::optional<DepthPoint> ShapeDepth(const GraphState& g, const Vec3& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    const Projected q = Project(g, p.x, p.y, p.z);
    if (!std::isfinite(q.X) || !std::isfinite(q.Y)) return std::nullopt;
    const ViewPoint v = ToView(g, p.x, p.y, p.z);
    // t here is the viewing coordinate itself, not divided, so it can order points by depth.
    return DepthPoint{ToImage(g, q), q.X - g.FLeft, q.Y - g.FHi, v.t};
}

Vec3 ToViewCoordinates(const GraphState& g, double x, double y, double z) {
    const ViewPoint v = ToView(g, x, y, z);
    return {v.r, v.s, v.t};
}

std::optional<std::array<double, 2>> ImageToViewRatios(const GraphState& g, double x, double y) {
    // Project gives X = m11 r/t + m21 s/t + m31 and Y = m12 r/t + m22 s/t + m32
    // in client pixels; the image starts at (FLeft, FHi).
    const Mat2& m = g.M2;
    // Undoes the translation, then solves the 2 × 2 system X = m11·ρ + m21·σ, Y = m12·ρ + m22·σ by
    // Cramer's rule.
    const double X = x + g.FLeft - m[3][1], Y = y + g.FHi - m[3][2];
    const double det = m[1][1] * m[2][2] - m[2][1] * m[1][2];
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const std::array<double, 2> ratios{(X * m[2][2] - Y * m[2][1]) / det, (Y * m[1][1] - X * m[1][2]) / det};
    if (!std::isfinite(ratios[0]) || !std::isfinite(ratios[1])) return std::nullopt;
    return ratios;
}

bool PlotPoint(const GraphState& g, Canvas& c, double x, double y, double z) {
    // The pen colour is set even when the point cannot be placed.
    c.setPenColor(g.DColor);
    const std::optional<PointType> p = ShapeFinite(g, x, y, z);
    if (!p) return false;
    c.moveTo(p->x, p->y);
    // A line of zero length to the same pixel draws the dot.
    c.lineTo(p->x, p->y);
    return true;
}

bool Sketch(const GraphState& g, Canvas& c, double x, double y, double z) {
    c.setPenColor(g.DColor);
    const std::optional<PointType> p = ShapeFinite(g, x, y, z);
    // On failure the pen stays where it was, so the next Sketch draws from the older position.
    if (!p) return false;
    c.lineTo(p->x, p->y);
    return true;
}

void Delay(int ms) {
    // Zero or negative delays return at once.
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace vemlo
