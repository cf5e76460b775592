/*
 * Builds the spoken description of a graph as one string. DescribeGraph checks the mode, then
 * joins the title, the sentence for what is drawn, the heights from the listing (with Where
 * placing the lowest and highest rows), the eye's direction and the decoration sentences, in that
 * order. Each sentence is a template passed through the language function and filled by FillText,
 * and every number goes through SpokenNumber by way of Words.
 */
#include "engine/Description.h"

#include <cmath>
#include <cstdio>

#include "engine/Modes.h"

namespace vemlo {

namespace {

// The words and sentences of the description, %1, %2, ... standing for
// the numbers, names and formulas put in.
const char* const kNotANumber = VEMLO_TEXT("not a number");
const char* const kInfinity = VEMLO_TEXT("infinity");
const char* const kMinusInfinity = VEMLO_TEXT("minus infinity");
const char* const kRange = VEMLO_TEXT("%1 from %2 to %3");
const char* const kRectSurface = VEMLO_TEXT("The surface z = %1 in rectangular coordinates, over %2 and %3.");
const char* const kCylSurface = VEMLO_TEXT("The surface z = %1 in cylindrical coordinates, over %2 and %3 radians.");
const char* const kAngleT = VEMLO_TEXT("the angle t");
const char* const kSpaceCurve = VEMLO_TEXT("The space curve x = %1, y = %2, z = %3, for %4 in steps of %5.");
const char* const kImplicitSurface = VEMLO_TEXT("The implicit surface %1 = 0, inside the window box, %2, %3 and %4.");
const char* const kTwoParSurface = VEMLO_TEXT("The surface x = %1, y = %2, z = %3, over %4 and %5.");
const char* const kAtXY = VEMLO_TEXT("at x = %1, y = %2");
const char* const kAtRT = VEMLO_TEXT("at r = %1, t = %2");
const char* const kAtTPoint = VEMLO_TEXT("at t = %1, the point %2");
const char* const kAtPoint = VEMLO_TEXT("at the point %1");
const char* const kNothingDrawn = VEMLO_TEXT("Nothing has been drawn yet.");
const char* const kNoFiniteHeight = VEMLO_TEXT("No point of it has a finite height.");
const char* const kFlat = VEMLO_TEXT("Its height z is %1 everywhere.");
const char* const kHeights = VEMLO_TEXT("Its height z runs from %1, lowest %2, to %3, highest %4.");
const char* const kEye = VEMLO_TEXT("It is seen from theta %1 degrees around the z axis and phi %2 degrees from it, at a distance of %3.");
const char* const kPlanePatch = VEMLO_TEXT("A plane patch passes through %1 with normal %2.");
const char* const kLine = VEMLO_TEXT("A line runs from %1 to %2.");
const char* const kBox = VEMLO_TEXT("A box is drawn around the window.");
const char* const kNoGraph = VEMLO_TEXT("No graph.");
const char* const kTitle = VEMLO_TEXT("Graph \"%1\".");

}  // namespace

std::string SpokenNumber(double v, TextFn lang) {
    if (std::isnan(v)) return lang(kNotANumber);
    if (std::isinf(v)) return v > 0 ? lang(kInfinity) : lang(kMinusInfinity);
    // Zero is answered at once, so that -0.0 never reaches snprintf and prints as "-0".
    if (v == 0) return "0";
    char buf[64];
    const double a = std::fabs(v);
    // Magnitudes from 0.001 up to 1e6 take %.4g, so 3.14159 gives "3.142"; smaller or larger ones
    // take three decimals of an exponent, so 0.0005 gives "5.000e-04".
    if (a >= 0.001 && a < 1e6) {
        std::snprintf(buf, sizeof buf, "%.4g", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.3e", v);
    }
    std::string s = buf;
    // A text of "-0" is still returned as "0", so no minus sign is spoken for a zero.
    return s == "-0" ? "0" : s;
}

namespace {

/// The description's sentences in the user's language, numbers spoken.
struct Words {
    // Every member reads its numbers through the same lang, so the words and the numbers of one
    // description share one language.
    TextFn lang;
    std::string number(double v) const { return SpokenNumber(v, lang); }
    std::string range(const std::string& name, double lo, double hi) const {
        // Fills the range template with the name and both ends; in English, range("x", -2, 2)
        // gives "x from -2 to 2".
        return FillText(lang(kRange), {name, number(lo), number(hi)});
    }
    std::string point(double x, double y, double z) const {
        return "(" + number(x) + ", " + number(y) + ", " + number(z) + ")";
    }
};

std::string WhatIsDrawn(const GraphState& g, const Words& w) {
    const TextFn lang = w.lang;
    // The characters '1', '2' and '3' and ImplicitChoice each have their own sentence; any other
    // Choice is described as a two-parameter surface over u and v.
    switch (g.Choice) {
    case '1':
        return FillText(lang(kRectSurface),
                        {g.SFunc, w.range("x", g.MinX, g.MaxX), w.range("y", g.MinY, g.MaxY)});
    case '2':
        return FillText(lang(kCylSurface),
                        {g.SFunc, w.range("r", g.MinR, g.MaxR), w.range(lang(kAngleT), g.MinT, g.MaxT)});
    case '3':
        return FillText(lang(kSpaceCurve),
                        {g.XFunc, g.YFunc, g.ZFunc, w.range("t", g.MinT, g.MaxT), w.number(g.Step)});
    case ImplicitChoice:
        // The implicit surface is described over the window box (WMin to WMax), not over a domain
        // of its own.
        return FillText(lang(kImplicitSurface),
                        {g.SFunc, w.range("x", g.WMinX, g.WMaxX), w.range("y", g.WMinY, g.WMaxY),
                         w.range("z", g.WMinZ, g.WMaxZ)});
    default:
        return FillText(lang(kTwoParSurface),
                        {g.XFunc, g.YFunc, g.ZFunc, w.range("u", g.MinU, g.MaxU), w.range("v", g.MinV, g.MaxV)});
    }
}

/// Where a listed point lies, in the words of its mode.
std::string Where(const ValueListing& l, std::size_t i, const Words& w) {
    const TextFn lang = w.lang;
    // The listing's columns depend on its form: x and y, r and t, t followed by the point, or, by
    // default, the point in the first three columns.
    switch (l.form()) {
    case ValueListing::Form::Value:
        return FillText(lang(kAtXY), {w.number(l.number(i, 0)), w.number(l.number(i, 1))});
    case ValueListing::Form::Degrees:
        return FillText(lang(kAtRT), {w.number(l.number(i, 0)), w.number(l.number(i, 1))});
    case ValueListing::Form::Curve:
        return FillText(lang(kAtTPoint),
                        {w.number(l.number(i, 0)), w.point(l.number(i, 1), l.number(i, 2), l.number(i, 3))});
    default:
        return FillText(lang(kAtPoint), {w.point(l.number(i, 0), l.number(i, 1), l.number(i, 2))});
    }
}

std::string Heights(const ValueListing& l, const Words& w) {
    const TextFn lang = w.lang;
    if (l.form() == ValueListing::Form::Text || l.empty()) return lang(kNothingDrawn);
    // For a curve the height sits after t, in column 3; for every other form it is in column 2.
    const std::size_t zAt = l.form() == ValueListing::Form::Curve ? 3 : 2;
    const std::size_t lo = l.lowest(), hi = l.highest();
    // When lowest() gives the listing's size, no row is taken to have a finite height.
    if (lo == l.size()) return lang(kNoFiniteHeight);
    // Equal lowest and highest heights give the flat sentence with a single number and no places.
    if (l.number(lo, zAt) == l.number(hi, zAt))
        return FillText(lang(kFlat), {w.number(l.number(lo, zAt))});
    return FillText(lang(kHeights),
                    {w.number(l.number(lo, zAt)), Where(l, lo, w), w.number(l.number(hi, zAt)), Where(l, hi, w)});
}

std::string Eye(const GraphState& g, const Words& w) {
    // Theta and Phi are converted from radians to degrees and rounded to one decimal; Theta 0.7854
    // becomes 45.0003, then 450.003 after scaling by ten, 450 after rounding, and finally "45".
    const double deg = 180 / 3.14159265358979323846;
    return FillText(
        w.lang(kEye),
        {w.number(std::nearbyint(g.Theta * deg * 10) / 10), w.number(std::nearbyint(g.Phi * deg * 10) / 10),
         w.number(g.Rho)});
}

std::string Decorations(const GraphState& g, bool drawBox, const Words& w) {
    const TextFn lang = w.lang;
    std::string s;
    const ModeRow& m = ModeOf(g.Choice);
    // The plane sentence needs both the mode's row to allow a plane and PlaneDraw; the line
    // sentence needs only LineDraw.
    if (m.plane && g.PlaneDraw)
        s += " " + FillText(lang(kPlanePatch),
                            {w.point(g.P1, g.P2, g.P3), w.point(g.N1, g.N2, g.N3)});
    if (g.LineDraw)
        s += " " + FillText(lang(kLine),
                            {w.point(g.X1, g.Y1, g.Z1), w.point(g.X2, g.Y2, g.Z2)});
    if (drawBox) s += " " + lang(kBox);
    return s;
}

}  // namespace

std::string DescribeGraph(const GraphState& g, const ValueListing& listing, bool drawBox, TextFn lang) {
    // A Choice that is not a graph mode gives only the "No graph." sentence, without the title.
    if (!IsGraphMode(g.Choice)) return lang(kNoGraph);
    const Words w{lang};
    std::string s;
    if (!g.Title.empty()) s += FillText(lang(kTitle), {g.Title}) + " ";
    // No space goes before Decorations, since its sentences already begin with one.
    s += WhatIsDrawn(g, w) + " " + Heights(listing, w) + " " + Eye(g, w) + Decorations(g, drawBox, w);
    return s;
}

}  // namespace vemlo
