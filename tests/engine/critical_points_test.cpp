// Critical points of surfaces: found from the grid and refined by Newton's
// method to the exact places, classified by the Hessian, merged, and none on
// the domain's edge; in mode 2 the disc of (r, t) is searched in x and y.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/CriticalPoints.h"
#include "engine/Modes.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

constexpr double Pi = M_PI;

GraphState Surface(char mode, const std::string& formula) {
    GraphState g;
    g.Choice = mode;
    ApplyModeDefaults(g, 1440, 900);
    g.SFunc = formula;
    return g;
}

struct Expected {
    CriticalKind kind;
    double x, y, z;
};

void ExpectPoints(const CriticalResult& r, const std::vector<Expected>& want, double tolerance) {
    ASSERT_EQ(r.points.size(), want.size());
    for (const Expected& e : want) {
        bool found = false;
        for (const CriticalPoint& p : r.points)
            if (p.kind == e.kind && std::abs(p.x - e.x) <= tolerance && std::abs(p.y - e.y) <= tolerance &&
                std::abs(p.z - e.z) <= tolerance)
                found = true;
        EXPECT_TRUE(found) << KindName(e.kind) << " at " << e.x << ", " << e.y << ", " << e.z;
    }
}

TEST(CriticalPointsTest, RectangularSurfaces) {
    struct Case {
        const char* formula;
        double lo, hi;
        std::vector<Expected> points;
    } cases[] = {
        {"x^2-y^2", -3, 3, {{CriticalKind::Saddle, 0, 0, 0}}},
        {"-(x-1)^2-2*(y+0.5)^2+3", -3, 3, {{CriticalKind::Maximum, 1, -0.5, 3}}},
        // On -3..3 one peak, one pit and two saddles; the other extrema lie
        // beyond the domain (x = 3 pi / 2, y = pi).
        {"Sin(x)*Cos(y)",
         -3,
         3,
         {{CriticalKind::Maximum, Pi / 2, 0, 1},
          {CriticalKind::Minimum, -Pi / 2, 0, -1},
          {CriticalKind::Saddle, 0, Pi / 2, 0},
          {CriticalKind::Saddle, 0, -Pi / 2, 0}}},
        // On -4..4 (pi < 4 < 3 pi / 2) also the rows y = -pi and y = pi and
        // the columns x = -pi and x = pi.
        {"Sin(x)*Cos(y)",
         -4,
         4,
         {{CriticalKind::Maximum, Pi / 2, 0, 1},
          {CriticalKind::Maximum, -Pi / 2, Pi, 1},
          {CriticalKind::Maximum, -Pi / 2, -Pi, 1},
          {CriticalKind::Minimum, -Pi / 2, 0, -1},
          {CriticalKind::Minimum, Pi / 2, Pi, -1},
          {CriticalKind::Minimum, Pi / 2, -Pi, -1},
          {CriticalKind::Saddle, 0, Pi / 2, 0},
          {CriticalKind::Saddle, 0, -Pi / 2, 0},
          {CriticalKind::Saddle, Pi, Pi / 2, 0},
          {CriticalKind::Saddle, Pi, -Pi / 2, 0},
          {CriticalKind::Saddle, -Pi, Pi / 2, 0},
          {CriticalKind::Saddle, -Pi, -Pi / 2, 0}}},
        // A plane has none.
        {"2*x+3*y-1", -3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " on " + std::to_string(c.lo));
        GraphState g = Surface('1', c.formula);
        g.MinX = g.MinY = c.lo;
        g.MaxX = g.MaxY = c.hi;
        const CriticalResult r = FindCriticalPoints(g);
        EXPECT_FALSE(r.formulaError);
        EXPECT_EQ(r.degenerate, 0);
        ExpectPoints(r, c.points, 1e-6);
    }
}

