#pragma once
/// The arithmetic of triangle meshes for mesh files and printable solids:
/// joining coincident corners, vertex normals, edge counts, the enclosed
/// volume, scaling, and closing a surface into a solid.

#include <cstddef>
#include <string>

#include "engine/Mesh.h"

namespace vemlo {

/// Vertices closer than a billionth of the mesh's largest extent become one
/// (the first of them); triangles left with two equal corners are dropped, and
/// so are vertices no triangle uses. Normals are dropped too.
TriangleMesh JoinCloseVertices(TriangleMesh m);

/// The same mesh with one unit normal per vertex: the area-weighted mean of
/// its triangles' right-hand normals (a vertex whose triangles cancel out
/// takes the normal of its first triangle with an area).
TriangleMesh WithNormals(TriangleMesh m);

/// How the triangles share their edges. A closed, consistently wound surface
/// has every edge in `paired` (two uses in opposite directions).
struct EdgeCounts {
    std::size_t paired = 0;       // two uses, in opposite directions
    std::size_t boundary = 0;     // one use: the rim or the edge of a hole
    std::size_t overused = 0;     // three uses or more: the surface meets itself
    std::size_t misoriented = 0;  // two uses in the same direction: one-sided or badly wound
    bool closed() const { return boundary == 0 && overused == 0 && misoriented == 0 && paired > 0; }
};
EdgeCounts CountEdges(const TriangleMesh& m);

/// The volume enclosed by a closed mesh, positive when its triangles face outwards.
double SignedVolume(const TriangleMesh& m);

/// The mesh's extent along x, y, z, the largest of the three.
double LargestExtent(const TriangleMesh& m);

/// Every vertex multiplied by `factor` (normals kept).
TriangleMesh Scaled(TriangleMesh m, double factor);

enum class SolidKind {
    /// The surface offset by half the thickness along its normals to both
    /// sides, the two sheets joined by walls along every rim and hole.
    Thicken,
    /// For a surface z = f(x, y): the surface on top, a flat base the
    /// thickness below its lowest point, vertical walls along every rim and hole.
    Base,
};

struct SolidResult {
    TriangleMesh mesh;  // with vertex normals; empty when not made
    std::string error;  // why not, when the mesh is empty
};

/// A closed solid from the surface `m`, facing outwards, every edge shared
/// by exactly two triangles in opposite directions. A surface that is
/// already closed is returned as it is (turned outwards when it faced in).
/// Refused with a message for an empty mesh, a thickness that is not a
/// positive finite number, or a surface that meets itself along an edge or
/// has only one side.
SolidResult MakeSolid(const TriangleMesh& m, SolidKind kind, double thickness);

/// How a surface is written to a mesh file.
struct MeshShape {
    /// The largest extent in millimetres the mesh is scaled to; 0 keeps the
    /// graph's units.
    double sizeMm = 0;
    /// Made a closed solid of `thickness`, in the units written.
    bool solid = false;
    SolidKind kind = SolidKind::Thicken;
    double thickness = 0;
};

/// The surface scaled, then closed, as the shape asks; an error when the
/// size is not a positive finite number or the solid cannot be made.
SolidResult ShapeMesh(const TriangleMesh& surface, const MeshShape& shape);

}  // namespace vemlo
