/*
 * Checks that ApplyModeDefaults resets a GraphState to the ranges, view, colours and flags of
 * whichever mode '1' to '4' is in Choice, and sizes the window from the screen size it is given.
 * It also checks that the choices '5', '\0' and 'x' leave the state alone. The parameterized
 * fixture fills the fields with leftovers and sentinels before the mode is applied, so each
 * expectation tells a field the defaults set apart from one they skip. Separate tests cover the
 * palette filled by Colors, First overwriting what ChosenRanges set, and how the window size is
 * rounded.
 */
#include "engine/Modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace vemlo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The U columns are also compared with MinV/MaxV, so one pair of columns checks both the U and V
// ranges.
struct ModeRow {
    char choice;
    double minZ, maxZ;
    double minR, maxR, minT, maxT, minU, maxU;
};

// Ranges a freshly picked mode must show; R, T, U only where the mode sets them
// (other modes leave them at the sentinel the test puts in first).
constexpr double kUntouched = 12345;
// For example, mode '2' expects r from 0 to 5, t over the full turn 0..2*kPi and a narrow z of
// -2..2, while U stays at the sentinel.
const ModeRow kModes[] = {
    {'1', -10, 10, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
    {'2', -2, 2, 0, 5, 0, 2 * kPi, kUntouched, kUntouched},
    {'3', -5, 5, kUntouched, kUntouched, 0, 5, kUntouched, kUntouched},
    {'4', -10, 10, kUntouched, kUntouched, kUntouched, kUntouched, -kPi, kPi},
};

// gtest calls this PrintTo overload, found in the same namespace, to name a ModeRow in failure
// messages instead of dumping its bytes.
void PrintTo(const ModeRow& r, std::ostream* os) { *os << "mode " << r.choice; }

class ModeDefaultsTest : public ::testing::TestWithParam<ModeRow> {
protected:
    void SetUp() override {
        // All eight R, T, U and V bounds start at the sentinel, so a mode that does not set them
        // leaves kUntouched for the row to match.
        g.MinR = g.MaxR = g.MinT = g.MaxT = g.MinU = g.MaxU = g.MinV = g.MaxV = kUntouched;
        // Leftovers of a previous graph that picking a mode must reset.
        g.Par = {0, 1, 2, 3, 4, 5, 6};
        g.SFunc = g.XFunc = "sin(x)";
        g.Title = "old";
        g.Shading = false;
        g.PlaneDraw = g.LineFlag = g.CutCalled = g.Framing = g.Drawing = g.EraseAxes = true;
        // RangesOfTheMode expects this to become -10, so the window box is rebuilt rather than
        // kept.
        g.WMinZ = -1;
        // Values the mode defaults must leave alone.
        g.A = 7;
        g.FunctionCalled = true;
        // Choice is set last, from the row, and ApplyModeDefaults reads it to pick the mode.
        g.Choice = GetParam().choice;
    }
    GraphState g;
};

TEST_P(ModeDefaultsTest, RangesOfTheMode) {
    const ModeRow& row = GetParam();
    // The window is 90% of the width and 80% of the height: 1440 * 0.9 = 1296 and 900 * 0.8 = 720.
    // The screen size itself is kept in DWidth and DHeight.
    const WindowSize size = ApplyModeDefaults(g, 1440, 900);
    EXPECT_EQ(size.width, 1296);
    EXPECT_EQ(size.height, 720);
    EXPECT_EQ(g.DWidth, 1440);
    EXPECT_EQ(g.DHeight, 900);

    EXPECT_EQ(g.MinX, -3);
    EXPECT_EQ(g.MaxX, 3);
    EXPECT_EQ(g.MinY, -3);
    EXPECT_EQ(g.MaxY, 3);
    EXPECT_EQ(g.MinZ, row.minZ);
    EXPECT_EQ(g.MaxZ, row.maxZ);
    EXPECT_EQ(g.MinR, row.minR);
    EXPECT_EQ(g.MaxR, row.maxR);
    EXPECT_EQ(g.MinT, row.minT);
    EXPECT_EQ(g.MaxT, row.maxT);
    EXPECT_EQ(g.MinU, row.minU);
    EXPECT_EQ(g.MaxU, row.maxU);
    // MinV and MaxV follow the U column, so they move to -kPi..kPi only in mode '4' and stay at
    // the sentinel in every other mode.
    EXPECT_EQ(g.MinV, row.minU);
    EXPECT_EQ(g.MaxV, row.maxU);

    // The window box is the same in every mode, z included.
    EXPECT_EQ(g.WMinX, -3);
    EXPECT_EQ(g.WMaxX, 3);
    EXPECT_EQ(g.WMinY, -3);
    EXPECT_EQ(g.WMaxY, 3);
    EXPECT_EQ(g.WMinZ, -10);
    EXPECT_EQ(g.WMaxZ, 10);
}

TEST_P(ModeDefaultsTest, EyeGridColoursAndFlags) {
    ApplyModeDefaults(g, 1440, 900);
    EXPECT_EQ(g.Rho, 200);
    EXPECT_EQ(g.Dis, 120);
    EXPECT_EQ(g.Theta, 0.5235987755982989);
    EXPECT_EQ(g.Phi, 0.6981317007977318);
    EXPECT_EQ(g.DeltaX, 15);
    EXPECT_EQ(g.DeltaY, 15);
    EXPECT_EQ(g.Step, 0.1);

    EXPECT_EQ(g.SFunc, "0");
    EXPECT_EQ(g.XFunc, "0");
    EXPECT_EQ(g.YFunc, "0");
    EXPECT_EQ(g.ZFunc, "0");
    EXPECT_EQ(g.Title, "");
    // Only indices 1..6 are checked. The fixture seeded them with 1..6, so each must have been
    // reset to 0.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(g.Par[i], 0) << i;

    EXPECT_EQ(g.AColor, 0x0000FFu);
    EXPECT_EQ(g.UColor, 0x00FFFFu);
    EXPECT_EQ(g.DColor, 0xFF0000u);
    EXPECT_EQ(g.BColor, 0xFFFFFFu);
    EXPECT_EQ(g.PColor, 0xFFFFFFu);
    EXPECT_EQ(g.ColorAxes, 0xFF00FFu);
    EXPECT_EQ(g.ColorTick, 0xFF0000u);
    EXPECT_EQ(g.ColorFont, 0xFF0000u);
    EXPECT_EQ(g.ColorBack, 0xFFFFFFu);
    EXPECT_EQ(g.GridColor, 0x808000u);

    EXPECT_TRUE(g.Shading);
    EXPECT_FALSE(g.Drawing);
    EXPECT_FALSE(g.EraseAxes);
    EXPECT_FALSE(g.PlaneDraw);
    EXPECT_FALSE(g.LineFlag);
    EXPECT_FALSE(g.CutCalled);
    EXPECT_FALSE(g.Framing);
    EXPECT_EQ(g.IUB, 20);
    EXPECT_EQ(g.JUB, 20);
    EXPECT_EQ(g.NC, 10);
    EXPECT_EQ(g.NumOfFrames, 16);
    EXPECT_EQ(g.FrameSpeed, 400);
    EXPECT_EQ(g.FontSize, 18);
    EXPECT_EQ(g.LMapX, 120);
    EXPECT_EQ(g.LMapY, 150);

    // A keeps 7 even though Par[1] becomes 0, so the defaults do not copy Par into A..F, and they
    // leave FunctionCalled set.
    EXPECT_EQ(g.A, 7);
    EXPECT_TRUE(g.FunctionCalled);
}

// The name generator turns each row's choice into a test name such as Mode1 or Mode4.
INSTANTIATE_TEST_SUITE_P(EachMode, ModeDefaultsTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string("Mode") + info.param.choice; });

