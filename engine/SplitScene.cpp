#include "engine/SplitScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/SurfaceFrame.h"
#include "engine/VecMath.h"

namespace vemlo {

namespace {

using vec::Between;
using vec::Cross;
using vec::Dot;
using vec::Sub;

bool Finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Corners further out than this are left out as not finite: so no product
// of two coordinates, and no cut between two corners, overflows.
constexpr double kFarthest = 1e150;
bool Usable(const Vec3& p) {
    return Finite(p) && std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest && std::fabs(p.z) <= kFarthest;
}

/// Points p with n.p + d = 0; n has unit length, or is zero for no plane.
struct Plane {
    Vec3 n;
    double d = 0;
    bool valid() const { return n.x != 0 || n.y != 0 || n.z != 0; }
    double at(const Vec3& p) const { return Dot(n, p) + d; }
};

/// A convex piece of a polygon; sides[k] belongs to the side from p[k].
struct Piece {
    std::vector<Vec3> p;
    std::vector<std::uint8_t> sides;
    int face = 0;
    double area = 0;
};

/// A flat part of a scene polygon (the polygon, or a triangle of it).
struct Face {
    int source = 0;
    Plane plane;
    double area = 0;
};

struct Segment {
    Vec3 a, b;
    int source = 0;
};

/// Newell's normal: twice the area along the polygon's normal.
Vec3 AreaNormal(const std::vector<Vec3>& p) {
    Vec3 n;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3& a = p[i];
        const Vec3& b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

double Area(const std::vector<Vec3>& p) {
    const Vec3 n = AreaNormal(p);
    return std::sqrt(Dot(n, n)) / 2;
}

Face FaceOf(const std::vector<Vec3>& p, int source) {
    Face f;
    f.source = source;
    const Vec3 n = AreaNormal(p);
    const double len = std::sqrt(Dot(n, n));
    f.area = len / 2;
    if (!(len > 0) || !std::isfinite(len)) return f;
    f.plane.n = {n.x / len, n.y / len, n.z / len};
    // Through the corners' mean, so that no corner is favoured.
    Vec3 c;
    for (const Vec3& q : p) c = {c.x + q.x, c.y + q.y, c.z + q.z};
    const double k = 1.0 / static_cast<double>(p.size());
    f.plane.d = -Dot(f.plane.n, {c.x * k, c.y * k, c.z * k});
    return f;
}

int SideOf(double v, double eps) { return v > eps ? 1 : (v < -eps ? -1 : 0); }

/// The part of a piece where sign * plane >= 0; a side made by the cut
/// carries nothing.
Piece Clip(const Piece& in, const Plane& pl, double sign, double eps) {
    Piece out;
    out.face = in.face;
    const std::size_t n = in.p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& a = in.p[i];
        const Vec3& b = in.p[(i + 1) % n];
        const double da = sign * pl.at(a), db = sign * pl.at(b);
        const int sa = SideOf(da, eps), sb = SideOf(db, eps);
        const std::uint8_t f = in.sides[i];
        if (sa >= 0) {
            out.p.push_back(a);
            out.sides.push_back(sb >= 0 || sa > 0 ? f : std::uint8_t{0});
            if (sa > 0 && sb < 0) {
                out.p.push_back(Between(a, b, da / (da - db)));
                out.sides.push_back(0);
            }
        } else if (sb > 0) {
            out.p.push_back(Between(a, b, da / (da - db)));
            out.sides.push_back(f);
        }
    }
    if (out.p.size() < 3) out.p.clear();
    out.area = Area(out.p);
    return out;
}

struct Node {
    Plane plane;
    std::vector<int> pieces, segments;
    int back = -1, front = -1;
};

/// Counts of a trial partition. A good plane cuts few pieces, holds much
/// (what it holds is done with: `held` counts pieces of the sample's mean
/// area) and leaves about as many on either side.
struct Trial {
    int front = 0, back = 0, split = 0;
    double held = 0;
    double score() const { return 4.0 * split + std::abs(front - back) - 4.0 * held; }
};

class Splitter {
public:
    Splitter(std::vector<Piece> pieces, std::vector<Face> faces, std::vector<Segment> segments, double eps)
        : pieces_(std::move(pieces)), faces_(std::move(faces)), segments_(std::move(segments)), eps_(eps) {}

