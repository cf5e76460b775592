/*
 * Tests the drawing of axes, letters, ticks and tick numbers against a recording canvas that keeps
 * every line and text it is given. The fixture takes the mode-1 defaults for a 1440x900 screen and
 * a fixed rectangle. Build() computes the projection, and it must run after any change to view,
 * box or rectangle before Axes, Tick or Shape give matching points. Tests compare the recorded
 * calls with points from Shape. They tell axes from ticks by pen style (dash-dot against solid),
 * and size texts at the canvas's 10 pixels per character.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Axes.h"
#include "engine/Modes.h"
#include "engine/View.h"
#include "tests/engine/recording_canvas.h"

namespace vemlo {
namespace {

using test::RecordingCanvas;
using Op = RecordingCanvas::Op;

// Pi kept in long double, so kHalfPi is the double nearest a quarter turn; the extended-precision
// letter test depends on exactly this value.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;
constexpr double kHalfPi = static_cast<double>(kPiL / 2);

// Mode-1 defaults in the rectangle (156, 72)-(934, 540); the canvas reports
// 10 pixels per character, so "M" is 10 wide.
class AxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.Choice = '1';
        ApplyModeDefaults(g, 1440, 900);
        SetRect(156, 72, 934, 540);
    }
    // The width r - l sets the tick lengths, as the tick-length test shows.
    void SetRect(int l, int t, int r, int b) {
        g.FLeft = l;
        g.FHi = t;
        g.FRight = r;
        g.FLo = b;
    }
    // Theta, Phi, Dis and Rho go into Matrix1, then Matrix2 finishes the projection from the
    // state; skipping it leaves Shape on the old view.
    void Build() {
        Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
        Matrix2(g);
    }
    std::vector<RecordingCanvas::Call> Lines(TPenStyle style) const {
        std::vector<RecordingCanvas::Call> out;
        for (const auto& c : canvas.lines())
            if (c.penStyle == style) out.push_back(c);
        return out;
    }
    // Texts joined in drawing order, e.g. "YZX" for the default view.
    std::string Letters() const {
        std::string s;
        for (const auto& t : canvas.texts()) s += t.text;
        return s;
    }
    GraphState g;
    RecordingCanvas canvas;
};

TEST_F(AxesTest, DefaultViewDrawsFiveAxesThreeLettersAndTheTicks) {
    Build();
    Axes(g, canvas);
    const PointType o = Shape(g, 0, 0, 0);
    const PointType yNeg = Shape(g, 0, -3.3, 0), yPos = Shape(g, 0, 3.3, 0);
    const PointType xPos = Shape(g, 3.3, 0, 0), xNeg = Shape(g, -3.3, 0, 0);

    const auto axes = Lines(TPenStyle::DashDot);
    ASSERT_EQ(axes.size(), 5u);
    // Order: negative y, positive y, the full-height z axis from 15 above the rectangle's bottom
    // (540 - 15) up to y = 15, then positive x and negative x. Each pair holds the start point and
    // the first point.
    const PointType expected[5][2] = {
        {yNeg, o}, {o, yPos}, {{o.x, 540 - 15}, {o.x, 15}}, {o, xPos}, {o, xNeg}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(axes[i].from, expected[i][0]) << i;
        EXPECT_EQ(axes[i].pts[0], expected[i][1]) << i;
        EXPECT_EQ(axes[i].pen, g.ColorAxes);
        EXPECT_EQ(axes[i].penWidth, 1);
    }

    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Y");
    // Each end letter stands one character (10 pixels) to the right of its axis end at 3.3.
    EXPECT_EQ(texts[0].pts[0], (PointType{yPos.x + 10, yPos.y}));
    EXPECT_EQ(texts[1].text, "Z");
    // Z is written 12 pixels left of the z axis, near the top of the picture at y = 5.
    EXPECT_EQ(texts[1].pts[0], (PointType{o.x - 12, 5}));
    EXPECT_EQ(texts[2].text, "X");
    EXPECT_EQ(texts[2].pts[0], (PointType{xPos.x + 10, xPos.y}));
    for (const auto& t : texts) {
        EXPECT_EQ(t.font, g.ColorFont);
        EXPECT_EQ(t.brush, g.PColor);
    }

    // x: 1..3 then 1..-3 (8); y the same (8); z: 1..10 then 1..-10 (22).
    const auto ticks = Lines(TPenStyle::Solid);
    // 8 + 8 + 22 = 38 solid lines.
    EXPECT_EQ(ticks.size(), 38u);
    for (const auto& t : ticks) EXPECT_EQ(t.pen, g.ColorTick);
    // Axes leaves the canvas pen solid and 2 pixels wide.
    EXPECT_EQ(canvas.penWidth(), 2);
    EXPECT_EQ(canvas.penStyle(), TPenStyle::Solid);
}

TEST_F(AxesTest, ErasingPaintsAxesInTheBackgroundAndTicksWhite) {
    g.BColor = 0x102030;
    g.EraseAxes = true;
    Build();
    Axes(g, canvas);
    // Erasing draws the axes in the background colour and the ticks in white; the letters are
    // still written.
    for (const auto& l : Lines(TPenStyle::DashDot)) EXPECT_EQ(l.pen, 0x102030u);
    for (const auto& l : Lines(TPenStyle::Solid)) EXPECT_EQ(l.pen, 0xFFFFFFu);
    EXPECT_EQ(Letters(), "YZX");
}

TEST_F(AxesTest, SkipRulesOfAxesLettersAndTicks) {
    struct Row {
        const char* what;
        double theta, phi, wMaxY, wMaxX;
        size_t axes;
        const char* letters;
        size_t ticks;
    };
    const double t30 = g.Theta, p40 = g.Phi;
    const double pi = static_cast<double>(kPiL);
    // Looking straight down drops one axis, the Z and the 22 z ticks. Straight up keeps all five
    // axes but also loses the z ticks. Theta 0 and pi/2 each remove 8 ticks. An empty positive y
    // drops one axis, the Y and 3 ticks. A zero-length positive x keeps its axis and letter but
    // loses 3 ticks.
    const Row rows[] = {
        {"default", t30, p40, 3, 3, 5, "YZX", 38},
        {"straight down", t30, 0, 3, 3, 4, "YX", 16},
        {"straight up", t30, pi, 3, 3, 5, "YZX", 16},
        {"theta 0: no x ticks", 0, p40, 3, 3, 5, "YZX", 30},
        {"theta pi/2: no y ticks", kHalfPi, p40, 3, 3, 5, "YZX", 30},
        {"phi pi/2: no x or y ticks", t30, kHalfPi, 3, 3, 5, "YZX", 22},
        {"no positive y", t30, p40, 0, 3, 4, "ZX", 35},
        {"zero-length positive x", t30, p40, 3, 0, 5, "YZX", 35},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        g.Theta = r.theta;
        g.Phi = r.phi;
        g.WMaxY = r.wMaxY;
        g.WMaxX = r.wMaxX;
        Build();
        canvas.clear();
        Axes(g, canvas);
        EXPECT_EQ(Lines(TPenStyle::DashDot).size(), r.axes);
        EXPECT_EQ(Letters(), r.letters);
        EXPECT_EQ(Lines(TPenStyle::Solid).size(), r.ticks);
    }
}

TEST_F(AxesTest, ZeroLengthXAxisWritesTheLetterBesideTheOrigin) {
    g.WMaxX = 0;
    Build();
    Axes(g, canvas);
    const PointType o = Shape(g, 0, 0, 0);
    const auto texts = canvas.texts();
    ASSERT_EQ(texts.back().text, "X");
    // With no positive x, the X stands 10 pixels right of the origin.
    EXPECT_EQ(texts.back().pts[0], (PointType{o.x + 10, o.y}));
}

TEST_F(AxesTest, LettersStandRightBelowAQuarterTurnInExtendedPrecision) {
    struct Row {
        double theta;
        int side;
    };
    // The double nearest 90 degrees is below pi/2 in extended precision.
    const Row rows[] = {{kHalfPi, +1}, {std::nextafter(kHalfPi, 4.0), -1}, {3.0, -1}, {0.1, +1}};
    for (const Row& r : rows) {
        g.Theta = r.theta;
        Build();
        canvas.clear();
        Axes(g, canvas);
        const PointType yPos = Shape(g, 0, 3.3, 0);
        const auto texts = canvas.texts();
        ASSERT_EQ(texts.front().text, "Y");
        EXPECT_EQ(texts.front().pts[0].x, yPos.x + 10 * r.side) << r.theta;
    }
}

TEST_F(AxesTest, TickLengthsFollowTheRectangleWidth) {
    struct Row {
        int width;
        int zHalf;  // Round(W / 500)
        double d;   // W / 250
    };
    // W / 500 gives 1.498 for 749 → 1 and 1.5 for 750 → 2, but 2.5 for 1250 → 2: halves go to the
    // even number.
    const Row rows[] = {{500, 1, 2.0}, {749, 1, 2.996}, {750, 2, 3.0}, {1250, 2, 5.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        SetRect(100, 50, 100 + r.width, 550);
        Build();
        canvas.clear();
        Tick(g, canvas);
        const auto lines = canvas.lines();
        ASSERT_EQ(lines.size(), 38u);
        // The last 22 are the z ticks: horizontal, 2u long, centred on Shape(0, 0, i).
        for (size_t k = 16; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].from.y, lines[k].pts[0].y);
            EXPECT_EQ(lines[k].pts[0].x - lines[k].from.x, 2 * r.zHalf);
        }
        EXPECT_EQ(lines[16].from.x + r.zHalf, Shape(g, 0, 0, 1).x);
        // x and y ticks are centred and about 2D long.
        for (size_t k = 0; k < 16; ++k) {
            const double dx = lines[k].pts[0].x - lines[k].from.x;
            const double dy = lines[k].pts[0].y - lines[k].from.y;
            // Both ends are rounded to pixels, so the length may miss 2 × D by up to about 1.5.
            EXPECT_NEAR(std::hypot(dx, dy), 2 * r.d, 1.5);
        }
    }
}

TEST_F(AxesTest, XTickIsCentredAndPointsAlongTheProjectedYDirection) {
    Build();
    Tick(g, canvas);
    const auto first = canvas.lines().front();
    const PointType p0 = Shape(g, 1, 0, 0), p1 = Shape(g, 1, 6.0 / 15, 0);
    const double dx = p1.x - p0.x, dy = p1.y - p0.y;
    // D = 778 / 250 = 3.112, from the rectangle width 934 - 156. The direction toward 6/15 along y
    // is scaled to length D, and the tick runs D to each side of p0.
    const double f = (778.0 / 250) / std::sqrt(dx * dx + dy * dy);
    EXPECT_EQ(first.from, (PointType{p0.x + static_cast<int>(std::nearbyint(dx * f)),
                                     p0.y + static_cast<int>(std::nearbyint(dy * f))}));
    EXPECT_EQ(first.pts[0], (PointType{p0.x - static_cast<int>(std::nearbyint(dx * f)),
                                       p0.y - static_cast<int>(std::nearbyint(dy * f))}));
}

TEST_F(AxesTest, SmallBoxGetsTicksAtOneAndZero) {
    g.WMinX = -0.4;
    g.WMaxX = 0.4;
    g.Theta = 0.3;
    Build();
    // Theta changes after Build, so the projection stays that of 0.3; the theta-0 count is a
    // baseline of all ticks except the x ticks.
    g.Theta = 0;  // only the x ticks change with theta = 0; count the others
    Tick(g, canvas);
    const size_t without = canvas.lines().size();
    canvas.clear();
    g.Theta = 0.3;
    Tick(g, canvas);
    EXPECT_EQ(canvas.lines().size() - without, 2u);
    // Only two x ticks in a -0.4..0.4 box, the first centred on x = 1.
    EXPECT_EQ(canvas.lines()[0].from.x + canvas.lines()[0].pts[0].x, 2 * Shape(g, 1, 0, 0).x);
}

TEST_F(AxesTest, DegenerateTickDirectionGivesAPointTick) {
    // A zero-extent y box leaves the tick direction zero long; the tick becomes a point and no
    // division by zero takes place.
    g.WMinY = g.WMaxY = 2;  // Sy = 0: P1 = P0 for every x tick
    Build();
    Tick(g, canvas);
    const auto first = canvas.lines().front();
    EXPECT_EQ(first.from, Shape(g, 1, 0, 0));
    EXPECT_EQ(first.pts[0], Shape(g, 1, 0, 0));
}

TEST_F(AxesTest, HugeAndNonFiniteBoxesFinishWithBoundedTicks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {1e12, inf, nan}) {
        SCOPED_TRACE(v);
        // A copy, so that the fixture's state stays untouched. With ±1e12, infinite or NaN bounds
        // the line count must stay under 6 × 100002, which shows Tick finishes.
        GraphState h = g;
        h.WMinX = h.WMinY = h.WMinZ = -v;
        h.WMaxX = h.WMaxY = h.WMaxZ = v;
        Matrix1(h, h.Dis, h.Rho, h.Theta, h.Phi);
        Matrix2(h);
        RecordingCanvas c;
        Tick(h, c);
        EXPECT_LE(c.lines().size(), 6u * 100002u);
    }
}

// Numbered axes: the values at the ticks, none touching another or a letter,
// and nothing of the kind while the option is off.
TEST_F(AxesTest, NumberedAxesWriteTickValuesWithoutOverlaps) {
    struct Row {
        double box;  // window box -box..box on every axis
        double theta, phi;
    } rows[] = {{3, 0.5, 0.7}, {10, 0.5, 0.7}, {1.2, 0.5, 0.7}, {400, 2.0, 1.2}, {3, 0.0, 0.7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        g.WMinX = g.WMinY = g.WMinZ = -r.box;
        g.WMaxX = g.WMaxY = g.WMaxZ = r.box;
        g.Theta = r.theta, g.Phi = r.phi;
        Build();
        canvas.clear();
        g.NumberedAxes = false;
        Axes(g, canvas);
        const auto plain = canvas.texts();
        canvas.clear();
        g.NumberedAxes = true;
        Axes(g, canvas);
        const auto texts = canvas.texts();
        ASSERT_GT(texts.size(), plain.size());
        // The letters come first, as without numbers.
        for (size_t k = 0; k < plain.size(); ++k) EXPECT_EQ(texts[k].text, plain[k].text);
        std::vector<std::pair<PointType, int>> boxes;
        for (size_t k = plain.size(); k < texts.size(); ++k) {
            // Every label must parse as a whole number, be nonzero and lie inside the box.
            const long v = std::stol(texts[k].text);
            EXPECT_NE(v, 0);
            EXPECT_LE(std::abs(v), r.box);
            boxes.push_back({texts[k].pts[0], static_cast<int>(texts[k].text.size()) * 10});
        }
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                // Two labels are apart if they do not overlap across, or if their rows are at
                // least 10 pixels apart, taking each label to be one character (10 pixels) tall.
                const bool apart = boxes[a].first.x + boxes[a].second <= boxes[b].first.x ||
                                   boxes[b].first.x + boxes[b].second <= boxes[a].first.x ||
                                   std::abs(boxes[a].first.y - boxes[b].first.y) >= 10;
                EXPECT_TRUE(apart) << texts[plain.size() + a].text << " and " << texts[plain.size() + b].text;
            }
    }
}

// The x axis at the default view is numbered at every whole number that has
// room (3 gives way to the letter X); z at every fifth.
TEST_F(AxesTest, NumbersStandBelowTheirTicks) {
    g.NumberedAxes = true;
    Build();
    Axes(g, canvas);
    bool sawTwo = false;
    for (const auto& t : canvas.texts()) {
        if (t.text != "2") continue;
        const PointType p = Shape(g, 2, 0, 0);
        // The "2" counts when its centre (start + 5 for one character) is within a pixel of the x
        // = 2 tick and it stands below it (larger y).
        if (std::abs(t.pts[0].x + 5 - p.x) <= 1 && t.pts[0].y > p.y) sawTwo = true;
    }
    EXPECT_TRUE(sawTwo);
    // z runs -10..10: every fifth is labelled, 0 left to the origin.
    std::vector<std::string> z;
    for (const auto& t : canvas.texts())
        if (t.pts[0].x + 10 * static_cast<int>(t.text.size()) < Shape(g, 0, 0, 1).x) z.push_back(t.text);
    EXPECT_NE(std::find(z.begin(), z.end(), "5"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "-5"), z.end());
}

}  // namespace
}  // namespace vemlo
