#pragma once
/// The colour bar of a graph coloured by height: a vertical bar at the right
/// edge of the graphing image, the map's colours from the lowest height at
/// its foot to the highest at its top, with ticks and their values in the
/// font of the axes. The view leaves room for it while it is shown.

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphState.h"

namespace vemlo {

/// Whether the bar is drawn: colour by height and the bar both on.
bool ColorBarShown(const GraphState& g);

/// The pixels at the right of the graphing rectangle that the fit of the view
/// (Matrix2) leaves to the bar: 0 while the bar is not shown, and at most half
/// of what the fit has, so that a narrow rectangle is never turned inside out.
int ColorBarReserve(const GraphState& g);

struct ColorBarTick {
    double value = 0;
    int y = 0;
    std::string text;
};

/// Where the bar and its ticks go in an image W x H.
struct ColorBarLayout {
    int left = 0, top = 0, right = 0, bottom = 0;  // the bar: columns left..right-1, rows top..bottom
    int labels = 0;                                // left edge of the values
    std::vector<ColorBarTick> ticks;
};

/// The ticks sit at the whole numbers of the span, as on the axes, every
/// one, or every 2nd, 5th, 10th, 20th ... where their values would overlap;
/// a span holding fewer than two of them has its two ends as ticks instead
/// (one tick in the middle for a span of no width). The values stand at the
/// right of the bar, flush with the image's right edge less 4 pixels.
ColorBarLayout LayoutColorBar(const Canvas& c, const HeightSpan& span);

/// Draws the bar for the span of the last drawing (ColorSpan) over a column
/// cleared to the graph's background (BColor) from the bar to 3 pixels short
/// of the image's right edge; nothing when the span is not known.
void DrawColorBar(const GraphState& g, Canvas& c);

}  // namespace vemlo
