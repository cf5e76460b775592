/*
 * Draws the graph's axes, their tick marks and, when NumberedAxes is set, the numbers at the
 * ticks, with every point placed on the image through Shape. Axes draws the y, z and x axis lines
 * with a dash-dot pen, then switches to a solid pen for Tick and TickNumbers, and leaves the pen
 * width at 2. Ticks sit at whole numbers, with at most kMaxTicksPerRun of them in each direction.
 * An axis loses its ticks and numbers when the eye angles are exactly 0, pi/2 or pi. TickNumbers
 * keeps a list of taken boxes, so each new label avoids the ones placed before it.
 */
#include "engine/Axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Numeric.h"
#include "engine/View.h"

namespace vemlo {

namespace {

constexpr Color kWhite = 0xFFFFFF;
// The angles an eye can be set to exactly, as doubles: the view commands store
// degrees * pi / 180, so straight-down and side-on views hit these values.
constexpr double kHalfPi = static_cast<double>(PiL / 2);
constexpr double kPi = static_cast<double>(PiL);

// Ticks sit at every whole number of the window box. Beyond this many per run
// they are far denser than the pixels and would only stall the program.
constexpr std::int64_t kMaxTicksPerRun = 100000;

// A huge bound is clamped to plus or minus kMaxTicksPerRun, so each run draws at most that many
// ticks.
std::int64_t TickBound(double v) { return RoundClamped(v, -kMaxTicksPerRun, kMaxTicksPerRun, 0); }

// The upward run 1..Round(max), then the downward run 1, 0, ..., Round(min).
template <typename DrawOne>
void TickRuns(double maxValue, double minValue, DrawOne draw) {
    const std::int64_t hi = TickBound(maxValue);
    // For max 3 and min -2 this draws 1, 2, 3, and the next loop draws 1, 0, -1, -2. A min above 1
    // gives no downward ticks.
    for (std::int64_t i = 1; i <= hi; ++i) draw(static_cast<double>(i));
    const std::int64_t lo = TickBound(minValue);
    for (std::int64_t i = 1; i >= lo; --i) draw(static_cast<double>(i));
}

// A tick centred on P0, 2D pixels long, pointing from P0 towards P1.
void CrossTick(Canvas& c, PointType p0, PointType p1, double d) {
    const std::int64_t dx = static_cast<std::int64_t>(p1.x) - p0.x;
    const std::int64_t dy = static_cast<std::int64_t>(p1.y) - p0.y;
    // The squared length is computed in 64 bits. When P0 equals P1, the offset stays zero.
    // Example: dx 3, dy 4 and d 5 give f 1 and an offset of (3, 4).
    const std::int64_t sq = dx * dx + dy * dy;
    std::int64_t ox = 0, oy = 0;
    if (sq != 0) {
        const double f = d / std::sqrt(static_cast<double>(sq));
        ox = Round64(static_cast<double>(dx) * f);
        oy = Round64(static_cast<double>(dy) * f);
    }
    c.moveTo(static_cast<int>(p0.x + ox), static_cast<int>(p0.y + oy));
    c.lineTo(static_cast<int>(p0.x - ox), static_cast<int>(p0.y - oy));
}

void Letter(const GraphState& g, Canvas& c, PointType p, const char* letter) {
    const int w = c.textWidth("M");
    // The letter goes one "M" width to the right of the point while Theta is below pi/2, and to
    // the left otherwise.
    const bool right = static_cast<long double>(g.Theta) < PiL / 2;
    c.textOut(right ? p.x + w : p.x - w, p.y, letter);
}

// Which axes carry ticks in this view.
bool XTicks(const GraphState& g) { return !(g.Theta == 0 || g.Phi == kHalfPi); }
bool YTicks(const GraphState& g) { return !(g.Theta == kHalfPi || g.Phi == kHalfPi); }
bool ZTicks(const GraphState& g) { return !(g.Phi == 0 || g.Phi == kPi); }

struct Box {
    std::int64_t l, t, r, b;
    // The comparisons are strict, so two boxes that share only an edge do not meet.
    bool meets(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

// Labels one axis at its whole numbers: every k-th, k the first of 1, 2, 5,
// 10, 20, 50, ... that leaves room for the widest label, then each label that
// would touch one already written is left out.
template <typename At, typename Place>
void NumberAxis(Canvas& c, double maxValue, double minValue, At at, Place place, std::vector<Box>& placed) {
    const std::int64_t hi = TickBound(maxValue), lo = TickBound(minValue);
    // If both bounds round to the same whole number, no numbers are drawn.
    if (hi <= lo) return;
    const PointType p0 = at(0.0), p1 = at(1.0);
    const double unit = std::hypot(static_cast<double>(p1.x) - p0.x, static_cast<double>(p1.y) - p0.y);
    // Unit is the length in pixels of one axis unit. If it is zero or NaN, the axis is seen
    // end-on, so nothing is drawn.
    if (!(unit > 0)) return;
    // For hi 12 and lo -150, the widest label is "-150".
    const std::string wide = std::to_string(std::abs(hi) > std::abs(lo) ? hi : lo);
    const double room = std::max(c.textWidth(wide), c.textHeight(wide)) + 6;
    std::int64_t k = 1;
    // Example: with unit 7 and room 26, k goes 1, 2, 5, and the outer test 35 < 26 fails, so k is
    // 5.
    for (std::int64_t base = 1; k * unit < room && base < 2 * kMaxTicksPerRun; base *= 10)
        for (const std::int64_t m : {1, 2, 5})
            if (k * unit < room) k = base * m;
    // Integer division truncates toward zero, so labels stay on multiples of k. For lo -7 and k 5,
    // the loop starts at -5, skips 0, then writes 5, 10 and so on.
    for (std::int64_t i = lo / k * k; i <= hi; i += k) {
        // The value 0 is skipped because the origin keeps its reserved box. A start below lo is
        // skipped when lo is positive.
        if (i == 0 || i < lo) continue;
        const std::string text = std::to_string(i);
        const int w = c.textWidth(text), h = c.textHeight(text);
        const PointType p = place(at(static_cast<double>(i)), w, h);
        const Box box{p.x - 1, p.y - 1, static_cast<std::int64_t>(p.x) + w + 1, static_cast<std::int64_t>(p.y) + h + 1};
        bool free = true;
        for (const Box& b : placed) free = free && !box.meets(b);
        if (!free) continue;
        placed.push_back(box);
        c.textOut(p.x, p.y, text);
    }
}

}  // namespace

void TickNumbers(const GraphState& g, Canvas& c) {
    const std::int64_t w = static_cast<std::int64_t>(g.FRight) - g.FLeft;
    // The gap between a tick and its number grows with the frame width: a width of 1000 gives 4 +
    // 2 = 6 pixels.
    const int gap = static_cast<int>(Round64(static_cast<double>(w) / 250)) + 2;
    std::vector<Box> placed;
    // The letters and the origin keep their place.
    const PointType o = Shape(g, 0, 0, 0);
    placed.push_back({o.x - 4, o.y - 4, o.x + 4, o.y + 4});
    const int m = c.textWidth("M"), mh = c.textHeight("M");
    const bool right = static_cast<long double>(g.Theta) < PiL / 2;
    // These boxes are reserved where Letter writes X and Y, using the same left or right rule.
    for (const PointType p : {Shape(g, 1.1 * g.WMaxX, 0, 0), Shape(g, 0, 1.1 * g.WMaxY, 0)}) {
        const std::int64_t x = right ? p.x + m : p.x - m;
        placed.push_back({x, p.y, x + m, p.y + mh});
    }
    // This is the place where Axes writes the letter Z.
    placed.push_back({o.x - 12, 5, o.x - 12 + m, 5 + mh});
    auto below = [gap](PointType p, int tw, int) { return PointType{p.x - tw / 2, p.y + gap}; };
    auto left = [gap](PointType p, int tw, int th) { return PointType{p.x - gap - tw, p.y - th / 2}; };
    // The z numbers are placed first, so where labels would overlap, the z labels are kept over
    // the x and y labels.
    if (ZTicks(g))
        NumberAxis(c, g.WMaxZ, g.WMinZ, [&](double i) { return Shape(g, 0, 0, i); }, left, placed);
    if (XTicks(g))
        NumberAxis(c, g.WMaxX, g.WMinX, [&](double i) { return Shape(g, i, 0, 0); }, below, placed);
    if (YTicks(g))
        NumberAxis(c, g.WMaxY, g.WMinY, [&](double i) { return Shape(g, 0, i, 0); }, below, placed);
}

void Axes(const GraphState& g, Canvas& c) {
    c.setPenWidth(1);
    // With EraseAxes, the axes are drawn in the background colour.
    c.setPenColor(g.EraseAxes ? g.BColor : g.ColorAxes);
    c.setPenStyle(TPenStyle::DashDot);
    c.setFontColor(g.ColorFont);
    c.setBrushColor(g.PColor);

    const PointType o = Shape(g, 0, 0, 0);

    const PointType yNeg = Shape(g, 0, 1.1 * g.WMinY, 0);
    c.moveTo(yNeg.x, yNeg.y);
    if (g.WMinY < 0) c.lineTo(o.x, o.y);

    c.moveTo(o.x, o.y);
    const PointType yPos = Shape(g, 0, 1.1 * g.WMaxY, 0);
    if (g.WMaxY > 0) {
        c.lineTo(yPos.x, yPos.y);
        Letter(g, c, yPos, "Y");
    }

    // The z axis is a vertical screen line from FLo - 15 up to row 15, whatever WMinZ and WMaxZ
    // are.
    if (g.Phi != 0) {
        c.moveTo(o.x, g.FLo - 15);
        c.lineTo(o.x, 15);
        c.textOut(o.x - 12, 5, "Z");
    }

    c.moveTo(o.x, o.y);
    // The positive x half is drawn when WMaxX is zero or more, while the positive y half needs
    // WMaxY above zero.
    if (g.WMaxX >= 0) {
        const PointType xPos = Shape(g, 1.1 * g.WMaxX, 0, 0);
        c.lineTo(xPos.x, xPos.y);
        Letter(g, c, xPos, "X");
    }

    c.moveTo(o.x, o.y);
    if (g.WMinX < 0) {
        const PointType xNeg = Shape(g, 1.1 * g.WMinX, 0, 0);
        c.lineTo(xNeg.x, xNeg.y);
    }

    c.setPenStyle(TPenStyle::Solid);
    Tick(g, c);
    if (g.NumberedAxes) TickNumbers(g, c);
    // Pen width 2 is left set for whatever is drawn next.
    c.setPenWidth(2);
}

void Tick(const GraphState& g, Canvas& c) {
    const std::int64_t w = static_cast<std::int64_t>(g.FRight) - g.FLeft;
    // With a width of 1000, the cross ticks reach d = 4 pixels to each side, and the z ticks reach
    // u = 2.
    const double d = static_cast<double>(w) / 250;
    const std::int64_t u = Round64(static_cast<double>(w) / 500);
    const double sx = (g.WMaxX - g.WMinX) / 15;
    const double sy = (g.WMaxY - g.WMinY) / 15;

    // Here EraseAxes uses white, not the background colour that Axes uses.
    c.setPenColor(g.EraseAxes ? kWhite : g.ColorTick);

    if (XTicks(g)) {
        TickRuns(g.WMaxX, g.WMinX, [&](double i) { CrossTick(c, Shape(g, i, 0, 0), Shape(g, i, sy, 0), d); });
    }
    if (YTicks(g)) {
        TickRuns(g.WMaxY, g.WMinY, [&](double i) { CrossTick(c, Shape(g, 0, i, 0), Shape(g, sx, i, 0), d); });
    }
    if (ZTicks(g)) {
        TickRuns(g.WMaxZ, g.WMinZ, [&](double i) {
            const PointType p = Shape(g, 0, 0, i);
            c.moveTo(static_cast<int>(p.x - u), p.y);
            c.lineTo(static_cast<int>(p.x + u), p.y);
        });
    }
}

}  // namespace vemlo
