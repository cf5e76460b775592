#pragma once
/// The tangent plane of the graph at a point of its domain: the point on the
/// surface and a normal, from the formulas by central differences.

#include <string>

#include "engine/GraphState.h"

namespace vemlo {

struct TangentPlane {
    /// Empty when the plane was found; otherwise what went wrong, for a message.
    std::string problem;
    double point[3] = {0, 0, 0};
    double normal[3] = {0, 0, 0};
    bool ok() const { return problem.empty(); }
};

/// At (a, b) = (x, y) in mode '1', (r, t) in mode '2', (u, v) in mode '4':
/// mode 1 has the normal (-f_x, -f_y, 1), the others the cross product of the
/// two partial derivatives of the surface point. A formula that fails at a
/// point used, a value that is not finite and a zero normal are problems;
/// mode '3' has no tangent plane.
TangentPlane TangentAt(const GraphState& g, double a, double b);

/// The plane's point and normal (P1..P3, N1..N3) from a plane that was found;
/// PlaneFlag is set, as when they are typed into the plane dialog.
void SetTangentPlane(GraphState& g, const TangentPlane& t);

}  // namespace vemlo