    void build();
    /// Pieces and segments (as Steps with indices into pieces_ and
    /// segments_) far to near from the eye.
    std::vector<SplitPicture::Step> order(const Vec3& eye) const;

    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Face>& faces() const { return faces_; }
    const std::vector<Segment>& segments() const { return segments_; }

private:
    struct Work {
        int node;
        std::vector<int> pieces, segments;
        int freeDepth;
    };

    int classify(const Piece& piece, const Plane& pl) const {
        int front = 0, back = 0;
        for (const Vec3& q : piece.p) {
            const int s = SideOf(pl.at(q), eps_);
            front |= s > 0;
            back |= s < 0;
        }
        return front && back ? 2 : (front ? 1 : (back ? -1 : 0));
    }
    Trial trial(const std::vector<int>& list, const Plane& pl) const;
    Plane choose(const std::vector<int>& list, bool mayFree) const;
    std::optional<Plane> freePlane(const std::vector<int>& list) const;
    void partition(Work& w, const Plane& pl, std::vector<Work>& todo);

    std::vector<Piece> pieces_;
    std::vector<Face> faces_;
    std::vector<Segment> segments_;
    std::vector<Node> nodes_;
    double eps_;
};

// From this many pieces on, a plane of no polygon may cut the node in two
// where that scores better than the polygons' own planes: a bowl seen whole
// has every facet on one side of every other, and a grid line cuts no cell.
constexpr std::size_t kFreeFrom = 4;
constexpr int kMaxFreeDepth = 40;
constexpr std::size_t kCandidates = 12;
constexpr std::size_t kSample = 64;
// Cutting stops once there are this many times as many pieces as polygons
// (and at least kLeastPieceCap): what is left is painted in the order it has.
constexpr std::size_t kPiecesPerPolygon = 64, kLeastPieceCap = 200000;

Trial Splitter::trial(const std::vector<int>& list, const Plane& pl) const {
    Trial t;
    double area = 0, held = 0;
    for (int i : list) {
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        const int c = classify(piece, pl);
        t.front += c == 1;
        t.back += c == -1;
        t.split += c == 2;
        if (c == 0) held += piece.area;
        area += piece.area;
    }
    if (area > 0) t.held = held * static_cast<double>(list.size()) / area;
    return t;
}

std::optional<Plane> Splitter::freePlane(const std::vector<int>& list) const {
    // Across each axis, at the lowest corner of the piece in the middle: on
    // a grid that is a grid line, which cuts no cell. The axis whose plane
    // cuts least is taken.
    std::optional<Plane> best;
    Trial bestTrial;
    std::vector<std::pair<double, double>> keyed(list.size());
    for (int axis = 0; axis < 3; ++axis) {
        auto coord = [axis](const Vec3& q) { return axis == 0 ? q.x : (axis == 1 ? q.y : q.z); };
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Piece& piece = pieces_[static_cast<std::size_t>(list[k])];
            double sum = 0, low = coord(piece.p[0]);
            for (const Vec3& q : piece.p) {
                sum += coord(q);
                low = std::min(low, coord(q));
            }
            keyed[k] = {sum / static_cast<double>(piece.p.size()), low};
        }
        const auto mid = keyed.begin() + static_cast<std::ptrdiff_t>(keyed.size() / 2);
        std::nth_element(keyed.begin(), mid, keyed.end());
        Plane pl;
        pl.n = {axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0};
        pl.d = -mid->second;
        const Trial t = trial(list, pl);
        if (t.front == 0 || t.back == 0) continue;
        if (!best || t.score() < bestTrial.score()) {
            best = pl;
            bestTrial = t;
        }
    }
    return best;
}

Plane Splitter::choose(const std::vector<int>& list, bool mayFree) const {
    // Candidates and the sample they are tried on are picked over the whole
    // list by a fixed scramble, so that no pattern of the list (two surfaces
    // taking turns) hides a plane.
    const std::size_t n = list.size();
    auto pick = [n](std::size_t k) { return (k * 2654435761u + 12345u) % n; };
    std::vector<int> cands;
    // The largest piece's plane is always among them.
    const auto largest = std::max_element(list.begin(), list.end(), [this](int a, int b) {
        return pieces_[static_cast<std::size_t>(a)].area < pieces_[static_cast<std::size_t>(b)].area;
    });
    const int big = pieces_[static_cast<std::size_t>(*largest)].face;
    if (faces_[static_cast<std::size_t>(big)].plane.valid()) cands.push_back(big);
    for (std::size_t k = 0; k < std::min(n, kCandidates); ++k) {
        const int f = pieces_[static_cast<std::size_t>(list[n <= kCandidates ? k : pick(k)])].face;
        if (faces_[static_cast<std::size_t>(f)].plane.valid()) cands.push_back(f);
    }
    std::sort(cands.begin(), cands.end());
    cands.erase(std::unique(cands.begin(), cands.end()), cands.end());
    std::vector<int> sample;
    if (n <= kSample)
        sample = list;
    else
        for (std::size_t k = 0; k < kSample; ++k) sample.push_back(list[pick(k + kCandidates)]);
    if (n > kSample) sample.push_back(*largest);
    Plane best;
    Trial bestTrial;
    double bestArea = 0;
    bool found = false;
    for (int f : cands) {
        const Plane& pl = faces_[static_cast<std::size_t>(f)].plane;
        const double area = faces_[static_cast<std::size_t>(f)].area;
        const Trial t = trial(sample, pl);
        if (!found || t.score() < bestTrial.score() || (t.score() == bestTrial.score() && area > bestArea)) {
            best = pl;
            bestTrial = t;
            bestArea = area;
            found = true;
        }
    }
    if (mayFree && n >= kFreeFrom)
        if (const std::optional<Plane> free = freePlane(list)) {
            const Trial t = trial(sample, *free);
            if (!found || t.score() < bestTrial.score()) return *free;
        }
    return best;
}

void Splitter::partition(Work& w, const Plane& pl, std::vector<Work>& todo) {
    Node node;
    node.plane = pl;
    Work back{-1, {}, {}, w.freeDepth}, front{-1, {}, {}, w.freeDepth};
    bool cut = false;
    for (int i : w.pieces) {
        const int c = classify(pieces_[static_cast<std::size_t>(i)], pl);
        if (c == 0) {
            node.pieces.push_back(i);
        } else if (c == 1) {
            front.pieces.push_back(i);
        } else if (c == -1) {
            back.pieces.push_back(i);
        } else {
            cut = true;
            Piece f = Clip(pieces_[static_cast<std::size_t>(i)], pl, 1, eps_);
            Piece b = Clip(pieces_[static_cast<std::size_t>(i)], pl, -1, eps_);
            if (!f.p.empty()) {
                front.pieces.push_back(static_cast<int>(pieces_.size()));
                pieces_.push_back(std::move(f));
            }
            if (!b.p.empty()) {
                back.pieces.push_back(static_cast<int>(pieces_.size()));
                pieces_.push_back(std::move(b));
            }
        }
    }
    if (node.pieces.empty() && !cut && (back.pieces.empty() || front.pieces.empty())) {
        // The plane sorts nothing out (rounding kept even its own polygon
        // off it): the same work would come back for ever. The node keeps
        // the pieces in the order they have.
        node.pieces = std::move(w.pieces);
        node.segments = std::move(w.segments);
        nodes_[static_cast<std::size_t>(w.node)] = std::move(node);
        return;
    }
    for (int i : w.segments) {
        const Segment s = segments_[static_cast<std::size_t>(i)];
        const double da = pl.at(s.a), db = pl.at(s.b);
        const int sa = SideOf(da, eps_), sb = SideOf(db, eps_);
        if (sa == 0 && sb == 0) {
            node.segments.push_back(i);
        } else if (sa >= 0 && sb >= 0) {
            front.segments.push_back(i);
        } else if (sa <= 0 && sb <= 0) {
            back.segments.push_back(i);
        } else {
            const Vec3 x = Between(s.a, s.b, da / (da - db));
            const int j = static_cast<int>(segments_.size());
            segments_.push_back({x, s.b, s.source});
            segments_[static_cast<std::size_t>(i)].b = x;
            (sa > 0 ? front : back).segments.push_back(i);
            (sa > 0 ? back : front).segments.push_back(j);
        }
    }
    for (Work* child : {&back, &front}) {
        if (child->pieces.empty() && child->segments.empty()) continue;
        child->node = static_cast<int>(nodes_.size());
        (child == &back ? node.back : node.front) = child->node;
        nodes_.emplace_back();
        todo.push_back(std::move(*child));
    }
    nodes_[static_cast<std::size_t>(w.node)] = std::move(node);
}

void Splitter::build() {
    nodes_.clear();
    std::vector<Work> todo;
    Work root{0, {}, {}, 0};
    for (std::size_t i = 0; i < pieces_.size(); ++i) root.pieces.push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < segments_.size(); ++i) root.segments.push_back(static_cast<int>(i));
    nodes_.emplace_back();
    todo.push_back(std::move(root));
    const std::size_t pieceCap = std::max(kLeastPieceCap, kPiecesPerPolygon * pieces_.size());
    while (!todo.empty()) {
        Work w = std::move(todo.back());
        todo.pop_back();
        Node& node = nodes_[static_cast<std::size_t>(w.node)];
        if (w.pieces.empty() || pieces_.size() >= pieceCap) {
            // Lines alone: nothing left that could cover them; or enough
            // cutting: the rest is painted in the order it has.
            node.pieces = std::move(w.pieces);
            node.segments = std::move(w.segments);
            continue;
        }
        const bool mayFree = w.freeDepth < kMaxFreeDepth;
        const Plane pl = choose(w.pieces, mayFree);
        if (!pl.valid()) {
            // Polygons without area: nothing to order them by.
            node.pieces = std::move(w.pieces);
            node.segments = std::move(w.segments);
            continue;
        }
        // A free plane holds none of the node's own polygons.
        const bool free = std::none_of(w.pieces.begin(), w.pieces.end(), [&](int i) {
            const Plane& own = faces_[static_cast<std::size_t>(pieces_[static_cast<std::size_t>(i)].face)].plane;
            return own.n == pl.n && own.d == pl.d;
        });
        if (free) ++w.freeDepth;
        partition(w, pl, todo);
    }
}

