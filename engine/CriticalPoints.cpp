/*
 * Finds the maxima, minima and saddles of a mode-1 or mode-2 surface and marks them on the image.
 * A Finder samples the function on an (n+1)-point square grid over the domain's bounding box. It
 * picks grid points that are higher or lower than all eight neighbours, or whose neighbour
 * differences change sign at least four times around them. It then refines each with Newton's
 * method on a finite-difference gradient and Hessian. A point it settles at is classed by the
 * Hessian's eigenvalues, and one with an eigenvalue too small beside the other goes to a
 * degenerate list that is only counted.
 */
#include "engine/CriticalPoints.h"
#include "engine/PointMarks.h"

#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Numeric.h"
#include "engine/Settings.h"
#include "engine/View.h"
#include "formula/Evaluators.h"

namespace vemlo {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TwoPi = static_cast<double>(2 * PiL);

struct Grad {
    double x = 0, y = 0;
};
struct Hessian {
    double xx = 0, xy = 0, yy = 0;
};

class Finder {
public:
    // A polar domain is boxed by the square of half-side rhi_ around the origin, with a negative
    // lower radius raised to 0. An angle span of 2 pi or more is a full turn, with no angular
    // edge.
    explicit Finder(const GraphState& g) : s_(g), polar_(g.Choice == '2') {
        if (polar_) {
            rlo_ = std::max(0.0, std::min(g.MinR, g.MaxR));
            rhi_ = std::max(g.MinR, g.MaxR);
            tlo_ = std::min(g.MinT, g.MaxT);
            thi_ = std::max(g.MinT, g.MaxT);
            fullTurn_ = thi_ - tlo_ >= TwoPi;
            lo_ = {-rhi_, -rhi_};
            hi_ = {rhi_, rhi_};
        } else {
            lo_ = {std::min(g.MinX, g.MaxX), std::min(g.MinY, g.MaxY)};
            hi_ = {std::max(g.MinX, g.MaxX), std::max(g.MinY, g.MaxY)};
        }
        // scale_, the longer side of the box, sets every step and tolerance below.
        scale_ = std::max(hi_.x - lo_.x, hi_.y - lo_.y);
    }

    CriticalResult Run(int n) {
        CriticalResult result;
        // An empty or non-finite box returns an empty result without formulaError.
        if (!(std::isfinite(scale_) && scale_ > 0)) return result;
        // n is clamped so that each side has 5 to 401 sample points.
        n = std::clamp(n, 4, 400);
        const int m = n + 1;
        std::vector<double> v(static_cast<std::size_t>(m) * m, NaN);
        auto at = [&](int i, int j) -> double& { return v[static_cast<std::size_t>(j) * m + i]; };
        double fmin = INFINITY, fmax = -INFINITY;
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < m; ++i) {
                const double x = Along(lo_.x, hi_.x, i, n), y = Along(lo_.y, hi_.y, j, n);
                // Points outside the domain stay NaN, so they are never candidates and any point
                // beside one is skipped.
                if (EdgeDistance(x, y) < 0) continue;
                const double f = Z(x, y);
                // TokenError ends the whole run, while a FuncError or MathError only makes that
                // one point NaN in Z.
                if (s_.TokenError) {
                    result.formulaError = true;
                    return result;
                }
                at(i, j) = f;
                if (std::isfinite(f)) fmin = std::min(fmin, f), fmax = std::max(fmax, f);
            }
        // When no value is finite, fmin stays +inf above fmax, and this is reported as a formula
        // error.
        if (!(fmin <= fmax)) {
            result.formulaError = true;
            return result;
        }
        // A gradient this small is zero: a millionth of the rise over the domain.
        gradTol_ = 1e-7 * std::max(fmax - fmin, std::max(std::abs(fmax), 1.0) * 1e-6) / scale_;

