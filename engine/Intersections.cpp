/*
 * Finds the curves where the triangles of different graphs in a scene cross. Groups splits each
 * finite polygon into triangles keyed by graph; for every pair of graphs, the second's triangles
 * are binned in a Bins grid and each triangle of the first asks Near for those whose boxes overlap
 * its own. Meet gives the segment two crossing triangles share, and Join welds the pieces whose
 * ends coincide within a tolerance scaled to the scene into polylines, which
 * AddIntersectionsToScene turns into scene segments.
 */
#include "engine/Intersections.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

namespace vemlo {

namespace {

Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool Finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A triangle with its plane n·x = off (off = n·p[0]) and its bounding box lo..hi.
struct Tri {
    Vec3 p[3];
    Vec3 lo, hi;
    Vec3 n;  // not unit
    double off = 0;
};

bool MakeTri(const Vec3& a, const Vec3& b, const Vec3& c, Tri& t) {
    t.p[0] = a, t.p[1] = b, t.p[2] = c;
    t.n = Cross(Sub(b, a), Sub(c, a));
    // Degenerate or non-finite triangles are rejected: three collinear corners give n = 0.
    if (!Finite(t.n) || Dot(t.n, t.n) == 0) return false;
    t.off = Dot(t.n, a);
    t.lo = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
    t.hi = {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
    return true;
}

// The triangles of each graph, by graph.
std::map<int, std::vector<Tri>> Groups(const SpaceScene& s) {
    std::map<int, std::vector<Tri>> groups;
    for (const SpacePolygon& p : s.polygons) {
        // Any polygon not marked as a triangle is taken as a quadrilateral.
        const int n = p.corners == 3 ? 3 : 4;
        bool finite = true;
        for (int i = 0; i < n; ++i) finite = finite && Finite(p.at[i]);
        if (!finite) continue;
        std::vector<Tri>& g = groups[p.graph];
        Tri t;
        if (MakeTri(p.at[0], p.at[1], p.at[2], t)) g.push_back(t);
        // The quadrilateral's second half, split along the diagonal between corners 1 and 3.
        if (n == 4 && MakeTri(p.at[0], p.at[2], p.at[3], t)) g.push_back(t);
    }
    return groups;
}

bool Overlap(const Tri& a, const Tri& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z &&
           b.lo.z <= a.hi.z;
}

// Where triangle t crosses the plane n.x = off: the two points on its sides
// whose ends lie on either side (a corner on the plane counts as below).
bool Crossing(const Tri& t, const Vec3& n, double off, Vec3& a, Vec3& b) {
    double d[3];
    for (int i = 0; i < 3; ++i) d[i] = Dot(n, t.p[i]) - off;
    Vec3 at[2];
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // Sides whose ends lie on the same side of the plane are skipped; d = 0 counts as below
        // because d > 0 is false.
        if ((d[i] > 0) == (d[j] > 0)) continue;
        // One of d[i], d[j] is positive and the other not, so the divisor is never zero and f is
        // in [0, 1]. For d = 2 and -1, f = 2/3: the point two thirds of the way from p to q.
        const double f = d[i] / (d[i] - d[j]);
        const Vec3& p = t.p[i];
        const Vec3& q = t.p[j];
        at[k++] = {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f, p.z + (q.z - p.z) * f};
    }
    // Going round a triangle the side changes an even number of times, so k is 0 or 2; 0 means the
    // triangle lies wholly on one side.
    if (k != 2) return false;
    a = at[0], b = at[1];
    return true;
}

// The piece of line two triangles share, when they cross.
bool Meet(const Tri& s, const Tri& t, Vec3& from, Vec3& to) {
    Vec3 a0, a1, b0, b1;
    // Each triangle's crossing with the other's plane; both segments lie on the line where the two
    // planes meet.
    if (!Crossing(s, t.n, t.off, a0, a1) || !Crossing(t, s.n, s.off, b0, b1)) return false;
    const Vec3 dir = Cross(s.n, t.n);
    // Parallel planes give a zero direction and no curve.
    if (Dot(dir, dir) == 0) return false;
    // Projections onto the line's direction serve as positions along it, sorted so each segment
    // runs from low to high.
    double ta0 = Dot(dir, a0), ta1 = Dot(dir, a1), tb0 = Dot(dir, b0), tb1 = Dot(dir, b1);
    if (ta0 > ta1) std::swap(ta0, ta1), std::swap(a0, a1);
    if (tb0 > tb1) std::swap(tb0, tb1), std::swap(b0, b1);
    const bool loA = ta0 >= tb0, hiA = ta1 <= tb1;
    // The overlap starts at the later start and ends at the earlier end; empty or single-point
    // overlaps are rejected. For a over [0, 4] and b over [1, 6], from is b0 at 1 and to is a1 at
    // 4.
    if ((loA ? ta0 : tb0) >= (hiA ? ta1 : tb1)) return false;
    from = loA ? a0 : b0;
    to = hiA ? a1 : b1;
    return true;
}

// The triangles of one graph binned in a grid of boxes over their extent.
class Bins {
public:
    // tris must not be empty (front() is read) and must outlive the bins, which keep a reference
    // to it.
    explicit Bins(const std::vector<Tri>& tris) : tris_(tris) {
        lo_ = hi_ = tris.front().lo;
        for (const Tri& t : tris) {
            lo_ = {std::min(lo_.x, t.lo.x), std::min(lo_.y, t.lo.y), std::min(lo_.z, t.lo.z)};
            hi_ = {std::max(hi_.x, t.hi.x), std::max(hi_.y, t.hi.y), std::max(hi_.z, t.hi.z)};
        }
        // About one triangle per cell: the cube root of the count, clamped to 1..48 per axis; 1000
        // triangles give a 10 x 10 x 10 grid.
        n_ = std::clamp(static_cast<int>(std::cbrt(static_cast<double>(tris.size()))), 1, 48);
        cells_.resize(static_cast<std::size_t>(n_) * n_ * n_);
        for (std::size_t i = 0; i < tris.size(); ++i)
            Visit(tris[i], [&](std::vector<int>& cell) { cell.push_back(static_cast<int>(i)); });
        seen_.assign(tris.size(), 0);
    }

