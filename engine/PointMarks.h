#pragma once
/// Marked points of the graph: a small sign at a point in space with a label
/// beside it, as the critical points and the pinned points are marked, and
/// the plain number format of their coordinates.

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphState.h"
#include "engine/Mesh.h"

namespace vemlo {

enum class MarkSign { Cross, Dot };

struct PointMark {
    Vec3 at;
    Color colour = 0;
    MarkSign sign = MarkSign::Cross;
    std::string label;
};

/// Each mark drawn on the graph: a cross (9 pixels across, the canvas's pen
/// width) or a filled dot (7 across) in its colour, its label to the right
/// in the same colour on a plate of the background colour; a point that
/// cannot be placed in the image is left out. The pen's colour and style are
/// put back; the brush is left solid in the background colour.
void DrawPointMarks(const GraphState& g, Canvas& c, const std::vector<PointMark>& marks);

/// A coordinate as the readout and the labels show it: 4 decimals, a point
/// as the decimal sign whatever the locale, no "-0.0000"; beyond a million
/// in size 4 significant digits with an exponent ("1.235e+07").
std::string CoordinateText(double value);

}  // namespace vemlo
