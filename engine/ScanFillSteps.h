#pragma once
/// The steps of the scan fill and outline (engine/ScanFill.h), as templates
/// over the sink that takes the pixels: a sink of a known type gets every
/// span and pixel without a virtual call.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/ScanFill.h"
#include "engine/Types.h"

namespace vemlo::scanfill {

// d * 65536 / e, truncated toward zero as integer division is: in 32 bits
// where both fit, which the coordinates of a picture always do.
inline long long Fixed16(long long d, long long e) {
    constexpr long long kFits = 1 << 15;
    if (d > -kFits && d < kFits && e > -kFits * kFits && e < kFits * kFits)
        return static_cast<std::int32_t>(d * 65536) / static_cast<std::int32_t>(e);
    return d * 65536 / e;
}

// The fill walks each edge down the rows in 1/65536 pixel: its slope is cut
// to that precision once, and the edge is met at the middle of each row. A
// pixel is inside when its centre lies strictly right of the edge where the
// polygon begins on the row and at or left of the edge where it ends.
struct Edge {
    long long x;      // where the edge meets the middle of row y0, 16 fractional bits
    long long slope;  // change of x per row, 16 fractional bits
    int y0, y1;       // the rows it crosses: y0 .. y1-1
    int winding;      // +1 downwards, -1 upwards
};

struct Crossing {
    long long x;  // the first pixel whose centre lies right of the edge
    int winding;
};

template <class Sink>
void Fill(int width, int height, const PointType* pts, int n, Sink& sink) {
    Edge edges[kScanFillMaxCorners];
    int count = 0;
    int top = height, bottom = 0;
    for (int i = 0; i < n; ++i) {
        PointType a = pts[i], b = pts[i + 1 == n ? 0 : i + 1];
        if (a.y == b.y) continue;
        int winding = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }
        const long long slope = Fixed16(static_cast<long long>(b.x) - a.x, static_cast<long long>(b.y) - a.y);
        edges[count++] = Edge{static_cast<long long>(a.x) * 65536 + (slope >> 1), slope, a.y, b.y, winding};
        top = std::min(top, std::max(a.y, 0));
        bottom = std::max(bottom, std::min(b.y, height));
    }
    Crossing crossings[kScanFillMaxCorners];
    for (int y = top; y < bottom; ++y) {
        int k = 0;
        for (int e = 0; e < count; ++e) {
            const Edge& g = edges[e];
            if (y < g.y0 || y >= g.y1) continue;
            const long long x = g.x + g.slope * (y - g.y0);
            // Insertion by place: a row meets only a few edges.
            int at = k++;
            const Crossing c{((x - 32768) >> 16) + 1, g.winding};
            for (; at > 0 && crossings[at - 1].x > c.x; --at) crossings[at] = crossings[at - 1];
            crossings[at] = c;
        }
        int winding = 0;
        for (int i = 0; i + 1 < k; ++i) {
            winding += crossings[i].winding;
            if (winding == 0) continue;
            const long long from = std::max(crossings[i].x, 0LL);
            const long long to = std::min(crossings[i + 1].x, static_cast<long long>(width));
            if (from < to) sink.span(y, static_cast<int>(from), static_cast<int>(to));
        }
    }
}

// The outline is drawn edge by edge. Each edge steps one pixel at a time along
// its longer axis (the "major" one; columns when both are equal) from its
// smaller end, inclusive, to its larger end, exclusive, the position across
// the edge kept in 1/65536 pixel. Where one edge meets the next, the pixels
// are joined as the painter joins them: a pixel already set is not counted
// again (an edge still sets at least one pixel), a gap between the edges is
// closed with one more step, an edge that turns straight back along the same
// axis starts half a pixel early.
enum Direction { kNone = 0, kRight = 1, kLeft = 2, kDown = 3, kUp = 4 };

inline bool Reverses(int a, int b) { return a != kNone && b != kNone && a != b && (a - 1) / 2 == (b - 1) / 2; }

struct Pixel {
    long long x, y;
};

struct OutlineState {
    bool hasLast = false;
    Pixel last{0, 0};
    int lastDir = kNone;
    bool lastAxisAligned = false;
};

// One edge laid along its major axis: steps major = from .. end-1, the minor
// position (16 fractional bits) at the first step and its change per step.
struct Run {
    bool steep;      // the major axis is y
    bool backwards;  // the edge runs from the larger major end to the smaller
    int dir;
    long long from, end, minor, inc;

    Pixel at(long long major, long long minorFixed) const {
        const long long m = minorFixed >> 16;
        return steep ? Pixel{m, major} : Pixel{major, m};
    }
    Pixel firstPixel() const { return at(from, minor); }
    Pixel lastPixel() const { return at(end - 1, minor + (end - from - 1) * inc); }
    // Less than a quarter pixel across per step.
    bool axisAligned() const { return std::llabs(inc) < (1 << 14); }
};

