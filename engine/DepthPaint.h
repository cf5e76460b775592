#pragma once
/// Pixels that show the nearest surface. The polygons and segments of a scene
/// are placed in the image with the view's transform, and every pixel keeps
/// what is nearest to the eye there: a depth buffer of 1/t (t the distance
/// along the line of sight), which changes linearly across a flat polygon in
/// the image, so crossing surfaces meet where they really cross.
///
/// A polygon covers the pixels the canvas's own fill gives it (ScanFill);
/// a quadrilateral's depth is that of its two triangles (corners 1, 2, 3 and
/// 1, 3, 4), split along the diagonal. An outline in the fill's own colour
/// closes the facet up and counts as its fill. Outlines in another colour,
/// the grid lines of `edges` and the segments are drawn after every fill,
/// each pixel shown unless a surface lies in front of it: the lines of a
/// polygon over the polygon itself (a bias of two pixels' change of its
/// depth), a segment over whatever it touches. A polygon or segment with a
/// corner that cannot be placed, or that lies at or behind the eye, is left
/// out. Only the pixels something covers change; the rest of the picture
/// stays as it is.

#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphState.h"
#include "engine/SpaceScene.h"

namespace vemlo {

/// Paints the scene onto the canvas as the view sees it (M1, M2, the image
/// frame of `view`). The buffers are kept between paints, one per thread.
void PaintExact(const GraphState& view, const SpaceScene& s, Canvas& c);

/// The segments `lines` over the picture as it is, each pixel shown unless
/// a polygon of `surfaces` lies in front of it; neither the polygons nor the
/// segments of `surfaces` are painted.
void PaintExactLines(const GraphState& view, const SpaceScene& surfaces, const std::vector<SpaceSegment>& lines,
                     Canvas& c);

}  // namespace vemlo
