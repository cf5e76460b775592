/*
 * Tests the spoken description of a graph. SpokenNumber writes a value in words: short values
 * plainly to three decimals, very large or small ones with four significant digits and an
 * exponent. FillText puts numbered pieces into a sentence in one pass. DescribeGraph reads the
 * graph state and a ValueListing of sampled points, then names the formula, the domain, the
 * extremes and the decorations that are on. Its optional TextFn wraps each text in angle brackets
 * here, so the tests can see which sentences and filled pieces pass through it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Description.h"
#include "engine/Modes.h"

namespace vemlo {
namespace {

TEST(Description, SpokenNumbers) {
    const struct {
        double v;
        const char* text;
    } rows[] = {{0, "0"},        {-0.0, "0"},           {1.5, "1.5"},          {-2, "-2"},
                {3.14159, "3.142"}, {123456, "1.235e+05"}, {1e7, "1.000e+07"},   {0.0005, "5.000e-04"},
                {-1e-300, "-1.000e-300"}};
    // Negative zero is spoken without a sign, while -1e-300 keeps its minus in exponent form.
    for (const auto& r : rows) EXPECT_EQ(SpokenNumber(r.v), r.text) << r.v;
    // Zero over zero is not a number, and is spoken as words rather than digits.
    EXPECT_EQ(SpokenNumber(0.0 / 0.0), "not a number");
}

// Pieces go into the places their numbers name, once: a piece that itself
// holds "%2" is not filled again, a place without a piece stays.
TEST(Description, FillTextPutsEachPieceInItsPlace) {
    const struct {
        const char* text;
        std::initializer_list<std::string> pieces;
        const char* filled;
    } rows[] = {{"%1 from %2 to %3", {"x", "-3", "3"}, "x from -3 to 3"},
                {"%2 hasta %1", {"a", "b"}, "b hasta a"},
                {"%1 and %2", {"%2", "y"}, "%2 and y"},
                {"%1, %2 and %3", {"u"}, "u, %2 and %3"},
                {"100% and %", {"x"}, "100% and %"}};
    // The "hasta" row shows that the number after %, not the order of the places, picks the piece;
    // a % with no digit after it stays as written.
    for (const auto& r : rows) EXPECT_EQ(FillText(r.text, r.pieces), r.filled) << r.text;
}

class DescribeTest : public ::testing::Test {
protected:
    // The mode is set before its defaults are applied; the defaults give the domains the tests
    // expect, such as x from -3 to 3 in mode 1.
    void SetMode(char mode) {
        g.Choice = mode;
        ApplyModeDefaults(g, 1440, 900);
    }
    GraphState g;
};

// A saddle listed on a few points: the lowest and highest points are named
// where they lie; a point whose value is not finite is passed over.
TEST_F(DescribeTest, SurfaceNamesItsFormulaDomainAndExtremes) {
    SetMode('1');
    g.SFunc = "x^2-y^2";
    ValueListing l(ValueListing::Form::Value);
    l.add(0, 0, 0);
    l.add(2, 0, 4);
    l.add(0, -2, -4);
    // This height is infinite, so it is skipped and the highest point stays 4 at (2, 0).
    l.add(1, 1, 1.0 / 0.0);
    const std::string s = DescribeGraph(g, l, false);
    EXPECT_NE(s.find("The surface z = x^2-y^2 in rectangular coordinates, over x from -3 to 3 and y from -3 to 3."),
              std::string::npos) << s;
    EXPECT_NE(s.find("runs from -4, lowest at x = 0, y = -2, to 4, highest at x = 2, y = 0."), std::string::npos) << s;
    EXPECT_NE(s.find("theta"), std::string::npos);
    // With false as the third argument no box sentence appears, while the calls passing true name
    // the box.
    EXPECT_EQ(s.find("box"), std::string::npos);
    EXPECT_EQ(s.find("plane"), std::string::npos);
}

// Every word of the description comes through the language's texts, with
// the numbers and formulas filled into them.
TEST_F(DescribeTest, EverySentenceComesFromTheLanguage) {
    SetMode('2');
    g.SFunc = "r^2";
    g.LineDraw = true;
    ValueListing l(ValueListing::Form::Degrees);
    l.add(0.5, 1, 0.25);
    l.add(2, 0, 4);
    const TextFn marked = [](const char* text) { return "<" + std::string(text) + ">"; };
    const std::string s = DescribeGraph(g, l, true, marked);
    // rfind from 0 checks the start of the text. The nested brackets show the domain pieces are
    // themselves filled texts, and 6.283 is 2 pi spoken to three decimals.
    EXPECT_EQ(s.rfind("<The surface z = r^2 in cylindrical coordinates, over <r from 0 to 5> and <<the angle t> from 0 to 6.283> radians.>", 0),
              0u) << s;
    EXPECT_NE(s.find("<Its height z runs from 0.25, lowest <at r = 0.5, t = 1>, to 4, highest <at r = 2, t = 0>.>"),
              std::string::npos) << s;
    // The line's ends were never set, so both are spoken as (0, 0, 0).
    EXPECT_NE(s.find(" <A line runs from (0, 0, 0) to (0, 0, 0).> <A box is drawn around the window.>"),
              std::string::npos) << s;
    // No % left means every place in every sentence was filled.
    EXPECT_EQ(s.find('%'), std::string::npos) << s;
    EXPECT_EQ(SpokenNumber(1.0 / 0.0, marked), "<infinity>");
    g.Choice = 0;
    // A Choice of 0 means no graph, and even that sentence passes through the TextFn.
    EXPECT_EQ(DescribeGraph(g, l, true, marked), "<No graph.>");
}

TEST_F(DescribeTest, DecorationsThatAreOnAreNamed) {
    SetMode('1');
    g.PlaneDraw = true;
    g.P1 = 1, g.P2 = 2, g.P3 = 3, g.N1 = 0, g.N2 = 0, g.N3 = 1;
    g.LineDraw = true;
    g.X2 = 1;
    const std::string s = DescribeGraph(g, ValueListing(), true);
    // An empty listing gives this sentence instead of the extremes.
    EXPECT_NE(s.find("Nothing has been drawn yet."), std::string::npos) << s;
    EXPECT_NE(s.find("A plane patch passes through (1, 2, 3) with normal (0, 0, 1)."), std::string::npos) << s;
    EXPECT_NE(s.find("A line runs from (0, 0, 0) to (1, 0, 0)."), std::string::npos) << s;
    EXPECT_NE(s.find("A box is drawn"), std::string::npos) << s;
}

TEST_F(DescribeTest, CurveIsPlacedByItsParameter) {
    SetMode('3');
    g.XFunc = "Cos(t)", g.YFunc = "Sin(t)", g.ZFunc = "t";
    ValueListing l(ValueListing::Form::Curve);
    l.add(0, 1, 0, 0);
    l.add(1, 0.5, 0.8, 1);
    const std::string s = DescribeGraph(g, l, false);
    EXPECT_NE(s.find("The space curve x = Cos(t), y = Sin(t), z = t, for t from"), std::string::npos) << s;
    EXPECT_NE(s.find("highest at t = 1, the point (0.5, 0.8, 1)"), std::string::npos) << s;
}

TEST_F(DescribeTest, FlatAndFailedGraphs) {
    SetMode('4');
    ValueListing flat(ValueListing::Form::Point);
    flat.add(1, 2, 3);
    flat.add(4, 5, 3);
    // When every height is the same, a single value is spoken instead of a range.
    EXPECT_NE(DescribeGraph(g, flat, false).find("Its height z is 3 everywhere."), std::string::npos);
    ValueListing failed(ValueListing::Form::Point);
    failed.add(1, 2, 0.0 / 0.0);
    EXPECT_NE(DescribeGraph(g, failed, false).find("No point of it has a finite height."), std::string::npos);
    g.Choice = 0;
    EXPECT_EQ(DescribeGraph(g, flat, false), "No graph.");
}

}  // namespace
}  // namespace vemlo