// False when the edge has no length.
inline bool MakeRun(PointType p, PointType q, bool cap, Run& r) {
    const long long dx = static_cast<long long>(q.x) - p.x, dy = static_cast<long long>(q.y) - p.y;
    r.steep = std::llabs(dx) < std::llabs(dy);
    long long a0 = r.steep ? p.y : p.x, a1 = r.steep ? p.x : p.y;
    long long b0 = r.steep ? q.y : q.x, b1 = r.steep ? q.x : q.y;
    r.backwards = b0 < a0;
    if (r.backwards) {
        std::swap(a0, b0);
        std::swap(a1, b1);
    }
    if (a0 == b0) return false;
    r.dir = r.steep ? (r.backwards ? kUp : kDown) : (r.backwards ? kLeft : kRight);
    r.inc = Fixed16(b1 - a1, b0 - a0);
    // Ends in 1/64 pixel; a cap reaches half a pixel beyond the edge's start.
    long long s64 = a0 * 64, e64 = b0 * 64;
    r.minor = a1 * 65536;
    if (cap && !r.backwards) {
        s64 -= 32;
        r.minor -= r.inc >> 1;
    }
    if (cap && r.backwards) e64 += 32;
    r.from = (s64 + 32) >> 6;
    r.end = (e64 + 32) >> 6;
    const long long round = r.inc > 0 ? 32 : 0;
    r.minor += ((r.from * 64 + round - s64) * r.inc) >> 6;
    return r.from != r.end;
}

struct Bounds {
    int width, height;
};

template <class Sink>
void Plot(Bounds b, Pixel p, Sink& sink) {
    if (p.x < 0 || p.y < 0 || p.x >= b.width || p.y >= b.height) return;
    sink.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Where an edge's last pixel lies (in the order it is drawn) and which way it ran.
inline void Remember(const Run& r, Pixel last, OutlineState& s) {
    s.hasLast = true;
    s.last = last;
    s.lastDir = r.dir;
    s.lastAxisAligned = r.axisAligned();
}

template <class Sink>
void DrawEdge(Bounds b, PointType p, PointType q, OutlineState& s, Sink& sink) {
    Run r;
    if (!MakeRun(p, q, false, r)) return;
    if (Reverses(s.lastDir, r.dir)) MakeRun(p, q, true, r);
    Pixel first = r.firstPixel(), last = r.lastPixel();
    if (r.backwards) std::swap(first, last);
    if (s.hasLast) {
        const long long gx = std::llabs(s.last.x - first.x), gy = std::llabs(s.last.y - first.y);
        if (gx == 0 && gy == 0) {
            if (r.backwards) {
                --r.end;
            } else {
                ++r.from;
                r.minor += r.inc;
            }
        } else if (s.lastDir != r.dir &&
                   ((r.axisAligned() && s.lastAxisAligned && gx != 0 && gy != 0) || gx > 1 || gy > 1)) {
            if (r.backwards) {
                ++r.end;
            } else {
                --r.from;
                r.minor -= r.inc;
            }
        }
    }
    Remember(r, last, s);
    // At least one pixel, even when the join took the edge's only step.
    long long major = r.from, minor = r.minor;
    do {
        Plot(b, r.at(major, minor), sink);
        minor += r.inc;
        ++major;
    } while (major < r.end);
}

template <class Sink>
void Outline(Bounds b, const PointType* pts, int n, Sink& sink) {
    OutlineState s;
    const PointType before = (n > 2 && pts[0] == pts[n - 1]) ? pts[n - 2] : pts[n - 1];
    // The closing edge comes before the first, as far as the first one's join is concerned.
    Run closing;
    if (MakeRun(before, pts[0], false, closing))
        Remember(closing, closing.backwards ? closing.firstPixel() : closing.lastPixel(), s);
    for (int i = 1; i < n; ++i) DrawEdge(b, pts[i - 1], pts[i], s, sink);
    DrawEdge(b, pts[n - 1], pts[0], s, sink);
}


/// The fill of ScanFillSpans into a sink of any type with span(y, from, to).
template <class Sink>
void FillSpans(int width, int height, const PointType* pts, int n, Sink& sink) {
    if (width <= 0 || height <= 0 || n <= 0 || n > kScanFillMaxCorners) return;
    Fill(width, height, pts, n, sink);
}

/// The outline of ScanOutline into a sink of any type with pixel(x, y).
template <class Sink>
void OutlinePixels(int width, int height, const PointType* pts, int n, Sink& sink) {
    if (width <= 0 || height <= 0 || n <= 0 || n > kScanFillMaxCorners) return;
    Outline(Bounds{width, height}, pts, n, sink);
}

}  // namespace vemlo::scanfill