// The colours the two colour dialogs offer, by name and as red, green and
// blue, against the palette's entries (red in the low byte of each).
TEST(ModeDefaults, PaletteOfTheColourDialogs) {
    GraphState g;
    Colors(g);
    const struct {
        int entry;
        const char* name;
        int red, green, blue;
    } offered[] = {
        {1, "Blue", 0, 0, 255},       {2, "Blue", 0, 0, 255},     {3, "Green", 0, 128, 0},
        {4, "Purple", 128, 0, 128},   {5, "Red", 255, 0, 0},      {6, "Lime", 0, 255, 0},
        {7, "White", 255, 255, 255},  {8, "Yellow", 255, 255, 0}, {9, "Aqua", 0, 255, 255},
        {10, "Fuchsia", 255, 0, 255}, {11, "Lime", 0, 255, 0},    {12, "White", 255, 255, 255},
    };
    for (const auto& c : offered) {
        // The entry number indexes DrawColor directly. Entries 1..12 are checked and index 0 is
        // not.
        const Color got = g.DrawColor[static_cast<std::size_t>(c.entry)];
        EXPECT_EQ(static_cast<int>(got & 0xFF), c.red) << c.entry << " " << c.name;
        EXPECT_EQ(static_cast<int>((got >> 8) & 0xFF), c.green) << c.entry << " " << c.name;
        EXPECT_EQ(static_cast<int>((got >> 16) & 0xFF), c.blue) << c.entry << " " << c.name;
        // Above the three colour bytes the value must be zero.
        EXPECT_EQ(got >> 24, 0u) << c.entry;
    }
    // The surface's start colours: red above, yellow under.
    g.Choice = '1';
    ApplyModeDefaults(g, 1440, 900);
    EXPECT_EQ(g.AColor, 0x0000FFu);
    EXPECT_EQ(g.UColor, 0x00FFFFu);
}

