#pragma once
/// Critical points of a surface z = f(x, y) (mode 1) or z = f(r, t) (mode 2):
/// the local maxima, minima and saddle points inside its domain.
///
/// The function is sampled on a square grid over the domain (in mode 2 over
/// the square around the disc the domain covers, as a function of x and y).
/// A grid point whose eight neighbours are all inside the domain becomes a
/// candidate when it is at least as high or as low as all of them, or when
/// the neighbours around it rise and fall at least four times (a saddle).
/// Each candidate is refined by Newton's method on the formula, the gradient
/// and the Hessian taken by central differences; a point the method does not
/// settle at, or settles outside or on the edge of the domain, is left out.
/// The kind comes from the Hessian: a negative determinant is a saddle, a
/// positive one a maximum or a minimum by the sign of its trace; a point
/// whose Hessian is (all but) singular is degenerate and only counted.
/// Points nearer each other than a millionth of the domain are one.

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphState.h"

namespace vemlo {

enum class CriticalKind { Maximum, Minimum, Saddle };

struct CriticalPoint {
    CriticalKind kind = CriticalKind::Maximum;
    /// Where it lies in the graph's coordinates, z the function's value.
    double x = 0, y = 0, z = 0;
    /// The domain's own coordinates: x and y in mode 1, r and t in mode 2.
    double u = 0, v = 0;
};

struct CriticalResult {
    /// Ordered by kind (maxima, minima, saddles), then by x, then by y.
    std::vector<CriticalPoint> points;
    /// Points where the gradient vanishes but the Hessian is singular (a
    /// flat spot, a ridge, a ring of maxima): not classified.
    int degenerate = 0;
    /// The formula fails everywhere on the grid, or does not read.
    bool formulaError = false;
};

/// "maximum", "minimum", "saddle".
const char* KindName(CriticalKind k);

/// The grid cells per side of the candidate search.
constexpr int CriticalGrid = 80;

/// "maximum 1.000" and the like: the kind and the value with 3 decimals.
std::string CriticalLabel(const CriticalPoint& p);

/// The colour a kind is marked in: red maxima, blue minima, green saddles.
Color KindColor(CriticalKind k);

/// Each point marked on the graph as a small cross in its kind's colour (the
/// canvas's pen width) and labelled to its right with CriticalLabel in the same
/// colour on a plate of the background colour; a point that cannot be placed
/// in the image is left out. The pen's colour and style are put back;
/// the brush is left solid in the background colour.
void DrawCriticalPoints(const GraphState& g, Canvas& c, const std::vector<CriticalPoint>& points);

/// The critical points of the surface of g (Choice '1' or '2'; any other
/// mode has none), with the parameters A..F as they are.
CriticalResult FindCriticalPoints(const GraphState& g, int grid = CriticalGrid);

}  // namespace vemlo
