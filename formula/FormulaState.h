#pragma once
/// The part of the graph state that the formula language reads and writes:
/// the evaluation variables, the parameter copies, the four formula texts and
/// the error flags. GraphState derives from it, so the formula library needs
/// nothing from the engine.

#include <cstdint>
#include <string>

namespace vemlo {

struct FormulaState {
    // Evaluation variables: a drawing stores the current point here.
    double X = 0, Y = 0, R = 0, T = 0, U = 0, V = 0;
    // The third coordinate of an implicit surface F(x, y, z); the letter z
    // is a variable only while ZVariable is set, in every other graph it is
    // not a word of the language.
    double Z = 0;
    bool ZVariable = false;
    // Parameter values a to f as the evaluator uses them.
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;

    // Formulas: SFunc for modes 1 and 2, XFunc/YFunc/ZFunc for modes 3 and 4.
    std::string SFunc, XFunc, YFunc, ZFunc;

    // Error flags.
    bool TokenError = false;  // syntax error in the last parse
    bool MathError = false;   // domain error in the last parse
    bool FuncError = false;   // a formula failed during the last evaluation
    bool CutCalled = false;   // CUT met a negative argument

    // The point evaluators read each formula with Parse every time instead of
    // running its compiled program: the reference that the fast path is
    // measured against. Both give the same values and flags.
    bool ReferenceParse = false;
};

/// The values the letters of the language stand for in one evaluation, by
/// their number: x y r t u v, the parameters a to f, then z.
struct Variables {
    enum Letter : std::uint8_t { X, Y, R, T, U, V, A, B, C, D, E, F, Z, Count };
    double value[Count] = {};

    double& operator[](Letter l) { return value[l]; }
    double operator[](Letter l) const { return value[l]; }
};

/// The letters' values as the state holds them.
inline Variables VariablesOf(const FormulaState& s) {
    return {{s.X, s.Y, s.R, s.T, s.U, s.V, s.A, s.B, s.C, s.D, s.E, s.F, s.Z}};
}

/// What one evaluation gives: the value (0.0 when it failed) and the flags
/// Parse would have left: a syntax error, a domain error, CUT of a negative.
struct FormulaResult {
    double value = 0;
    bool tokenError = false;
    bool mathError = false;
    bool cutCalled = false;
};

/// Leaves r's flags in s as Parse does (CutCalled only ever gets set) and
/// returns its value.
inline double Apply(FormulaState& s, const FormulaResult& r) {
    s.TokenError = r.tokenError;
    s.MathError = r.mathError;
    if (r.cutCalled) s.CutCalled = true;
    return r.value;
}

}  // namespace vemlo