TEST(ModeDefaults, ChosenRangesOfModeTwoAreReplacedByFirst) {
    GraphState g;
    g.Choice = '2';
    // For mode '2', ChosenRanges gives MaxR 3 and MinZ -10. First then replaces them with the
    // mode's own 5 and -2, while the window's z bound stays at -10.
    ChosenRanges(g);
    EXPECT_EQ(g.MaxR, 3);
    EXPECT_EQ(g.MinZ, -10);
    First(g, 1440, 900);
    EXPECT_EQ(g.MaxR, 5);
    EXPECT_EQ(g.MinZ, -2);
    EXPECT_EQ(g.WMinZ, -10);
}

TEST(ModeDefaults, WindowSizeRoundsHalvesToEven) {
    struct Row {
        int w, h, ew, eh;
    };
    // 1445 * 0.9 = 1300.5 and 1005 * 0.8 = 804.0; 1435 * 0.9 = 1291.5 -> 1292.
    const Row rows[] = {{1440, 900, 1296, 720},
                        {1445, 1005, 1300, 804},
                        {1435, 1001, 1292, 801},
                        {1920, 1080, 1728, 864},
                        {0, 0, 0, 0}};
    for (const Row& r : rows) {
        GraphState g;
        g.Choice = '1';
        // First returns the window size too. For example, 1001 * 0.8 = 800.8 rounds to 801, and a
        // zero screen gives a zero window.
        const WindowSize s = First(g, r.w, r.h);
        EXPECT_EQ(s.width, r.ew) << r.w;
        EXPECT_EQ(s.height, r.eh) << r.h;
    }
}

TEST(ModeDefaults, QuitOrNoChoiceLeavesTheStateAlone) {
    // All three choices return width 0 and leave Rho and WMaxX at the values set before the call.
    for (char choice : {'5', '\0', 'x'}) {
        GraphState g;
        g.Choice = choice;
        g.Rho = 7;
        const WindowSize s = ApplyModeDefaults(g, 1440, 900);
        EXPECT_EQ(s.width, 0);
        EXPECT_EQ(g.Rho, 7);
        EXPECT_EQ(g.WMaxX, 0);
    }
}

}  // namespace
}  // namespace vemlo