    // Every triangle whose box meets t's, once.
    template <class Fn>
    void Near(const Tri& t, Fn fn) {
        // A fresh stamp per query means seen_ never needs clearing, and a triangle listed in
        // several cells is handed out once.
        ++stamp_;
        Visit(t, [&](std::vector<int>& cell) {
            for (int i : cell) {
                if (seen_[static_cast<std::size_t>(i)] == stamp_) continue;
                seen_[static_cast<std::size_t>(i)] = stamp_;
                const Tri& u = tris_[static_cast<std::size_t>(i)];
                if (Overlap(t, u)) fn(u);
            }
        });
    }

private:
    int Cell(double v, double lo, double hi) const {
        // An axis with no extent puts everything in cell 0.
        if (!(hi > lo)) return 0;
        // v = hi would map to n_, so it is clamped into the last cell.
        return std::clamp(static_cast<int>((v - lo) / (hi - lo) * n_), 0, n_ - 1);
    }
    template <class Fn>
    void Visit(const Tri& t, Fn fn) {
        // A box wholly outside the grid's extent visits no cell.
        if (t.hi.x < lo_.x || t.lo.x > hi_.x || t.hi.y < lo_.y || t.lo.y > hi_.y || t.hi.z < lo_.z ||
            t.lo.z > hi_.z)
            return;
        const int x0 = Cell(t.lo.x, lo_.x, hi_.x), x1 = Cell(t.hi.x, lo_.x, hi_.x);
        const int y0 = Cell(t.lo.y, lo_.y, hi_.y), y1 = Cell(t.hi.y, lo_.y, hi_.y);
        const int z0 = Cell(t.lo.z, lo_.z, hi_.z), z1 = Cell(t.hi.z, lo_.z, hi_.z);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    fn(cells_[(static_cast<std::size_t>(x) * n_ + y) * n_ + z]);
    }

