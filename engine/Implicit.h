#pragma once
/// Implicit surfaces F(x, y, z) = 0: the surface extracted from SFunc over
/// the window box as a closed triangle mesh, and the builder that draws it.
///
/// F is sampled at the (N+1)^3 points of an N x N x N grid over WMinX..WMaxX,
/// WMinY..WMaxY, WMinZ..WMaxZ (N = ImplicitGrid). Each grid cube is cut into
/// six tetrahedra around its diagonal from the lowest to the highest corner,
/// the same way in every cube, so the faces of neighbouring cubes match and
/// the surface has no cracks. A corner is inside where F < 0. The surface
/// crosses a tetrahedron edge between an inside and an outside corner; its
/// vertex there is made once per grid edge and shared by every triangle that
/// uses the edge, and it is placed by a bracketing root finder on F along the
/// edge to 1e-10 of the box's size. A cube with a corner where F fails or is
/// not finite is left out.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Evaluate.h"
#include "engine/GraphMesh.h"
#include "engine/SpaceScene.h"
#include "engine/GraphState.h"
#include "engine/Host.h"
#include "engine/Mesh.h"

namespace vemlo {

constexpr std::int32_t DefaultImplicitGrid = 40;
constexpr std::int32_t MaxImplicitGrid = 160;

/// The grid size ImplicitMesh uses: ImplicitGrid, from 2 to MaxImplicitGrid;
/// an unset (zero or negative) value is DefaultImplicitGrid.
int ImplicitGridOf(const GraphState& g);

/// A grid size as entered: rounded (halves to even) and held from 2 to
/// MaxImplicitGrid; a value that is not finite gives `old`.
int RepairImplicitGrid(double grid, int old);

/// How an extraction ended.
enum class MeshEnd {
    Done,
    /// F has a syntax error, or fails or is not finite at every grid point.
    FormulaError,
    /// The progress callback returned false.
    Cancelled,
};

/// Called now and then with the part done (0 to 1); returning false cancels.
using MeshProgress = std::function<bool(double done)>;

/// The surface F = 0 of g (SFunc with the parameters A..F, over the window
/// box, ImplicitGrid cells per axis; ReferenceParse chooses the evaluation
/// path as everywhere). Vertices are in graph coordinates; each has a unit
/// normal along the gradient of F (central differences), pointing toward
/// increasing F, and every triangle is wound so that its right-hand normal
/// points that way too: the upper side of the mesh is where F > 0. Empty,
/// with `end` saying why, on a formula error or a cancel.
TriangleMesh ImplicitMesh(const GraphState& g, const MeshProgress& progress = {}, MeshEnd* end = nullptr);

/// The planes x = const and y = const of the sampling grid that carry grid
/// lines: every `GridLineStride(n)`-th plane of the n cells per axis, counted
/// from the box's low side, so that a fine grid keeps about 20 lines per axis.
int GridLineStride(int n);

/// For each triangle of a mesh that ImplicitMesh made from g, the sides of
/// it (bits as PolyRecord::GridEdges, side k from corner k to k + 1) that
/// lie in one of the grid-line planes: where the surface crosses that plane.
/// Such a side joins two vertices on grid edges of the same plane, so both
/// have exactly the plane's coordinate.
std::vector<std::uint8_t> GridLineEdges(const GraphState& g, const TriangleMesh& mesh);

/// ImplicitMesh with the progress told to the host ("Extracting the
/// surface", ended with 1 however the extraction ends) and the event loop
/// given its turn at each step; with `cancellable`, Cancel Draw (the Drawing
/// flag cleared) stops it.
TriangleMesh ExtractWithProgress(const GraphState& g, Host& h, bool cancellable, MeshEnd* end);

/// The mesh builder of the implicit mode: extracts the surface (b's cancel
/// check and progress as it goes) and lists its vertices. A formula error ends it
/// Stopped, a cancel Cancelled.
GraphMesh MeshImplicit(GraphState& g, const MeshBuild& b);

/// Paints the implicit surface's mesh: its triangles as facets in the
/// painter's order, each coloured AColor where the eye sees the side where
/// F > 0 and UColor where it sees the other, shaded as the other surfaces
/// are, the grid lines of GridLineEdges drawn over each triangle in
/// GridColor (none when GridColor is AColor). While Framing, the ordered
/// triangles become movie frame FrameNo. A stopped mesh sets FuncError and
/// draws nothing. With a scene the triangles go into it instead
/// (AddTrianglesToScene) and nothing is painted.
PaintEnd PaintTriangles(GraphState& g, Canvas& c, const GraphMesh& m, SpaceScene* scene = nullptr, int graph = 0);

/// The triangles of a finished mesh as polygons in space with the colours
/// PaintTriangles gives them: each outlined in its own colour, its grid
/// lines as `edges` in GridColor (none when GridColor is AColor).
void AddTrianglesToScene(SpaceScene& s, GraphState& g, const GraphMesh& m, int graph);

}  // namespace vemlo
