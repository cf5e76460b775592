// Polygons and lines in space cut and ordered for a painter: at every point
// of the image the last piece painted is the polygon a ray from the eye
// meets first, no polygon loses or gains area, and nothing that cannot be
// placed reaches the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include "engine/Modes.h"
#include "engine/SplitScene.h"
#include "engine/SurfaceFrame.h"
#include "engine/VecMath.h"
#include "engine/View.h"

namespace vemlo {
namespace {

using vec::Cross;
using vec::Dot;
using vec::Sub;

SpacePolygon Polygon(std::initializer_list<Vec3> corners, Color fill) {
    SpacePolygon p;
    p.corners = static_cast<int>(corners.size());
    int k = 0;
    for (const Vec3& c : corners) p.at[k++] = c;
    p.fill = fill;
    p.outline = 0;
    return p;
}

double SignedArea(const std::vector<ImagePoint>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const ImagePoint& u = p[i];
        const ImagePoint& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

// Whether q lies inside the convex polygon p, further than `margin` from
// every side.
bool Inside(const std::vector<ImagePoint>& p, ImagePoint q, double margin) {
    const double turn = SignedArea(p) >= 0 ? 1 : -1;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const ImagePoint& u = p[i];
        const ImagePoint& v = p[(i + 1) % p.size()];
        const double len = std::hypot(v.x - u.x, v.y - u.y);
        if (len == 0) return false;
        const double d = turn * ((v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x)) / len;
        if (d <= margin) return false;
    }
    return true;
}

// The mode-1 view of a 400 x 300 image, from an eye `rho` away.
class SplitSceneTest : public ::testing::Test {
protected:
    void SetUp() override { View(200); }
    void View(double rho) {
        g = GraphState();
        g.Choice = '1';
        ApplyModeDefaults(g, 0, 0);
        g.Rho = rho;
        g.FLeft = 0;
        g.FHi = 0;
        g.FRight = 400;
        g.FLo = 300;
        Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
        Matrix2(g);
    }

    std::vector<ImagePoint> Projected(const SpacePolygon& p) const {
        std::vector<ImagePoint> out;
        for (int k = 0; k < p.corners; ++k) out.push_back(*ImagePosition(g, p.at[k].x, p.at[k].y, p.at[k].z));
        return out;
    }

