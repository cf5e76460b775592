/*
 * Copies and compares the user's settings between a GraphState and a GraphSettings snapshot
 * through one shared field list, EachSetting, plus EachEye for Rho, Theta and Phi. Take and Put
 * run both lists with Copy in opposite directions. SameButEye runs only EachSetting with Same, and
 * operator== runs both. A field declared in the struct but left out of EachSetting is neither
 * copied nor compared.
 */
#include "engine/GraphSettings.h"

#include <cmath>

namespace vemlo {

namespace {

/// Calls f(a.field, b.field) for every setting but the eye; a and b are
/// GraphSettings or GraphState, const or not. The one list of the fields.
template <class A, class B, class F>
void EachSetting(A& a, B& b, F&& f) {
    f(a.Choice, b.Choice);
    f(a.SFunc, b.SFunc), f(a.XFunc, b.XFunc), f(a.YFunc, b.YFunc), f(a.ZFunc, b.ZFunc);
    f(a.Par, b.Par);
    f(a.A, b.A), f(a.B, b.B), f(a.C, b.C), f(a.D, b.D), f(a.E, b.E), f(a.F, b.F);
    f(a.MinX, b.MinX), f(a.MaxX, b.MaxX), f(a.MinY, b.MinY), f(a.MaxY, b.MaxY);
    f(a.MinR, b.MinR), f(a.MaxR, b.MaxR), f(a.MinT, b.MinT), f(a.MaxT, b.MaxT);
    f(a.MinU, b.MinU), f(a.MaxU, b.MaxU), f(a.MinV, b.MinV), f(a.MaxV, b.MaxV);
    f(a.WMinX, b.WMinX), f(a.WMaxX, b.WMaxX), f(a.WMinY, b.WMinY), f(a.WMaxY, b.WMaxY);
    f(a.WMinZ, b.WMinZ), f(a.WMaxZ, b.WMaxZ);
    f(a.DeltaX, b.DeltaX), f(a.DeltaY, b.DeltaY), f(a.Step, b.Step);
    f(a.DColor, b.DColor), f(a.BColor, b.BColor), f(a.PColor, b.PColor), f(a.AColor, b.AColor);
    f(a.UColor, b.UColor), f(a.GridColor, b.GridColor), f(a.ColorAxes, b.ColorAxes);
    f(a.ColorTick, b.ColorTick), f(a.ColorFont, b.ColorFont), f(a.ColorBack, b.ColorBack);
    f(a.Color2, b.Color2), f(a.Color5, b.Color5), f(a.DrawColor, b.DrawColor);
    f(a.Shading, b.Shading);
    f(a.P1, b.P1), f(a.P2, b.P2), f(a.P3, b.P3), f(a.N1, b.N1), f(a.N2, b.N2), f(a.N3, b.N3);
    f(a.PMinX, b.PMinX), f(a.PMaxX, b.PMaxX), f(a.PMinY, b.PMinY), f(a.PMaxY, b.PMaxY);
    f(a.X1, b.X1), f(a.Y1, b.Y1), f(a.Z1, b.Z1), f(a.X2, b.X2), f(a.Y2, b.Y2), f(a.Z2, b.Z2);
    f(a.IUB, b.IUB), f(a.JUB, b.JUB), f(a.NC, b.NC);
    f(a.NumOfFrames, b.NumOfFrames), f(a.FrameSpeed, b.FrameSpeed);
    f(a.Title, b.Title);
    f(a.ImplicitGrid, b.ImplicitGrid);
    f(a.ColorByHeight, b.ColorByHeight), f(a.ColorMap, b.ColorMap), f(a.ColorRange, b.ColorRange);
    f(a.ColorBar, b.ColorBar), f(a.TrueProportions, b.TrueProportions), f(a.NumberedAxes, b.NumberedAxes);
    f(a.ExactHidden, b.ExactHidden);
    f(a.ShowIntersections, b.ShowIntersections);
    f(a.Sliders, b.Sliders);
}

// The eye is kept in its own list so that SameButEye can skip it while Take, Put and operator==
// include it.
template <class A, class B, class F>
void EachEye(A& a, B& b, F&& f) {
    f(a.Rho, b.Rho), f(a.Theta, b.Theta), f(a.Phi, b.Phi);
}

// Assigns the second argument to the first; the target comes first, so Take fills the snapshot and
// Put fills the state.
struct Copy {
    template <class T>
    void operator()(T& to, const T& from) const {
        to = from;
    }
};

/// Equality that takes a NaN as equal to a NaN, so a parameter that is not a
/// number does not make every snapshot differ from the last.
struct Same {
    bool all = true;
    // Two doubles are the same when both are NaN, otherwise by plain ==, so 0.0 and -0.0 count as
    // the same.
    static bool Eq(double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }
    template <class T>
    static bool Eq(const T& x, const T& y) {
        return x == y;
    }
    // Parameters are compared slot by slot through the double overload, so a NaN in the same slot
    // on both sides counts as equal.
    static bool Eq(const ParValues& x, const ParValues& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!Eq(x[i], y[i])) return false;
        return true;
    }
    template <class T>
    void operator()(const T& x, const T& y) {
        // Once a field differs, all stays false; the remaining fields are still visited but no
        // longer change it.
        all = all && Eq(x, y);
    }
};

}  // namespace

GraphSettings GraphSettings::Take(const GraphState& g) {
    GraphSettings s;
    EachSetting(s, g, Copy{});
    EachEye(s, g, Copy{});
    return s;
}

void GraphSettings::Put(GraphState& g) const {
    EachSetting(g, *this, Copy{});
    EachEye(g, *this, Copy{});
}

bool GraphSettings::SameButEye(const GraphSettings& other) const {
    // same is passed as an lvalue, so EachSetting's F&& binds it by reference and same.all holds
    // the result after the walk.
    Same same;
    EachSetting(*this, other, same);
    return same.all;
}

bool operator==(const GraphSettings& a, const GraphSettings& b) {
    Same same;
    EachSetting(a, b, same);
    EachEye(a, b, same);
    return same.all;
}

}  // namespace vemlo
