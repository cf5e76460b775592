#pragma once
/// The viewing transformation: eye position to viewing matrix M1, window box
/// fitted into the graphing rectangle by M2, world points to pixels.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Canvas.h"
#include "engine/GraphState.h"
#include "engine/Mesh.h"

namespace vemlo {

void Matrix1(GraphState& g, double dis, double rho, double theta, double phi);
/// Fits the window box into the graphing rectangle less 20 pixels each side
/// (and the colour bar's room at the right while it is shown); with
/// TrueProportions one scale across and down, the box's view centred.
void Matrix2(GraphState& g);
void WShape2(GraphState& g, double x, double y, double z);
void WShape1(GraphState& g, double x, double y, double z);
void WShapeIt(GraphState& g);
/// Pixel position of a world point in the graphing image. Never undefined for
/// NaN, infinite or huge values: before the frame offset is taken off, a
/// column or row below 1 becomes 1, one beyond 2^30 becomes 2^30, and NaN
/// becomes 0.
void Shape(const GraphState& g, double x, double y, double z, std::int32_t& px, std::int32_t& py);
PointType Shape(const GraphState& g, double x, double y, double z);
/// The pixel position of a world point, as Shape gives it, when the point can
/// be placed in the image; nothing when a coordinate, or the position the
/// point projects to, is NaN or infinite. Whatever draws to points worked out
/// from formulas or entries (surfaces, curves, decorations) places them
/// through this and draws nothing to a point that has no place: a facet with
/// such a corner is skipped, a line to or from such a point is left out.
std::optional<PointType> ShapeFinite(const GraphState& g, double x, double y, double z);
/// A position in the graphing image before it is rounded to a pixel: Shape
/// and ShapeFinite give its nearest whole numbers (halves to even) where it
/// lies in the image. Nothing when a coordinate, or the position, is NaN or
/// infinite. Vector pictures place their corners through this.
struct ImagePoint {
    double x = 0, y = 0;
};
std::optional<ImagePoint> ImagePosition(const GraphState& g, double x, double y, double z);
/// A world point placed in the image with its depth: the pixel ShapeFinite
/// gives, the position in the image before rounding (x, y) and t, the
/// distance along the line of sight.
struct DepthPoint {
    PointType pixel;
    double x = 0, y = 0, t = 0;
};
/// Nothing where ShapeFinite gives nothing.
std::optional<DepthPoint> ShapeDepth(const GraphState& g, const Vec3& p);
/// A world point in viewing coordinates (r, s, t), t along the line of sight.
Vec3 ToViewCoordinates(const GraphState& g, double x, double y, double z);
/// The ratios (r/t, s/t) of the viewing coordinates that project to image
/// position (x, y); nothing when the fit into the image cannot be inverted.
std::optional<std::array<double, 2>> ImageToViewRatios(const GraphState& g, double x, double y);
/// A dot at a world point in DColor; the pen moves there. Returns false, and
/// draws nothing, when the point cannot be placed (see ShapeFinite).
bool PlotPoint(const GraphState& g, Canvas& c, double x, double y, double z);
/// A line in DColor from the pen position to a world point. Returns false,
/// and draws nothing, when the point cannot be placed (see ShapeFinite).
bool Sketch(const GraphState& g, Canvas& c, double x, double y, double z);
void Delay(int ms);

}  // namespace vemlo
