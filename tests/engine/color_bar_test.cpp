#include <cmath>
#include <string>
#include <vector>

#include "engine/ColorBar.h"
#include "engine/ColorMap.h"
#include "engine/DrawGraph.h"
#include "engine/Movie.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

// The row of value v on a bar from 446 (lo) up to 20 (hi): 466 high image.
int Row(double v, double lo, double hi) { return 446 - static_cast<int>(std::nearbyint((v - lo) / (hi - lo) * 426)); }

TEST(ColorBarLayout, TicksAtWholeNumbersThinnedOrAtTheEnds) {
    struct Case {
        double lo, hi;
        std::vector<std::string> texts;
    };
    std::vector<std::string> fifties;
    for (int v = 0; v <= 1000; v += 50) fifties.push_back(std::to_string(v));
    const Case cases[] = {
        {0.25, 6.25, {"1", "2", "3", "4", "5", "6"}},
        {-2.5, 1, {"-2", "-1", "0", "1"}},
        {0, 1000, fifties},           // 0.426 pixels a unit: every 50th keeps 18 pixels apart
        {0.2, 0.8, {"0.20", "0.80"}},  // no whole number inside: the ends
        {-0.5, 0.5, {"-0.50", "0.50"}},
        {3, 3, {"3.00"}},
    };
    RecordingCanvas c(776, 466, 10, 16);
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.lo << ".." << k.hi);
        const ColorBarLayout l = LayoutColorBar(c, {k.lo, k.hi, true});
        EXPECT_EQ(l.top, 20);
        EXPECT_EQ(l.bottom, 446);
        std::vector<std::string> texts;
        for (const ColorBarTick& t : l.ticks) {
            texts.push_back(t.text);
            const int expected = k.lo == k.hi ? 233 : Row(t.value, k.lo, k.hi);
            EXPECT_EQ(t.y, expected) << t.text;
            EXPECT_GE(t.value, k.lo);
            EXPECT_LE(t.value, k.hi);
        }
        EXPECT_EQ(texts, k.texts);
        // The widest value ends 4 pixels short of the right edge, the bar left of the ticks.
        std::size_t widest = 0;
        for (const std::string& s : texts) widest = std::max(widest, s.size());
        EXPECT_EQ(l.labels, 776 - 4 - 10 * static_cast<int>(widest));
        EXPECT_EQ(l.right, l.labels - 6);
        EXPECT_EQ(l.left, l.right - 12);
    }
    EXPECT_TRUE(LayoutColorBar(c, {0, 1, false}).ticks.empty());
    EXPECT_TRUE(LayoutColorBar(c, {0, INFINITY, true}).ticks.empty());
    // Spans too wide to count still give at most the two ends.
    EXPECT_EQ(LayoutColorBar(c, {-1.7e308, 1.7e308, true}).ticks.size(), 2u);
}

class ColorBarDrawTest : public BuilderTest {
protected:
    void Bowl() {
        SetMode('1');
        g.SFunc = "x^2+y^2";
        g.MinX = g.MinY = -2;
        g.MaxX = g.MaxY = 2;
        g.DeltaX = g.DeltaY = 8;
        g.WMinZ = -1;
        g.WMaxZ = 10;
        g.FunctionCalled = true;
    }
    void DrawAll() { DrawGraph(g, canvas, host); }
};

TEST_F(ColorBarDrawTest, TheBarsTicksMatchTheDrawnRangeAndItsColoursTheMap) {
    Bowl();
    g.ColorByHeight = true;
    g.ColorBar = true;
    DrawAll();
    ASSERT_TRUE(g.ColorSpan.known);
    const double lo = g.ColorSpan.lo, hi = g.ColorSpan.hi;
    EXPECT_DOUBLE_EQ(lo, 0.25);
    EXPECT_DOUBLE_EQ(hi, 6.25);

    std::vector<std::string> texts;
    for (const auto& t : canvas.texts()) {
        texts.push_back(t.text);
        const int v = std::stoi(t.text);
        EXPECT_EQ(t.pts[0].y + 8, Row(v, lo, hi)) << t.text;
        EXPECT_EQ(t.font, g.ColorFont);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

    // The colour at the foot of the bar is the lowest height's, at its top the highest's.
    auto colourAt = [&](int row) {
        Color found = 0xFFFFFFFF;
        for (const auto& r : canvas.calls(RecordingCanvas::Op::FillRect))
            if (r.pts[0].x == 744 && r.pts[0].y <= row && row < r.pts[1].y) found = r.brush;
        return found;
    };
    EXPECT_EQ(colourAt(446), ColorOfHeight({ColorMapKind::Viridis, lo, hi}, lo));
    EXPECT_EQ(colourAt(20), ColorOfHeight({ColorMapKind::Viridis, lo, hi}, hi));
    EXPECT_EQ(colourAt(233), ColorOfHeight({ColorMapKind::Viridis, lo, hi}, (lo + hi) / 2));

    // The view leaves the bar its room: no facet reaches it.
    for (const auto& p : canvas.calls(RecordingCanvas::Op::Polygon))
        for (const PointType& q : p.pts) EXPECT_LT(q.x, 744 - 2);
}

TEST_F(ColorBarDrawTest, NoBarUnlessColouringByHeightAndNoDrawingLeavesTheViewAsItWas) {
    Bowl();
    g.ColorBar = true;  // colouring off: no bar, the fit as without it
    View();
    const Mat2 before = g.M2;
    DrawAll();
    EXPECT_TRUE(canvas.texts().empty());
    EXPECT_TRUE(canvas.calls(RecordingCanvas::Op::FillRect).empty());
    EXPECT_EQ(g.M2, before);

    // The bar narrows the fit while it is shown.
    g.ColorByHeight = true;
    View();
    EXPECT_LT(std::fabs(g.M2[1][1]), std::fabs(before[1][1]));

    // A narrow rectangle keeps half its width for the graph: never mirrored.
    g.FRight = g.FLeft + 60;
    g.ColorByHeight = false;
    View();
    const double narrow = g.M2[1][1];
    g.ColorByHeight = true;
    View();
    EXPECT_GT(g.M2[1][1] * narrow, 0);
    EXPECT_EQ(ColorBarReserve(g), 10);

    // A curve colours nothing: no bar.
    canvas.clear();
    SetMode('3');
    g.ColorByHeight = g.ColorBar = true;
    g.FunctionCalled = true;
    DrawAll();
    EXPECT_FALSE(g.ColorSpan.known);
    EXPECT_TRUE(canvas.texts().empty());
}

TEST_F(ColorBarDrawTest, MovieFramesKeepTheHeightsColoursAndShowTheBar) {
    Bowl();
    g.ColorByHeight = g.ColorBar = true;
    g.Shading = false;
    g.NumOfFrames = 4;
    View();
    CreateMovie(g, canvas, host);
    ASSERT_TRUE(g.ColorSpan.known);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        canvas.clear();
        DrawMovieFrame(g, canvas, k, 64);
        std::vector<std::string> texts;
        for (const auto& t : canvas.texts()) texts.push_back(t.text);
        EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
        int first = 0;
        for (const auto& p : canvas.calls(RecordingCanvas::Op::Polygon))
            first += p.brush == ColorOfHeight({ColorMapKind::Viridis, 0.25, 6.25}, 0.25);
        EXPECT_EQ(first, 4);
    }
}

}  // namespace
}  // namespace vemlo::test
