/*
 * Turns pinned points between parameters, points in space, labels, drawn dots and a line of text
 * in the graph file. PointAtParameters works a point out by evaluating the mode's formulas on a
 * working copy of the graph. ReadingText and PinLabel format coordinates with CoordinateText, and
 * DrawPinnedPoints hands dots to DrawPointMarks. PinsText and PinsFromText write and read the same
 * six-word lines with exact number text.
 */
#include "engine/PinnedPoints.h"

#include <cmath>
#include <array>
#include <sstream>

#include "engine/Evaluate.h"
#include "engine/PointMarks.h"
#include "engine/SurfaceMesh.h"
#include <charconv>

namespace vemlo {

namespace {

bool Finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A number written so that it reads back bit for bit, in any locale.
std::string Exact(double v) {
    char buf[64];
    // With no format given, to_chars writes the shortest text that from_chars reads back to the
    // same double, so 0.1 becomes "0.1"; 64 characters hold any double.
    const auto end = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end.ptr);
}

std::optional<double> ReadExact(const std::string& s) {
    double v = 0;
    const auto end = std::from_chars(s.data(), s.data() + s.size(), v);
    // A word is refused unless all of it is read as a number, and text such as "inf" or "nan" that
    // parses to a value that is not finite is refused too.
    if (end.ec != std::errc() || end.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::array<const char*, 2> ParameterNames(char choice) {
    switch (choice) {
        case '1':
            return {"x", "y"};
        case '2':
            return {"r", "t"};
        case '3':
            return {"t", ""};
        case '4':
            return {"u", "v"};
        default:
            return {"", ""};
    }
}

std::string PinLabel(const PinnedPoint& p) {
    return "(" + CoordinateText(p.at.x) + ", " + CoordinateText(p.at.y) + ", " + CoordinateText(p.at.z) + ")";
}

std::string ReadingText(const Reading& r) {
    std::string s = "x = " + CoordinateText(r.at.x) + "  y = " + CoordinateText(r.at.y) +
                    "  z = " + CoordinateText(r.at.z);
    const auto names = ParameterNames(r.choice);
    // A name is shown only when it is not empty, so a curve ('3') adds just t; for mode '2' the
    // tail reads "  |  r = 2.0000  t = 0.5000".
    if (*names[0]) s += std::string("  |  ") + names[0] + " = " + CoordinateText(r.u);
    if (*names[1]) s += std::string("  ") + names[1] + " = " + CoordinateText(r.v);
    return s;
}

void DrawPinnedPoints(const GraphState& g, Canvas& c, const std::vector<PinnedPoint>& points) {
    std::vector<PointMark> marks;
    marks.reserve(points.size());
    for (const PinnedPoint& p : points) marks.push_back({p.at, PinColor, MarkSign::Dot, PinLabel(p)});
    DrawPointMarks(g, c, marks);
}

std::optional<PinnedPoint> PointAtParameters(const GraphState& source, double u, double v) {
    const char mode = source.Choice;
    // v matters only off curves, so a curve accepts any v, NaN included.
    if (mode < '1' || mode > '4' || !std::isfinite(u) || (mode != '3' && !std::isfinite(v))) return std::nullopt;
    GraphState g = WorkState(source);
    // The flags are cleared so the check after the evaluations sees only what these calls raised.
    g.MathError = g.TokenError = g.FuncError = false;
    PointEval ev(g, EvalPath::Compiled);
    PinnedPoint p;
    p.choice = mode;
    p.curve = mode == '3';
    p.u = u;
    p.v = mode == '3' ? 0 : v;
    switch (mode) {
        case '1':
            p.at = {u, v, ev.FN(u, v)};
            break;
        case '2': {
            // Polar to plane in long double: r = 2, t = 0 gives (2, 0), with z from CN.
            const long double r = u, t = v;
            p.at = {static_cast<double>(r * std::cos(t)), static_cast<double>(r * std::sin(t)), ev.CN(u, v)};
            break;
        }
        case '3':
            p.at.z = ev.ZP(u);
            p.at.y = ev.YP(u);
            p.at.x = ev.XP(u);
            break;
        default:
            p.at.z = ev.ZS(u, v);
            p.at.y = ev.YS(u, v);
            p.at.x = ev.XS(u, v);
            break;
    }
    // Any raised error, or any coordinate that is not finite, means no point.
    if (g.FuncError || g.TokenError || g.MathError || !Finite(p.at)) return std::nullopt;
    return p;
}

std::string PinsText(const std::vector<PinnedPoint>& points) {
    std::string s;
    for (const PinnedPoint& p : points) {
        s += p.choice;
        // A mode '1' point at u 0.5, v -1 with z 0.75 is written as "1 0.5 -1 0.5 -1 0.75".
        for (const double v : {p.u, p.v, p.at.x, p.at.y, p.at.z}) s += ' ' + Exact(v);
        s += '\n';
    }
    return s;
}

std::vector<PinnedPoint> PinsFromText(const std::string& text) {
    std::vector<PinnedPoint> points;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string mode;
        std::string w[5];
        // A line is kept only with at least six words, the first a single character from 1 to 4; a
        // seventh word drops it below.
        if (!(words >> mode >> w[0] >> w[1] >> w[2] >> w[3] >> w[4]) || mode.size() != 1 || mode[0] < '1' ||
            mode[0] > '4')
            continue;
        std::string extra;
        if (words >> extra) continue;
        double v[5];
        bool ok = true;
        for (int i = 0; i < 5 && ok; ++i) {
            const auto x = ReadExact(w[i]);
            ok = x.has_value();
            if (ok) v[i] = *x;
        }
        if (!ok) continue;
        PinnedPoint p;
        p.choice = mode[0];
        // curve is not stored in the text but follows from the mode.
        p.curve = p.choice == '3';
        p.u = v[0];
        p.v = v[1];
        p.at = {v[2], v[3], v[4]};
        points.push_back(p);
    }
    return points;
}

}  // namespace vemlo
