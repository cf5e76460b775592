// The parameters a..f on sliders: which parameters a graph uses, slider
// positions and values, playing, and setting one parameter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Modes.h"
#include "engine/Parameters.h"

namespace vemlo {
namespace {

struct UsedRow {
    char mode;
    const char *s, *x, *y, *z;
    const char* used;  // letters a..f that count
};

// Only letters the lexer reads as parameters count: the E of a number, the
// letters of function names and the x, y, t, p of the formulas do not, and
// the formulas of the other mode's kind are not looked at.
TEST(UsedParameters, NamesTheParametersTheModesFormulasRead) {
    const UsedRow rows[] = {
        {'1', "a*x^2+y^2", "", "", "", "a"},
        {'1', "A*x+B*y+f", "", "", "", "abf"},
        {'1', "2E3*x+Exp(y)+Abs(x)", "", "", "", ""},
        {'1', "2*e+Cosh(c)", "", "", "", "ce"},
        {'1', "x*y", "a", "b", "c", ""},
        {'2', "d*r+Sin(t)", "", "", "", "d"},
        {'3', "a", "Cos(t)", "b*Sin(t)", "c*t", "bc"},
        {'4', "", "u", "v", "f*u+e", "ef"},
        {'1', "@#$ a ?? zz b", "", "", "", "ab"},  // text the parser refuses is still read through
        {'5', "a", "b", "c", "d", ""},
    };
    for (const UsedRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.mode << " " << r.s << " " << r.z);
        GraphState g;
        g.Choice = r.mode;
        g.SFunc = r.s, g.XFunc = r.x, g.YFunc = r.y, g.ZFunc = r.z;
        g.MathError = g.TokenError = false;
        const std::array<bool, 7> used = UsedParameters(g);
        EXPECT_FALSE(used[0]);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(used[static_cast<std::size_t>(k)], std::string(r.used).find(char('a' + k - 1)) != std::string::npos)
                << char('a' + k - 1);
        EXPECT_FALSE(g.MathError || g.TokenError) << "the graph's flags stay";
    }
}

ParameterSlider Slider(double lo, double hi, double step, PlayMode play = PlayMode::Once) {
    ParameterSlider s;
    s.Min = lo, s.Max = hi, s.Step = step, s.Play = play;
    return s;
}

TEST(Slider, PositionsRunFromMinToMaxByStep) {
    const ParameterSlider s = Slider(-5, 5, 0.1);
    EXPECT_EQ(SliderSteps(s), 100);
    EXPECT_EQ(SliderValue(s, 0), -5);
    EXPECT_EQ(SliderValue(s, 100), 5);
    EXPECT_DOUBLE_EQ(SliderValue(s, 63), 1.3);
    EXPECT_EQ(SliderPosition(s, 1.3), 63);
    EXPECT_EQ(SliderPosition(s, 1.34), 63);
    EXPECT_EQ(SliderPosition(s, -99), 0);
    EXPECT_EQ(SliderPosition(s, 99), 100);
    EXPECT_EQ(SliderPosition(s, std::nan("")), 0);
    // A last part shorter than a step is a step that ends at Max.
    const ParameterSlider odd = Slider(0, 1, 0.3);
    EXPECT_EQ(SliderSteps(odd), 4);
    EXPECT_DOUBLE_EQ(SliderValue(odd, 3), 0.9);
    EXPECT_EQ(SliderValue(odd, 4), 1);
}

struct RepairRow {
    ParameterSlider in;
    double lo, hi, step, speed;
};

TEST(Slider, RepairMakesEveryRangeStepAndSpeedUsable) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    auto withSpeed = [](ParameterSlider s, double v) {
        s.Speed = v;
        return s;
    };
    const RepairRow rows[] = {
        {Slider(-5, 5, 0.1), -5, 5, 0.1, 10},
        {Slider(2, 2, 0.1), 2, 3, 0.1, 10},
        {Slider(3, 1, 0.5), 3, 4, 0.5, 10},
        {Slider(nan, 1, 0.5), -5, 5, 0.5, 10},
        {Slider(0, inf, 0.5), -5, 5, 0.5, 10},
        {Slider(0, 10, 0), 0, 10, 0.1, 10},
        {Slider(0, 10, -1), 0, 10, 0.1, 10},
        {Slider(0, 10, nan), 0, 10, 0.1, 10},
        {Slider(0, 10, 1e-9), 0, 10, 0.001, 10},
        {withSpeed(Slider(0, 1, 0.5), 1000), 0, 1, 0.5, 100},
        {withSpeed(Slider(0, 1, 0.5), 0), 0, 1, 0.5, 0.1},
        {withSpeed(Slider(0, 1, 0.5), nan), 0, 1, 0.5, 10},
    };
    for (const RepairRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.in.Min << ".." << r.in.Max << " by " << r.in.Step);
        const ParameterSlider s = RepairSlider(r.in);
        EXPECT_EQ(s.Min, r.lo);
        EXPECT_EQ(s.Max, r.hi);
        EXPECT_DOUBLE_EQ(s.Step, r.step);
        EXPECT_EQ(s.Speed, r.speed);
        EXPECT_LE(SliderSteps(s), MaxSliderSteps);
    }
    // The widest range of doubles still gets a finite step.
    const ParameterSlider wide = RepairSlider(Slider(-1.7e308, 1.7e308, 0));
    EXPECT_TRUE(std::isfinite(wide.Step));
    EXPECT_EQ(SliderSteps(wide), 100);
    EXPECT_EQ(SliderValue(wide, 100), 1.7e308);
}

