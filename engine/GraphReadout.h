#pragma once
/// What the last painted graph shows at a pixel of its image: the point of the
/// surface seen there (on the facet painted in front), or the nearest point
/// of a space curve. It also walks a cursor over the nodes of the surface's
/// parameter grid, or along the curve's points, for the keyboard.
///
/// Taking a paint is cheap: the view, and the index of each painted facet's
/// mesh cell in the order painted; the facets' image corners (placed again
/// as the paint placed them), space corners and parameters are looked up in
/// the mesh only when asked. The answers hold while the mesh is
/// the one that was painted (KeptMesh::builds); after a new build, before the
/// next Take, there are none.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/GraphMesh.h"
#include "engine/GraphState.h"

namespace vemlo {

/// A point of the graph: where it is, and its parameters in the graph's
/// mode (x, y in mode 1; r, t in mode 2; u, v in mode 4; t of a curve in u).
struct Reading {
    char choice = 0;
    bool curve = false;
    Vec3 at;
    double u = 0, v = 0;
    friend bool operator==(const Reading& a, const Reading& b) {
        return a.choice == b.choice && a.curve == b.curve && a.at == b.at && a.u == b.u && a.v == b.v;
    }
};

/// A node of the parameter grid (column i along the first parameter, row j
/// along the second), or the index i of a curve's point.
struct GridNode {
    int i = 0, j = 0;
    friend bool operator==(const GridNode& a, const GridNode& b) { return a.i == b.i && a.j == b.j; }
};

class GraphReadout {
public:
    /// Takes the paint just made of g from the mesh kept in `kept`: g's
    /// viewing transform and its facet store as ordered and filled.
    void Take(const GraphState& g, const KeptMesh& kept);
    /// Forgets the paint: no answers until the next Take.
    void Clear();
    /// Whether there is a paint to answer for.
    bool Holds() const;

    /// The point seen at image pixel (px, py): on a surface the front facet's
    /// point under the pixel, on a curve its nearest point within `radius`
    /// pixels. Nothing over the background.
    std::optional<Reading> At(int px, int py, double radius = 4) const;
    /// Where a point of the graph is drawn in the image.
    std::optional<PointType> PixelOf(const Vec3& p) const;

    /// The grid node nearest to a reading (the first node of the grid, or
    /// point of the curve, when there is none); nothing without a paint.
    std::optional<GridNode> NodeNear(const std::optional<Reading>& r) const;
    /// The node di columns and dj rows from n, held inside the grid.
    GridNode Moved(const GridNode& n, int di, int dj) const;
    /// The point of the graph at node n, when it was worked out.
    std::optional<Reading> AtNode(const GridNode& n) const;

private:
    struct Painted {
        std::array<PointType, 4> image;
        std::int32_t cell;
    };
    const GraphMesh* mesh() const;
    void Placed() const;
    void Nodes() const;
    const std::vector<double>& CurveTs() const;

    GraphState view_;
    const KeptMesh* kept_ = nullptr;
    std::uint64_t builds_ = 0;
    double minT_ = 0, maxT_ = 0, step_ = 0;
    std::vector<std::int32_t> cells_;
    // Made when first asked for: the painted facets' image corners, the
    // parameter of each curve point, and for each grid node the cell and
    // corner it is worked out in (-1 for none).
    mutable std::vector<Painted> painted_;
    mutable bool placed_ = false;
    mutable std::vector<double> ts_;
    mutable bool tsMade_ = false;
    mutable std::vector<std::optional<PointType>> curvePlaced_;
    mutable bool curvePlacedMade_ = false;
    mutable std::vector<std::array<std::int32_t, 2>> nodes_;
    mutable int columns_ = 0, rows_ = 0;
    mutable bool nodesMade_ = false;
};

}  // namespace vemlo
