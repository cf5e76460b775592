/*
 * Holds the sample graphs offered for each mode, each one a caption and the formula texts it puts
 * into the graph. SamplesOf picks a mode's table by its choice character and returns an empty one
 * for the rest. UseSample copies a chosen sample's formulas into the graph state.
 */
#include "engine/Samples.h"
#include "engine/Text.h"

#include "engine/Modes.h"

namespace vemlo {

namespace {

// The captions keep their everyday notation even where it differs from the
// formula stored (the Moebius band, the two paraboloids of mode '4').
const std::vector<Sample> kRect = {
    {VEMLO_TEXT("-3<x,y<3; Z=(2x^2+3y^2)Exp(1-x^2-y^2)"), {"(2*x^2+3*y^2)*Exp(1-x^2-y^2)"}},
    {VEMLO_TEXT("-3<x,y<3; Z=(5-(xy)^2)Un(5-(xy)^2)"), {"(5-Sqr(x*y))*Un(5-Sqr(x*y))"}},
    {VEMLO_TEXT("-3<x,y<3; Z=2|x|y/(sqrt(x^2+y^2)"), {"(2*Abs(x)*y)/Sqrt(x^2+y^2)"}},
    {VEMLO_TEXT("-5<x,y<5; Z=5Sin(xy)/xy"), {"5*Sin(x*y)/(x*y)"}},
    {VEMLO_TEXT("-2<x<5, -10<y<10; Z=exp(-x)Sin(y)"), {"Exp(-x)*Sin(y)"}},
    {VEMLO_TEXT("-3<x,y<3; Z=(x-Trunc(x))(y-Trunc(y))"), {"(x-Trunc(x))*(y-Trunc(y))"}},
    {VEMLO_TEXT("-3<x,y<3; Z=Ln(|1+x^2-y^2|)"), {"Ln(Abs(1+x^2-y^2))"}},
    {VEMLO_TEXT("-3<x,y<3; Z=9-(Trunc(x))^2-(Trunc(y))^2"), {"9-(Trunc(x))^2-(Trunc(y))^2"}},
    {VEMLO_TEXT("-6<x,y<6; Z=x^2/(4+y^2)"), {"x^2/(4+y^2)"}},
    {VEMLO_TEXT("-12<x,y<12; Z=Cos(Sqrt(x^2+y^2))"), {"Cos(Sqrt(x^2+y^2))"}},
};

// Cylindrical samples: one formula giving the height from r and t. As with every table, only the
// formulas reach the graph through UseSample; a range written in a caption is not applied.
const std::vector<Sample> kCyl = {
    {VEMLO_TEXT("Cone: Z=r"), {"r"}},
    {VEMLO_TEXT("Paraboloid: Z=r^2"), {"r^2"}},
    {VEMLO_TEXT("Hemisphere: Z=Sqrt(1-r^2)"), {"Sqrt(1-r^2)"}},
    {VEMLO_TEXT("Paraboloid: Z=3-r^2"), {"3-r^2"}},
    {VEMLO_TEXT("Potential well: Z=1-1/r"), {"1-1/r"}},
    {VEMLO_TEXT("Mexican Hat: 0.01<r<12; Z=Sin(r)/r"), {"Sin(r)/r"}},
    {VEMLO_TEXT("0<r<5; Z=Sin(t)Cos(r)"), {"Sin(t)*Cos(r)"}},
    {VEMLO_TEXT("0<r<1, 0<t<p/2; Z=Sin(t)Cos(t)"), {"Sin(t)*Cos(t)"}},
    {VEMLO_TEXT("Saddle: 0<r<3; Z=r^2Cos(2t)"), {"r^2*Cos(2*t)"}},
};

// Curves: three formulas of t, for X, Y and Z in that order, the order UseSample reads them in.
const std::vector<Sample> kCurve = {
    {VEMLO_TEXT("Helix: X=3Cos(t), Y=2Sin(t), Z=t/10"), {"3*Cos(t)", "2*Sin(t)", "t/10"}},
    {VEMLO_TEXT("Conical: X=Cos(t)+tSin(t), Y=Sin(t)-tCos(t), Z=t/10"), {"Cos(t)+t*Sin(t)", "Sin(t)-t*Cos(t)", "t/10"}},
};

// Surfaces in u and v: three formulas each, again in the order X, Y, Z.
const std::vector<Sample> kTwoPar = {
    {VEMLO_TEXT("Sphere: -p/2<u<p/2,0<v<2p; X=3Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=3Sin(u)"),
     {"3*Cos(u)*Cos(v)", "3*Cos(u)*Sin(v)", "3*Sin(u)"}},
    {VEMLO_TEXT("Cone: 0<u<1, 0<v<2p; X=uCos(v), Y=uSin(v), Z=u"), {"u*Cos(v)", "u*Sin(v)", "u"}},
    {VEMLO_TEXT("Moebius: -1<u<1, 0<v<2p; X=(2-uSin(u/2)Cos(v), Y=(2-uSin(v/2)Sin(v), Z=uCos(v/2)"),
     {"(2-u*Sin(v/2))*Cos(v)", "(2-u*Sin(v/2))*Sin(v)", "u*Cos(v/2)"}},
    {VEMLO_TEXT("Torus: -p<u,v<p; X=(2-Cos(v))Cos(u), Y=(2-Cos(v))Sin(u), Z=Sin(v)"),
     {"(2-Cos(v))*Cos(u)", "(2-Cos(v))*Sin(u)", "Sin(v)"}},
    {VEMLO_TEXT("Ellipsoid: -p/2<u<p/2, 0<v<2p; X=Cos(u)Cos(v), Y=3Cos(u)Sin(v), Z=2Sin(u)"),
     {"Cos(u)*Cos(v)", "3*Cos(u)*Sin(v)", "2*Sin(u)"}},
    {VEMLO_TEXT("Paraboloid: 0<u<2p, 0<v<2; X=2vCos(u), Y=3vSin(u), Z=u^2"), {"2*v*Cos(u)", "3*v*Sin(u)", "v^2"}},
    {VEMLO_TEXT("Hyp-Paraboloid: -2<u,v<2; X=v, Y=u, Z= v^2-u^2"), {"v", "u", "v^2/3-u^2/2"}},
    {VEMLO_TEXT("Cylinder; -2<u<3, 0<v<2p; X=2Cos(v), Y=3Sin(v), Z=u"), {"2*Cos(v)", "3*Sin(v)", "u"}},
    {VEMLO_TEXT("Spiral Ramp-Helicoil: -3<u,v<3; X=vCos(u), Y=vSin(u), Z=u"), {"v*Cos(u)", "v*Sin(u)", "u"}},
    {VEMLO_TEXT("Spiral Column: 0<u<8p, 0<v<2p; X=0.8Cos(v)+0.1Cos(u), Y=0.8Sin(v)+0.1Sin(u), Z=0.2u"),
     {"0.8*Cos(v)+0.1*Cos(u)", "0.8*Sin(v)+0.1*Sin(u)", "0.2*u"}},
};

// Implicit surfaces F(x, y, z) = 0 that fit the window box -3..3 a new graph
// of the mode starts with.
const std::vector<Sample> kImplicit = {
    {VEMLO_TEXT("Sphere: x^2+y^2+z^2=4"), {"x^2+y^2+z^2-4"}},
    {VEMLO_TEXT("Ellipsoid: x^2/4+y^2+z^2/2.25=1"), {"x^2/4+y^2+z^2/2.25-1"}},
    {VEMLO_TEXT("Hyperboloid of one sheet: x^2+y^2-z^2=1"), {"x^2+y^2-z^2-1"}},
    {VEMLO_TEXT("Hyperboloid of two sheets: z^2-x^2-y^2=1"), {"z^2-x^2-y^2-1"}},
    {VEMLO_TEXT("Double cone: x^2+y^2=z^2"), {"x^2+y^2-z^2"}},
    {VEMLO_TEXT("Elliptic paraboloid: z=x^2/2+y^2"), {"x^2/2+y^2-z"}},
    {VEMLO_TEXT("Hyperbolic paraboloid: z=x^2-y^2"), {"x^2-y^2-z"}},
    {VEMLO_TEXT("Torus: (Sqrt(x^2+y^2)-2)^2+z^2=0.49"), {"(Sqrt(x^2+y^2)-2)^2+z^2-0.49"}},
    {VEMLO_TEXT("Tanglecube: x^4-5x^2+y^4-5y^2+z^4-5z^2+a=0 (try a=11.8, 10, 15)"),
     {"x^4-5*x^2+y^4-5*y^2+z^4-5*z^2+a"}},
};

// Namespace-scope tables live for the whole program, so the references SamplesOf returns stay
// valid.
const std::vector<Sample> kNone;

}  // namespace

const std::vector<Sample>& SamplesOf(char choice) {
    switch (choice) {
        case '1':
            return kRect;
        case '2':
            return kCyl;
        case '3':
            return kCurve;
        case '4':
            return kTwoPar;
        // The implicit mode's choice character is the constant ImplicitChoice, not a digit. Its
        // samples write F(x, y, z) = 0 as the formula F, and the tanglecube's formula uses
        // parameter a, so the slider of a reshapes it.
        case ImplicitChoice:
            return kImplicit;
        default:
            return kNone;
    }
}

void UseSample(GraphState& g, const Sample& s) {
    // This is set even when the choice is not a graph mode and nothing else changes.
    g.FunctionCalled = true;
    if (!IsGraphMode(g.Choice)) return;
    // A three-formula mode takes the first three formulas as X, Y and Z; any other mode takes only
    // the first as its single formula.
    if (ModeOf(g.Choice).threeFormulas) {
        g.XFunc = s.formulas[0];
        g.YFunc = s.formulas[1];
        g.ZFunc = s.formulas[2];
    } else {
        g.SFunc = s.formulas[0];
    }
}

}  // namespace vemlo
