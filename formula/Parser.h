#pragma once
/// The formula language: Parse evaluates a formula text with the variables,
/// parameters and flags of a FormulaState; Convert reads a numeric entry.

#include <string>

#include "formula/FormulaState.h"

namespace vemlo {

/// Value of a formula; 0.0 with TokenError (syntax) or MathError (domain) set
/// on failure. The reference implementation: reads the text every time.
double Parse(FormulaState& s, const std::string& text);

/// Parse on a state of its own with the variables v (z a variable when
/// withZ): the reference path as a value, touching no shared state.
FormulaResult ParseAt(const std::string& text, const Variables& v, bool withZ = false);

/// Same result and flags as Parse, through a formula compiled for this call
/// (z a variable while s has ZVariable set). A caller that evaluates a text
/// more than once keeps a CompiledFormula (formula/Compiled.h) instead.
double Evaluate(FormulaState& s, const std::string& text);

/// Sets v from an entry box's text; keeps the old value when the text is empty
/// or does not evaluate.
void Convert(FormulaState& s, const std::string& text, double& v);

}  // namespace vemlo
