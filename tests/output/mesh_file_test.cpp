// Mesh files: the STL's layout read back field by field, the OBJ's lines,
// the names they are chosen by, and a failed write that keeps the old file.

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include "engine/MeshOps.h"
#include "output/MeshFile.h"

namespace vemlo {
namespace {

// A closed tetrahedron wound outwards.
TriangleMesh Tetrahedron() {
    TriangleMesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    m.triangles = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    // ObjBytes below expects four vn lines for four vertices, so the normals WithNormals gives are
    // per vertex.
    return WithNormals(m);
}

TEST(MeshFile, FormatByExtension) {
    const struct {
        const char* name;
        MeshFormat format;
    } cases[] = {{"a.stl", MeshFormat::Stl},        {"a.STL", MeshFormat::Stl},
                 {"a.obj", MeshFormat::Obj},        {"d.stl/a.OBJ", MeshFormat::Obj},
                 {"a.Stl", MeshFormat::Unknown},    {"a", MeshFormat::Unknown},
                 {"a.stl.png", MeshFormat::Unknown}};
    // Only all-lower or all-upper extensions count: a.Stl is Unknown. Only the last extension
    // counts, and a folder named d.stl does not.
    for (const auto& c : cases) EXPECT_EQ(MeshFormatOf(c.name), c.format) << c.name;
}

TEST(MeshFile, StlHoldsEachTriangleWithItsNormal) {
    const TriangleMesh m = Tetrahedron();
    const QByteArray bytes = StlBytes(m);
    // Binary STL takes an 80-byte header and a 4-byte count, then 50 bytes per triangle: 12 floats
    // of 4 bytes each (the normal and three corners) plus a 2-byte attribute. Four triangles give
    // 84 + 200 = 284 bytes.
    ASSERT_EQ(bytes.size(), 84 + 50 * 4);
    QDataStream s(bytes);
    s.setByteOrder(QDataStream::LittleEndian);
    // QDataStream defaults to big-endian and double precision, so both are set to match the file's
    // little-endian 32-bit floats.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    s.skipRawData(80);
    quint32 count = 0;
    s >> count;
    EXPECT_EQ(count, 4u);
    for (const auto& t : m.triangles) {
        float n[3], v[9];
        // Starting at 1, the attribute reads as 0 only if the file holds a zero.
        quint16 attribute = 1;
        for (float& f : n) s >> f;
        for (float& f : v) s >> f;
        s >> attribute;
        EXPECT_EQ(attribute, 0);
        for (int k = 0; k < 3; ++k) {
            const Vec3& p = m.vertices[t[k]];
            // Exact equality holds because the corners 0 and 1 are exact in float.
            EXPECT_EQ(v[3 * k], p.x);
            EXPECT_EQ(v[3 * k + 1], p.y);
            EXPECT_EQ(v[3 * k + 2], p.z);
        }
        // The normal is unit and points away from the inside point (0.1, 0.1, 0.1).
        EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, 1e-6);
        const Vec3& a = m.vertices[t[0]];
        // A positive dot product with the vector from the inside point to a corner means the
        // normal points outwards.
        EXPECT_GT(n[0] * (a.x - 0.1) + n[1] * (a.y - 0.1) + n[2] * (a.z - 0.1), 0);
    }
}

TEST(MeshFile, ObjHasVerticesNormalsAndOneBasedFaces) {
    const QList<QByteArray> lines = ObjBytes(Tetrahedron()).split('\n');
    QList<QByteArray> v, vn, f;
    for (const QByteArray& l : lines) {
        if (l.startsWith("v ")) v << l;
        if (l.startsWith("vn ")) vn << l;
        if (l.startsWith("f ")) f << l;
    }
    EXPECT_EQ(v.size(), 4);
    EXPECT_EQ(vn.size(), 4);
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(v[3], "v 0 0 1");
    // The first triangle {0, 2, 1} is written one-based as vertex//normal with no texture index,
    // and each normal index equals its vertex index.
    EXPECT_EQ(f[0], "f 1//1 3//3 2//2");
}

TEST(MeshFile, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath("old.stl");
    QFile old(name);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    EXPECT_FALSE(WriteMeshFile(dir.filePath("missing/a.stl"), MeshFormat::Stl, Tetrahedron(), &error));
    EXPECT_FALSE(error.isEmpty());
    // An Unknown format is refused, and the checks below show that the old file's bytes are
    // unchanged.
    EXPECT_FALSE(WriteMeshFile(name, MeshFormat::Unknown, Tetrahedron(), &error));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();
    EXPECT_TRUE(WriteMeshFile(name, MeshFormat::Stl, Tetrahedron(), &error));
    // A good write replaces the three-byte old file with the 284-byte STL.
    EXPECT_EQ(QFile(name).size(), 84 + 50 * 4);
}

}  // namespace
}  // namespace vemlo
