#include "engine/Modes.h"

#include "engine/Builders.h"
#include "engine/Implicit.h"
#include "engine/Numeric.h"
#include "engine/Text.h"

namespace vemlo {

namespace {

// Multiplies and divides in long double and narrows once at the end; for example PiTimes(360, 180)
// is 2π and PiTimes(30, 180) is π/6.
double PiTimes(long double num, long double den) { return static_cast<double>(PiL * num / den); }

// The ranges a new graph of mode g.Choice starts with; picking a mode sets
// them twice, first with a radius up to 3, then with one up to 5.
void ModeRanges(GraphState& g, double maxR) {
    g.MinX = -3;
    g.MaxX = 3;
    g.MinY = -3;
    g.MaxY = 3;
    g.MinZ = -10;
    g.MaxZ = 10;
    // Only the ranges of the chosen mode are set here; the R, T, U and V ranges of the other modes
    // keep whatever they held. Mode '2' runs r from 0 to maxR and theta over a full turn, mode '3'
    // runs t from 0 to 5, and mode '4' runs u and v from -π to π.
    switch (g.Choice) {
        case '2':
            g.MinR = 0;
            g.MaxR = maxR;
            g.MinT = 0;
            g.MaxT = PiTimes(360, 180);
            break;
        case '3':
            g.MinT = 0;
            g.MaxT = 5;
            break;
        case '4':
            g.MinU = g.MinV = static_cast<double>(-PiL);
            g.MaxU = g.MaxV = static_cast<double>(PiL);
            break;
        default:
            break;
    }
}

using G = GraphState;

// Rows must stay in this order because ModeOf indexes '1' to '4' as 0 to 3 and ImplicitChoice as
// 4. No meshReads list has more than 8 entries, and the elements left out are value-initialized to
// null pointers-to-member, so each of the 9-entry arrays ends in the null the header promises.
const ModeRow kModes[5] = {
    {'1',
     VEMLO_TEXT("        Vemlo  Rectangular Coordinates"),
     false,
     false,
     {&G::MinX, &G::MaxX, &G::MinY, &G::MaxY},
     {VEMLO_TEXT("  Start x at"), VEMLO_TEXT("   End x at "), VEMLO_TEXT("  Start y at"), VEMLO_TEXT("   End y at ")},
     VEMLO_TEXT("Enter your Function of x and y"),
     "       x              y               z",
     "         x             y              z",
     36,
     MeshRect,
     {&G::MinX, &G::MaxX, &G::MinY, &G::MaxY, &G::DeltaX, &G::DeltaY, &G::WMinZ, &G::WMaxZ},
     true,
     true,
     true,
     false,
     true,
     true,
     false,
     "Z"},
    {'2',
     VEMLO_TEXT("   Vemlo Cylindrical Coordinates"),
     false,
     true,
     {&G::MinR, &G::MaxR, &G::MinT, &G::MaxT},
     {VEMLO_TEXT("  Start r at"), VEMLO_TEXT("   End r at"), VEMLO_TEXT("Start theta at"), VEMLO_TEXT("End theta at ")},
     VEMLO_TEXT("Enter your Function of r and t (t for theta)"),
     "       r             theta            z",
     "         r             theta           z",
     37,
     MeshCyl,
     {&G::MinR, &G::MaxR, &G::MinT, &G::MaxT, &G::DeltaX, &G::DeltaY, &G::WMinZ, &G::WMaxZ},
     false,
     true,
     true,
     false,
     true,
     true,
     false,
     "Z"},
    {'3',
     VEMLO_TEXT("        Vemlo  Space Curves"),
     true,
     true,
     {&G::MinT, &G::MaxT, nullptr, nullptr},
     {VEMLO_TEXT("  Start t at"), VEMLO_TEXT("   End t at "), "", ""},
     VEMLO_TEXT("Enter your Functions of t"),
     "       t              x               y              z",
     "         t             x              y             z",
     51,
     MeshPar,
     {&G::MinT, &G::MaxT, &G::Step},
     false,
     false,
     false,
     true,
     false,
     true,
     false,
     "Z"},
    {'4',
     VEMLO_TEXT("        Vemlo  2 Parameter Surfaces"),
     true,
     false,
     {&G::MinU, &G::MaxU, &G::MinV, &G::MaxV},
     {VEMLO_TEXT("  Start u at"), VEMLO_TEXT("   End u at "), VEMLO_TEXT("  Start v at"), VEMLO_TEXT("   End v at ")},
     VEMLO_TEXT("Enter your Functions of u and v"),
     "       x              y               z",
     "         x             y              z",
     36,
     MeshTwoPar,
     {&G::MinU, &G::MaxU, &G::MinV, &G::MaxV, &G::DeltaX, &G::DeltaY},
     false,
     false,
     true,
     false,
     true,
     true,
     false,
     "Z"},
    {ImplicitChoice,
     VEMLO_TEXT("        Vemlo  Implicit Surfaces"),
     false,
     true,
     {&G::MinX, &G::MaxX, &G::MinY, &G::MaxY},
     {"", "", "", ""},
     VEMLO_TEXT("Enter your Function F of x, y and z  (F = 0)"),
     "       x              y               z",
     "         x             y              z",
     36,
     MeshImplicit,
     {&G::WMinX, &G::WMaxX, &G::WMinY, &G::WMaxY, &G::WMinZ, &G::WMaxZ},
     true,
     true,
     true,
     false,
     true,
     false,
     true,
     "F"},
};

}  // namespace

const ModeRow& ModeOf(char choice) {
    // ImplicitChoice is tested first because '6' - '1' would give index 5, one past the five rows.
    if (choice == ImplicitChoice) return kModes[4];
    // For example, '3' gives row 2, while the zero Choice or '5' gives row 0.
    return kModes[IsGraphMode(choice) ? choice - '1' : 0];
}

void ChosenRanges(GraphState& g) {
    // Radius 3 holds only until First runs ModeRanges again with 5, when ApplyModeDefaults drives
    // both.
    ModeRanges(g, 3);
    g.WMinX = -3;
    g.WMaxX = 3;
    g.WMinY = -3;
    g.WMaxY = 3;
    g.WMinZ = -10;
    g.WMaxZ = 10;
    if (g.Choice == ImplicitChoice) {
        // The domain of an implicit surface is the window box: a cube.
        g.WMinZ = -3;
        g.WMaxZ = 3;
    }
}

// Must run before First, which copies DrawColor[5], DrawColor[8], Color5, Color2 and BColor into
// the axis, tick, font and background colours.
void Colors(GraphState& g) {
    g.PColor = g.BColor = 0xFFFFFF;
    g.Color2 = 0xFF0000;
    g.Color5 = 0xFF00FF;
    g.DrawColor = {0,        0xFF0000, 0xFF0000, 0x008000, 0x800080, 0x0000FF, 0x00FF00,
                   0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0x00FF00, 0xFFFFFF};
}

WindowSize First(GraphState& g, int screenWidth, int screenHeight) {
    g.FontSize = 18;
    g.LMapX = 120;
    g.LMapY = 150;
    g.EraseAxes = false;

    g.DHeight = screenHeight;
    g.DWidth = screenWidth;
    WindowSize size;
    // For example, a 1366 by 768 screen gives 1229.4 and 614.4, so the window is 1229 by 614.
    size.width = Round32(g.DWidth * 0.9);
    size.height = Round32(g.DHeight * 0.8);

    // This replaces the ranges ChosenRanges set, so a cylindrical graph ends with MaxR 5. The z
    // range is then narrowed to -2..2 for mode '2' and -5..5 for mode '3'.
    ModeRanges(g, 5);
    if (g.Choice == '2') {
        g.MinZ = -2;
        g.MaxZ = 2;
    } else if (g.Choice == '3') {
        g.MinZ = -5;
        g.MaxZ = 5;
    }

    g.Rho = 200;
    g.Dis = 120;
    // The eye angles are stored in radians: 30 and 40 degrees.
    g.Theta = PiTimes(30, 180);
    g.Phi = PiTimes(40, 180);
    g.DeltaX = g.DeltaY = 15;

    g.Step = 0.1;
    g.Title.clear();

    g.SFunc = g.XFunc = g.YFunc = g.ZFunc = "0";

    g.AColor = g.DrawColor[5];
    g.UColor = g.DrawColor[8];
    g.DColor = 0xFF0000;
    g.ColorAxes = g.Color5;
    g.ColorTick = g.Color2;
    g.ColorFont = g.Color2;
    g.ColorBack = g.BColor;
    g.GridColor = 0x808000;

    g.Shading = true;
    g.Drawing = false;
    g.PlaneDraw = g.LineDraw = g.PlaneFlag = g.LineFlag = g.CutCalled = false;
    // Only a..f at entries 1..6 are zeroed; entry 0 is left as it is.
    for (int i = 1; i <= 6; ++i) g.Par[i] = 0;

    g.ImplicitGrid = DefaultImplicitGrid;
    g.IUB = 20;
    g.JUB = 20;
    g.NC = 10;
    g.NumOfFrames = 16;
    g.FrameSpeed = 400;
    g.Framing = false;
    return size;
}

WindowSize ApplyModeDefaults(GraphState& g, int screenWidth, int screenHeight) {
    // An unknown Choice returns before any state is touched, so the caller gets a zero size.
    if (!IsGraphMode(g.Choice)) return {};
    ChosenRanges(g);
    Colors(g);
    return First(g, screenWidth, screenHeight);
}

}  // namespace vemlo