struct PlayRow {
    PlayMode play;
    int position, direction;
    int next, nextDirection;
    bool stop;
};

TEST(Slider, PlayingStopsLoopsOrTurnsAtTheEnds) {
    const PlayRow rows[] = {
        {PlayMode::Once, 0, 1, 1, 1, false},     {PlayMode::Once, 3, 1, 4, 1, true},
        {PlayMode::Once, 4, 1, 4, 1, true},      {PlayMode::Loop, 3, 1, 4, 1, false},
        {PlayMode::Loop, 4, 1, 0, 1, false},     {PlayMode::BackAndForth, 3, 1, 4, 1, false},
        {PlayMode::BackAndForth, 4, 1, 3, -1, false}, {PlayMode::BackAndForth, 1, -1, 0, -1, false},
        {PlayMode::BackAndForth, 0, -1, 1, 1, false},
    };
    for (const PlayRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << int(r.play) << " at " << r.position);
        const PlayTick t = NextPlayTick(Slider(0, 4, 1, r.play), r.position, r.direction);
        EXPECT_EQ(t.position, r.next);
        EXPECT_EQ(t.direction, r.nextDirection);
        EXPECT_EQ(t.stop, r.stop);
    }
    EXPECT_TRUE(NextPlayTick(Slider(1, 1, 1, PlayMode::Loop), 0, 1).stop) << "no steps";
}

// The frames of a parameter's movie: once through, or there and back
// without showing an end twice; a long range thinned to the frames allowed.
TEST(Slider, PlayedValuesAreTheFramesOfAMovie) {
    const struct {
        const char* what;
        ParameterSlider s;
        int most;
        std::vector<double> values;
    } rows[] = {
        {"once", {0, 1, 0.25, 10, PlayMode::Once}, 100, {0, 0.25, 0.5, 0.75, 1}},
        {"loop", {0, 1, 0.25, 10, PlayMode::Loop}, 100, {0, 0.25, 0.5, 0.75, 1}},
        {"back and forth", {0, 1, 0.25, 10, PlayMode::BackAndForth}, 100, {0, 0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25}},
        {"thinned", {0, 10, 1, 10, PlayMode::Once}, 3, {0, 5, 10}},
        {"a last part shorter than a step", {0, 1, 0.4, 10, PlayMode::Once}, 100, {0, 0.4, 0.8, 1}},
        {"one frame", {2, 3, 1, 10, PlayMode::Once}, 1, {2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<double> v = PlayedValues(r.s, r.most);
        ASSERT_EQ(v.size(), r.values.size());
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], r.values[i], 1e-12) << i;
    }
}

TEST(Slider, TypedValuesBeyondAnEndWidenTheRange) {
    EXPECT_EQ(WidenedTo(Slider(-5, 5, 1), 7).Max, 7);
    EXPECT_EQ(WidenedTo(Slider(-5, 5, 1), -7).Min, -7);
    const ParameterSlider same = WidenedTo(Slider(-5, 5, 1), std::nan(""));
    EXPECT_EQ(same.Min, -5);
    EXPECT_EQ(same.Max, 5);
}

// As the parameters dialog: Par[k] set, A..F copied from Par, and the label
// only when the value changed.
TEST(SetParameter, SetsParCopiesAToFAndLabelsAChange) {
    GraphState g;
    g.Par = {0, 1, 2, 3, 4, 5, 6};
    g.A = 99;
    EXPECT_EQ(SetParameter(g, 6, 2.5), "f =   2.500");
    EXPECT_EQ(g.Par[6], 2.5);
    EXPECT_EQ(g.F, 2.5);
    EXPECT_EQ(g.A, 1) << "A..F all copied from Par";
    EXPECT_FALSE(SetParameter(g, 6, 2.5).has_value());
    EXPECT_EQ(SetParameter(g, 2, 0.0001), "b=1.000E-04");
}

}  // namespace
}  // namespace vemlo
