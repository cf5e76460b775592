/*
 * Tests how a screen pixel is turned back into a point of the graph. SurfacePointAt looks through
 * facets given in painting order and returns the point, its parameters u and v, and the index of
 * the facet that answered. CurvePointNear finds the nearest point of a polyline within a pixel
 * radius. The fixture applies mode '1' defaults, sets the frame edges and a steep phi, builds both
 * view matrices, and then builds a paraboloid mesh sorted as it would be painted. Each answer is
 * checked by projecting it back to pixels with Shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Modes.h"
#include "engine/Readout.h"
#include "engine/View.h"

namespace vemlo {
namespace {

// x^2 + y^2 over -2..2 in 20 x 20 cells in a 1296 x 720 window, painted
// farthest first; seen from high above (phi 15 degrees), so that no part of
// the bowl hides another.
class ReadoutTest : public ::testing::Test {
protected:
    static constexpr int Cells = 20;
    // Each cell is 4 / 20 = 0.2 units wide in x and in y.
    static constexpr double Lo = -2, Size = 4.0 / Cells;

    void SetUp() override {
        g.Choice = '1';
        ApplyModeDefaults(g, 1440, 900);
        // The frame is 934 - 156 = 778 by 540 - 72 = 468 pixels, the bounds the pixel scan below
        // uses.
        g.FLeft = 156;
        g.FHi = 72;
        g.FRight = 934;
        g.FLo = 540;
        g.Phi = 15 * std::acos(-1.0) / 180;
        // Matrix1 takes the Phi just assigned, so it must run after that line, and Matrix2 follows
        // it.
        Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
        Matrix2(g);
    }

    static double F(double x, double y) { return x * x + y * y; }

    // Param is set to the corner's x and y, so u and v equal x and y. All four image corners are
    // projected even for a triangle.
    SeenFacet Facet(const std::array<Vec3, 4>& space, int corners = 4) const {
        SeenFacet f;
        f.corners = corners;
        f.space = space;
        for (int i = 0; i < 4; ++i) {
            f.image[i] = Shape(g, space[i].x, space[i].y, space[i].z);
            f.param[i] = {space[i].x, space[i].y};
        }
        return f;
    }

    // Averages view-space z over only the corners in use, so the unused fourth corner of a
    // triangle does not count.
    static double Depth(const GraphState& g, const SeenFacet& f) {
        double t = 0;
        for (int i = 0; i < f.corners; ++i) t += ToViewCoordinates(g, f.space[i].x, f.space[i].y, f.space[i].z).z;
        return t / f.corners;
    }

    std::vector<SeenFacet> Paraboloid() const {
        std::vector<SeenFacet> facets;
        for (int i = 0; i < Cells; ++i)
            for (int j = 0; j < Cells; ++j) {
                const double x = Lo + i * Size, y = Lo + j * Size;
                facets.push_back(Facet({Vec3{x, y, F(x, y)}, Vec3{x + Size, y, F(x + Size, y)},
                                        Vec3{x + Size, y + Size, F(x + Size, y + Size)},
                                        Vec3{x, y + Size, F(x, y + Size)}}));
            }
        // Sorted by decreasing mean depth, which the fixture treats as farthest first. The stable
        // sort keeps grid order among equal depths.
        std::stable_sort(facets.begin(), facets.end(),
                         [this](const SeenFacet& a, const SeenFacet& b) { return Depth(g, a) > Depth(g, b); });
        return facets;
    }

    GraphState g;
};

TEST_F(ReadoutTest, KnownPointsOfTheSurfaceAreFoundWithinAFacet) {
    const std::vector<SeenFacet> painted = Paraboloid();
    // Points on the part of the bowl that faces the eye (theta 30 degrees):
    // the near rim hides what lies close behind it.
    const double points[][2] = {{0, 0}, {0.3, -0.6}, {-1.1, 0.45}, {-1.4, -1.0}, {-0.25, -1.6}, {-0.5, 0.2}};
    for (const auto& p : points) {
        const Vec3 at{p[0], p[1], F(p[0], p[1])};
        const PointType px = Shape(g, at.x, at.y, at.z);
        const std::optional<SurfacePoint> got = SurfacePointAt(g, painted, px.x, px.y);
        ASSERT_TRUE(got) << p[0] << ", " << p[1];
        // A tolerance of one cell allows the answer to come from any point of the facet under the
        // pixel.
        EXPECT_NEAR(got->at.x, at.x, Size) << p[0] << ", " << p[1];
        EXPECT_NEAR(got->at.y, at.y, Size) << p[0] << ", " << p[1];
        // u and v equal x and y because Facet set the parameters to the corners' x and y.
        EXPECT_NEAR(got->u, got->at.x, 1e-9);
        EXPECT_NEAR(got->v, got->at.y, 1e-9);
        // A flat facet departs from the bowl by at most about a cell squared, 0.2 * 0.2 = 0.04.
        EXPECT_NEAR(got->at.z, F(got->at.x, got->at.y), Size * Size);
    }
}

TEST_F(ReadoutTest, EveryAnsweredPixelShowsThePointFound) {
    const std::vector<SeenFacet> painted = Paraboloid();
    int answered = 0, near = 0;
    // Samples every ninth pixel of the 778 by 468 frame, about 87 by 52 probes.
    for (int y = 0; y < 468; y += 9)
        for (int x = 0; x < 778; x += 9) {
            const std::optional<SurfacePoint> got = SurfacePointAt(g, painted, x, y);
            if (!got) continue;
            ++answered;
            const PointType back = Shape(g, got->at.x, got->at.y, got->at.z);
            // Back where it was found, up to a facet seen edge on (at the
            // rim), whose corners are rounded to a line of pixels.
            const SeenFacet& f = painted[got->facet];
            const auto [minX, maxX] = std::minmax({f.image[0].x, f.image[1].x, f.image[2].x, f.image[3].x});
            const auto [minY, maxY] = std::minmax({f.image[0].y, f.image[1].y, f.image[2].y, f.image[3].y});
            // The found point, projected back, must fall inside the facet's image bounding box
            // widened by one pixel.
            EXPECT_TRUE(back.x >= minX - 1 && back.x <= maxX + 1 && back.y >= minY - 1 && back.y <= maxY + 1)
                << x << ", " << y;
            // Counts answers whose point projects to within one pixel of the pixel that was asked.
            near += std::abs(back.x - x) <= 1 && std::abs(back.y - y) <= 1;
            EXPECT_GE(got->at.x, std::min(f.space[0].x, f.space[2].x) - 1e-9);
            EXPECT_LE(got->at.x, std::max(f.space[0].x, f.space[2].x) + 1e-9);
        }
    EXPECT_GT(answered, 300);
    // With integer division, 99% of 400 answers means at least 396 must land within a pixel.
    EXPECT_GE(near, answered * 99 / 100) << "nearly every pixel gives a point that is drawn at that pixel";
    // Pixel (2, 2) is near the frame corner, where no facet is painted.
    EXPECT_FALSE(SurfacePointAt(g, painted, 2, 2)) << "the background answers nothing";
}

TEST_F(ReadoutTest, TheFacetPaintedInFrontAnswers) {
    // Two squares over the same ground, one unit apart in height: the one
    // painted last is the one seen.
    const SeenFacet low = Facet({Vec3{-1, -1, 0}, Vec3{1, -1, 0}, Vec3{1, 1, 0}, Vec3{-1, 1, 0}});
    const SeenFacet high = Facet({Vec3{-1, -1, 1}, Vec3{1, -1, 1}, Vec3{1, 1, 1}, Vec3{-1, 1, 1}});
    // The pixel of (0, 0, 0.5) lies under both squares. The one at index 1, painted last, must
    // answer with its own height.
    const PointType px = Shape(g, 0, 0, 0.5);
    for (const bool highInFront : {true, false}) {
        const std::vector<SeenFacet> painted = highInFront ? std::vector<SeenFacet>{low, high}
                                                           : std::vector<SeenFacet>{high, low};
        const std::optional<SurfacePoint> got = SurfacePointAt(g, painted, px.x, px.y);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->facet, 1u);
        EXPECT_DOUBLE_EQ(got->at.z, highInFront ? 1 : 0);
    }
}

TEST_F(ReadoutTest, ATriangleFacetUsesItsThreeCorners) {
    // The fourth corner Vec3{} is ignored. The plane through (0,0,0), (2,0,0) and (0,2,2) is z =
    // y.
    const SeenFacet t = Facet({Vec3{0, 0, 0}, Vec3{2, 0, 0}, Vec3{0, 2, 2}, Vec3{}}, 3);
    const PointType px = Shape(g, 0.5, 0.5, 0.5);
    const std::optional<SurfacePoint> got = SurfacePointAt(g, {t}, px.x, px.y);
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->at.z, got->at.y, 1e-9) << "on the triangle's plane z = y";
    EXPECT_NEAR(got->at.x, 0.5, 0.05);
    EXPECT_NEAR(got->at.y, 0.5, 0.05);
}

TEST_F(ReadoutTest, TheNearestPointOfACurveWithinTheRadius) {
    std::vector<Vec3> points;
    std::vector<double> ts;
    // Nine points run along the x axis from -2 to 2, with t from 0 to 1 in steps of 1/8.
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        points.push_back({-2 + 4 * t, 0, 0});
        ts.push_back(t);
    }
    const PointType on = Shape(g, -2 + 4 * 0.3, 0, 0);
    // The radius is in pixels. The answer's t is interpolated along a segment, so 0.3 is found
    // between the samples at 0.25 and 0.375.
    const std::optional<CurvePoint> got = CurvePointNear(g, points, ts, on.x, on.y, 4);
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->t, 0.3, 0.01);
    EXPECT_NEAR(got->at.x, -2 + 4 * got->t, 1e-9);
    EXPECT_FALSE(CurvePointNear(g, points, ts, on.x, on.y - 30, 4)) << "too far from the curve";

    // A point that cannot be placed breaks the line: no segment across it.
    points[4] = {std::nan(""), 0, 0};
    const PointType gap = Shape(g, 0, 0, 0);
    const std::optional<CurvePoint> near = CurvePointNear(g, points, ts, gap.x, gap.y, 2);
    EXPECT_FALSE(near);
}

}  // namespace
}  // namespace vemlo