    // The polygon of the scene a ray from the eye through image point q meets
    // first, found by brute force; -1 for none. `clear` is false when q lies
    // too near a side of a polygon, or two polygons are met at one depth,
    // for the answer to be sure.
    int Nearest(const SpaceScene& s, ImagePoint q, bool& clear) const {
        clear = true;
        const Vec3 eye = EyeOf(g).E;
        // A world point that projects to q: solve M1 for viewing (r/t, s/t, 1).
        const auto ratios = ImageToViewRatios(g, q.x, q.y);
        if (!ratios) return -1;
        const Mat1& m = g.M1;
        const Vec3 c1{m[1][1], m[1][2], m[1][3]}, c2{m[2][1], m[2][2], m[2][3]}, c3{m[3][1], m[3][2], m[3][3]};
        const Vec3 rhs{(*ratios)[0] - m[4][1], (*ratios)[1] - m[4][2], 1 - m[4][3]};
        // Cramer's rule on the columns: x c1 + y c2 + z c3 = rhs.
        const double det = Dot(c1, Cross(c2, c3));
        const Vec3 at{Dot(rhs, Cross(c2, c3)) / det, Dot(c1, Cross(rhs, c3)) / det, Dot(c1, Cross(c2, rhs)) / det};
        const Vec3 dir = Sub(at, eye);
        int best = -1;
        double bestT = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < s.polygons.size(); ++i) {
            const SpacePolygon& p = s.polygons[i];
            const std::vector<ImagePoint> shape = Projected(p);
            const bool in = Inside(shape, q, 1e-3);
            if (!in) {
                if (Inside(shape, q, -1e-3)) clear = false;
                continue;
            }
            const Vec3 n = Cross(Sub(p.at[1], p.at[0]), Sub(p.at[2], p.at[0]));
            const double t = Dot(n, Sub(p.at[0], eye)) / Dot(n, dir);
            if (!(t > 0)) continue;
            if (std::fabs(t - bestT) < 1e-9 * bestT) clear = false;
            if (t < bestT) {
                bestT = t;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    // The source of the last polygon painted over q; -1 for none.
    static int Painted(const SplitPicture& pic, ImagePoint q) {
        int top = -1;
        for (const SplitPicture::Step& st : pic.order)
            if (!st.segment && Inside(pic.polygons[static_cast<std::size_t>(st.index)].at, q, 0))
                top = pic.polygons[static_cast<std::size_t>(st.index)].source;
        return top;
    }

    // Compares the painted picture with the brute force over a grid of image
    // points; returns the number of points compared.
    int ExpectNearestOnTop(const SpaceScene& s, const SplitPicture& pic, int step = 4) {
        int compared = 0;
        for (int y = 1; y < 300; y += step)
            for (int x = 1; x < 400; x += step) {
                const ImagePoint q{x + 0.25, y + 0.375};
                bool clear = true;
                const int want = Nearest(s, q, clear);
                if (!clear) continue;
                ++compared;
                const int got = Painted(pic, q);
                if (got != want) {
                    ADD_FAILURE() << "at (" << q.x << ", " << q.y << ") polygon " << got << " is on top, "
                                  << want << " is nearest";
                    return compared;
                }
            }
        return compared;
    }

    GraphState g;
};

// The pieces are placed where Shape places the corners, before rounding.
TEST_F(SplitSceneTest, ImagePositionIsShapeUnrounded) {
    for (double rho : {200.0, 12.0}) {
        View(rho);
        for (const Vec3& p : {Vec3{0, 0, 0}, Vec3{3, -2, 7}, Vec3{-3, 3, -1}, Vec3{0.3, 0.1, 2.5}}) {
            const std::optional<ImagePoint> at = ImagePosition(g, p.x, p.y, p.z);
            ASSERT_TRUE(at);
            const PointType px = Shape(g, p.x, p.y, p.z);
            EXPECT_EQ(px.x, static_cast<int>(std::nearbyint(at->x)));
            EXPECT_EQ(px.y, static_cast<int>(std::nearbyint(at->y)));
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ImagePosition(g, nan, 0, 0));
    EXPECT_FALSE(ImagePosition(g, 0, std::numeric_limits<double>::infinity(), 0));
    EXPECT_FALSE(ImagePosition(g, 0, 0, 1e308 * 10));
}

TEST_F(SplitSceneTest, CrossingSquaresAreCutWhereTheyCross) {
    // A flat square and one tilted through it, in the middle of the box.
    SpaceScene s;
    s.polygons.push_back(Polygon({{-2, -2, 2}, {2, -2, 2}, {2, 2, 2}, {-2, 2, 2}}, 0x0000FF));
    s.polygons.push_back(Polygon({{-2, -1.5, 0}, {2, -1.5, 0}, {2, 1.5, 5}, {-2, 1.5, 5}}, 0x00FF00));
    const SplitPicture pic = SplitScene(s, g);
    EXPECT_GE(pic.polygons.size(), 3u) << "one of the two is cut along the other";
    EXPECT_GT(ExpectNearestOnTop(s, pic, 2), 2000);
    // Sides made by a cut are not outlined: the outlined sides of each
    // polygon's pieces are as long as its own outline.
    for (int src = 0; src < 2; ++src) {
        const std::vector<ImagePoint> whole = Projected(s.polygons[static_cast<std::size_t>(src)]);
        double perimeter = 0, outlined = 0, area = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            perimeter += std::hypot(whole[(i + 1) % whole.size()].x - whole[i].x,
                                    whole[(i + 1) % whole.size()].y - whole[i].y);
        for (const SplitPolygon& p : pic.polygons) {
            if (p.source != src) continue;
            area += SignedArea(p.at);
            for (std::size_t i = 0; i < p.at.size(); ++i)
                if (p.sides[i] & kOutlineSide)
                    outlined += std::hypot(p.at[(i + 1) % p.at.size()].x - p.at[i].x,
                                           p.at[(i + 1) % p.at.size()].y - p.at[i].y);
        }
        EXPECT_NEAR(outlined, perimeter, 1e-6 * perimeter);
        EXPECT_NEAR(area, SignedArea(whole), 1e-6 * std::fabs(SignedArea(whole)));
    }
}

TEST_F(SplitSceneTest, PolygonsOverlappingInACycleAreOrderedByCutting) {
    // Three sticks, each over the next and under the one before: no order
    // of the whole polygons shows them right.
    SpaceScene s;
    s.polygons.push_back(Polygon({{-3, -0.5, 1}, {3, -0.5, 3}, {3, 0.5, 3}, {-3, 0.5, 1}}, 0xFF0000));
    s.polygons.push_back(Polygon({{1.5, -3, 1}, {2.5, -3, 1}, {1.3, 3, 3}, {0.3, 3, 3}}, 0x00FF00));
    s.polygons.push_back(Polygon({{-0.3, 3, 1}, {-1.3, 3, 1}, {-2.5, -3, 3}, {-1.5, -3, 3}}, 0x0000FF));
    for (double rho : {200.0, 25.0}) {
        View(rho);
        const SplitPicture pic = SplitScene(s, g);
        EXPECT_GT(pic.polygons.size(), 3u);
        EXPECT_GT(ExpectNearestOnTop(s, pic, 2), 1000) << "eye at " << rho;
    }
}

TEST_F(SplitSceneTest, ALinePiercingASquareIsCoveredBehindIt) {
    SpaceScene s;
    s.polygons.push_back(Polygon({{-2, -2, 2}, {2, -2, 2}, {2, 2, 2}, {-2, 2, 2}}, 0x0000FF));
    s.segments.push_back({{0.5, 0.5, -1}, {0.5, 0.5, 5}, 0xFF0000, 1, 0});
    const SplitPicture pic = SplitScene(s, g);
    ASSERT_EQ(pic.segments.size(), 2u) << "cut where it pierces the square";
    ASSERT_EQ(pic.order.size(), 3u);
    // The eye is above (the default view looks down): the lower half first.
    const std::optional<ImagePoint> low = ImagePosition(g, 0.5, 0.5, -1);
    const std::optional<ImagePoint> high = ImagePosition(g, 0.5, 0.5, 5);
    const SplitSegment& first = pic.segments[static_cast<std::size_t>(pic.order[0].index)];
    const SplitSegment& last = pic.segments[static_cast<std::size_t>(pic.order[2].index)];
    EXPECT_TRUE(pic.order[0].segment && !pic.order[1].segment && pic.order[2].segment);
    auto touches = [](const SplitSegment& s, ImagePoint p) {
        return (s.a.x == p.x && s.a.y == p.y) || (s.b.x == p.x && s.b.y == p.y);
    };
    EXPECT_TRUE(touches(first, *low));
    EXPECT_TRUE(touches(last, *high));
    EXPECT_EQ(first.color, 0xFF0000u);
}

TEST_F(SplitSceneTest, NothingThatCannotBePlacedReachesThePicture) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    SpaceScene s;
    s.polygons.push_back(Polygon({{0, 0, nan}, {1, 0, 0}, {1, 1, 0}}, 1));
    s.polygons.push_back(Polygon({{0, 0, 0}, {inf, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2));
    s.polygons.push_back(Polygon({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, 3));  // no area
    s.polygons.push_back(Polygon({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 4));  // a point
    s.polygons.push_back(Polygon({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 5));
    // Far behind the eye, and a floor reaching from before it to behind it.
    const Vec3 eye = EyeOf(g).E;
    s.polygons.push_back(Polygon({{eye.x * 3, eye.y * 3, eye.z * 3},
                                  {eye.x * 3 + 1, eye.y * 3, eye.z * 3},
                                  {eye.x * 3, eye.y * 3 + 1, eye.z * 3}},
                                 6));
    s.polygons.push_back(Polygon({{-1e4, -1e4, -1}, {1e4, -1e4, -1}, {1e4, 1e4, -1}, {-1e4, 1e4, -1}}, 7));
    SpacePolygon bad = Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 8);
    bad.corners = 7;
    s.polygons.push_back(bad);
    s.segments.push_back({{0, 0, 0}, {nan, 0, 0}, 9, 1, 0});
    s.segments.push_back({{0, 0, 0}, {0, 0, 1e300}, 10, 1, 0});
    s.segments.push_back({{0, 0, 0}, {0, 0, 1}, 11, 1, 0});
    const SplitPicture pic = SplitScene(s, g);
    std::set<Color> kept;
    for (const SplitPolygon& p : pic.polygons) {
        kept.insert(p.fill);
        EXPECT_GE(p.at.size(), 3u);
        for (const ImagePoint& q : p.at) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
    for (const SplitSegment& l : pic.segments) {
        kept.insert(l.color);
        EXPECT_TRUE(std::isfinite(l.a.x) && std::isfinite(l.a.y) && std::isfinite(l.b.x) && std::isfinite(l.b.y));
    }
    EXPECT_EQ(kept.count(1) + kept.count(2) + kept.count(6) + kept.count(8) + kept.count(9) + kept.count(10), 0u);
    EXPECT_EQ(kept.count(5) + kept.count(7) + kept.count(11), 3u) << "what lies in front of the eye stays";
    EXPECT_EQ(pic.order.size(), pic.polygons.size() + pic.segments.size());

    EXPECT_TRUE(SplitScene(SpaceScene(), g).order.empty());
}

// Random triangles and flat quads in the box, crossing each other at will.
SpaceScene RandomScene(std::mt19937& rng, int n, bool bent) {
    std::uniform_real_distribution<double> at(-4, 4), side(-2.5, 2.5);
    SpaceScene s;
    for (int i = 0; i < n; ++i) {
        const Vec3 a{at(rng), at(rng), at(rng) + 1};
        const Vec3 u{side(rng), side(rng), side(rng)}, v{side(rng), side(rng), side(rng)};
        SpacePolygon p = Polygon({a, {a.x + u.x, a.y + u.y, a.z + u.z}, {a.x + v.x, a.y + v.y, a.z + v.z}},
                                 static_cast<Color>(i + 1));
        if (i % 2) {
            // A parallelogram, or one with a corner lifted off its plane.
            p.corners = 4;
            p.at[2] = {a.x + u.x + v.x, a.y + u.y + v.y, a.z + u.z + v.z + (bent ? 0.7 : 0)};
            p.at[3] = {a.x + v.x, a.y + v.y, a.z + v.z};
        }
        p.edges = static_cast<std::uint8_t>(i % 16);
        s.polygons.push_back(p);
    }
    return s;
}

TEST_F(SplitSceneTest, RandomScenesKeepEveryPolygonAndPaintTheNearestOnTop) {
    std::mt19937 rng(20261213);
    for (int round = 0; round < 12; ++round) {
        const bool bent = round % 3 == 2;
        View(round % 2 ? 30 : 200);
        const SpaceScene s = RandomScene(rng, 4 + round, bent);
        const SplitPicture pic = SplitScene(s, g);
        // No area lost or gained: each polygon's pieces cover it once.
        std::vector<double> area(s.polygons.size(), 0.0);
        for (const SplitPolygon& p : pic.polygons) area[static_cast<std::size_t>(p.source)] += SignedArea(p.at);
        for (std::size_t i = 0; i < s.polygons.size(); ++i) {
            const double whole = SignedArea(Projected(s.polygons[i]));
            EXPECT_NEAR(area[i], whole, 1e-6 * std::fabs(whole) + 1e-9) << "round " << round << " polygon " << i;
        }
        if (!bent) {
            EXPECT_GT(ExpectNearestOnTop(s, pic, 6), 100) << "round " << round;
        }
    }
}

// Two grids that cross, as two surfaces of a scene: the cuts stay few.
SpaceScene TwoSurfaces(int n) {
    SpaceScene s;
    const double h = 6.0 / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x0 = -3 + i * h, y0 = -3 + j * h, x1 = x0 + h, y1 = y0 + h;
            auto bowl = [](double x, double y) { return (x * x + y * y) / 2; };
            auto slope = [](double x, double y) { return 2 + 0.4 * x - 0.3 * y; };
            s.polygons.push_back(Polygon(
                {{x0, y0, bowl(x0, y0)}, {x1, y0, bowl(x1, y0)}, {x1, y1, bowl(x1, y1)}, {x0, y1, bowl(x0, y1)}},
                0x0000FF));
            s.polygons.push_back(Polygon({{x0, y0, slope(x0, y0)},
                                          {x1, y0, slope(x1, y0)},
                                          {x1, y1, slope(x1, y1)},
                                          {x0, y1, slope(x0, y1)}},
                                         0x00FF00));
        }
    return s;
}

TEST_F(SplitSceneTest, CrossingSurfacesStaySmall) {
    const SpaceScene s = TwoSurfaces(24);
    const SplitPicture pic = SplitScene(s, g);
    EXPECT_LT(pic.polygons.size(), s.polygons.size() * 11 / 10) << pic.polygons.size();
    EXPECT_GT(ExpectNearestOnTop(s, pic, 8), 800);
}

}  // namespace
}  // namespace vemlo
