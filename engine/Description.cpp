#include "engine/Description.h"

#include <cmath>
#include <cstdio>

#include "engine/Modes.h"

namespace vemlo {

std::string SpokenNumber(double v) {
    if (std::isnan(v)) return "not a number";
    if (std::isinf(v)) return v > 0 ? "infinity" : "minus infinity";
    if (v == 0) return "0";
    char buf[64];
    const double a = std::fabs(v);
    if (a >= 0.001 && a < 1e6) {
        std::snprintf(buf, sizeof buf, "%.4g", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.3e", v);
    }
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

namespace {

std::string Range(const char* name, double lo, double hi) {
    return std::string(name) + " from " + SpokenNumber(lo) + " to " + SpokenNumber(hi);
}

std::string Point(double x, double y, double z) {
    return "(" + SpokenNumber(x) + ", " + SpokenNumber(y) + ", " + SpokenNumber(z) + ")";
}

std::string WhatIsDrawn(const GraphState& g) {
    switch (g.Choice) {
    case '1':
        return "The surface z = " + g.SFunc + " in rectangular coordinates, over " + Range("x", g.MinX, g.MaxX) +
               " and " + Range("y", g.MinY, g.MaxY) + ".";
    case '2':
        return "The surface z = " + g.SFunc + " in cylindrical coordinates, over " + Range("r", g.MinR, g.MaxR) +
               " and " + Range("the angle t", g.MinT, g.MaxT) + " radians.";
    case '3':
        return "The space curve x = " + g.XFunc + ", y = " + g.YFunc + ", z = " + g.ZFunc + ", for " +
               Range("t", g.MinT, g.MaxT) + " in steps of " + SpokenNumber(g.Step) + ".";
    default:
        return "The surface x = " + g.XFunc + ", y = " + g.YFunc + ", z = " + g.ZFunc + ", over " +
               Range("u", g.MinU, g.MaxU) + " and " + Range("v", g.MinV, g.MaxV) + ".";
    }
}

/// Where a listed point lies, in the words of its mode.
std::string Where(const ValueListing& l, std::size_t i) {
    switch (l.form()) {
    case ValueListing::Form::Value:
        return "at x = " + SpokenNumber(l.number(i, 0)) + ", y = " + SpokenNumber(l.number(i, 1));
    case ValueListing::Form::Degrees:
        return "at r = " + SpokenNumber(l.number(i, 0)) + ", t = " + SpokenNumber(l.number(i, 1));
    case ValueListing::Form::Curve:
        return "at t = " + SpokenNumber(l.number(i, 0)) + ", the point " +
               Point(l.number(i, 1), l.number(i, 2), l.number(i, 3));
    default:
        return "at the point " + Point(l.number(i, 0), l.number(i, 1), l.number(i, 2));
    }
}

std::string Heights(const ValueListing& l) {
    if (l.form() == ValueListing::Form::Text || l.empty()) return "Nothing has been drawn yet.";
    const std::size_t zAt = l.form() == ValueListing::Form::Curve ? 3 : 2;
    std::size_t lo = l.size(), hi = l.size();
    for (std::size_t i = 0; i < l.size(); ++i) {
        const double z = l.number(i, zAt);
        if (!std::isfinite(z)) continue;
        if (lo == l.size() || z < l.number(lo, zAt)) lo = i;
        if (hi == l.size() || z > l.number(hi, zAt)) hi = i;
    }
    if (lo == l.size()) return "No point of it has a finite height.";
    if (l.number(lo, zAt) == l.number(hi, zAt))
        return "Its height z is " + SpokenNumber(l.number(lo, zAt)) + " everywhere.";
    return "Its height z runs from " + SpokenNumber(l.number(lo, zAt)) + ", lowest " + Where(l, lo) + ", to " +
           SpokenNumber(l.number(hi, zAt)) + ", highest " + Where(l, hi) + ".";
}

std::string Eye(const GraphState& g) {
    const double deg = 180 / 3.14159265358979323846;
    return "It is seen from theta " + SpokenNumber(std::nearbyint(g.Theta * deg * 10) / 10) + " degrees around the z axis and phi " +
           SpokenNumber(std::nearbyint(g.Phi * deg * 10) / 10) + " degrees from it, at a distance of " +
           SpokenNumber(g.Rho) + ".";
}

std::string Decorations(const GraphState& g, bool drawBox) {
    std::string s;
    const ModeRow& m = ModeOf(g.Choice);
    if (m.plane && g.PlaneDraw)
        s += " A plane patch passes through " + Point(g.P1, g.P2, g.P3) + " with normal " + Point(g.N1, g.N2, g.N3) + ".";
    if (g.LineDraw) s += " A line runs from " + Point(g.X1, g.Y1, g.Z1) + " to " + Point(g.X2, g.Y2, g.Z2) + ".";
    if (drawBox) s += " A box is drawn around the window.";
    return s;
}

}  // namespace

std::string DescribeGraph(const GraphState& g, const ValueListing& listing, bool drawBox) {
    if (!IsGraphMode(g.Choice)) return "No graph.";
    std::string s;
    if (!g.Title.empty()) s += "Graph \"" + g.Title + "\". ";
    s += WhatIsDrawn(g) + " " + Heights(listing) + " " + Eye(g) + Decorations(g, drawBox);
    return s;
}

}  // namespace vemlo