std::vector<SplitPicture::Step> Splitter::order(const Vec3& eye) const {
    std::vector<SplitPicture::Step> out;
    if (nodes_.empty()) return out;
    // (node, whether its own pieces are due)
    std::vector<std::pair<int, bool>> stack{{0, false}};
    while (!stack.empty()) {
        const auto [k, due] = stack.back();
        stack.pop_back();
        const Node& node = nodes_[static_cast<std::size_t>(k)];
        if (due) {
            for (int i : node.pieces) out.push_back({false, i});
            for (int i : node.segments) out.push_back({true, i});
            continue;
        }
        const bool eyeInFront = !node.plane.valid() || node.plane.at(eye) >= 0;
        const int nearer = eyeInFront ? node.front : node.back;
        const int farther = eyeInFront ? node.back : node.front;
        if (nearer >= 0) stack.push_back({nearer, false});
        stack.push_back({k, true});
        if (farther >= 0) stack.push_back({farther, false});
    }
    return out;
}

/// Whether the flat polygon p turns the same way at every corner.
bool Convex(const std::vector<Vec3>& p, const Vec3& normal) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3 e1 = Sub(p[(i + 1) % p.size()], p[i]);
        const Vec3 e2 = Sub(p[(i + 2) % p.size()], p[(i + 1) % p.size()]);
        if (Dot(Cross(e1, e2), normal) < 0) return false;
    }
    return true;
}

