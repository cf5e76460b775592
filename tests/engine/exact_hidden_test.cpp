#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "engine/DepthPaint.h"
#include "engine/ScenePolygons.h"
#include "engine/SurfaceFrame.h"
#include "tests/engine/exact_fixture.h"

namespace vemlo::test {
namespace {

enum class Seen { Paraboloid, Plane, Unsure };

// The first of the paraboloid and the plane z = 2 (both over -2..2) met on
// the ray from the eye e through q, judged well away from where they cross
// and from their borders.
Seen Nearest(const Vec3& e, const Vec3& q) {
    const Vec3 d{q.x - e.x, q.y - e.y, q.z - e.z};
    auto inside = [&](double s) {
        const double x = e.x + s * d.x, y = e.y + s * d.y;
        return std::fabs(x) < 1.9 && std::fabs(y) < 1.9;
    };
    auto border = [&](double s) {
        const double x = e.x + s * d.x, y = e.y + s * d.y;
        return std::fabs(x) <= 2.1 && std::fabs(y) <= 2.1 && !inside(s);
    };
    std::optional<double> bowl, plane;
    bool nearBorder = false;
    // (ex + s dx)^2 + (ey + s dy)^2 = ez + s dz
    const double a = d.x * d.x + d.y * d.y, b = 2 * (e.x * d.x + e.y * d.y) - d.z, c = e.x * e.x + e.y * e.y - e.z;
    const double disc = b * b - 4 * a * c;
    // A ray that grazes the bowl meets it where its facets are seen edge on.
    const double length = std::sqrt(a + d.z * d.z);
    if (a > 0 && disc >= 0 && std::sqrt(disc) / a * length < 0.2) return Seen::Unsure;
    if (a > 0 && disc >= 0)
        for (double s : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)}) {
            if (s <= 0) continue;
            nearBorder = nearBorder || border(s);
            if (inside(s) && (!bowl || s < *bowl)) bowl = s;
        }
    if (d.z != 0) {
        const double s = (2 - e.z) / d.z;
        nearBorder = nearBorder || (s > 0 && border(s));
        if (s > 0 && inside(s)) plane = s;
    }
    if (!bowl && !plane) return Seen::Unsure;
    // Where they cross, the facets meet within a fraction of a cell of the circle.
    for (const std::optional<double>& s : {bowl, plane})
        if (s && std::fabs(std::hypot(e.x + *s * d.x, e.y + *s * d.y) - std::sqrt(2.0)) < 0.03) return Seen::Unsure;
    const double first = std::min(bowl.value_or(1e300), plane.value_or(1e300));
    if (nearBorder || (bowl && plane && std::fabs(*bowl - *plane) * length < 0.1)) return Seen::Unsure;
    return bowl && *bowl == first ? Seen::Paraboloid : Seen::Plane;
}

struct Eye {
    double theta, phi;
};
constexpr Eye kEyes[] = {{30, 60}, {120, 75}, {250, 40}, {300, 85}, {45, 120}};

// Every pixel a point of either surface projects to shows the surface the
// eye meets first on the ray through that point.
class PictureCheck {
public:
    PictureCheck(const GraphState& g, PixelCanvas& c) : g_(g), c_(c), e_(EyeOf(g).E) {}
    void at(const Vec3& q) {
        const Seen want = Nearest(e_, q);
        if (want == Seen::Unsure) return;
        const PointType p = Shape(g_, q.x, q.y, q.z);
        if (p.x < 0 || p.y < 0 || p.x >= c_.width() || p.y >= c_.height()) return;
        // Where the edges of facets round to pixels, and along the plane's
        // border of two pixels, two pixels either way.
        bool plane = false, bowl = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = std::clamp(p.x + dx, 0, c_.width() - 1), y = std::clamp(p.y + dy, 0, c_.height() - 1);
                const Color near = c_.at(x, y);
                plane = plane || near == ExactTest::kPlane;
                bowl = bowl || near == ExactTest::kUpper || near == ExactTest::kLower;
            }
        const Color got = c_.at(p.x, p.y);
        if (want == Seen::Plane ? plane : bowl) {
            ++(want == Seen::Plane ? planeRight : bowlRight);
        } else if (++wrongCount <= 5) {
            wrong += " (" + std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z) + (want == Seen::Plane ? ": not the plane" : ": not the paraboloid") + ", shows " +
                     std::to_string(got) + ")";
        }
    }
    void all() {
        for (double x = -1.95; x < 2; x += 0.1)
            for (double y = -1.95; y < 2; y += 0.1) {
                at({x, y, 2});
                at({x, y, x * x + y * y});
            }
    }
    int planeRight = 0, bowlRight = 0, wrongCount = 0;
    std::string wrong;

private:
    const GraphState& g_;
    PixelCanvas& c_;
    Vec3 e_;
};

