/*
 * Extracts the surface F = 0 of SFunc as a triangle mesh. An Extractor first samples F at every
 * lattice point into values_ (the first half of the progress), then visits the cubes layer by
 * layer (the second half), cutting each into the six tetrahedra of kTetra and emitting one or two
 * triangles for each tetrahedron the surface crosses. Vertices are made on demand, one per grid
 * edge, through edges_; Root places them and Gradient gives their normals. FillMissingNormals
 * patches zero normals at the end, and ImplicitMesh discards a partial mesh unless Run ends Done.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/Implicit.h"
#include "formula/Evaluators.h"

namespace vemlo {

namespace {

// Marks a lattice point where F failed or was not finite.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scaled(const Vec3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Coordinate i of n steps from lo to hi: exactly hi at the end.
double Along(double lo, double hi, int i, int n) { return i == n ? hi : lo + (hi - lo) * i / n; }

// The grid-line plane that a coordinate v lies in exactly, or -1.
int LinePlane(double v, double lo, double hi, int n, int stride) {
    // t is v's position counted in cells; a box of zero width gives a non-finite t and so no
    // plane.
    const double t = (v - lo) / (hi - lo) * n;
    if (!std::isfinite(t)) return -1;
    const double i = std::nearbyint(t);
    // Rejects planes outside the box or off the stride; for example, with n = 40 and stride 2, t =
    // 7 is refused and t = 8 accepted.
    if (i < 0 || i > n || static_cast<int>(i) % stride != 0) return -1;
    // Only an exact match with the lattice value counts. A vertex on a grid edge inside that plane
    // matches, because Root adds zero times t along that coordinate.
    return Along(lo, hi, static_cast<int>(i), n) == v ? static_cast<int>(i) : -1;
}

// The six tetrahedra of a cube around its diagonal from corner 0 to corner 7;
// corner bit 1 steps in x, 2 in y, 4 in z.
constexpr int kTetra[6][4] = {{0, 1, 3, 7}, {0, 1, 5, 7}, {0, 2, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7}, {0, 4, 6, 7}};

class Extractor {
public:
    Extractor(const GraphState& g, const MeshProgress& progress)
        : s_(g), progress_(progress), n_(ImplicitGridOf(g)), lo_{g.WMinX, g.WMinY, g.WMinZ},
          hi_{g.WMaxX, g.WMaxY, g.WMaxZ} {
        s_.ZVariable = true;
        // tol_ scales the root precision to the longest box side; a box 20 wide gives tol_ = 2e-9.
        size_ = std::max({std::abs(hi_.x - lo_.x), std::abs(hi_.y - lo_.y), std::abs(hi_.z - lo_.z)});
        tol_ = 1e-10 * size_;
    }

    MeshEnd Run(TriangleMesh& mesh) {
        mesh_ = &mesh;
        // A box of zero or non-finite size is still sampled, so formula errors are reported, but
        // it yields an empty mesh with Done.
        const bool box = std::isfinite(size_) && size_ > 0;
        if (!Sample()) return end_;
        // A formula that fails at every lattice point is reported as a formula error rather than
        // an empty surface.
        if (!anyFinite_) return MeshEnd::FormulaError;
        if (!box) return MeshEnd::Done;
        for (int k = 0; k < n_; ++k) {
            // Progress goes from 0.5 to 1 over the layers of cubes, after sampling covered 0 to
            // 0.5.
            if (progress_ && !progress_(0.5 + 0.5 * k / n_)) return MeshEnd::Cancelled;
            for (int j = 0; j < n_; ++j)
                for (int i = 0; i < n_; ++i) Cube(i, j, k);
            // end_ is set by a syntax error met while finding roots or gradients; the layer is
            // finished first, then the run stops.
            if (end_ != MeshEnd::Done) return end_;
        }
        FillMissingNormals();
        return MeshEnd::Done;
    }

private:
    // Lattice points are numbered with i fastest, then j, then k; at n = 160 there are 161^3 =
    // 4,173,281 points, well within 32 bits.
    std::uint32_t Index(int i, int j, int k) const {
        const std::uint32_t m = static_cast<std::uint32_t>(n_ + 1);
        return (static_cast<std::uint32_t>(k) * m + static_cast<std::uint32_t>(j)) * m + static_cast<std::uint32_t>(i);
    }

    Vec3 Point(int i, int j, int k) const {
        return {Along(lo_.x, hi_.x, i, n_), Along(lo_.y, hi_.y, j, n_), Along(lo_.z, hi_.z, k, n_)};
    }

    // F at p; NaN where it fails or is not finite. A syntax error ends the run.
    double F(const Vec3& p) {
        s_.X = p.x;
        s_.Y = p.y;
        s_.Z = p.z;
        const double v = f_.Run(s_, RuleFI);
        // A syntax error is recorded in end_, which the callers check after each evaluation.
        if (s_.TokenError) end_ = MeshEnd::FormulaError;
        if (s_.FuncError || !std::isfinite(v)) return NaN;
        return v;
    }

    bool Sample() {
        const int m = n_ + 1;
        values_.assign(static_cast<std::size_t>(m) * m * m, NaN);
        for (int k = 0; k < m; ++k) {
            // Cancelling is checked once per layer of lattice points.
            if (progress_ && !progress_(0.5 * k / m)) {
                end_ = MeshEnd::Cancelled;
                return false;
            }
            for (int j = 0; j < m; ++j)
                for (int i = 0; i < m; ++i) {
                    const double v = F(Point(i, j, k));
                    // Sampling stops at the first syntax error, leaving end_ as FormulaError.
                    if (end_ != MeshEnd::Done) return false;
                    values_[Index(i, j, k)] = v;
                    anyFinite_ = anyFinite_ || !std::isnan(v);
                }
        }
        return true;
    }

    // The root of F on the segment from p (F < 0) to q (F >= 0): the Illinois
    // variant of regula falsi, which keeps the root bracketed and shrinks the
    // bracket from both sides, down to tol_.
    Vec3 Root(const Vec3& p, double fp, const Vec3& q, double fq) {
        const Vec3 d = q - p;
        const double len = std::sqrt(Dot(d, d));
        double a = 0, b = 1, fa = fp, fb = fq;
        int side = 0;
        // The search stops when the bracket is shorter than tol_ in space, or after 200 steps.
        for (int it = 0; it < 200 && (b - a) * len > tol_; ++it) {
            // The false-position step takes the point where the line from (a, fa) to (b, fb)
            // crosses zero. It falls back to the midpoint when that point is not strictly inside
            // the bracket, for example when fb is 0.
            double t = (a * fb - b * fa) / (fb - fa);
            if (!(t > a && t < b)) t = 0.5 * (a + b);
            double ft = F(p + Scaled(d, t));
            if (std::isnan(ft)) {
                // A gap inside the edge: halve the bracket instead.
                t = 0.5 * (a + b);
                ft = F(p + Scaled(d, t));
                // If the midpoint fails as well, the search gives up and returns the middle of the
                // current bracket.
                if (std::isnan(ft)) break;
            }
            // An exact zero collapses the bracket onto t.
            if (ft == 0) {
                a = b = t;
                break;
            }
            if (ft < 0) {
                a = t;
                fa = ft;
                // This is the Illinois rule: when the same end moves twice running, the other
                // end's value is halved, so the next estimate moves toward that end. For example,
                // after two steps on the a side, fb goes from 4 to 2.
                if (side == -1) fb *= 0.5;
                side = -1;
            } else {
                b = t;
                fb = ft;
                if (side == 1) fa *= 0.5;
                side = 1;
            }
        }
        // The middle of the final bracket is within half its length of the root.
        return p + Scaled(d, 0.5 * (a + b));
    }

    Vec3 Gradient(const Vec3& p) {
        // Each step is 1e-6 of its box side. A side of zero width, or a failed sample, makes a
        // component non-finite, and Vertex then stores a zero normal.
        const double hx = 1e-6 * std::abs(hi_.x - lo_.x), hy = 1e-6 * std::abs(hi_.y - lo_.y),
                     hz = 1e-6 * std::abs(hi_.z - lo_.z);
        return {(F({p.x + hx, p.y, p.z}) - F({p.x - hx, p.y, p.z})) / (2 * hx),
                (F({p.x, p.y + hy, p.z}) - F({p.x, p.y - hy, p.z})) / (2 * hy),
                (F({p.x, p.y, p.z + hz}) - F({p.x, p.y, p.z - hz})) / (2 * hz)};
    }

    // The vertex of the grid edge from lattice point a (inside) to b (outside).
    std::uint32_t Vertex(std::uint32_t a, const Vec3& pa, std::uint32_t b, const Vec3& pb) {
        // The key holds both lattice indices, the smaller first, so every tetrahedron and cube
        // that shares the edge gets the same vertex.
        const std::uint64_t key = std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
        const auto found = edges_.find(key);
        if (found != edges_.end()) return found->second;
        // Tetrahedron passes the inside corner first, which meets Root's need for F < 0 at p and F
        // >= 0 at q.
        const Vec3 p = Root(pa, values_[a], pb, values_[b]);
        const Vec3 grad = Gradient(p);
        const double len = std::sqrt(Dot(grad, grad));
        const std::uint32_t index = static_cast<std::uint32_t>(mesh_->vertices.size());
        mesh_->vertices.push_back(p);
        // A zero or non-finite gradient leaves a zero normal for FillMissingNormals.
        mesh_->normals.push_back(std::isfinite(len) && len > 0 ? Scaled(grad, 1 / len) : Vec3{});
        edges_.emplace(key, index);
        return index;
    }

    void Cube(int i, int j, int k) {
        std::uint32_t id[8];
        Vec3 pos[8];
        bool inside[8];
        int in = 0;
        for (int c = 0; c < 8; ++c) {
            // The corner bits follow kTetra: bit 0 adds one in i, bit 1 in j, and bit 2 in k.
            const int ci = i + (c & 1), cj = j + (c >> 1 & 1), ck = k + (c >> 2 & 1);
            id[c] = Index(ci, cj, ck);
            const double v = values_[id[c]];
            if (std::isnan(v)) return;  // a cube with a failed corner is left out
            pos[c] = Point(ci, cj, ck);
            inside[c] = v < 0;
            in += inside[c];
        }
        // A cube wholly inside or wholly outside has no crossing, so its tetrahedra are not
        // visited.
        if (in == 0 || in == 8) return;
        for (const auto& t : kTetra) Tetrahedron(t, id, pos, inside);
    }

    void Tetrahedron(const int (&t)[4], const std::uint32_t* id, const Vec3* pos, const bool* inside) {
        int ins[4], outs[4], ni = 0, no = 0;
        // Sorts the tetrahedron's four corners into an inside list and an outside list.
        for (int c : t) (inside[c] ? ins[ni++] : outs[no++]) = c;
        if (ni == 0 || no == 0) return;
        // towardOut runs from the centroid of the inside corners to that of the outside corners,
        // the side where F >= 0.
        Vec3 towardOut = {0, 0, 0};
        for (int q = 0; q < no; ++q) towardOut = towardOut + Scaled(pos[outs[q]], 1.0 / no);
        for (int q = 0; q < ni; ++q) towardOut = towardOut - Scaled(pos[ins[q]], 1.0 / ni);
        // Edges of the triangles as (inside corner, outside corner), in order around the cut.
        int e[4][2];
        int count = 3;
        // With one inside corner (or one outside corner), its three edges give a single triangle.
        if (ni == 1) {
            for (int q = 0; q < 3; ++q) e[q][0] = ins[0], e[q][1] = outs[q];
        } else if (no == 1) {
            for (int q = 0; q < 3; ++q) e[q][0] = ins[q], e[q][1] = outs[0];
        } else {
            // With two corners on each side, the four crossing edges a-c, a-d, b-d, b-c form a
            // quad in order around the cut, split into two triangles below.
            const int a = ins[0], b = ins[1], c = outs[0], d = outs[1];
            const int quad[4][2] = {{a, c}, {a, d}, {b, d}, {b, c}};
            std::copy(&quad[0][0], &quad[0][0] + 8, &e[0][0]);
            count = 4;
        }
        // The winding is decided on the edges' midpoints: the cut through them
        // has the orientation of the real one wherever the real one has area.
        auto mid = [&](int q) { return Scaled(pos[e[q][0]] + pos[e[q][1]], 0.5); };
        const Vec3 n = Cross(mid(1) - mid(0), mid(2) - mid(0));
        // flip swaps the second and third vertices, so that the right-hand normal points toward
        // the outside corners.
        const bool flip = Dot(n, towardOut) < 0;
        std::uint32_t v[4];
        for (int q = 0; q < count; ++q) v[q] = Vertex(id[e[q][0]], pos[e[q][0]], id[e[q][1]], pos[e[q][1]]);
        // After a syntax error, the vertices already placed stay, but no triangles are emitted.
        if (end_ != MeshEnd::Done) return;
        auto emit = [&](std::uint32_t p0, std::uint32_t p1, std::uint32_t p2) {
            mesh_->triangles.push_back(flip ? std::array<std::uint32_t, 3>{p0, p2, p1}
                                            : std::array<std::uint32_t, 3>{p0, p1, p2});
        };
        emit(v[0], v[1], v[2]);
        if (count == 4) emit(v[0], v[2], v[3]);
    }

    // A vertex where the gradient could not be taken gets the mean of the
    // normals of its triangles.
    void FillMissingNormals() {
        std::vector<Vec3>& normals = mesh_->normals;
        bool missing = false;
        // A normal is missing exactly when Vertex stored the zero vector.
        for (const Vec3& nv : normals) missing = missing || (nv.x == 0 && nv.y == 0 && nv.z == 0);
        if (!missing) return;
        std::vector<Vec3> sum(normals.size());
        const std::vector<Vec3>& p = mesh_->vertices;
        for (const auto& t : mesh_->triangles) {
            // The unnormalised cross product weights each triangle by its area in the sum.
            const Vec3 fn = Cross(p[t[1]] - p[t[0]], p[t[2]] - p[t[0]]);
            for (std::uint32_t q : t) sum[q] = sum[q] + fn;
        }
        for (std::size_t q = 0; q < normals.size(); ++q) {
            if (!(normals[q].x == 0 && normals[q].y == 0 && normals[q].z == 0)) continue;
            const double len = std::sqrt(Dot(sum[q], sum[q]));
            // A vertex whose triangles all have zero area keeps its zero normal.
            if (len > 0 && std::isfinite(len)) normals[q] = Scaled(sum[q], 1 / len);
        }
    }

    FormulaState s_;
    FormulaEvaluator f_;  // SFunc compiled once for the whole mesh
    // The callback is held by reference, so it must outlive the Extractor, as it does inside
    // ImplicitMesh.
    const MeshProgress& progress_;
    const int n_;
    const Vec3 lo_, hi_;
    double size_ = 0, tol_ = 0;
    std::vector<double> values_;
    std::unordered_map<std::uint64_t, std::uint32_t> edges_;
    TriangleMesh* mesh_ = nullptr;
    MeshEnd end_ = MeshEnd::Done;
    bool anyFinite_ = false;
};

}  // namespace

int ImplicitGridOf(const GraphState& g) {
    // Zero or negative means unset and gives DefaultImplicitGrid; other values are clamped to
    // 2..MaxImplicitGrid.
    if (g.ImplicitGrid <= 0) return DefaultImplicitGrid;
    return std::clamp<int>(g.ImplicitGrid, 2, MaxImplicitGrid);
}

int RepairImplicitGrid(double grid, int old) {
    if (!std::isfinite(grid)) return old;
    // In the default rounding mode halves go to even; for example 2.5 gives 2, and 200 gives
    // MaxImplicitGrid.
    return static_cast<int>(std::clamp(std::nearbyint(grid), 2.0, static_cast<double>(MaxImplicitGrid)));
}

// This is n/20 rounded up, at least 1: n = 40 gives 2, n = 41 gives 3, and n = 10 gives 1.
int GridLineStride(int n) { return std::max(1, (n + 19) / 20); }

std::vector<std::uint8_t> GridLineEdges(const GraphState& g, const TriangleMesh& mesh) {
    // Each vertex's x and y planes are found once, so each side test is only index comparisons.
    const int n = ImplicitGridOf(g), stride = GridLineStride(n);
    std::vector<int> px(mesh.vertices.size()), py(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        px[v] = LinePlane(mesh.vertices[v].x, g.WMinX, g.WMaxX, n, stride);
        py[v] = LinePlane(mesh.vertices[v].y, g.WMinY, g.WMaxY, n, stride);
    }
    auto same = [](const std::vector<int>& plane, std::uint32_t a, std::uint32_t b) {
        // -1 on both ends means no plane and never matches.
        return plane[a] >= 0 && plane[a] == plane[b];
    };
    std::vector<std::uint8_t> edges(mesh.triangles.size(), 0);
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
        const auto& tri = mesh.triangles[t];
        for (int side = 0; side < 3; ++side) {
            const std::uint32_t a = tri[static_cast<std::size_t>(side)], b = tri[static_cast<std::size_t>(side + 1) % 3];
            // Bit k marks the side from corner k to corner k + 1, with side 2 wrapping back to
            // corner 0.
            if (same(px, a, b) || same(py, a, b)) edges[t] |= static_cast<std::uint8_t>(1 << side);
        }
    }
    return edges;
}

TriangleMesh ImplicitMesh(const GraphState& g, const MeshProgress& progress, MeshEnd* end) {
    TriangleMesh mesh;
    Extractor x(g, progress);
    const MeshEnd e = x.Run(mesh);
    // A cancel or formula error returns an empty mesh rather than the part built so far.
    if (e != MeshEnd::Done) mesh = TriangleMesh{};
    if (end) *end = e;
    return mesh;
}

}  // namespace vemlo