/// Adds a polygon as one flat convex piece, or as two triangles.
void AddPolygon(const SpacePolygon& sp, int source, double eps, std::vector<Piece>& pieces,
                std::vector<Face>& faces) {
    const int n = sp.corners == 3 ? 3 : 4;
    std::vector<Vec3> p(sp.at, sp.at + n);
    std::vector<std::uint8_t> sides(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        sides[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(kOutlineSide | ((sp.edges >> k) & 1 ? kGridSide : 0));
    Face f = FaceOf(p, source);
    bool whole = n == 3 || !f.plane.valid();
    if (!whole) {
        whole = std::all_of(p.begin(), p.end(), [&](const Vec3& q) { return std::fabs(f.plane.at(q)) <= eps; }) &&
                Convex(p, f.plane.n);
    }
    if (whole) {
        faces.push_back(f);
        pieces.push_back({std::move(p), std::move(sides), static_cast<int>(faces.size() - 1), f.area});
        return;
    }
    // Cut along the diagonal from corner a, which lies inside a polygon that
    // turns back at a.
    const Vec3 normal = AreaNormal(p);
    int a = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec3 e1 = Sub(p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>((k + 3) % 4)]);
        const Vec3 e2 = Sub(p[static_cast<std::size_t>((k + 1) % 4)], p[static_cast<std::size_t>(k)]);
        if (Dot(Cross(e1, e2), normal) < 0) a = k % 2;
    }
    for (int half = 0; half < 2; ++half) {
        const int k0 = a + 2 * half;
        std::vector<Vec3> t{p[static_cast<std::size_t>(k0 % 4)], p[static_cast<std::size_t>((k0 + 1) % 4)],
                            p[static_cast<std::size_t>((k0 + 2) % 4)]};
        std::vector<std::uint8_t> ts{sides[static_cast<std::size_t>(k0 % 4)],
                                     sides[static_cast<std::size_t>((k0 + 1) % 4)], 0};
        faces.push_back(FaceOf(t, source));
        pieces.push_back({std::move(t), std::move(ts), static_cast<int>(faces.size() - 1), faces.back().area});
    }
}

