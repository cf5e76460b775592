/*
 * Evaluates the current mode's formulas one point at a time. Each evaluator first stores the point
 * in the state's variables, then runs one of four evaluators with the rule of its mode. The
 * constructor sets ReferenceParse from the path for as long as the object lives, and Order sorts
 * and fills the facets.
 */
#include "engine/Evaluate.h"

#include "engine/Facets.h"

namespace vemlo {

PointEval::PointEval(GraphState& g, EvalPath path)
    : g_(g), reference_(path == EvalPath::Reference), saved_(g.ReferenceParse) {
    g_.ReferenceParse = reference_;
}

// Restores the ReferenceParse value that was current at construction, so a PointEval made inside
// another leaves the outer one's path unchanged.
PointEval::~PointEval() { g_.ReferenceParse = saved_; }

double PointEval::FN(double x, double y) {
    g_.X = x;
    g_.Y = y;
    return s_.Run(g_, RuleFN);
}

double PointEval::CN(double r, double t) {
    g_.R = r;
    g_.T = t;
    return s_.Run(g_, RuleCN);
}

double PointEval::XP(double t) {
    g_.T = t;
    // x_, y_ and z_ serve both the space curve and the two-parameter surface, each with its own
    // rule.
    return x_.Run(g_, RuleXP);
}

double PointEval::YP(double t) {
    g_.T = t;
    return y_.Run(g_, RuleYP);
}

double PointEval::ZP(double t) {
    g_.T = t;
    return z_.Run(g_, RuleZP);
}

double PointEval::XS(double u, double v) {
    g_.U = u;
    g_.V = v;
    return x_.Run(g_, RuleXS);
}

double PointEval::YS(double u, double v) {
    g_.U = u;
    g_.V = v;
    return y_.Run(g_, RuleYS);
}

double PointEval::ZS(double u, double v) {
    g_.U = u;
    g_.V = v;
    return z_.Run(g_, RuleZS);
}

void PointEval::Order(Canvas& c, int n) {
    // The selection sort's order is a fixed point of SortIt's ordering, so
    // SortIt then only fills (and copies the movie frame).
    if (reference_) SelectionSortQuads(g_, n);
    SortIt(g_, c, n);
}

}  // namespace vemlo