TEST_F(ExactTest, ThePlaneDecorationAndTheParaboloidShowWhicheverIsNearer) {
    PixelCanvas pixels;
    for (const Eye& eye : kEyes) {
        SCOPED_TRACE(testing::Message() << "eye " << eye.theta << ", " << eye.phi);
        Paraboloid(eye.theta, eye.phi);
        PlaneDecoration();
        g.ExactHidden = true;
        pixels.wipe();
        DrawGraph(g, pixels, host);
        PictureCheck check(g, pixels);
        check.all();
        EXPECT_EQ(check.wrong, "") << check.wrongCount << " wrong";
        // Each is seen in front of the other somewhere.
        EXPECT_GT(check.planeRight, 100);
        EXPECT_GT(check.bowlRight, 100);
        // The painter's fill is not used at all.
        EXPECT_TRUE(pixels.calls(RecordingCanvas::Op::Polygon).empty());
    }
}

TEST_F(ExactTest, TwoGraphsInOneSceneShowWhicheverIsNearer) {
    PixelCanvas pixels;
    for (const Eye& eye : kEyes) {
        SCOPED_TRACE(testing::Message() << "eye " << eye.theta << ", " << eye.phi);
        Paraboloid(eye.theta, eye.phi);
        GraphState plane = PlaneGraph();
        SpaceScene s;
        AddGraphToScene(s, g, Mesh(g), 0);
        AddGraphToScene(s, plane, Mesh(plane), 1);
        ASSERT_EQ(s.polygons.size(), 2u * kCells * kCells);
        pixels.wipe();
        PaintExact(g, s, pixels);
        PictureCheck check(g, pixels);
        check.all();
        EXPECT_EQ(check.wrong, "");
        EXPECT_GT(check.planeRight, 100);
        EXPECT_GT(check.bowlRight, 100);
    }
}

TEST_F(ExactTest, TheSceneHasTheColoursPaintingGives) {
    // Shaded and coloured by height: each cell's fill is the one the painter's order fills.
    Paraboloid(30, 60);
    g.Shading = true;
    g.ColorByHeight = true;
    g.GridColor = 0x808080;
    const GraphMesh m = Mesh(g);
    SpaceScene s;
    AddGraphToScene(s, g, m, 3);
    ASSERT_EQ(PaintMesh(g, canvas, host, m), PaintEnd::Done);
    const auto filled = canvas.calls(RecordingCanvas::Op::Polygon);
    ASSERT_EQ(filled.size(), s.polygons.size());
    std::multiset<Color> painted, scene;
    for (const auto& f : filled) painted.insert(f.brush);
    for (const SpacePolygon& p : s.polygons) {
        scene.insert(p.fill);
        EXPECT_EQ(p.graph, 3);
        EXPECT_TRUE(p.outlined);
        EXPECT_EQ(p.outline, g.GridColor);
    }
    EXPECT_EQ(painted, scene);
    EXPECT_GT(painted.size(), 1u);
}

TEST_F(ExactTest, ALinePiercingTheSurfaceIsHiddenWhereTheSurfaceIsInFront) {
    // Straight down the z axis from above the bowl to below it.
    Paraboloid(0, 80);
    g.LineDraw = g.LineFlag = true;
    g.X1 = g.Y1 = g.X2 = g.Y2 = 0;
    g.Z1 = 6, g.Z2 = -3;
    g.DColor = kPlane;
    g.WMinZ = -3;
    g.ExactHidden = true;
    PixelCanvas pixels;
    DrawGraph(g, pixels, host);
    // The eye looks over the near rim (z = 4 above the x axis) at 10 degrees:
    // above the rim the line shows, inside the bowl the near wall hides it,
    // below the bowl nothing lies in front of it.
    auto shows = [&](double z) {
        const PointType p = Shape(g, 0, 0, z);
        return pixels.at(p.x, p.y) == kPlane;
    };
    EXPECT_TRUE(shows(5.5));
    EXPECT_FALSE(shows(1));
    EXPECT_FALSE(shows(2.5));
    EXPECT_TRUE(shows(-1));
    EXPECT_TRUE(shows(-2.5));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ExactTest, OnlyThePixelsOfTheSceneChange) {
    Paraboloid(30, 60);
    SpaceScene s;
    s.polygons.push_back({4, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, kPlane, false, 0, 0, 0, 0});
    // A polygon with a corner that cannot be placed is left out.
    s.polygons.push_back({3, {{-1, -1, 1}, {1, -1, std::nan("")}, {1, 1, 1}}, kUpper, false, 0, 0, 0, 0});
    PixelCanvas pixels;
    PaintExact(g, s, pixels);
    int set = 0, white = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const Color c = pixels.at(x, y);
            ASSERT_TRUE(c == kPlane || c == PixelCanvas::kWhite) << x << "," << y;
            (c == kPlane ? set : white)++;
        }
    EXPECT_GT(set, 1000);
    EXPECT_GT(white, set);
    // A second paint starts from an empty depth buffer.
    pixels.wipe();
    PaintExact(g, s, pixels);
    const PointType centre = Shape(g, 0, 0, 0);
    EXPECT_EQ(pixels.at(centre.x, centre.y), kPlane);
}

}  // namespace
}  // namespace vemlo::test
