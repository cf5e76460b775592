#pragma once
/// A short description of the graph in plain words, for those who cannot see
/// it: the mode and its formulas, the domain, the range of z with where the
/// highest and lowest points lie, the direction of the eye and the
/// decorations that are on. It is the graph's accessible description, goes
/// into the vector pictures and is printed by the render tool.

#include <string>

#include "engine/GraphState.h"
#include "engine/Listing.h"
#include "engine/Text.h"

namespace vemlo {

/// The description of graph g as drawn, with the values of its last drawing
/// (an empty listing says that nothing was drawn). `drawBox` is the check mark
/// of the box. `lang` gives its sentences in the user's language.
std::string DescribeGraph(const GraphState& g, const ValueListing& listing, bool drawBox,
                          TextFn lang = EnglishText);

/// A number for reading aloud: at most four significant digits, no exponent
/// between 0.001 and 1e6, a minus sign only where the value is below zero.
std::string SpokenNumber(double v, TextFn lang = EnglishText);

}  // namespace vemlo
