#pragma once
/// A surface as triangles in the graph's own coordinates (x, y, z), apart from
/// any view: what the mesh files are written from and what the implicit
/// surfaces are extracted into. Triangles are wound so that their normal by
/// the right-hand rule is the surface's upper side; `normals`, when not empty,
/// holds one unit normal per vertex on that side.

#include <array>
#include <cstdint>
#include <vector>

namespace vemlo {

struct Vec3 {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    bool empty() const { return triangles.empty(); }
};

}  // namespace vemlo
