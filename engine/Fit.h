#pragma once
/// Fit: the window box that holds what a drawing drew, each range widened by
/// a small margin to round numbers, read from the drawing's value listing.

#include <optional>

#include "engine/GraphState.h"
#include "engine/Listing.h"

namespace vemlo {

struct WindowBox {
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};

/// The range lo..hi widened by 5% each side, taken out to multiples of a
/// fifth of the power of ten below its width, and holding 0, where the axes
/// meet. A range without width gets one unit each side.
void FitRange(double lo, double hi, double& outLo, double& outHi);

/// The box around the finite points of the listing: (x, y, z) of a
/// rectangular listing and of a two-parameter surface, (r cos t, r sin t, z)
/// of a cylindrical one, (x, y, z) of a space curve's (t, x, y, z). Nothing
/// when the listing holds no finite point or is made of text lines.
std::optional<WindowBox> FitWindowBox(const ValueListing& listing);

/// g's window box as a WindowBox, and the other way.
WindowBox WindowBoxOf(const GraphState& g);
void SetWindowBox(GraphState& g, const WindowBox& box);

}  // namespace vemlo
