#include "engine/DepthPaint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/ScanFill.h"
#include "engine/ScanFillSteps.h"
#include "engine/View.h"

namespace vemlo {

namespace {

// Depth w = 1/t over the image: w = a x + b y + c.
struct Plane {
    double a = 0, b = 0, c = 0;
    double at(double x, double y) const { return a * x + b * y + c; }
};

Plane PlaneOf(const DepthPoint& p, const DepthPoint& q, const DepthPoint& r) {
    const double wp = 1 / p.t, wq = 1 / q.t, wr = 1 / r.t;
    const double x1 = q.x - p.x, y1 = q.y - p.y, x2 = r.x - p.x, y2 = r.y - p.y;
    const double det = x1 * y2 - x2 * y1;
    Plane pl;
    if (!(std::fabs(det) > 1e-9)) {
        // Seen edge on: one depth for the few pixels it covers.
        pl.c = (wp + wq + wr) / 3;
        return pl;
    }
    const double d1 = wq - wp, d2 = wr - wp;
    pl.a = (d1 * y2 - d2 * y1) / det;
    pl.b = (x1 * d2 - x2 * d1) / det;
    pl.c = wp - pl.a * p.x - pl.b * p.y;
    return pl;
}

// A polygon placed in the image: its pixel corners and its depth.
struct Face {
    PointType px[4];
    int n = 0;
    Plane first, second;  // triangles (0, 1, 2) and (0, 2, 3)
    double ox = 0, oy = 0, dx = 0, dy = 0, side = 0;  // the diagonal from corner 0 to 2
    double bias = 0;  // how far its own lines may lie behind it
    bool placed = false;

    double depth(double x, double y) const {
        if (n == 3) return first.at(x, y);
        const double s = dx * (y - oy) - dy * (x - ox);
        return (s * side >= 0 ? first : second).at(x, y);
    }
};

// The corners of the polygon placed last: the next cell of a surface
// shares two of them (the same points, bit for bit), placed once.
struct PlacedCorners {
    Vec3 at[4];
    DepthPoint d[4];
    int n = 0;

    const DepthPoint* find(const Vec3& p) const {
        for (int i = 0; i < n; ++i)
            if (std::memcmp(&at[i], &p, sizeof p) == 0) return &d[i];
        return nullptr;
    }
};

bool Place(const GraphState& g, const SpacePolygon& p, Face& f, PlacedCorners& last) {
    DepthPoint d[4];
    f.n = p.corners == 3 ? 3 : 4;
    for (int i = 0; i < f.n; ++i) {
        if (const DepthPoint* known = last.find(p.at[i])) {
            d[i] = *known;
        } else {
            const std::optional<DepthPoint> q = ShapeDepth(g, p.at[i]);
            if (!q || !(q->t > 0)) return false;
            d[i] = *q;
        }
        f.px[i] = d[i].pixel;
    }
    last.n = f.n;
    std::copy(p.at, p.at + f.n, last.at);
    std::copy(d, d + f.n, last.d);
    f.first = PlaneOf(d[0], d[1], d[2]);
    if (f.n == 4) {
        f.second = PlaneOf(d[0], d[2], d[3]);
        f.ox = d[0].x, f.oy = d[0].y;
        f.dx = d[2].x - d[0].x, f.dy = d[2].y - d[0].y;
        f.side = f.dx * (d[1].y - f.oy) - f.dy * (d[1].x - f.ox);
    }
    double slope = std::fabs(f.first.a) + std::fabs(f.first.b);
    if (f.n == 4) slope = std::max(slope, std::fabs(f.second.a) + std::fabs(f.second.b));
    const double w = 1 / std::max({d[0].t, d[1].t, d[2].t});
    f.bias = std::min(2 * slope, 0.002 * w) + 1e-7 * w;
    return true;
}

// A depth as the buffer keeps it: a plane carried far beyond its facet (a
// corner next to the eye) stays within what a float holds.
float Stored(double w) { return static_cast<float>(std::clamp(w, -1e30, 1e30)); }

// The colour and depth of every pixel, and which pixels were painted.
struct Buffers {
    int width = 0, height = 0;
    std::vector<float> depth;
    std::vector<Color> colour;
    std::vector<std::uint8_t> set;
    int top = 0, bottom = 0;  // rows top..bottom-1 hold painted pixels
    std::vector<Face> faces;  // the scene's polygons placed, kept for their room