        constexpr int di[8] = {1, 1, 0, -1, -1, -1, 0, 1};
        constexpr int dj[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        std::vector<CriticalPoint> degenerate;
        // Only inner points are tested, since points on the border have no full ring of
        // neighbours.
        for (int j = 1; j < n; ++j)
            for (int i = 1; i < n; ++i) {
                const double c = at(i, j);
                if (!std::isfinite(c)) continue;
                double d[8];
                bool whole = true;
                for (int k = 0; k < 8 && whole; ++k) {
                    // The neighbours are visited in order around the ring, which Candidate's
                    // sign-change count relies on.
                    d[k] = at(i + di[k], j + dj[k]) - c;
                    whole = std::isfinite(d[k]);
                }
                if (!whole || !Candidate(d)) continue;
                Refine(Along(lo_.x, hi_.x, i, n), Along(lo_.y, hi_.y, j, n), result.points, degenerate);
            }
        result.degenerate = static_cast<int>(degenerate.size());
        std::sort(result.points.begin(), result.points.end(), [](const CriticalPoint& a, const CriticalPoint& b) {
            if (a.kind != b.kind) return a.kind < b.kind;
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return result;
    }

private:
    // i == n returns hi exactly, so the last sample lands on the edge rather than just short of it
    // through rounding.
    static double Along(double lo, double hi, int i, int n) { return i == n ? hi : lo + (hi - lo) * i / n; }

    // Higher or lower than all neighbours, or rising and falling around them
    // at least four times.
    static bool Candidate(const double (&d)[8]) {
        bool up = true, down = true;
        // When every neighbour is equal, both up and down hold, so a flat patch is a candidate
        // too.
        for (double e : d) up = up && e <= 0, down = down && e >= 0;
        if (up || down) return true;
        int changes = 0, last = 0;
        // The ninth step returns to the first neighbour, so a change between the last and the
        // first counts, and zero differences are passed over. The saddle pattern + + - - + + - -
        // gives 4.
        for (int k = 0; k < 9; ++k) {
            const double e = d[k % 8];
            const int sign = e > 0 ? 1 : e < 0 ? -1 : 0;
            if (sign == 0) continue;
            if (last != 0 && sign != last && k < 9) ++changes;
            last = sign;
        }
        return changes >= 4;
    }

    // The angle of (x, y) in tlo_ .. tlo_ + 2 pi.
    double Angle(double x, double y) const {
        double a = std::atan2(y, x);
        // fmod keeps the sign of a - tlo_, so a second fmod after adding 2 pi is needed; with tlo_
        // = 0, an atan2 of -pi/2 becomes 3 pi/2.
        a = tlo_ + std::fmod(std::fmod(a - tlo_, TwoPi) + TwoPi, TwoPi);
        return a;
    }

    // How far inside the domain (x, y) lies; negative outside.
    double EdgeDistance(double x, double y) const {
        // For a rectangle, this is the distance to the nearest side.
        if (!polar_) return std::min({x - lo_.x, hi_.x - x, y - lo_.y, hi_.y - y});
        const double r = std::hypot(x, y);
        double d = rhi_ - r;
        if (rlo_ > 0) d = std::min(d, r - rlo_);
        if (!fullTurn_) {
            const double a = Angle(x, y);
            // Angle never returns less than tlo_, so only the upper bound needs this test.
            if (a > thi_) return -1;
            // The distance to an edge ray is r times the sine of the angle from it, capped at
            // pi/2, so a point more than a right angle from an edge uses r.
            d = std::min({d, r * std::sin(std::min(a - tlo_, static_cast<double>(PiL) / 2)),
                          r * std::sin(std::min(thi_ - a, static_cast<double>(PiL) / 2))});
        }
        return d;
    }

    double Z(double x, double y) {
        // The flags are cleared for each evaluation, so one failing point makes only itself NaN.
        s_.FuncError = s_.MathError = false;
        double f;
        if (polar_) {
            const double r = std::hypot(x, y), t = Angle(x, y);
            s_.R = r;
            s_.T = t;
            f = CN(s_, r, t);
        } else {
            s_.X = x;
            s_.Y = y;
            f = FN(s_, x, y);
        }
        return s_.FuncError || s_.MathError || !std::isfinite(f) ? NaN : f;
    }

    Grad Gradient(double x, double y) {
        // Central differences with a step of 1e-5 of scale_.
        const double h = 1e-5 * scale_;
        return {(Z(x + h, y) - Z(x - h, y)) / (2 * h), (Z(x, y + h) - Z(x, y - h)) / (2 * h)};
    }

    Hessian Second(double x, double y) {
        // The second differences use a step a hundred times larger than the gradient's, and the
        // mixed term uses the four diagonal neighbours.
        const double h = 1e-3 * scale_, c = Z(x, y);
        const double xx = (Z(x + h, y) - 2 * c + Z(x - h, y)) / (h * h);
        const double yy = (Z(x, y + h) - 2 * c + Z(x, y - h)) / (h * h);
        const double xy = (Z(x + h, y + h) - Z(x + h, y - h) - Z(x - h, y + h) + Z(x - h, y - h)) / (4 * h * h);
        return {xx, xy, yy};
    }

    // Newton's method from (x, y); the point it settles at, if any, joins
    // `points` or `degenerate` unless one is already there.
    void Refine(double x, double y, std::vector<CriticalPoint>& points, std::vector<CriticalPoint>& degenerate) {
        const double edge = 1e-6 * scale_;
        Grad gr;
        Hessian H;
        bool settled = false;
        // At most 60 Newton steps are taken.
        for (int it = 0; it < 60; ++it) {
            gr = Gradient(x, y);
            H = Second(x, y);
            const double det = H.xx * H.yy - H.xy * H.xy;
            // Any NaN or infinite value ends refinement with no point.
            if (!std::isfinite(det) || !std::isfinite(gr.x) || !std::isfinite(gr.y)) return;
            const double size = std::abs(H.xx) + std::abs(H.yy) + 2 * std::abs(H.xy);
            if (std::abs(det) <= 1e-12 * size * size) break;  // singular: no Newton step
            // Solves H s = -g by the inverse of the 2 x 2 matrix.
            const double sx = -(H.yy * gr.x - H.xy * gr.y) / det, sy = -(H.xx * gr.y - H.xy * gr.x) / det;
            x += sx;
            y += sy;
            // A step that leaves the domain, or comes within edge of its border, drops the
            // candidate, so points on the border are never reported.
            if (!(EdgeDistance(x, y) > edge)) return;
            if (std::hypot(sx, sy) <= 1e-13 * scale_) {
                settled = true;
                break;
            }
        }
        gr = Gradient(x, y);
        // A point is kept when its gradient is within gradTol_, or when Newton settled and the
        // gradient is within 1000 gradTol_. A break on a singular Hessian leaves settled false, so
        // the strict test applies.
        if (!(std::hypot(gr.x, gr.y) <= gradTol_) && !settled) return;
        if (!(std::hypot(gr.x, gr.y) <= 1e3 * gradTol_)) return;
        H = Second(x, y);
        const double z = Z(x, y);
        if (!std::isfinite(z)) return;
        CriticalPoint p;
        p.x = x;
        p.y = y;
        p.z = z;
        // In mode 2, u and v are the polar radius and angle; otherwise they are x and y.
        p.u = polar_ ? std::hypot(x, y) : x;
        p.v = polar_ ? Angle(x, y) : y;
        // The eigenvalues of the Hessian decide; one far smaller than the
        // other (a ridge, a ring) makes the point degenerate.
        const double mean = (H.xx + H.yy) / 2, spread = std::hypot((H.xx - H.yy) / 2, H.xy);
        // For example, xx = 2, yy = -2 and xy = 0 give mean 0 and spread 2, so l1 = -2 and l2 = 2,
        // a saddle.
        const double l1 = mean - spread, l2 = mean + spread;
        const double big = std::max(std::abs(l1), std::abs(l2));
        std::vector<CriticalPoint>* into = &points;
        // A ratio of 1e-3 or less, or a NaN, makes the point degenerate, and its kind is left
        // unset.
        if (!(std::min(std::abs(l1), std::abs(l2)) > 1e-3 * big))
            into = &degenerate;
        else
            p.kind = l1 < 0 && l2 < 0 ? CriticalKind::Maximum : l1 > 0 && l2 > 0 ? CriticalKind::Minimum : CriticalKind::Saddle;
        // A point within edge of one already in the same list is dropped, so several candidates
        // that settle at one place give a single entry.
        for (const CriticalPoint& q : *into)
            if (std::hypot(q.x - x, q.y - y) <= edge) return;
        into->push_back(p);
    }

    FormulaState s_;
    const bool polar_;
    struct {
        double x = 0, y = 0;
    } lo_, hi_;
    double rlo_ = 0, rhi_ = 0, tlo_ = 0, thi_ = 0;
    bool fullTurn_ = false;
    double scale_ = 0, gradTol_ = 0;
};

}  // namespace

const char* KindName(CriticalKind k) {
    switch (k) {
        case CriticalKind::Maximum:
            return VEMLO_TEXT("maximum");
        case CriticalKind::Minimum:
            return VEMLO_TEXT("minimum");
        case CriticalKind::Saddle:
            return VEMLO_TEXT("saddle");
    }
    return "";
}

std::string CriticalLabel(const CriticalPoint& p) {
    // The label is the kind's name followed by z with 3 decimals.
    std::string value = FixedText(p.z, 0, 3);
    return std::string(KindName(p.kind)) + " " + value;
}

Color KindColor(CriticalKind k) {
    switch (k) {
        case CriticalKind::Maximum:
            return 0x0000FF;
        case CriticalKind::Minimum:
            return 0xFF0000;
        case CriticalKind::Saddle:
            return 0x008000;
    }
    return 0;
}

void DrawCriticalPoints(const GraphState& g, Canvas& c, const std::vector<CriticalPoint>& points) {
    std::vector<PointMark> marks;
    marks.reserve(points.size());
    // Each mark is a cross at the Cartesian (x, y, z), in polar mode as well.
    for (const CriticalPoint& p : points) marks.push_back({{p.x, p.y, p.z}, KindColor(p.kind), MarkSign::Cross, CriticalLabel(p)});
    DrawPointMarks(g, c, marks);
}

CriticalResult FindCriticalPoints(const GraphState& g, int grid) {
    // Other modes return an empty result without formulaError.
    if (g.Choice != '1' && g.Choice != '2') return {};
    Finder f(g);
    return f.Run(grid);
}

}  // namespace vemlo
