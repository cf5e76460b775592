#include <gtest/gtest.h>

#include <cmath>

#include "engine/DrawGraph.h"
#include "engine/Fit.h"
#include "engine/Modes.h"
#include "engine/Tangent.h"
#include "tests/engine/recording_canvas.h"

namespace vemlo {
namespace {

// A host that keeps the listing of the drawing.
class KeepListing : public NullHost {
public:
    void setListing(ValueListing l) override { listing = std::move(l); }
    ValueListing listing;
};

GraphState Graph(char choice, const char* s) {
    GraphState g;
    g.Choice = choice;
    ApplyModeDefaults(g, 1440, 900);
    g.SFunc = s;
    g.FLeft = 156, g.FHi = 72, g.FRight = 934, g.FLo = 540;
    g.FunctionCalled = true;
    return g;
}

ValueListing Drawn(GraphState& g) {
    test::RecordingCanvas canvas;
    KeepListing host;
    DrawGraph(g, canvas, host);
    return host.listing;
}

TEST(Fit, WavesGetZFromMinusOneToOneWithASmallMargin) {
    GraphState g = Graph('1', "Sin(x)*Cos(y)");
    const auto box = FitWindowBox(Drawn(g));
    ASSERT_TRUE(box);
    EXPECT_LT(box->minZ, -0.99);
    EXPECT_GT(box->minZ, -1.5);
    EXPECT_GT(box->maxZ, 0.99);
    EXPECT_LT(box->maxZ, 1.5);
    // x and y from the drawn domain -3..3, widened a little to round numbers.
    EXPECT_DOUBLE_EQ(box->minX, -3.4);
    EXPECT_DOUBLE_EQ(box->maxX, 3.4);
    EXPECT_DOUBLE_EQ(box->minY, -3.4);
    EXPECT_DOUBLE_EQ(box->maxY, 3.4);
}

TEST(Fit, CylindricalListingIsTurnedIntoXAndY) {
    GraphState g = Graph('2', "2-r/2");  // the cone over the disc of radius 5
    const auto box = FitWindowBox(Drawn(g));
    ASSERT_TRUE(box);
    EXPECT_LE(box->minX, -5);
    EXPECT_GE(box->maxX, 5);
    EXPECT_LE(box->minY, -5);
    EXPECT_LE(box->maxX, 6);
    EXPECT_LE(box->minZ, -0.5);  // z runs from 2 down to -0.5
    EXPECT_GE(box->maxZ, 2);
    EXPECT_LT(box->maxZ, 3);
}

TEST(Fit, RangesAreRoundAndHoldTheOrigin) {
    struct Row {
        double lo, hi, wantLo, wantHi;
    } rows[] = {
        {-1, 1, -1.2, 1.2},   // width 2.2 after the margin: steps of 0.2
        {0, 18, -2, 20},      // width 19.8: steps of 2
        {5, 7, 0, 7.2},       // 0 is where the axes meet
        {3, 3, -1, 4},        // no width: one unit each side of 0..3
        {-250, -240, -252, 0},  // width 11: steps of 2
    };
    for (const Row& r : rows) {
        double lo = 0, hi = 0;
        FitRange(r.lo, r.hi, lo, hi);
        EXPECT_NEAR(lo, r.wantLo, 1e-12) << r.lo << ".." << r.hi;
        EXPECT_NEAR(hi, r.wantHi, 1e-12) << r.lo << ".." << r.hi;
    }
}

TEST(Fit, NothingToFitWithoutFinitePoints) {
    EXPECT_FALSE(FitWindowBox(ValueListing{}));
    EXPECT_FALSE(FitWindowBox(ValueListing::FromLines({"a line"})));
    ValueListing l(ValueListing::Form::Value);
    l.add(NAN, 1, 2);
    EXPECT_FALSE(FitWindowBox(l));
    l.add(1, 2, 3);
    EXPECT_TRUE(FitWindowBox(l));
}

TEST(Tangent, WavesAtOneAndAHalfHaveTheExactNormal) {
    const GraphState g = Graph('1', "Sin(x)*Cos(y)");
    const TangentPlane t = TangentAt(g, 1, 0.5);
    ASSERT_TRUE(t.ok()) << t.problem;
    EXPECT_DOUBLE_EQ(t.point[0], 1);
    EXPECT_DOUBLE_EQ(t.point[1], 0.5);
    EXPECT_NEAR(t.point[2], std::sin(1.0) * std::cos(0.5), 1e-12);
    EXPECT_NEAR(t.normal[0], -std::cos(1.0) * std::cos(0.5), 1e-6);
    EXPECT_NEAR(t.normal[1], std::sin(1.0) * std::sin(0.5), 1e-6);
    EXPECT_DOUBLE_EQ(t.normal[2], 1);
}

TEST(Tangent, CylindricalAndTwoParameterSurfaces) {
    // The cone z = 2 - r/2 at r = 2, t = 0: point (2, 0, 1), normal along (1/2, 0, 1) times r.
    GraphState cone = Graph('2', "2-r/2");
    TangentPlane t = TangentAt(cone, 2, 0);
    ASSERT_TRUE(t.ok()) << t.problem;
    EXPECT_NEAR(t.point[0], 2, 1e-12);
    EXPECT_NEAR(t.point[2], 1, 1e-12);
    EXPECT_NEAR(t.normal[0], 1, 1e-6);
    EXPECT_NEAR(t.normal[1], 0, 1e-6);
    EXPECT_NEAR(t.normal[2], 2, 1e-6);
    // The unit sphere at (u, v) = (0, 0): point (1, 0, 0), normal along x.
    GraphState sphere = Graph('4', "");
    sphere.XFunc = "Cos(u)*Cos(v)", sphere.YFunc = "Sin(u)*Cos(v)", sphere.ZFunc = "Sin(v)";
    t = TangentAt(sphere, 0, 0);
    ASSERT_TRUE(t.ok()) << t.problem;
    EXPECT_NEAR(t.point[0], 1, 1e-12);
    EXPECT_NEAR(t.normal[0], 1, 1e-6);
    EXPECT_NEAR(t.normal[1], 0, 1e-6);
    EXPECT_NEAR(t.normal[2], 0, 1e-6);
}

TEST(Tangent, NoPlaneWhereTheFormulaFailsOrTheNormalVanishes) {
    struct Row {
        char choice;
        const char* s;
        double a, b;
    } rows[] = {
        {'1', "Ln(x)", -1, 0},     // no value at the point
        {'1', "Sqrt(x)", 0, 0},    // no value just left of it
        {'1', "x^^2", 1, 1},       // does not read
        {'2', "r", 0, 0},          // the apex of a cone: the t-derivative is zero
        {'3', "", 0, 0},           // a curve
        {'1', "x", NAN, 0},
    };
    for (const Row& r : rows) {
        GraphState g = Graph(r.choice, r.s);
        const TangentPlane t = TangentAt(g, r.a, r.b);
        EXPECT_FALSE(t.ok()) << r.s;
    }
}

}  // namespace
}  // namespace vemlo
