/*
 * Evaluates one of the state's formulas at one point and leaves the outcome in the state's flags.
 * FormulaEvaluator::Run picks the formula through the rule's member pointer. It then runs either
 * Parse or its compiled copy, which it backs with a table of earlier results. Report applies the
 * flags the same way on every path.
 */
#include "formula/Evaluators.h"

#include "formula/Parser.h"

namespace vemlo {

double Report(FormulaState& s, const FormulaResult& r, const EvaluatorRule& rule) {
    // Cleared before Apply so that, under clearsFlags, only this result decides FuncError; without
    // clearsFlags an earlier failure stays set.
    if (rule.clearsFlags) s.FuncError = false;
    const double value = Apply(s, r);
    if (s.TokenError || (rule.mathFails && s.MathError)) s.FuncError = true;
    return value;
}

double FormulaEvaluator::Run(FormulaState& s, const EvaluatorRule& rule) {
    const std::string& text = s.*rule.formula;
    const Variables v = VariablesOf(s);
    if (s.ReferenceParse) return Report(s, ParseAt(text, v, rule.withZ), rule);
    // Recompiles when nothing is compiled yet or when the text or the z setting differs. The
    // results table is reset with it, since results of another formula do not apply.
    if (!formula_ || formula_->WithZ() != rule.withZ || formula_->Text() != text) {
        formula_ = std::make_unique<const CompiledFormula>(text, rule.withZ);
        results_.reset(*formula_);
    }
    // A point seen before returns its kept result. Otherwise the new result is kept right after
    // the find for the same v.
    if (const FormulaResult* kept = results_.find(v)) return Report(s, *kept, rule);
    const FormulaResult r = formula_->Evaluate(v);
    results_.keep(r);
    return Report(s, r, rule);
}

namespace {

// The evaluators that stand alone compile their formula for the one call.
double Once(FormulaState& s, const EvaluatorRule& rule) { return FormulaEvaluator().Run(s, rule); }

}  // namespace

// Each of these builds a fresh FormulaEvaluator through Once, so each call compiles the text
// again. FS and FN, CS and CN, and each S/non-S pair share one rule and differ only in name.
double FS(FormulaState& s, double, double) { return Once(s, RuleFN); }
double FN(FormulaState& s, double, double) { return Once(s, RuleFN); }
double CS(FormulaState& s, double, double) { return Once(s, RuleCN); }
double CN(FormulaState& s, double, double) { return Once(s, RuleCN); }
double XPS(FormulaState& s, double) { return Once(s, RuleXP); }
double YPS(FormulaState& s, double) { return Once(s, RuleYP); }
double ZPS(FormulaState& s, double) { return Once(s, RuleZP); }
double XP(FormulaState& s, double) { return Once(s, RuleXP); }
double YP(FormulaState& s, double) { return Once(s, RuleYP); }
double ZP(FormulaState& s, double) { return Once(s, RuleZP); }
double XSS(FormulaState& s, double, double) { return Once(s, RuleXS); }
double YSS(FormulaState& s, double, double) { return Once(s, RuleYS); }
double ZSS(FormulaState& s, double, double) { return Once(s, RuleZS); }
double XS(FormulaState& s, double, double) { return Once(s, RuleXS); }
double YS(FormulaState& s, double, double) { return Once(s, RuleYS); }
double ZS(FormulaState& s, double, double) { return Once(s, RuleZS); }
double FI(FormulaState& s, double, double, double) { return Once(s, RuleFI); }

}  // namespace vemlo
