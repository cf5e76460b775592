#pragma once
/// Point evaluators: a formula of the current mode at one point. The formula
/// reads the point from the state's variables, which the caller sets first;
/// the arguments are not read. Each sets FuncError when its formula fails
/// (modes 2 to 4 clear the error flags first; mode 1 lets FuncError pile up
/// until the builder clears it) and evaluates through Parse when the state
/// asks for the reference path, through the compiled formula otherwise.

#include <memory>
#include <string>

#include "formula/Compiled.h"
#include "formula/FormulaState.h"
#include "formula/ResultTable.h"

namespace vemlo {

/// Which formula of the state an evaluator reads and how it reports.
struct EvaluatorRule {
    std::string FormulaState::*formula;
    bool clearsFlags;  // each call reports on its own (all but mode 1)
    bool mathFails;    // a domain error fails the formula too
    bool withZ;        // z is a variable (implicit surfaces)
};

inline constexpr EvaluatorRule RuleFN{&FormulaState::SFunc, false, false, false};
inline constexpr EvaluatorRule RuleCN{&FormulaState::SFunc, true, false, false};
inline constexpr EvaluatorRule RuleXP{&FormulaState::XFunc, true, true, false};
inline constexpr EvaluatorRule RuleYP{&FormulaState::YFunc, true, true, false};
inline constexpr EvaluatorRule RuleZP{&FormulaState::ZFunc, true, true, false};
inline constexpr EvaluatorRule RuleXS{&FormulaState::XFunc, true, false, false};
inline constexpr EvaluatorRule RuleYS{&FormulaState::YFunc, true, false, false};
inline constexpr EvaluatorRule RuleZS{&FormulaState::ZFunc, true, false, false};
inline constexpr EvaluatorRule RuleFI{&FormulaState::SFunc, true, true, true};

/// Leaves r in s as the evaluator of rule does and returns its value.
double Report(FormulaState& s, const FormulaResult& r, const EvaluatorRule& rule);

/// One caller's compiled copy of a formula of the state: compiled at the
/// first evaluation and again only when the state's text changes, with the
/// caller's table of the results it gave (a point met again is looked up, not
/// evaluated: the same value and flags). The compiled formula itself never
/// changes; this object belongs to one caller (one drawing), so it needs no
/// lock.
class FormulaEvaluator {
public:
    /// The formula of rule at the variables of s, through Parse when s asks
    /// for the reference path; the flags are left in s as rule says.
    double Run(FormulaState& s, const EvaluatorRule& rule);

private:
    std::unique_ptr<const CompiledFormula> formula_;
    ResultTable results_;
};

double FS(FormulaState& s, double x, double y);
double FN(FormulaState& s, double x, double y);
double CS(FormulaState& s, double r, double t);
double CN(FormulaState& s, double r, double t);
double XPS(FormulaState& s, double t);
double YPS(FormulaState& s, double t);
double ZPS(FormulaState& s, double t);
double XP(FormulaState& s, double t);
double YP(FormulaState& s, double t);
double ZP(FormulaState& s, double t);
double XSS(FormulaState& s, double u, double v);
double YSS(FormulaState& s, double u, double v);
double ZSS(FormulaState& s, double u, double v);
double XS(FormulaState& s, double u, double v);
double YS(FormulaState& s, double u, double v);
double ZS(FormulaState& s, double u, double v);
/// SFunc at (x, y, z) with z a variable of the language; a syntax error or a
/// failed step sets FuncError.
double FI(FormulaState& s, double x, double y, double z);

}  // namespace vemlo
