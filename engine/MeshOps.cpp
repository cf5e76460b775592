/*
 * Works on triangle meshes for mesh files and printable solids. A table of edge uses, keyed by
 * vertex pair, feeds both the edge counts and the walls of a solid. Close vertices are joined
 * through a hash grid of cells one tolerance wide. `MakeSolid` checks the surface's edges and
 * either turns a closed surface outwards, or splits pinched vertices, takes normals, builds an
 * upper and a lower sheet, and joins every one-use edge with a wall. `ShapeMesh` scales first and
 * then calls `MakeSolid`.
 */
#include "engine/MeshOps.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vemlo {

namespace {

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Plus(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Times(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }

/// Twice the area, along the triangle's right-hand normal.
Vec3 AreaNormal(const TriangleMesh& m, const std::array<std::uint32_t, 3>& t) {
    const Vec3& a = m.vertices[t[0]];
    return Cross(Minus(m.vertices[t[1]], a), Minus(m.vertices[t[2]], a));
}

struct CellKey {
    std::int64_t x, y, z;
    bool operator==(const CellKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct CellHash {
    std::size_t operator()(const CellKey& k) const {
        // The cell coordinates are mixed by multiplying and xor; unequal cells that hash alike are
        // told apart by `operator==`.
        return std::hash<std::int64_t>()(k.x * 73856093 ^ k.y * 19349663 ^ k.z * 83492791);
    }
};

std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
    // The smaller index goes in the high half, so both directions of an edge share a key: (5, 2)
    // and (2, 5) both give 2 << 32 | 5.
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

struct EdgeUse {
    int uses = 0;
    int forward = 0;                 // uses from the smaller index to the larger
    std::uint32_t from = 0, to = 0;  // the direction of the first use
};

std::unordered_map<std::uint64_t, EdgeUse> EdgeUses(const TriangleMesh& m) {
    std::unordered_map<std::uint64_t, EdgeUse> edges;
    edges.reserve(m.triangles.size() * 2);
    for (const auto& t : m.triangles)
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = t[k], b = t[(k + 1) % 3];
            EdgeUse& e = edges[EdgeKey(a, b)];
            // The direction of the first use is kept so that a rim wall can be wound against it.
            if (e.uses++ == 0) e.from = a, e.to = b;
            // An edge used twice counts 1 here only when the two uses run in opposite directions.
            if (a < b) ++e.forward;
        }
    return edges;
}

TriangleMesh Flipped(TriangleMesh m) {
    // Swapping two corners reverses each triangle's winding and so its normal; `normals` is left
    // as it was.
    for (auto& t : m.triangles) std::swap(t[1], t[2]);
    return m;
}

/// A vertex where two or more fans of triangles meet only at the point (a
/// pinch, as where two left-out cells touch at a corner) becomes one vertex
/// per fan, so that every rim passes each vertex once. Each of them is moved a
/// thousandth of its shortest edge into its own fan, so that the walls built
/// on them later do not lie on each other.
TriangleMesh SplitPinches(TriangleMesh m) {
    const std::size_t n = m.vertices.size();
    // The corners around each vertex, joined when their triangles share an
    // edge through it.
    std::vector<std::vector<std::uint32_t>> around(n);
    // `around[v]` lists the triangles that have v as a corner.
    for (std::uint32_t t = 0; t < m.triangles.size(); ++t)
        for (std::uint32_t v : m.triangles[t]) around[v].push_back(t);
    for (std::uint32_t v = 0; v < n; ++v) {
        const std::vector<std::uint32_t>& fan = around[v];
        std::vector<std::size_t> group(fan.size());
        for (std::size_t i = 0; i < fan.size(); ++i) group[i] = i;
        // Union-find over the fan's triangles, halving the path as it climbs.
        auto find = [&group](std::size_t i) {
            while (group[i] != i) i = group[i] = group[group[i]];
            return i;
        };
        for (std::size_t i = 0; i < fan.size(); ++i)
            for (std::size_t j = i + 1; j < fan.size(); ++j) {
                int shared = 0;
                for (std::uint32_t a : m.triangles[fan[i]])
                    for (std::uint32_t b : m.triangles[fan[j]]) shared += a == b && a != v;
                if (shared > 0) group[find(i)] = find(j);
            }
        std::vector<std::size_t> roots;
        for (std::size_t i = 0; i < fan.size(); ++i)
            if (std::find(roots.begin(), roots.end(), find(i)) == roots.end()) roots.push_back(find(i));
        // One group means the triangles round v form a single fan, so there is no pinch.
        if (roots.size() < 2) continue;
        const Vec3 at = m.vertices[v];
        for (std::size_t r = 0; r < roots.size(); ++r) {
            // The first fan keeps the index v; each later fan gets a new vertex at the same point,
            // appended past n, so the outer loop never visits it.
            const std::uint32_t id = r == 0 ? v : static_cast<std::uint32_t>(m.vertices.size());
            if (r > 0) m.vertices.push_back(at);
            Vec3 inward{};
            double shortest = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < fan.size(); ++i) {
                if (find(i) != roots[r]) continue;
                auto& t = m.triangles[fan[i]];
                for (auto& c : t) {
                    if (c == v)
                        c = id;
                    else {
                        // `inward` sums the directions from the point to the fan's other corners.
                        // The vertex moves 1e-3 of the shortest such edge along it: a shortest
                        // edge of 2 gives a move of 0.002.
                        inward = Plus(inward, Minus(m.vertices[c], at));
                        shortest = std::min(shortest, Length(Minus(m.vertices[c], at)));
                    }
                }
            }
            const double len = Length(inward);
            // When the directions cancel out, the vertex stays where it was.
            if (len > 0 && std::isfinite(shortest))
                m.vertices[id] = Plus(at, Times(inward, 1e-3 * shortest / len));
        }
    }
    return m;
}

}  // namespace

TriangleMesh JoinCloseVertices(TriangleMesh m) {
    // The tolerance is a billionth of the extent, so an extent of 10 gives 1e-8. The floor of
    // 1e-300 keeps it above 0 when every vertex is at the same point.
    const double tol = std::max(LargestExtent(m), 1e-300) * 1e-9;
    std::unordered_map<CellKey, std::vector<std::uint32_t>, CellHash> cells;
    std::vector<std::uint32_t> joined(m.vertices.size());
    // With cells one tolerance wide, a vertex within tolerance of another lies in the same cell or
    // one of its 26 neighbours.
    auto keyOf = [tol](double c) { return static_cast<std::int64_t>(std::floor(c / tol)); };
    for (std::uint32_t i = 0; i < m.vertices.size(); ++i) {
        const Vec3& p = m.vertices[i];
        const CellKey k{keyOf(p.x), keyOf(p.y), keyOf(p.z)};
        joined[i] = i;
        // The search over the neighbour cells ends at the first match.
        for (int dx = -1; dx <= 1 && joined[i] == i; ++dx)
            for (int dy = -1; dy <= 1 && joined[i] == i; ++dy)
                for (int dz = -1; dz <= 1 && joined[i] == i; ++dz) {
                    const auto found = cells.find({k.x + dx, k.y + dy, k.z + dz});
                    if (found == cells.end()) continue;
                    for (std::uint32_t j : found->second)
                        if (Length(Minus(m.vertices[j], p)) <= tol) {
                            joined[i] = j;
                            break;
                        }
                }
        // Only vertices that joined nothing go into the grid, so a vertex joins the first earlier
        // kept vertex within tolerance, and chains of joins do not form.
        if (joined[i] == i) cells[k].push_back(i);
    }
    TriangleMesh out;
    std::vector<std::uint32_t> newIndex(m.vertices.size(), std::numeric_limits<std::uint32_t>::max());
    for (auto t : m.triangles) {
        for (auto& v : t) v = joined[v];
        // A triangle left with two equal corners is dropped.
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
        for (auto& v : t) {
            // Vertices are renumbered in order of first use, so a vertex no triangle keeps is
            // never copied. `out` gets no normals.
            if (newIndex[v] == std::numeric_limits<std::uint32_t>::max()) {
                newIndex[v] = static_cast<std::uint32_t>(out.vertices.size());
                out.vertices.push_back(m.vertices[v]);
            }
            v = newIndex[v];
        }
        out.triangles.push_back(t);
    }
    return out;
}

TriangleMesh WithNormals(TriangleMesh m) {
    m.normals.assign(m.vertices.size(), Vec3{});
    std::vector<Vec3> fallback(m.vertices.size());
    for (const auto& t : m.triangles) {
        const Vec3 n = AreaNormal(m, t);
        for (std::uint32_t v : t) {
            // Each cross product is twice the triangle's area in length, so larger triangles weigh
            // more in the sum.
            m.normals[v] = Plus(m.normals[v], n);
            // Each vertex keeps the normal of its first triangle with nonzero area.
            if (fallback[v] == Vec3{} && Length(n) > 0) fallback[v] = n;
        }
    }
    for (std::size_t i = 0; i < m.normals.size(); ++i) {
        double len = Length(m.normals[i]);
        // A sum of zero, NaN or infinite length falls back to that normal; when that too has no
        // length, (0, 0, 1) is used.
        if (!(len > 0) || !std::isfinite(len)) m.normals[i] = fallback[i], len = Length(fallback[i]);
        m.normals[i] = len > 0 && std::isfinite(len) ? Times(m.normals[i], 1 / len) : Vec3{0, 0, 1};
    }
    return m;
}

EdgeCounts CountEdges(const TriangleMesh& m) {
    EdgeCounts c;
    for (const auto& [key, e] : EdgeUses(m)) {
        (void)key;
        // Two uses with forward 0 or 2 run the same way, which counts as misoriented.
        if (e.uses == 1)
            ++c.boundary;
        else if (e.uses > 2)
            ++c.overused;
        else if (e.forward == 1)
            ++c.paired;
        else
            ++c.misoriented;
    }
    return c;
}

double SignedVolume(const TriangleMesh& m) {
    long double v = 0;
    // Each triangle adds the signed volume of its tetrahedron with the origin; long double keeps
    // the sum over many triangles from losing precision.
    for (const auto& t : m.triangles) v += Dot(m.vertices[t[0]], Cross(m.vertices[t[1]], m.vertices[t[2]]));
    return static_cast<double>(v / 6);
}

double LargestExtent(const TriangleMesh& m) {
    if (m.vertices.empty()) return 0;
    Vec3 lo = m.vertices.front(), hi = lo;
    for (const Vec3& p : m.vertices) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
}

TriangleMesh Scaled(TriangleMesh m, double factor) {
    for (Vec3& p : m.vertices) p = Times(p, factor);
    return m;
}

SolidResult MakeSolid(const TriangleMesh& surface, SolidKind kind, double thickness) {
    SolidResult r;
    if (surface.empty()) {
        r.error = VEMLO_TEXT("There is no surface to make a solid of.");
        return r;
    }
    if (!(thickness > 0) || !std::isfinite(thickness)) {
        r.error = VEMLO_TEXT("The thickness must be a number above 0.");
        return r;
    }
    const EdgeCounts edges = CountEdges(surface);
    // Three uses of an edge, or two in the same direction, cannot bound a solid, so no walls are
    // tried.
    if (edges.overused > 0 || edges.misoriented > 0) {
        r.error = VEMLO_TEXT("The surface meets itself or has only one side, so it does not enclose a solid.");
        return r;
    }
    if (edges.closed()) {
        const TriangleMesh m = WithNormals(surface);
        // A negative volume means the triangles face inwards, so the mesh is flipped and its
        // normals are taken again.
        r.mesh = SignedVolume(m) < 0 ? WithNormals(Flipped(m)) : m;
        return r;
    }
    // Pinches are split before the normals are taken, so each fan gets its own vertex and normal
    // to build on.
    const TriangleMesh m = WithNormals(SplitPinches(surface));

    // Two sheets: the upper one (wound as the surface) above the lower one
    // (wound the other way). Each rim vertex of the upper sheet sits straight
    // along its normal from its twin on the lower sheet, so a wall lies in the
    // band the rim's normals sweep and meets neither sheet.
    const std::uint32_t n = static_cast<std::uint32_t>(m.vertices.size());
    TriangleMesh s;
    s.vertices.reserve(2 * n);
    double lowest = m.vertices.front().z;
    for (const Vec3& p : m.vertices) lowest = std::min(lowest, p.z);
    // Upper-sheet vertices take indices 0..n-1 and their twins n..2n-1. Thicken moves each point
    // half the thickness each way along its normal; Base keeps the surface and puts each twin at
    // its x, y on a plane `thickness` below the lowest z.
    for (std::uint32_t i = 0; i < n; ++i)
        s.vertices.push_back(kind == SolidKind::Thicken
                                 ? Plus(m.vertices[i], Times(m.normals[i], thickness / 2))
                                 : m.vertices[i]);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Vec3& p = m.vertices[i];
        s.vertices.push_back(kind == SolidKind::Thicken ? Minus(p, Times(m.normals[i], thickness / 2))
                                                        : Vec3{p.x, p.y, lowest - thickness});
    }
    for (const auto& t : m.triangles) {
        s.triangles.push_back(t);
        // The lower copy is wound the other way, so that it faces away from the upper sheet.
        s.triangles.push_back({t[0] + n, t[2] + n, t[1] + n});
    }
    // Every edge used once is on a rim or a hole: a wall of two triangles
    // joins it on the upper sheet (run the other way) to its twin below.
    for (const auto& [key, e] : EdgeUses(m)) {
        (void)key;
        // Edges used once are the rims and holes; they are the only ones that get walls.
        if (e.uses != 1) continue;
        const std::uint32_t a = e.from, b = e.to;
        // The rim edge a→b is met here as b→a, and the lower sheet's b+n→a+n is met by a+n→b+n.
        // The diagonal and the vertical edges pair with the next wall's, so every edge of the
        // solid ends up used twice in opposite directions.
        s.triangles.push_back({b, a, a + n});
        s.triangles.push_back({b, a + n, b + n});
    }
    // Normals are taken again for the whole solid.
    r.mesh = WithNormals(std::move(s));
    return r;
}

SolidResult ShapeMesh(const TriangleMesh& surface, const MeshShape& shape) {
    SolidResult r;
    if (surface.empty()) {
        r.error = VEMLO_TEXT("There is no surface to write: no cell of it has a value inside the window.");
        return r;
    }
    r.mesh = surface;
    if (shape.sizeMm != 0) {
        const double extent = LargestExtent(surface);
        // A mesh whose extent is 0 cannot be scaled to any size, so it gets the same refusal.
        if (!(shape.sizeMm > 0) || !std::isfinite(shape.sizeMm) || !(extent > 0)) {
            r.mesh = {};
            r.error = VEMLO_TEXT("The size in millimetres must be a number above 0.");
            return r;
        }
        // An extent of 20 scaled to 100 mm gives a factor of 5.
        r.mesh = Scaled(std::move(r.mesh), shape.sizeMm / extent);
    }
    // The solid is made after scaling, so the thickness is in the units written; when it fails,
    // the result holds an empty mesh and the error.
    if (shape.solid) r = MakeSolid(r.mesh, shape.kind, shape.thickness);
    return r;
}

}  // namespace vemlo
