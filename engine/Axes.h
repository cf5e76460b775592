#pragma once
/// Axes, axis letters and tick marks on the graphing image, and the values
/// at the ticks when the axes are numbered.

#include "engine/Canvas.h"
#include "engine/GraphState.h"

namespace vemlo {

void Axes(const GraphState& g, Canvas& c);
void Tick(const GraphState& g, Canvas& c);
/// The values at the ticks (NumberedAxes), in the axes' font: below the x and
/// y ticks, left of the z ticks, as many as fit without touching each other.
void TickNumbers(const GraphState& g, Canvas& c);

}  // namespace vemlo
