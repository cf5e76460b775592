#pragma once
#include "tests/equivalence/Capture.h"
#include "tests/equivalence/Cases.h"

namespace vemlo::equivalence {

/// Sets up the case's graph and draws it as the program does, keeping what
/// was drawn in `out`. The one place that calls into the drawing code.
void RenderCase(const Case& c, Capture& out);

}  // namespace vemlo::equivalence
