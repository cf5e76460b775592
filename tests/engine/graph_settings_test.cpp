// The user's settings as a value: taken from a graph, put back, compared.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/GraphSettings.h"
#include "engine/Modes.h"

namespace vemlo {
namespace {

GraphState Mode1() {
    GraphState g;
    g.Choice = '1';
    ApplyModeDefaults(g, 1440, 900);
    return g;
}

// Each row changes one setting: the snapshot sees it, putting the old
// snapshot back undoes it, and only the eye rows count as view changes.
TEST(GraphSettings, EverySettingIsTakenAndPutBack) {
    struct Row {
        const char* name;
        std::function<void(GraphState&)> change;
        bool eye;
    };
    const Row rows[] = {
        {"formula", [](GraphState& g) { g.SFunc = "x*y"; }, false},
        {"curve formula", [](GraphState& g) { g.ZFunc = "t"; }, false},
        {"parameter", [](GraphState& g) { g.Par[3] = 2.5; }, false},
        {"parameter copy", [](GraphState& g) { g.C = 2.5; }, false},
        {"domain", [](GraphState& g) { g.MaxV = 7; }, false},
        {"window box", [](GraphState& g) { g.WMinZ = -3; }, false},
        {"curves", [](GraphState& g) { g.DeltaY = 40; }, false},
        {"step", [](GraphState& g) { g.Step = 0.5; }, false},
        {"colour", [](GraphState& g) { g.ColorTick = 0x123456; }, false},
        {"colour table", [](GraphState& g) { g.DrawColor[12] = 0x654321; }, false},
        {"shading", [](GraphState& g) { g.Shading = !g.Shading; }, false},
        {"plane", [](GraphState& g) { g.N3 = 1; }, false},
        {"line", [](GraphState& g) { g.Z2 = 4; }, false},
        {"contours", [](GraphState& g) { g.NC = 16; }, false},
        {"movie", [](GraphState& g) { g.NumOfFrames = 8; }, false},
        {"title", [](GraphState& g) { g.Title = "Saddle"; }, false},
        {"implicit grid", [](GraphState& g) { g.ImplicitGrid = 90; }, false},
        {"colour map", [](GraphState& g) { g.ColorMap = ColorMapKind::Grey; }, false},
        {"colour bar", [](GraphState& g) { g.ColorBar = true; }, false},
        {"numbered axes", [](GraphState& g) { g.NumberedAxes = true; }, false},
        {"slider", [](GraphState& g) { g.Sliders[3].Max = 9; }, false},
        {"rho", [](GraphState& g) { g.Rho = 90; }, true},
        {"theta", [](GraphState& g) { g.Theta = 1; }, true},
        {"phi", [](GraphState& g) { g.Phi = 0.5; }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GraphState g = Mode1();
        const GraphSettings before = GraphSettings::Take(g);
        r.change(g);
        const GraphSettings after = GraphSettings::Take(g);
        EXPECT_NE(before, after);
        EXPECT_EQ(before.SameButEye(after), r.eye);
        before.Put(g);
        EXPECT_EQ(GraphSettings::Take(g), before);
        after.Put(g);
        EXPECT_EQ(GraphSettings::Take(g), after);
    }
}

// Drawing results, flags and the screen are not settings: putting a
// snapshot back leaves them as they are.
TEST(GraphSettings, PutLeavesDrawingResultsAndScreenAlone) {
    GraphState g = Mode1();
    const GraphSettings s = GraphSettings::Take(g);
    g.MinZ = -123;
    g.FunctionCalled = true;
    g.FRight = 999;
    g.Quads[1].Depth = 5;
    g.Dis = 77;
    EXPECT_EQ(GraphSettings::Take(g), s);
    g.Theta = 2;
    s.Put(g);
    EXPECT_EQ(g.Theta, s.Theta);
    EXPECT_EQ(g.MinZ, -123);
    EXPECT_TRUE(g.FunctionCalled);
    EXPECT_EQ(g.FRight, 999);
    EXPECT_EQ(g.Quads[1].Depth, 5);
    EXPECT_EQ(g.Dis, 77);
}

// A parameter that is not a number equals itself in a snapshot.
TEST(GraphSettings, NotANumberEqualsItself) {
    GraphState g = Mode1();
    g.Par[1] = std::nan("");
    g.A = std::nan("");
    EXPECT_EQ(GraphSettings::Take(g), GraphSettings::Take(g));
    GraphState h = g;
    h.Par[1] = 0;
    EXPECT_NE(GraphSettings::Take(g), GraphSettings::Take(h));
}

}  // namespace
}  // namespace vemlo
