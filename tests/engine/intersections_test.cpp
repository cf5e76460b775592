#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Intersections.h"
#include "engine/ScenePolygons.h"
#include "tests/engine/exact_fixture.h"

namespace vemlo::test {
namespace {

class IntersectionsTest : public ExactTest {
protected:
    // The one closed curve of radius sqrt(2) at z = 2, to within a grid cell,
    // going all the way round.
    static void ExpectCircle(const std::vector<SpacePolyline>& lines) {
        ASSERT_EQ(lines.size(), 1u);
        const SpacePolyline& l = lines[0];
        EXPECT_TRUE(l.closed);
        ASSERT_GT(l.points.size(), 20u);
        const double cell = 4.0 / kCells * std::sqrt(2.0);
        std::vector<double> angles;
        for (const Vec3& p : l.points) {
            EXPECT_NEAR(std::hypot(p.x, p.y), std::sqrt(2.0), cell);
            EXPECT_NEAR(p.z, 2, 1e-9);
            angles.push_back(std::atan2(p.y, p.x));
        }
        std::sort(angles.begin(), angles.end());
        double gap = angles.front() + 2 * 3.141592653589793 - angles.back();
        for (std::size_t i = 1; i < angles.size(); ++i) gap = std::max(gap, angles[i] - angles[i - 1]);
        EXPECT_LT(gap, 0.5);
    }
};

TEST_F(IntersectionsTest, TheParaboloidMeetsThePlaneGraphInACircle) {
    Paraboloid(30, 60);
    GraphState plane = PlaneGraph();
    SpaceScene s;
    AddGraphToScene(s, g, Mesh(g), 0);
    AddGraphToScene(s, plane, Mesh(plane), 1);
    ExpectCircle(Intersections(s));
}

TEST_F(IntersectionsTest, TheParaboloidMeetsThePlaneDecorationInACircle) {
    Paraboloid(120, 75);
    PlaneDecoration();
    SpaceScene s;
    AddGraphToScene(s, g, Mesh(g), 0);
    AddDecorationsToScene(s, g, false);
    ExpectCircle(Intersections(s));
}

TEST_F(IntersectionsTest, ASurfaceDoesNotMeetItselfNorAPlaneItMisses) {
    Paraboloid(30, 60);
    SpaceScene s;
    AddGraphToScene(s, g, Mesh(g), 0);
    EXPECT_TRUE(Intersections(s).empty());
    // The plane z = 9 lies above the whole bowl.
    GraphState high = PlaneGraph();
    high.SFunc = "9";
    high.WMaxZ = 10;
    AddGraphToScene(s, high, Mesh(high), 1);
    EXPECT_TRUE(Intersections(s).empty());
}

TEST_F(IntersectionsTest, CrossingTrianglesShareOneOpenPiece) {
    SpaceScene s;
    s.polygons.push_back({3, {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, 0, false, 0, 0, 0, 0});
    s.polygons.push_back({3, {{0, -2, -1}, {0, 2, -1}, {0, 0, 1}}, 0, false, 0, 0, 0, 1});
    const std::vector<SpacePolyline> lines = Intersections(s);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 2u);
    EXPECT_FALSE(lines[0].closed);
    for (const Vec3& p : lines[0].points) {
        EXPECT_NEAR(p.x, 0, 1e-12);
        EXPECT_NEAR(p.z, 0, 1e-12);
    }
    const double y0 = std::min(lines[0].points[0].y, lines[0].points[1].y);
    const double y1 = std::max(lines[0].points[0].y, lines[0].points[1].y);
    // The first triangle spans y from -1 to 1 at x = 0; the second reaches z = 0 for y from -1 to 1.
    EXPECT_NEAR(y0, -1, 1e-12);
    EXPECT_NEAR(y1, 1, 1e-12);
    // Added to the scene as thick segments of their own colour.
    AddIntersectionsToScene(s);
    ASSERT_EQ(s.segments.size(), 1u);
    EXPECT_EQ(s.segments[0].color, kIntersectionColor);
    EXPECT_EQ(s.segments[0].width, kIntersectionWidth);
}

}  // namespace
}  // namespace vemlo::test
