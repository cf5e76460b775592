// Pinned points: worked out from typed parameters, marked as labelled dots,
// kept as text, and the coordinates' number format.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/PinnedPoints.h"
#include "engine/PointMarks.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

// The fixture inherits BuilderTest's state g, its recording canvas and SetMode, and adds nothing
// of its own.
class PinnedPointsTest : public BuilderTest {};

TEST_F(PinnedPointsTest, APointIsWorkedOutFromItsParametersInEachMode) {
    struct Case {
        char mode;
        double u, v;
        Vec3 at;
    };
    // Traced values: in mode '1', x^2+y^2 at (1, -0.5) gives 1 + 0.25 = 1.25. In mode '2', r = 2
    // at t = pi/2 lands at (0, 2) with z = r = 2. In mode '4', u*v/4 = 1*2/4 = 0.5.
    const Case cases[] = {
        {'1', 1, -0.5, {1, -0.5, 1.25}},
        {'2', 2, std::acos(-1.0) / 2, {0, 2, 2}},
        {'3', 1, 0, {2 * std::cos(1.0), 2 * std::sin(1.0), 0.5}},
        {'4', 1, 2, {1, 2, 0.5}},
    };
    for (const Case& c : cases) {
        SetMode(c.mode);
        // Each mode reads its own formulas: S for modes '1' and '2', X/Y/Z for modes '3' and '4'.
        // The curve of mode '3' is a helix of radius 2 that rises t/2.
        g.SFunc = c.mode == '1' ? "x^2+y^2" : "r";
        g.XFunc = c.mode == '3' ? "2*Cos(t)" : "u";
        g.YFunc = c.mode == '3' ? "2*Sin(t)" : "v";
        g.ZFunc = c.mode == '3' ? "t/2" : "u*v/4";
        const std::optional<PinnedPoint> p = PointAtParameters(g, c.u, c.v);
        ASSERT_TRUE(p) << c.mode;
        EXPECT_EQ(p->choice, c.mode);
        // Only the curve mode '3' marks the point as a curve.
        EXPECT_EQ(p->curve, c.mode == '3');
        EXPECT_NEAR(p->at.x, c.at.x, 1e-12) << c.mode;
        EXPECT_NEAR(p->at.y, c.at.y, 1e-12) << c.mode;
        EXPECT_NEAR(p->at.z, c.at.z, 1e-12) << c.mode;
    }
    SetMode('1');
    g.SFunc = "Ln(x)";
    // Ln(-1) has no finite value, a NaN parameter gives nothing, a formula that does not parse
    // gives nothing, and the implicit mode never yields a point from parameters.
    EXPECT_FALSE(PointAtParameters(g, -1, 0)) << "no finite point";
    EXPECT_FALSE(PointAtParameters(g, std::nan(""), 0));
    g.SFunc = "x+";
    EXPECT_FALSE(PointAtParameters(g, 1, 0)) << "a formula that does not read";
    SetMode(ImplicitChoice);
    EXPECT_FALSE(PointAtParameters(g, 1, 1));
}

TEST_F(PinnedPointsTest, PinsGoThroughTheirTextBitForBitAndBadLinesAreLeftOut) {
    PinnedPoint a;
    a.choice = '2';
    a.u = 0.1;
    a.v = -1.0 / 3;
    a.at = {1e-300, -7.25, 123456789.125};
    PinnedPoint b;
    b.choice = '3';
    b.curve = true;
    b.u = 2;
    b.at = {1, 2, 3};
    const std::string text = PinsText({a, b});
    const std::vector<PinnedPoint> back =
        PinsFromText(text + "2 1 2 3 4\n9 1 2 3 4 5\n1 1 2 3 4 nan\n1 1 2 3 4 5 6\n1 1,5 2 3 4 5\n");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].choice, '2');
    EXPECT_FALSE(back[0].curve);
    EXPECT_EQ(back[0].u, a.u);
    EXPECT_EQ(back[0].v, a.v);
    // The comparisons are exact, so the text must keep every bit of values such as 1e-300 and
    // -1/3.
    EXPECT_EQ(back[0].at, a.at);
    EXPECT_TRUE(back[1].curve);
    EXPECT_EQ(back[1].at, b.at);
    EXPECT_TRUE(PinsFromText("").empty());
}

TEST_F(PinnedPointsTest, CoordinatesReadTheSameEverywhere) {
    // Ordinary values get four decimals and -0.00001 prints without a sign. 12345678 switches to
    // exponent form, and NaN and minus infinity are spelled out.
    const std::pair<double, const char*> cases[] = {
        {0, "0.0000"},          {-0.00001, "0.0000"},   {1.23456, "1.2346"},
        {-2.5, "-2.5000"},      {12345678, "1.235e+07"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-1.0 / 0.0, "-Inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CoordinateText(value), text) << value;
    Reading r;
    r.choice = '2';
    r.at = {1, 0, 2};
    r.u = 1;
    // Mode '2' appends r and t, taken from u and from v (which is left at 0 here). Mode '3'
    // appends only t.
    EXPECT_EQ(ReadingText(r), "x = 1.0000  y = 0.0000  z = 2.0000  |  r = 1.0000  t = 0.0000");
    r.choice = '3';
    EXPECT_EQ(ReadingText(r), "x = 1.0000  y = 0.0000  z = 2.0000  |  t = 1.0000");
}

TEST_F(PinnedPointsTest, EachPlacedPinIsADotWithItsCoordinates) {
    SetMode('1');
    PinnedPoint inside;
    inside.choice = '1';
    inside.at = {0, 0, 0};
    PinnedPoint nowhere = inside;
    // An infinite coordinate means the pin cannot be placed, so no dot or label is drawn for it.
    nowhere.at.x = std::numeric_limits<double>::infinity();
    // This pen colour is set first so the test can check that drawing restores it.
    canvas.setPenColor(0x123456);
    DrawPinnedPoints(g, canvas, {inside, nowhere});
    const auto dots = canvas.calls(RecordingCanvas::Op::Polygon);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].brush, PinColor);
    const PointType at = Shape(g, 0, 0, 0);
    EXPECT_EQ(dots[0].pts.size(), 8u);
    // Each of the dot's eight vertices lies within a Manhattan distance of 4 pixels of where Shape
    // projects the origin.
    for (const PointType& p : dots[0].pts) EXPECT_LE(std::abs(p.x - at.x) + std::abs(p.y - at.y), 4);
    const auto texts = canvas.calls(RecordingCanvas::Op::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    // The label is written in the CoordinateText format checked above.
    EXPECT_EQ(texts[0].text, "(0.0000, 0.0000, 0.0000)");
    EXPECT_EQ(canvas.penColor(), 0x123456u) << "the pen is put back";
}

}  // namespace
}  // namespace vemlo::test