// A critical point exactly on the edge is not one; just inside it is.
TEST(CriticalPointsTest, EdgeAndMerging) {
    GraphState g = Surface('1', "(x-1)^2+(y-1)^2");
    g.MinX = g.MinY = -3;
    g.MaxX = g.MaxY = 1;
    EXPECT_TRUE(FindCriticalPoints(g).points.empty());
    g.MaxX = g.MaxY = 1.05;
    ExpectPoints(FindCriticalPoints(g), {{CriticalKind::Minimum, 1, 1, 0}}, 1e-6);
    // Many grid candidates on a gentle bowl merge into one point.
    g = Surface('1', "0.001*(x^2+y^2)");
    ExpectPoints(FindCriticalPoints(g), {{CriticalKind::Minimum, 0, 0, 0}}, 1e-6);
}

TEST(CriticalPointsTest, FailuresAndOtherModes) {
    GraphState g = Surface('1', "Sqrt(-1-x^2)");
    EXPECT_TRUE(FindCriticalPoints(g).formulaError);
    g = Surface('1', "x^2+");
    EXPECT_TRUE(FindCriticalPoints(g).formulaError);
    g = Surface('3', "x^2");
    EXPECT_TRUE(FindCriticalPoints(g).points.empty());
    // Where the formula fails around a point, no candidate is taken there.
    g = Surface('1', "Ln(x)+(y-1)^2-x");
    ExpectPoints(FindCriticalPoints(g), {{CriticalKind::Saddle, 1, 1, -1}}, 1e-6);
}

// Mode 2: the points are found in the plane of the drawing, also at the
// centre and across the seam t = 0; a ring of maxima is degenerate.
TEST(CriticalPointsTest, CylindricalSurfaces) {
    GraphState g = Surface('2', "r^2");
    CriticalResult r = FindCriticalPoints(g);
    ExpectPoints(r, {{CriticalKind::Minimum, 0, 0, 0}}, 1e-6);
    EXPECT_NEAR(r.points[0].u, 0, 1e-6);

    g = Surface('2', "(r*Cos(t)-1)^2+2*(r*Sin(t))^2");
    r = FindCriticalPoints(g);
    ExpectPoints(r, {{CriticalKind::Minimum, 1, 0, 0}}, 1e-6);
    EXPECT_NEAR(r.points[0].u, 1, 1e-6);

    // The rings of maxima (r = pi / 2) and minima (r = 3 pi / 2) are not
    // isolated points; the tip of the cone at the centre is the lowest point.
    g = Surface('2', "Sin(r)");
    r = FindCriticalPoints(g);
    ExpectPoints(r, {{CriticalKind::Minimum, 0, 0, 0}}, 1e-6);
    EXPECT_GT(r.degenerate, 0);

    // Half a disc: the minimum at (0, 1) inside, nothing on the cut.
    g = Surface('2', "r^2-2*r*Sin(t)");
    g.MaxT = Pi;
    r = FindCriticalPoints(g);
    ExpectPoints(r, {{CriticalKind::Minimum, 0, 1, -1}}, 1e-6);
    EXPECT_NEAR(r.points[0].u, 1, 1e-6);
    EXPECT_NEAR(r.points[0].v, Pi / 2, 1e-6);
}

// The marks are drawn where the points lie, in their kinds' colours, with
// their labels.
TEST_F(BuilderTest, CriticalPointsAreMarkedAndLabelled) {
    SetMode('1');
    g.SFunc = "x^2-y^2";
    const CriticalResult r = FindCriticalPoints(g);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_EQ(CriticalLabel(r.points[0]), "saddle 0.000");
    DrawCriticalPoints(g, canvas, r.points);
    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "saddle 0.000");
    EXPECT_EQ(texts[0].font, KindColor(CriticalKind::Saddle));
    ASSERT_EQ(canvas.lines().size(), 2u);
    for (const auto& l : canvas.lines()) EXPECT_EQ(l.pen, KindColor(CriticalKind::Saddle));
}

}  // namespace
}  // namespace vemlo::test