    void start(int w, int h) {
        if (w != width || h != height) {
            width = w, height = h;
            const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
            depth.assign(n, 0.0f);
            colour.assign(n, 0);
            set.assign(n, 0);
        }
        top = height, bottom = 0;
    }
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    void put(std::size_t i, int y, Color c) {
        colour[i] = c;
        set[i] = 1;
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
    // Only the rows painted need clearing for the next paint.
    void finish() {
        if (top >= bottom) return;
        const std::size_t from = at(0, top), to = at(0, bottom);
        std::fill(depth.begin() + from, depth.begin() + to, 0.0f);
        std::fill(set.begin() + from, set.begin() + to, 0);
    }
};

Buffers& Scratch() {
    thread_local Buffers b;
    return b;
}

// A facet's fill (and an outline in its own colour): nearer than what is there.
class FillSink final : public ScanSink {
public:
    /// Without `colour` only the depth is kept.
    FillSink(Buffers& b, const Face& f, Color c, bool colour) : b_(b), f_(f), c_(c), colour_(colour) {}
    void span(int y, int from, int to) override {
        std::size_t i = b_.at(from, y);
        for (int x = from; x < to; ++x, ++i) test(i, x, y);
    }
    void pixel(int x, int y) override { test(b_.at(x, y), x, y); }

private:
    void test(std::size_t i, int x, int y) {
        const float w = Stored(f_.depth(x, y));
        if (w > b_.depth[i]) {
            b_.depth[i] = w;
            if (colour_) b_.put(i, y, c_);
        }
    }
    Buffers& b_;
    const Face& f_;
    Color c_;
    bool colour_;
};

// The lines of a facet: shown unless something lies in front of its own depth.
class LineSink final : public ScanSink {
public:
    LineSink(Buffers& b, const Face& f, Color c) : b_(b), f_(f), c_(c) {}
    void span(int y, int from, int to) override {
        for (int x = from; x < to; ++x) pixel(x, y);
    }
    void pixel(int x, int y) override {
        const std::size_t i = b_.at(x, y);
        if (f_.depth(x, y) + f_.bias >= b_.depth[i]) b_.put(i, y, c_);
    }

private:
    Buffers& b_;
    const Face& f_;
    Color c_;
};

bool Outlinable(const Face& f) {
    for (int i = 0; i < f.n; ++i)
        if (std::abs(f.px[i].x) > kScanFillLimit || std::abs(f.px[i].y) > kScanFillLimit) return false;
    return true;
}

// The side from corner k to k + 1 as a two-corner outline: one line.
void Side(Buffers& b, const Face& f, int k, Color c) {
    const PointType ends[2] = {f.px[k], f.px[(k + 1) % f.n]};
    LineSink sink(b, f, c);
    scanfill::OutlinePixels(b.width, b.height, ends, 2, sink);
}

void Lines(Buffers& b, const SpacePolygon& p, const Face& f) {
    if (!Outlinable(f)) return;
    if (p.outlined && p.outline != p.fill) {
        LineSink sink(b, f, p.outline);
        scanfill::OutlinePixels(b.width, b.height, f.px, f.n, sink);
    }
    for (int k = 0; k < f.n; ++k)
        if (p.edges >> k & 1) Side(b, f, k, p.edgeColor);
}

// Cuts the segment to the rectangle lo..hi each way (Liang and Barsky): the
// part of 0..1 that lies inside, or false.
bool Clip(const DepthPoint& a, const DepthPoint& b, double lo, double hiX, double hiY, double& t0, double& t1) {
    t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - lo, hiX - a.x, a.y - lo, hiY - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 <= t1;
}

void Segment(Buffers& b, const GraphState& g, const SpaceSegment& s) {
    const std::optional<DepthPoint> pa = ShapeDepth(g, s.a), pb = ShapeDepth(g, s.b);
    if (!pa || !pb || !(pa->t > 0) || !(pb->t > 0)) return;
    const DepthPoint& a = *pa;
    const DepthPoint& e = *pb;
    double t0 = 0, t1 = 1;
    if (!Clip(a, e, -4, b.width + 4.0, b.height + 4.0, t0, t1)) return;
    const double wa = 1 / a.t, we = 1 / e.t;
    const bool whole = t0 == 0 && t1 == 1;
    // The ends as the canvas places them; a cut end where the cut lies.
    // A cut end lies within a few pixels of the image, unless the ends were
    // so far apart that the cut lost its way: then nothing is drawn.
    auto cut = [&](double from, double to, double t, std::int32_t& v) {
        const double at = std::nearbyint(from + (to - from) * t);
        if (!(std::fabs(at) < 1e6)) return false;
        v = static_cast<std::int32_t>(at);
        return true;
    };
    PointType p0 = a.pixel, p1 = e.pixel;
    if (!whole && !(cut(a.x, e.x, t0, p0.x) && cut(a.y, e.y, t0, p0.y) && cut(a.x, e.x, t1, p1.x) &&
                    cut(a.y, e.y, t1, p1.y)))
        return;
    const double w0 = wa + (we - wa) * t0, w1 = wa + (we - wa) * t1;
    const int steps = std::max(std::abs(p1.x - p0.x), std::abs(p1.y - p0.y));
    const int width = std::clamp(s.width, 1, 9);
    const int lo = -(width - 1) / 2, hi = lo + width;
    for (int k = 0; k <= steps; ++k) {
        const double f = steps == 0 ? 0 : static_cast<double>(k) / steps;
        const int x = p0.x + static_cast<int>(std::nearbyint((p1.x - p0.x) * f));
        const int y = p0.y + static_cast<int>(std::nearbyint((p1.y - p0.y) * f));
        const double w = w0 + (w1 - w0) * f;
        const double bias = w * (2e-4 * width);
        for (int j = lo; j < hi; ++j) {
            const int py = y + j;
            if (py < 0 || py >= b.height) continue;
            for (int i = lo; i < hi; ++i) {
                const int px = x + i;
                if (px < 0 || px >= b.width) continue;
                const std::size_t at = b.at(px, py);
                if (w + bias >= b.depth[at]) b.put(at, py, s.color);
            }
        }
    }
}

// The polygons' fills (in their colours, or only their depth), their lines
// when `colours`, then the segments; the pixels painted go to the canvas.
void Paint(const GraphState& view, const SpaceScene& s, const std::vector<SpaceSegment>& segments, Canvas& c,
           bool colours) {
    const int w = c.width(), h = c.height();
    if (w <= 0 || h <= 0) return;
    Buffers& b = Scratch();
    b.start(w, h);
    std::vector<Face>& faces = b.faces;
    faces.resize(s.polygons.size());
    PlacedCorners last;
    for (std::size_t i = 0; i < s.polygons.size(); ++i) {
        const SpacePolygon& p = s.polygons[i];
        Face& f = faces[i];
        f.placed = Place(view, p, f, last);
        if (!f.placed) continue;
        FillSink sink(b, f, p.fill, colours);
        scanfill::FillSpans(w, h, f.px, f.n, sink);
        if (p.outlined && p.outline == p.fill && Outlinable(f)) scanfill::OutlinePixels(w, h, f.px, f.n, sink);
    }
    for (std::size_t i = 0; colours && i < s.polygons.size(); ++i)
        if (faces[i].placed) Lines(b, s.polygons[i], faces[i]);
    for (const SpaceSegment& seg : segments) Segment(b, view, seg);
    if (b.top < b.bottom)
        c.pixelBlock(0, b.top, w, b.bottom - b.top, b.colour.data() + b.at(0, b.top), b.set.data() + b.at(0, b.top));
    b.finish();
}

}  // namespace

void PaintExact(const GraphState& view, const SpaceScene& s, Canvas& c) { Paint(view, s, s.segments, c, true); }

void PaintExactLines(const GraphState& view, const SpaceScene& surfaces, const std::vector<SpaceSegment>& lines,
                     Canvas& c) {
    Paint(view, surfaces, lines, c, false);
}

}  // namespace vemlo
