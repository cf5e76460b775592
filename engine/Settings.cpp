/*
 * Turns the texts of the settings dialogs' entry boxes into GraphState values, repairs ranges,
 * counts and the eye so drawing can go on, and formats the numbers the labels show. Each entry
 * goes through ConvertEntry, which keeps the old value when Convert raises TokenError or MathError
 * or gives a non-finite result. The Apply routines save the old values first and compare
 * afterwards to set AxesChanged or ViewChanged. The Repair routines are separate calls that run
 * after the matching Apply. Angle moves first cut far-out angles down with ReduceTurns, so that
 * their wrapping loops run only a few times.
 */
#include "engine/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Modes.h"
#include "engine/Numeric.h"
#include "formula/Parser.h"

namespace vemlo {

namespace {

constexpr long double Pi = PiL;
constexpr long double TwoPi = 2 * Pi;
constexpr long double TenDegrees = Pi * 10 / 180;
// The threshold TurnRight wraps at: a theta of 345 degrees becomes 355, which is above 350, and
// wraps to -5 degrees.
constexpr long double Degrees350 = Pi * 350 / 180;

// Beyond this many turns the wrapping loops would take too long, or (past
// 2^53) never end because subtracting a turn no longer changes the value.
constexpr long double ManyTurns = 1000 * TwoPi;

// Pads on the left only and never shortens: a string already at least `width` long comes back
// unchanged.
std::string PadLeft(const std::string& s, int width) {
    if (static_cast<int>(s.size()) >= width) return s;
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string NonFiniteText(long double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// Whole turns of `turn` taken off an angle far out of range, so that the
// loops that follow run only a few times.
double ReduceTurns(double angle, long double turn) {
    const long double a = angle;
    // Angles within 1000 turns come back exactly as they are. fmod keeps the sign, so the result
    // lies in (-turn, turn) and the caller's loops finish the wrap.
    if (std::fabs(a) <= ManyTurns) return angle;
    return static_cast<double>(std::fmod(a, turn));
}

// The sum is formed in long double and rounded to double once, so long-double steps such as
// TenDegrees are not rounded to double first.
double Add(double a, long double b) { return static_cast<double>(static_cast<long double>(a) + b); }

}  // namespace

std::string FixedText(long double value, int width, int decimals) {
    if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
    // With a null buffer snprintf only returns the length it needs. The second call gets size + 1
    // so that the terminator fits.
    const int n = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
    std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(s.data(), s.size() + 1, "%.*Lf", decimals, value);
    // Rounding can leave a bare minus sign: -0.0001 with 3 decimals prints "-0.000", which becomes
    // "0.000".
    if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
    return PadLeft(s, width);
}

std::string ScientificText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3E", value);
    return buf;
}

std::string DegreesText(double angle, int width, int decimals) {
    // The product is formed in double and the division by pi in long double; pi/2 gives 90.
    const long double degrees = static_cast<long double>(angle * 180.0) / Pi;
    return FixedText(degrees, width, decimals);
}

std::string ParamValueText(double value) {
    // NaN is answered here so that it stays unpadded; FixedText would pad it to 8 characters.
    if (std::isnan(value)) return NonFiniteText(value);
    const double mag = std::fabs(value);
    // Infinities also take this branch (their magnitude is above 1e7) and come back as "Inf" or
    // "-Inf". Examples: 0.0005 gives "5.000E-04", while 0 stays fixed.
    if (mag > 1e7 || (mag < 0.001 && value != 0)) return ScientificText(value);
    // The cut to 10 characters matters near the limit: 1e7 itself is not above 1e7, prints as
    // "10000000.000", and is cut to "10000000.0".
    return FixedText(value, 8, 3).substr(0, 10);
}

std::string ParamPrefix(int k) {
    // Index 0 is an empty entry so that k indexes the table directly.
    static const char* const prefixes[] = {"", "a=", "b=", "c=", "d=", "e=", "f ="};
    return (k >= 1 && k <= 6) ? prefixes[k] : "";
}

bool ConvertEntry(GraphState& g, const std::string& text, double& v) {
    if (text.empty()) return false;
    // Convert works on a copy, so a failed entry leaves v as it was.
    double value = v;
    Convert(g, text, value);
    if (g.TokenError || g.MathError || !std::isfinite(value)) return false;
    v = value;
    return true;
}

void RepairRange(double& lo, double& hi) {
    // Equal ends are left as they are; only lo > hi is repaired.
    if (lo > hi) hi = lo + 1;
}

void RepairBox(double& lo, double& hi) {
    if (lo >= hi) {
        hi = lo + 1;
        // At magnitudes of 2^53 and above, lo + 1 rounds back to lo, so the next double up is
        // taken instead.
        if (!(hi > lo)) hi = std::nextafter(lo, HUGE_VAL);
        if (std::isinf(hi)) {
            // lo is the largest double: nothing finite lies above it.
            hi = lo;
            lo = std::nextafter(hi, -HUGE_VAL);
        }
    }
}

double RepairCurves(double curves) {
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 0.4
    // becomes 0 and is replaced by 80, and 80.5 becomes 80.
    const double n = std::nearbyint(curves);
    if (!(n >= 1 && n <= 80)) return 80;
    return n;
}

double RepairStep(double step) {
    // A negative step keeps its size: -0.5 becomes 0.5.
    if (step == 0 || !std::isfinite(step)) step = 0.125;
    return std::fabs(step);
}

std::string CutTitle(const std::string& title) {
    constexpr int MaxChars = 50;
    int chars = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted, so the cut
        // falls on the lead byte of the 51st character.
        const bool continuation = (static_cast<unsigned char>(title[i]) & 0xC0) == 0x80;
        if (!continuation && ++chars > MaxChars) return title.substr(0, i);
    }
    return title;
}

double DegreesToRadians(double degrees) {
    return static_cast<double>(static_cast<long double>(degrees) * Pi / 180);
}

double WrapTheta(double theta) {
    if (!std::isfinite(theta)) return theta;
    theta = ReduceTurns(theta, TwoPi);
    while (theta >= TwoPi) theta = Add(theta, -TwoPi);
    while (theta < 0) theta = Add(theta, TwoPi);
    return theta;
}

double ClampPhi(double phi) {
    if (phi < 0) return 0;
    if (phi > Pi) return static_cast<double>(Pi);
    return phi;
}

double TurnLeft(double theta) {
    if (!std::isfinite(theta)) return theta;
    // Only values below 0 are wrapped here; a theta still at 2 pi or above after the turn stays
    // there.
    theta = ReduceTurns(Add(theta, -TenDegrees), TwoPi);
    while (theta < 0) theta = Add(theta, TwoPi);
    return theta;
}

double TurnRight(double theta) {
    if (!std::isfinite(theta)) return theta;
    theta = ReduceTurns(Add(theta, TenDegrees), TwoPi);
    if (theta > Degrees350) {
        theta = Add(theta, -TwoPi);
        while (theta > TwoPi) theta = Add(theta, -TwoPi);
    }
    return theta;
}

double TurnUp(double phi) {
    if (!std::isfinite(phi)) return phi;
    // Going over the pole adds pi: a phi of 5 degrees becomes -5 degrees and then 175 degrees.
    phi = ReduceTurns(Add(phi, -TenDegrees), Pi);
    while (phi < 0) phi = Add(phi, Pi);
    return phi;
}

double TurnDown(double phi) {
    if (!std::isfinite(phi)) return phi;
    phi = ReduceTurns(Add(phi, TenDegrees), Pi);
    while (phi > Pi) phi = Add(phi, -Pi);
    return phi;
}

EyeAngles DragAngles(double theta, double phi, int dx, int dy) {
    // Half a degree per pixel, in radians. A positive dx or dy lowers the angle.
    constexpr long double PerPixel = Pi * DragDegreesPerPixel / 180;
    EyeAngles eye{theta, phi};
    if (dx != 0) eye.Theta = WrapTheta(Add(theta, -PerPixel * dx));
    if (dy != 0) eye.Phi = ClampPhi(Add(phi, -PerPixel * dy));
    return eye;
}

void ApplyFunctions(GraphState& g, const std::array<std::string, 3>& boxes) {
    // An empty box is stored as "0", so a formula string is never empty.
    auto stored = [](const std::string& text) { return text.empty() ? std::string("0") : text; };
    if (ModeOf(g.Choice).threeFormulas) {
        g.XFunc = stored(boxes[0]);
        g.YFunc = stored(boxes[1]);
        g.ZFunc = stored(boxes[2]);
    } else {
        g.SFunc = stored(boxes[0]);
    }
}

FormulaLabels FunctionLabels(const GraphState& g, bool afterFix) {
    const ModeRow& m = ModeOf(g.Choice);
    // afterFix moves the blank: "Z= " becomes "Z = ".
    const std::string z = std::string(m.threeFormulas ? "Z" : m.formulaName) + (afterFix ? " = " : "= ");
    FormulaLabels labels;
    if (m.threeFormulas) {
        labels.Label1 = "X= " + g.XFunc + " ;    Y= " + g.YFunc;
        labels.Label2 = z + g.ZFunc;
    } else {
        labels.Label1 = z + g.SFunc;
    }
    return labels;
}

ParamLabels ApplyParameters(GraphState& g, const std::array<std::string, 7>& boxes) {
    ParamLabels labels;
    for (int k = 1; k <= 6; ++k) {
        double& par = g.Par[static_cast<std::size_t>(k)];
        const double old = par;
        // Convert writes straight into Par[k]. A label is made only when the value differs from
        // before or is NaN.
        Convert(g, boxes[static_cast<std::size_t>(k)], par);
        if (par != old || std::isnan(par))
            labels[static_cast<std::size_t>(k)] = ParamPrefix(k) + ParamValueText(par);
    }
    return labels;
}

void CopyParameters(GraphState& g) {
    g.A = g.Par[1];
    g.B = g.Par[2];
    g.C = g.Par[3];
    g.D = g.Par[4];
    g.E = g.Par[5];
    g.F = g.Par[6];
}

DomainRefs DomainOf(GraphState& g) {
    const ModeRow& m = ModeOf(g.Choice);
    DomainRefs d;
    // The mode's domain table holds pointers to GraphState members; an absent end stays null.
    for (int k = 0; k < 4; ++k) d.ends[k] = m.domain[k] ? &(g.*m.domain[k]) : nullptr;
    d.hasSecond = m.domain[2] != nullptr;
    return d;
}

void ApplyDomain(GraphState& g, const std::array<std::string, 4>& boxes) {
    const DomainRefs d = DomainOf(g);
    // Without a second range only boxes 0 and 1 are read, and ends 2 and 3 are never dereferenced.
    const int n = d.hasSecond ? 4 : 2;
    for (int i = 0; i < n; ++i) ConvertEntry(g, boxes[static_cast<std::size_t>(i)], *d.ends[i]);
    RepairRange(*d.ends[0], *d.ends[1]);
    if (d.hasSecond) RepairRange(*d.ends[2], *d.ends[3]);
}

void ApplyAxes(GraphState& g, const std::array<std::string, 6>& boxes) {
    double* const box[6] = {&g.WMinX, &g.WMaxX, &g.WMinY, &g.WMaxY, &g.WMinZ, &g.WMaxZ};
    // The flag is cleared first, so it reports changes made by this call alone.
    g.AxesChanged = false;
    for (std::size_t i = 0; i < 6; ++i) {
        const double old = *box[i];
        ConvertEntry(g, boxes[i], *box[i]);
        if (*box[i] != old) g.AxesChanged = true;
    }
}

void RepairWindowBox(GraphState& g) {
    RepairBox(g.WMinX, g.WMaxX);
    RepairBox(g.WMinY, g.WMaxY);
    RepairBox(g.WMinZ, g.WMaxZ);
}

void ApplyCurves(GraphState& g, const std::string& xCurves, const std::string& yCurves) {
    ConvertEntry(g, xCurves, g.DeltaX);
    ConvertEntry(g, yCurves, g.DeltaY);
}

double WheelRho(double rho, int eighthsOfDegree) {
    if (!std::isfinite(rho) || rho <= 0) return rho;
    // 120 eighths make one notch: rho 100 turned by 240 becomes 100 * 0.9^2 = 81.
    const double moved = rho * std::pow(WheelNotchFactor, eighthsOfDegree / 120.0);
    // The bounds are widened to include rho itself. A rho of 20000 can only shrink, and since
    // min(rho, 10) <= max(rho, 10000) clamp always gets ordered bounds.
    return std::clamp(moved, std::min(rho, WheelMinRho), std::max(rho, WheelMaxRho));
}

void ApplyView(GraphState& g, const std::string& theta, const std::string& phi, const std::string& rho) {
    g.ViewChanged = false;
    const double oldTheta = g.Theta, oldPhi = g.Phi, oldRho = g.Rho;
    double degrees = 0;
    // Both angles share one `degrees` variable; a failed entry returns false and is not applied.
    if (ConvertEntry(g, theta, degrees)) g.Theta = WrapTheta(DegreesToRadians(degrees));
    if (ConvertEntry(g, phi, degrees)) g.Phi = ClampPhi(DegreesToRadians(degrees));
    ConvertEntry(g, rho, g.Rho);
    g.ViewChanged = g.Theta != oldTheta || g.Phi != oldPhi || g.Rho != oldRho;
}

void RepairRho(GraphState& g) {
    // Any rho of 0 or below, for example -5, becomes 200.
    if (g.Rho <= 0) g.Rho = 200;
}

}  // namespace vemlo