/// What of a projected piece lies in the band around the image that holds
/// every position drawn: the image and as much again on each side, so that
/// no far-off corner comes out as a huge number. Positions are (x, y, 0).
std::array<Plane, 4> Band(const GraphState& g) {
    const double w = std::max(1.0, static_cast<double>(g.FRight) - g.FLeft);
    const double h = std::max(1.0, static_cast<double>(g.FLo) - g.FHi);
    return {Plane{{1, 0, 0}, w}, Plane{{-1, 0, 0}, 2 * w}, Plane{{0, 1, 0}, h}, Plane{{0, -1, 0}, 2 * h}};
}

Piece InBand(Piece piece, const GraphState& g) {
    for (const Plane& pl : Band(g)) {
        if (piece.p.empty()) break;
        if (std::any_of(piece.p.begin(), piece.p.end(), [&](const Vec3& q) { return pl.at(q) < 0; }))
            piece = Clip(piece, pl, 1, 0);
    }
    return piece;
}

/// A line from a to b cut where it leaves a half-space.
std::optional<std::pair<Vec3, Vec3>> Cut(Vec3 a, Vec3 b, const Plane& pl) {
    const double da = pl.at(a), db = pl.at(b);
    if (da < 0 && db < 0) return std::nullopt;
    const Vec3 x = da < 0 || db < 0 ? Between(a, b, da / (da - db)) : a;
    if (da < 0) a = x;
    if (db < 0) b = x;
    return std::make_pair(a, b);
}

std::optional<std::pair<Vec3, Vec3>> InBand(std::pair<Vec3, Vec3> line, const GraphState& g) {
    for (const Plane& pl : Band(g)) {
        const auto kept = Cut(line.first, line.second, pl);
        if (!kept) return std::nullopt;
        line = *kept;
    }
    return line;
}

}  // namespace

