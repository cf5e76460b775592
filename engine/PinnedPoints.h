#pragma once
/// Points the user pinned on the graph: each with its place in space and its
/// parameters in the graph's mode, marked by a dot labelled with its
/// coordinates, kept in the graph file as text.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphReadout.h"
#include "engine/GraphState.h"

namespace vemlo {

/// A pinned point is a reading of the graph: choice, curve, at, u and v.
using PinnedPoint = Reading;

/// The colour pinned points are marked in: dark magenta.
constexpr Color PinColor = 0x800080;

/// The names of the mode's parameters: "x", "y" (mode 1), "r", "t" (mode 2),
/// "t" (a curve: the second is empty), "u", "v" (mode 4); empty for the others.
std::array<const char*, 2> ParameterNames(char choice);
/// "(x, y, z)" with CoordinateText.
std::string PinLabel(const PinnedPoint& p);
/// "x = 1.0000  y = -0.5000  z = 1.2500  |  x = 1.0000  y = -0.5000" (the
/// point, then the mode's parameters by name).
std::string ReadingText(const Reading& r);

/// Each point marked as a dot in PinColor labelled with PinLabel.
void DrawPinnedPoints(const GraphState& g, Canvas& c, const std::vector<PinnedPoint>& points);

/// The point of g's graph at parameters u and v (t in u for a curve) worked
/// out from its formulas: nothing for a mode without parameters, or when a
/// formula fails or gives no finite point there. g is only read.
std::optional<PinnedPoint> PointAtParameters(const GraphState& g, double u, double v);

/// The points as text, one a line: the mode, then u, v, x, y, z, exactly.
std::string PinsText(const std::vector<PinnedPoint>& points);
/// The points of PinsText; a line that does not read, or is not finite, is
/// left out.
std::vector<PinnedPoint> PinsFromText(const std::string& text);

}  // namespace vemlo