    const std::vector<Tri>& tris_;
    Vec3 lo_, hi_;
    int n_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

struct Piece {
    Vec3 a, b;
};

// Joins the pieces at ends that lie within `eps` of each other.
std::vector<SpacePolyline> Join(const std::vector<Piece>& pieces, double eps) {
    // End 2p is piece p's start a and end 2p + 1 its finish b.
    const std::size_t n = pieces.size() * 2;
    auto end = [&](std::size_t i) -> const Vec3& { return i % 2 ? pieces[i / 2].b : pieces[i / 2].a; };
    std::vector<std::size_t> order(n), root(n);
    std::iota(order.begin(), order.end(), 0);
    std::iota(root.begin(), root.end(), 0);
    // Sorted by x so the inner loop below can stop at the first end more than eps away in x.
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return end(i).x < end(j).x; });
    auto find = [&](std::size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t m = k + 1; m < n && end(order[m]).x - end(order[k]).x <= eps; ++m) {
            const Vec3 d = Sub(end(order[m]), end(order[k]));
            // Ends within eps on every axis are merged, and merging chains, so ends farther apart
            // can share a point through others.
            if (std::fabs(d.y) <= eps && std::fabs(d.z) <= eps) root[find(order[m])] = find(order[k]);
        }
    // Each piece joins two points; the pieces at each point.
    std::vector<std::vector<std::size_t>> at(n);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const std::size_t a = find(2 * p), b = find(2 * p + 1);
        // A piece whose ends weld into one point joins nothing and is dropped.
        if (a == b) continue;
        at[a].push_back(p);
        at[b].push_back(p);
    }
    std::vector<std::uint8_t> used(pieces.size(), 0);
    std::vector<SpacePolyline> lines;
    // Follows unused pieces from a point, taking the coordinates of each point's representative
    // end.
    auto walk = [&](std::size_t start) {
        SpacePolyline line;
        line.points.push_back(end(start));
        std::size_t here = start;
        for (;;) {
            std::size_t next = pieces.size();
            for (std::size_t p : at[here])
                if (!used[p]) {
                    next = p;
                    break;
                }
            if (next == pieces.size()) break;
            used[next] = 1;
            const std::size_t a = find(2 * next), b = find(2 * next + 1);
            here = a == here ? b : a;
            line.points.push_back(end(here));
        }
        // Coming back to the start with more than two points closes the curve, and the repeated
        // start is removed.
        if (line.points.size() > 2 && here == start) {
            line.closed = true;
            line.points.pop_back();
        }
        // A walk that took no piece leaves only its start and is discarded.
        if (line.points.size() > 1) lines.push_back(std::move(line));
    };
    // Open curves from their ends first, then the closed ones.
    for (std::size_t i = 0; i < n; ++i)
        if (at[i].size() % 2 == 1) walk(i);
    for (std::size_t i = 0; i < n; ++i)
        if (!at[i].empty()) walk(i);
    return lines;
}

}  // namespace

std::vector<SpacePolyline> Intersections(const SpaceScene& s) {
    const std::map<int, std::vector<Tri>> groups = Groups(s);
    std::vector<Piece> pieces;
    // The scene's size: the largest box side or coordinate magnitude over all triangles, since
    // every group is i once.
    double extent = 0;
    for (auto i = groups.begin(); i != groups.end(); ++i) {
        // A graph whose polygons all failed MakeTri has an empty group, which Bins could not take.
        if (i->second.empty()) continue;
        for (const Tri& t : i->second)
            extent = std::max({extent, t.hi.x - t.lo.x, t.hi.y - t.lo.y, t.hi.z - t.lo.z, std::fabs(t.lo.x),
                               std::fabs(t.lo.y), std::fabs(t.lo.z)});
        // Each pair of graphs is tested once, and a graph never against itself.
        for (auto j = std::next(i); j != groups.end(); ++j) {
            if (j->second.empty()) continue;
            Bins bins(j->second);
            for (const Tri& t : i->second)
                bins.Near(t, [&](const Tri& u) {
                    Piece p;
                    if (Meet(t, u, p.a, p.b)) pieces.push_back(p);
                });
        }
    }
    // The weld tolerance is 1e-9 of the scene's size, at least 1e-9; an extent of 500 gives 5e-7.
    return Join(pieces, std::max(extent, 1.0) * 1e-9);
}

void AddIntersectionsToScene(SpaceScene& s) {
    const std::vector<SpacePolyline> lines = Intersections(s);
    for (const SpacePolyline& l : lines) {
        const std::size_t n = l.points.size();
        for (std::size_t i = 0; i + 1 < n; ++i)
            s.segments.push_back({l.points[i], l.points[i + 1], kIntersectionColor, kIntersectionWidth, -1});
        // A closed curve also gets the segment from its last point back to its first.
        if (l.closed) s.segments.push_back({l.points[n - 1], l.points[0], kIntersectionColor, kIntersectionWidth, -1});
    }
}

}  // namespace vemlo
