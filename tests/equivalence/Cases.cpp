/*
 * Builds the fixed table of equivalence cases that RenderCase draws and main.cpp checks against
 * the golden record. Each row gives a mode, a formula, an eye, decorations, a sequence of actions
 * and an optional tweak. The helpers in the anonymous namespace are those tweaks: SetUp applies
 * them after the mode defaults, the formula and the eye, and before the decoration flags and the
 * repairs of window box, grid and step. The table is built once, and its order is the order in
 * which cases are checked, written and dumped.
 */
#include "tests/equivalence/Cases.h"

namespace vemlo::equivalence {

namespace {

// Asks for 80 grid lines each way. SetUp passes DeltaX and DeltaY through RepairCurves after this
// tweak runs, so the grid drawn is whatever that repair leaves of 80.
void Grid80(GraphState& g) { g.DeltaX = g.DeltaY = 80; }
// From t = 0 to 99.999 in steps of 0.001 makes 99,999 steps, or 100,000 parameter values counting
// both ends, the load the m3-100k-points row is named for. SetUp still passes Step through
// RepairStep afterwards.
void Curve100k(GraphState& g) {
    g.MinT = 0;
    g.MaxT = 99.999;
    g.Step = 0.001;
}

/// The unit disc's upper half over a domain a little wider than the disc,
/// so that the cells at its rim are skipped.
void NearDisc(GraphState& g) {
    // At the domain corner (1.2, 1.2) the root gets 1 - 1.44 - 1.44 = -1.88, so cells reaching
    // past the unit circle fail to evaluate. The window of ±1.5 leaves a margin around the domain,
    // and z from -0.5 to 1.5 holds the half disc's heights of 0 to 1.
    g.MinX = g.MinY = -1.2;
    g.MaxX = g.MaxY = 1.2;
    g.WMinX = g.WMinY = -1.5;
    g.WMaxX = g.WMaxY = 1.5;
    g.WMinZ = -0.5;
    g.WMaxZ = 1.5;
}
/// The plane and the line switched on before any data was entered for them.
void NoDecorationData(GraphState& g) { g.PlaneDraw = g.LineDraw = true; }

}  // namespace

// Built once on the first call and returned by reference, so every caller sees the same rows in
// the same order. Each name is the key of its entry in the record, so renaming a row makes Check
// report it as missing until it is written again. Rows with only four fields keep deco None,
// Seq::Once and no tweak.
const std::vector<Case>& Cases() {
    // Rows of modes '3' and '4' give three formulas split on ';', the others give one. An empty
    // formula or eye keeps what ApplyModeDefaults set, and a given eye is read as rho, theta, phi
    // in that order.
    static const std::vector<Case> cases = {
        // name                 mode formula                                  eye
        {"m1-default",          '1', "",                                      ""},
        {"m1-sincos",           '1', "Sin(x)*Cos(y)",                         ""},
        {"m1-cut",              '1', "x*y/4+0*Cut(-x)",                       ""},
        {"m1-cut-twice",        '1', "x*y/4+0*Cut(-x)",                       "",             None, Seq::Twice, Grid80},
        {"m1-sqrt-skipped",     '1', "Sqrt(1-x^2-y^2)",                       "",             None, Seq::Once, NearDisc},
        {"m1-log-nan-part",     '1', "Ln(x)+y",                               ""},
        {"m1-inverse-inf",      '1', "1/(x*y)",                               ""},
        {"m1-huge",             '1', "1e300*x",                               ""},
        {"m1-div-zero",         '1', "x/0",                                   ""},
        {"m1-syntax-error",     '1', "x*(y+",                                 ""},
        {"m1-fails-everywhere", '1', "Sqrt(-1-x^2)",                          ""},
        {"m1-unknown-name",     '1', "q+x",                                   ""},
        {"m1-no-plane-data",    '1', "x*y/4",                                 "",             None, Seq::Once, NoDecorationData},
        {"m1-reference",        '1', "Sin(x)*Cos(y)+0*Cut(y)",                "",             Reference | Box},
        {"m1-eye-close",        '1', "x^2-y^2",                               "20,30,40"},
        {"m1-eye-below",        '1', "x^2-y^2",                               "200,60,150"},
        {"m1-eye-above",        '1', "x^2-y^2",                               "200,0,0"},
        {"m1-eye-side",         '1', "x^2-y^2",                               "300,250,90"},
        {"m1-plane-line-box",   '1', "Sin(x)*Cos(y)",                         "",             Plane | Line | Box},
        {"m1-contours",         '1', "x^2-y^2",                               "",             Contours},
        {"m1-contours-3d",      '1', "x^2-y^2",                               "",             Contours3D},
        {"m1-flat",             '1', "Sin(x)*Cos(y)",                         "",             Flat},
        {"m1-colorbar",         '1', "x^2-y^2",                               "",             ColorBar},
        {"m1-title-numbered",   '1', "x^2-y^2",                               "",             Title | Numbered},
        {"m1-true-proportions", '1', "x^2/4",                                 "",             TrueProp | Numbered},
        {"m1-arrows",           '1', "Sin(x)*Cos(y)",                         "",             None, Seq::Arrow},
        {"m1-movie",            '1', "x*y/4",                                 "",             None, Seq::Movie},
        {"m1-grid-80",          '1', "Sin(x*y)",                              "",             None, Seq::Once, Grid80},
        {"m2-default",          '2', "",                                      ""},
        {"m2-cone",             '2', "2-r/2",                                 ""},
        {"m2-contours",         '2', "r*Sin(t)",                              "",             Contours | ColorBar},
        {"m2-nan-part",         '2', "Sqrt(1-r)",                             ""},
        {"m2-movie",            '2', "Cos(r)",                                "",             None, Seq::Movie},
        {"m3-default",          '3', "",                                      ""},
        {"m3-helix",            '3', "2*Cos(4*t);2*Sin(4*t);t",               "",             Box | Numbered},
        {"m3-nan-part",         '3', "t;Sqrt(t);1/t",                         ""},
        {"m3-arrows",           '3', "Cos(t);Sin(t);t/4",                     "",             None, Seq::Arrow},
        {"m3-fails-everywhere", '3', "Sqrt(-1-t^2);t;t",                      ""},
        {"m3-reference",        '3', "Cos(t);Sin(t);t/4",                     "",             Reference},
        {"m3-100k-points",      '3', "Cos(t);Sin(t);t/50",                    "",             None, Seq::Once, Curve100k},
        {"m4-default",          '4', "",                                      ""},
        {"m4-torus",            '4', "(2+Cos(v))*Cos(u);(2+Cos(v))*Sin(u);Sin(v)", "",       Box},
        {"m4-colorbar-flat",    '4', "u;v;u*v/4",                             "100,45,60",    ColorBar | Flat},
        {"m4-syntax-error",     '4', "u;v;u*",                                ""},
        {"m4-reference",        '4', "(2+Cos(v))*Cos(u);(2+Cos(v))*Sin(u);Sin(v)", "",       Reference},
        {"m4-movie",            '4', "u;v;Sin(u)",                            "",             None, Seq::Movie},
        {"m6-default",          '6', "",                                      ""},
        {"m6-sphere",           '6', "x^2+y^2+z^2-4",                         "",             Box},
        {"m6-nan-part",         '6', "Sqrt(x)+y^2+z^2-4",                     ""},
        {"m6-fails-everywhere", '6', "Sqrt(-1-x^2)+z",                        ""},
        {"m6-reference",        '6', "x^2+y^2+z^2-4",                         "",             Reference},
        {"m6-twice",            '6', "x^2+y^2-z-1",                           "",             None, Seq::Twice},
    };
    return cases;
}

}  // namespace vemlo::equivalence
