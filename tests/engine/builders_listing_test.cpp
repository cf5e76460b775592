/*
 * Tests how listing lines are formatted and how a ValueListing holds them. ValueLine switches its
 * third field between a fixed and an exponent form by magnitude, while PointLine and CurveLine
 * always use fixed columns; a seeded random sweep checks all three against snprintf. A
 * ValueListing stores numbers and builds each line from them according to its form, or holds plain
 * text lines. It never holds more than MaxLines, whether lines are added, built from text or
 * reserved ahead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "engine/Listing.h"

namespace vemlo {
namespace {

// The third field is fixed, width 10 with four decimals, only when f is zero or its magnitude is
// strictly between 0.01 and 1e6. Otherwise it is three decimals with an exponent after eight
// spaces. So 999999.99 stays fixed, 1e6 and 0.001 switch, and infinity and NaN take the exponent
// branch and print as INF and NAN.
TEST(ListingLines, ValueLineTakesTheFixedFormOnlyStrictlyBetweenTheBoundsOrAtZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double f;
        const char* line;
    } rows[] = {
        {1.5, "     1.000     -2.000     1.5000"},
        {0.0, "     1.000     -2.000     0.0000"},
        {-0.02, "     1.000     -2.000    -0.0200"},
        {999999.99, "     1.000     -2.000 999999.9900"},
        {1e6, "     1.000     -2.000        1.000E+06"},
        {-1e7, "     1.000     -2.000        -1.000E+07"},
        {0.001, "     1.000     -2.000        1.000E-03"},
        {0.00012, "     1.000     -2.000        1.200E-04"},
        // The double 0.01 lies above the extended 0.01; the double below it does not.
        {0.01, "     1.000     -2.000     0.0100"},
        {std::nextafter(0.01, 0.0), "     1.000     -2.000        1.000E-02"},
        {-0.01, "     1.000     -2.000    -0.0100"},
        {inf, "     1.000     -2.000        INF"},
        {std::nan(""), "     1.000     -2.000        NAN"},
    };
    for (const auto& row : rows) EXPECT_EQ(ValueLine(1, -2, row.f), row.line) << row.f;
}

// PointLine is three width-10 fields with three decimals, and CurveLine adds a width-10 field with
// four decimals. For 1e300 the fourth field is 301 digits plus a point and four decimals, after 33
// characters of three fields and their spaces.
TEST(ListingLines, PointAndCurveLines) {
    EXPECT_EQ(PointLine(0.5, -1, 12345.6789), "     0.500     -1.000  12345.679");
    EXPECT_EQ(CurveLine(0.9, 1, 2, 0.81), "     0.900      1.000      2.000     0.8100");
    // Wider numbers take the room they need.
    EXPECT_EQ(CurveLine(0, 0, 0, 1e300).size(), 33u + 301u + 5u);
}

// snprintf truncates to the 1200-byte buffer rather than writing past it; the values used here
// give far shorter lines.
std::string Printf(const char* fmt, double a, double b, double c) {
    char buf[1200];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// The fixed seed makes the 20000 values the same on every run. A mantissa in [-10, 10) times
// 10^-8..10^12 reaches both sides of each bound, and the listed values sit on rounding ties and
// edges, -0.0 and 1e-300 included.
TEST(ListingLines, LinesMatchPrintfForValuesOfEveryMagnitude) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-8, 12);
    std::vector<double> values = {0.0625, -0.0625, 0.0005, 1.0005, 2.5e-4, 0.00015, 999.99995, -0.0, 1e-300};
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    // A sliding window, so each value is used in turn as a, b and f.
    for (std::size_t i = 0; i + 2 < values.size(); ++i) {
        const double a = values[i], b = values[i + 1], f = values[i + 2];
        // The lower bound is compared in long double, so the double 0.01 lands in the fixed form.
        // -0.0 counts as zero because it compares equal to 0.
        const bool fixed = f == 0 || (static_cast<long double>(std::fabs(f)) > 0.01L && std::fabs(f) < 1e6);
        const std::string expected =
            fixed ? Printf("%10.3f %10.3f %10.4f", a, b, f) : Printf("%10.3f %10.3f        %.3E", a, b, f);
        ASSERT_EQ(ValueLine(a, b, f), expected) << a << ' ' << b << ' ' << f;
        ASSERT_EQ(PointLine(a, b, f), Printf("%10.3f %10.3f %10.3f", a, b, f));
    }
}

// Extra adds are dropped rather than shifting the kept lines out: the last line kept is the one
// for i = MaxLines - 1, which is 999999.
TEST(ListingLines, AListingNeverGrowsPastItsLimit) {
    ValueListing list(ValueListing::Form::Curve);
    for (std::size_t i = 0; i < ValueListing::MaxLines + 5; ++i) list.add(static_cast<double>(i), 1, 2, 3);
    EXPECT_EQ(list.size(), ValueListing::MaxLines);
    EXPECT_TRUE(list.full());
    EXPECT_EQ(list.line(ValueListing::MaxLines - 1), CurveLine(999999, 1, 2, 3));
    EXPECT_EQ(ValueListing::FromLines(std::vector<std::string>(ValueListing::MaxLines + 5, "x")).size(),
              ValueListing::MaxLines);
}

// Room asked for ahead is held to the limit, however many lines are asked
// for, and changes none of the lines.
TEST(ListingLines, RoomAskedForAheadIsHeldToTheLimit) {
    // Sizes up to the largest size_t are asked for; however large the request, the listing must
    // still be empty and then take a line as usual.
    for (std::size_t lines :
         {std::size_t{0}, std::size_t{3}, ValueListing::MaxLines, ValueListing::MaxLines + 1,
          std::numeric_limits<std::size_t>::max() / 3, std::numeric_limits<std::size_t>::max()}) {
        SCOPED_TRACE(lines);
        ValueListing list(ValueListing::Form::Curve);
        list.reserve(lines);
        EXPECT_TRUE(list.empty());
        list.add(0.5, 1, 2, 3);
        EXPECT_EQ(list.lines(), std::vector<std::string>{CurveLine(0.5, 1, 2, 3)});
    }
    ValueListing text = ValueListing::FromLines({"a"});
    text.reserve(std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(text.lines(), std::vector<std::string>{"a"});
}

// A listing keeps numbers and makes each line from them as its form says;
// the cylindrical form shows its angle in degrees.
TEST(ListingLines, EachFormMakesItsLinesFromItsNumbers) {
    const double t = 2.5;
    const struct {
        ValueListing::Form form;
        std::string line;
    } rows[] = {
        {ValueListing::Form::Value, ValueLine(1.5, t, -0.004)},
        {ValueListing::Form::Degrees,
         ValueLine(1.5, t * 180 / 3.141592653589793238462643383279502884L, -0.004)},
        {ValueListing::Form::Point, PointLine(1.5, t, -0.004)},
        {ValueListing::Form::Curve, CurveLine(1.5, t, -0.004, 7)},
    };
    // The zeros go in first, so line(1) must pick the second entry. Value, Degrees and Point use
    // only three numbers; Curve uses all four.
    for (const auto& row : rows) {
        ValueListing list(row.form);
        EXPECT_TRUE(list.empty());
        list.add(0, 0, 0, 0);
        list.add(1.5, t, -0.004, 7);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.line(1), row.line);
        EXPECT_EQ(list.lines(), (std::vector<std::string>{list.line(0), row.line}));
    }
    // Empty text lines are kept as lines.
    EXPECT_EQ(ValueListing::FromLines({"a", "", "c"}).lines(), (std::vector<std::string>{"a", "", "c"}));
    ValueListing text = ValueListing::FromLines({"a"});
    text.add(1, 2, 3);  // a listing of text takes no numbers
    EXPECT_EQ(text.lines(), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace vemlo