SplitPicture SplitScene(const SpaceScene& scene, const GraphState& g) {
    SplitPicture out;
    // The size of the polygons sets what counts as lying in a plane (a line
    // reaching far out does not make every polygon flat).
    double extent = 0;
    auto widen = [&extent](const Vec3& q) {
        extent = std::max({extent, std::fabs(q.x), std::fabs(q.y), std::fabs(q.z)});
    };
    auto finiteCorners = [](const SpacePolygon& sp) {
        return std::all_of(sp.at, sp.at + (sp.corners == 3 ? 3 : 4), Usable);
    };
    for (const SpacePolygon& sp : scene.polygons)
        if (finiteCorners(sp)) std::for_each(sp.at, sp.at + (sp.corners == 3 ? 3 : 4), widen);
    const Eye eye = EyeOf(g);
    widen(eye.E);
    if (!std::isfinite(extent) || !Finite(eye.E)) return out;
    const double eps = 1e-9 * std::max(extent, 1e-200);

    // Whatever is not in front of the eye is cut away first: the distance
    // along the line of sight is the viewing coordinate t.
    Plane ahead;
    ahead.n = {g.M1[1][3], g.M1[2][3], g.M1[3][3]};
    ahead.d = g.M1[4][3] - 1e-6 * (std::fabs(g.M1[4][3]) + extent);
    const bool clipAhead = ahead.valid() && Finite(ahead.n) && std::isfinite(ahead.d);

    std::vector<Piece> pieces;
    std::vector<Face> faces;
    for (std::size_t i = 0; i < scene.polygons.size(); ++i) {
        const SpacePolygon& sp = scene.polygons[i];
        if (sp.corners < 3 || sp.corners > 4 || !finiteCorners(sp)) continue;
        AddPolygon(sp, static_cast<int>(i), eps, pieces, faces);
    }
    if (clipAhead)
        for (Piece& piece : pieces)
            if (std::any_of(piece.p.begin(), piece.p.end(), [&](const Vec3& q) { return ahead.at(q) < 0; }))
                piece = Clip(piece, ahead, 1, 0);
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.p.empty(); }),
                 pieces.end());

    std::vector<Segment> segments;
    for (std::size_t i = 0; i < scene.segments.size(); ++i) {
        Segment s{scene.segments[i].a, scene.segments[i].b, static_cast<int>(i)};
        if (!Usable(s.a) || !Usable(s.b)) continue;
        if (clipAhead) {
            const auto kept = Cut(s.a, s.b, ahead);
            if (!kept) continue;
            std::tie(s.a, s.b) = *kept;
        }
        segments.push_back(s);
    }

    Splitter split(std::move(pieces), std::move(faces), std::move(segments), eps);
    split.build();
    for (const SplitPicture::Step& step : split.order(eye.E)) {
        if (step.segment) {
            const Segment& s = split.segments()[static_cast<std::size_t>(step.index)];
            const SpaceSegment& from = scene.segments[static_cast<std::size_t>(s.source)];
            const std::optional<ImagePoint> a = ImagePosition(g, s.a.x, s.a.y, s.a.z);
            const std::optional<ImagePoint> b = ImagePosition(g, s.b.x, s.b.y, s.b.z);
            if (!a || !b) continue;
            std::optional<std::pair<Vec3, Vec3>> line = InBand({{a->x, a->y, 0}, {b->x, b->y, 0}}, g);
            if (!line) continue;
            out.order.push_back({true, static_cast<int>(out.segments.size())});
            const Vec3& la = line->first;
            const Vec3& lb = line->second;
            out.segments.push_back({{la.x, la.y}, {lb.x, lb.y}, from.color, from.width, from.graph, s.source});
            continue;
        }
        const Piece& piece = split.pieces()[static_cast<std::size_t>(step.index)];
        const int source = split.faces()[static_cast<std::size_t>(piece.face)].source;
        const SpacePolygon& from = scene.polygons[static_cast<std::size_t>(source)];
        SplitPolygon poly;
        poly.fill = from.fill;
        poly.outlined = from.outlined;
        poly.outline = from.outline;
        poly.edgeColor = from.edgeColor;
        poly.graph = from.graph;
        poly.source = source;
        Piece flat;
        flat.sides = piece.sides;
        bool placed = true;
        for (const Vec3& q : piece.p) {
            const std::optional<ImagePoint> at = ImagePosition(g, q.x, q.y, q.z);
            if (!at) {
                placed = false;
                break;
            }
            flat.p.push_back({at->x, at->y, 0});
        }
        if (placed) flat = InBand(std::move(flat), g);
        if (!placed || flat.p.empty()) continue;
        for (const Vec3& q : flat.p) poly.at.push_back({q.x, q.y});
        poly.sides = std::move(flat.sides);
        out.order.push_back({false, static_cast<int>(out.polygons.size())});
        out.polygons.push_back(std::move(poly));
    }
    return out;
}

}  // namespace vemlo
