/*
 * Tests the colour maps and how height colouring is applied. ColorOfHeight scales a height
 * linearly across a span into an index into a 256-entry table, clamping heights outside the span;
 * map names convert both ways. SpanOf picks either the drawn heights' span or the box limits.
 * ColorFacets colours stored facets from their heights, shading those that carry a normal angle.
 * HeightColorTest then draws whole surfaces with ColorByHeight set and checks the fills the
 * builders store and paint.
 */
#include <cmath>
#include <set>

#include "engine/ColorMap.h"
#include "engine/ColorMapData.h"
#include "engine/Shading.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

// Packs an entry's three bytes into a Color with the first byte lowest, the layout the expected
// constants here use.
Color Entry(const std::uint8_t (&table)[256][3], int i) {
    return table[i][0] | table[i][1] << 8 | table[i][2] << 16;
}

const Color kViridisFirst = Entry(kViridis, 0);
const Color kViridisLast = Entry(kViridis, 255);

TEST(ColorMap, TablesHoldThePublishedEnds) {
    EXPECT_EQ(kViridisFirst, 0x540144u);  // #440154
    EXPECT_EQ(kViridisLast, 0x25E7FDu);   // #FDE725
    EXPECT_EQ(Entry(kCividis, 0), 0x4E2200u);
    EXPECT_EQ(Entry(kCividis, 255), 0x38E8FEu);
}

// The index is (z - lo) / (hi - lo) * 255, rounded: z = 4 on 2..6 gives 2 / 4 * 255 = 127.5, which
// becomes 128.
TEST(ColorMap, HeightsMapOntoTheSpanAndClampBeyondIt) {
    struct Row {
        ColorMapKind map;
        double lo, hi, z;
        Color expected;
    };
    const Row rows[] = {
        {ColorMapKind::Viridis, 2, 6, 2, kViridisFirst},
        {ColorMapKind::Viridis, 2, 6, 6, kViridisLast},
        {ColorMapKind::Viridis, 2, 6, -50, kViridisFirst},
        {ColorMapKind::Viridis, 2, 6, 1e300, kViridisLast},
        {ColorMapKind::Viridis, 2, 6, 4, Entry(kViridis, 128)},  // 127.5 rounds to even
        {ColorMapKind::Viridis, 2, 6, 3, Entry(kViridis, 64)},   // 63.75
        {ColorMapKind::Cividis, -1, 1, 1, Entry(kCividis, 255)},
        {ColorMapKind::Viridis, 3, 3, 3, Entry(kViridis, 128)},  // no width: the middle
        {ColorMapKind::Viridis, 2, 6, std::nan(""), Entry(kViridis, 128)},
        // Grey from 32 to 240.
        {ColorMapKind::Grey, 0, 1, 0, 0x202020},
        {ColorMapKind::Grey, 0, 1, 1, 0xF0F0F0},
        // The diverging map keeps 0 in its middle, whatever the span.
        {ColorMapKind::Diverging, -1, 4, 0, 0xDDDDDD},
        {ColorMapKind::Diverging, 0, 4, 0, 0xDDDDDD},
        {ColorMapKind::Diverging, -1, 4, 4, MapColor(ColorMapKind::Diverging, 1)},
        {ColorMapKind::Diverging, -1, 4, -4, MapColor(ColorMapKind::Diverging, 0)},
        {ColorMapKind::Diverging, -2, 2, -2, 0xC04C3B},  // blue end: 59 76 192
        {ColorMapKind::Diverging, -2, 2, 2, 0x2604B4},   // red end: 180 4 38
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << ColorMapName(r.map) << " " << r.lo << ".." << r.hi << " z=" << r.z);
        EXPECT_EQ(ColorOfHeight({r.map, r.lo, r.hi}, r.z), r.expected);
    }
}

// Names must match exactly: a different case, or a name not in the list, converts to an empty
// result.
TEST(ColorMap, NamesGoBothWays) {
    for (ColorMapKind k :
         {ColorMapKind::Viridis, ColorMapKind::Cividis, ColorMapKind::Diverging, ColorMapKind::Grey})
        EXPECT_EQ(ColorMapFromName(ColorMapName(k)), k);
    EXPECT_FALSE(ColorMapFromName("jet"));
    EXPECT_FALSE(ColorMapFromName("Viridis"));
}

// The Drawn span is the lowest and highest of the heights, here -1 and 9; Box takes the given
// limits. An empty list leaves the span unknown. Heights[i] colours quads[i + 1]. Height 5 is 6/10
// of -1..9, so the entry is 0.6 * 255 = 153. A NaN second value leaves the map colour as it is,
// while 0.4 is passed to GetTheShade as N.
TEST(ColorMap, FacetsTakeTheirHeightsColourShadedAsTheSidesAre) {
    const std::vector<FacetHeight> heights = {{5, std::nan("")}, {-1, std::nan("")}, {9, std::nan("")}, {5, 0.4}};
    const HeightSpan drawn = SpanOf(ColorRangeKind::Drawn, heights, -10, 10);
    EXPECT_TRUE(drawn.known);
    EXPECT_EQ(drawn.lo, -1);
    EXPECT_EQ(drawn.hi, 9);
    const HeightSpan box = SpanOf(ColorRangeKind::Box, heights, -10, 10);
    EXPECT_EQ(box.lo, -10);
    EXPECT_EQ(box.hi, 10);
    EXPECT_FALSE(SpanOf(ColorRangeKind::Drawn, {}, -10, 10).known);

    QuadList quads(5);
    quads[4].FillColor = 0x123456;  // past the heights: left alone
    ColorFacets(ColorMapKind::Viridis, drawn, heights, quads);
    const Color middle = Entry(kViridis, 153);  // 6 / 10 of the way
    EXPECT_EQ(quads[1].FillColor, middle);
    EXPECT_EQ(quads[2].FillColor, kViridisFirst);
    EXPECT_EQ(quads[3].FillColor, kViridisLast);
    Color shaded = 0;
    GetTheShade(0.4, middle, shaded);
    EXPECT_EQ(quads[4].FillColor, shaded);
    EXPECT_NE(shaded, middle);
}

