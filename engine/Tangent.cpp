/*
 * Finds the tangent plane of a surface mode at a parameter point (a, b) by central differences. A
 * local Surface turns (a, b) into a point in space through the mode's formulas. TangentAt samples
 * that point and its four neighbours, forms the two partial derivatives and takes their cross
 * product, or mode 1's closed form. Each failure returns at once with a message in problem,
 * leaving point and normal at zero. SetTangentPlane copies a plane into the graph's plane fields.
 */
#include "engine/Tangent.h"
#include "engine/Text.h"

#include <array>
#include <cmath>

#include "formula/Compiled.h"

namespace vemlo {

namespace {

using Vec = std::array<double, 3>;

// The surface point at (a, b) of the mode's formulas; false when a formula fails there.
class Surface {
public:
    // v_ is a member copy that starts from the graph's variables, so letters other than the two
    // parameters keep their values; at() overwrites only those two.
    explicit Surface(const GraphState& g) : g_(g), v_(VariablesOf(g)) {}

    bool at(double a, double b, Vec& p) {
        switch (g_.Choice) {
            case '1':
                v_[Variables::X] = a, v_[Variables::Y] = b;
                p = {a, b, eval(g_.SFunc)};
                break;
            case '2':
                v_[Variables::R] = a, v_[Variables::T] = b;
                p = {a * std::cos(b), a * std::sin(b), eval(g_.SFunc)};
                break;
            default:
                v_[Variables::U] = a, v_[Variables::V] = b;
                p = {eval(g_.XFunc), eval(g_.YFunc), eval(g_.ZFunc)};
                break;
        }
        // failed_ is never cleared, so once any formula fails, every later call on this Surface
        // also returns false.
        return !failed_ && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
    }

private:
    double eval(const std::string& text) {
        // The text is compiled again on each call, three times per point in mode '4'.
        const FormulaResult r = CompiledFormula(text).Evaluate(v_);
        if (r.tokenError || r.mathError) failed_ = true;
        return r.value;
    }

    const GraphState& g_;
    Variables v_;
    bool failed_ = false;
};

Vec Cross(const Vec& u, const Vec& v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

}  // namespace

TangentPlane TangentAt(const GraphState& g, double a, double b) {
    TangentPlane t;
    if (g.Choice != '1' && g.Choice != '2' && g.Choice != '4') {
        t.problem = VEMLO_TEXT("This kind of graph has no tangent plane.");
        return t;
    }
    Surface s(g);
    Vec p{}, ap{}, am{}, bp{}, bm{};
    // The step is relative to the coordinate's size: a = 200 gives ha = 0.002, while a = 0.3 gives
    // 1e-5.
    const double ha = 1e-5 * std::max(1.0, std::fabs(a)), hb = 1e-5 * std::max(1.0, std::fabs(b));
    // The finiteness tests come first, so the formulas are never evaluated at a NaN or infinite a
    // or b.
    if (!std::isfinite(a) || !std::isfinite(b) || !s.at(a, b, p)) {
        t.problem = VEMLO_TEXT("The formula has no value at this point.");
        return t;
    }
    if (!s.at(a + ha, b, ap) || !s.at(a - ha, b, am) || !s.at(a, b + hb, bp) || !s.at(a, b - hb, bm)) {
        t.problem = VEMLO_TEXT("The formula has no value right next to this point: no tangent plane there.");
        return t;
    }
    Vec da{}, db{};
    for (int k = 0; k < 3; ++k) {
        // A central difference: with f = x² at a = 1 and ha = 1e-5, (1.00002 − 0.99998) / 2e-5 =
        // 2.
        da[k] = (ap[k] - am[k]) / (2 * ha);
        db[k] = (bp[k] - bm[k]) / (2 * hb);
    }
    // Mode 1's surface is (x, y, f): the cross product is (-f_x, -f_y, 1) exactly.
    const Vec n = g.Choice == '1' ? Vec{-da[2], -db[2], 1.0} : Cross(da, db);
    // The normal's length is only checked here; the normal is stored unnormalised, so t.normal
    // keeps its scale.
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!std::isfinite(length)) {
        t.problem = VEMLO_TEXT("The surface is too steep at this point: no tangent plane there.");
        return t;
    }
    if (!(length > 1e-12)) {
        t.problem = VEMLO_TEXT("The surface has no normal at this point (it is pinched there): no tangent plane.");
        return t;
    }
    for (int k = 0; k < 3; ++k) t.point[k] = p[k], t.normal[k] = n[k];
    return t;
}

// Copies whatever t holds without testing t.ok(); the header's contract is a plane that was found.
void SetTangentPlane(GraphState& g, const TangentPlane& t) {
    g.P1 = t.point[0], g.P2 = t.point[1], g.P3 = t.point[2];
    g.N1 = t.normal[0], g.N2 = t.normal[1], g.N3 = t.normal[2];
    g.PlaneFlag = true;
}

}  // namespace vemlo