class HeightColorTest : public BuilderTest {
protected:
    // x^2+y^2 over -2..2 in 8 x 8 cells: the lowest cells (the four round the
    // origin) have mean height 0.25, the highest (the corners) 6.25.
    void Bowl() {
        SetMode('1');
        g.SFunc = "x^2+y^2";
        g.MinX = g.MinY = -2;
        g.MaxX = g.MaxY = 2;
        g.DeltaX = g.DeltaY = 8;
        g.WMinZ = -1;
        g.WMaxZ = 10;
        View();
    }
    // The stored fill colours of the first n facets, with repeats, so each colour can be counted.
    std::multiset<Color> Fills(int n) const {
        std::multiset<Color> s;
        for (const PolyRecord& f : Stored(n)) s.insert(f.FillColor);
        return s;
    }
};

// 8 x 8 cells give 64 facets: the four lowest take the first entry, the four corners the last, and
// every fill comes from the table.
TEST_F(HeightColorTest, LowestFacetOfTheBowlHasTheFirstColourAndHighestTheLast) {
    Bowl();
    g.Shading = false;
    g.ColorByHeight = true;
    Draw();
    ASSERT_EQ(Polygons(), 64);
    ASSERT_TRUE(g.ColorSpan.known);
    EXPECT_DOUBLE_EQ(g.ColorSpan.lo, 0.25);
    EXPECT_DOUBLE_EQ(g.ColorSpan.hi, 6.25);
    const std::multiset<Color> fills = Fills(64);
    EXPECT_EQ(fills.count(kViridisFirst), 4u);
    EXPECT_EQ(fills.count(kViridisLast), 4u);
    std::set<Color> viridis;
    for (int i = 0; i < 256; ++i) viridis.insert(Entry(kViridis, i));
    for (Color c : fills) EXPECT_TRUE(viridis.count(c)) << std::hex << c;
    // The painted colours are the stored ones.
    for (const auto& call : canvas.calls(RecordingCanvas::Op::Polygon)) EXPECT_TRUE(fills.count(call.brush));
}

// With the Box span -1..10, the lowest height 0.25 maps to (0.25 + 1) / 11 * 255 = 28.98, which is
// entry 29.
TEST_F(HeightColorTest, TheBoxSpanAndShadingChangeTheColoursAsChosen) {
    Bowl();
    g.Shading = false;
    g.ColorByHeight = true;
    g.ColorRange = ColorRangeKind::Box;
    Draw();
    EXPECT_EQ(g.ColorSpan.lo, -1);
    EXPECT_EQ(g.ColorSpan.hi, 10);
    const std::multiset<Color> box = Fills(64);
    EXPECT_EQ(box.count(kViridisFirst), 0u);
    // 0.25 of -1..10 is entry 29.
    EXPECT_EQ(box.count(Entry(kViridis, 29)), 4u);

    // Shaded: no facet keeps the plain map colour of its height.
    Bowl();
    g.Shading = true;
    g.ColorByHeight = true;
    Draw();
    const std::multiset<Color> shaded = Fills(64);
    EXPECT_EQ(shaded.count(kViridisFirst), 0u);
    EXPECT_EQ(shaded.count(kViridisLast), 0u);
}

// The cylindrical and two-parameter modes must give a span of real width, fill with map colours
// only, never the side colours, and reach both ends of the map.
TEST_F(HeightColorTest, CylindricalAndTwoParameterSurfacesColourAlike) {
    for (char mode : {'2', '4'}) {
        SCOPED_TRACE(mode);
        SetMode(mode);
        canvas.clear();
        if (mode == '2') {
            g.SFunc = "2-r/2";
        } else {
            g.XFunc = "2*Cos(u)*Cos(v)";
            g.YFunc = "2*Cos(u)*Sin(v)";
            g.ZFunc = "2*Sin(u)";
        }
        g.Shading = false;
        g.ColorByHeight = true;
        Draw();
        ASSERT_TRUE(g.ColorSpan.known);
        EXPECT_LT(g.ColorSpan.lo, g.ColorSpan.hi);
        const std::multiset<Color> fills = Fills(Polygons());
        EXPECT_EQ(fills.count(g.AColor) + fills.count(g.UColor), 0u);
        EXPECT_GE(fills.count(kViridisFirst), 1u);
        EXPECT_GE(fills.count(kViridisLast), 1u);
    }
}

}  // namespace
}  // namespace vemlo::test
