/*
 * Turns a triangle mesh into the bytes of a binary STL or an OBJ file and writes them through a
 * QSaveFile, so a failed write leaves any old file untouched; the file name's extension picks the
 * format.
 */
#include "output/MeshFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <cmath>

namespace vemlo {

namespace {

// The unit normal is the cross product of two edges, so it follows the corner winding: a =
// (0,0,0), b = (1,0,0), c = (0,1,0) gives (0,0,1). A degenerate or non-finite triangle gets the
// zero vector.
Vec3 FacetNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return len > 0 && std::isfinite(len) ? Vec3{n.x / len, n.y / len, n.z / len} : Vec3{};
}

void PutVec(QDataStream& s, const Vec3& p) {
    s << static_cast<float>(p.x) << static_cast<float>(p.y) << static_cast<float>(p.z);
}

// Nine significant digits, enough for a 32-bit float to read back unchanged.
QByteArray Number(double v) { return QByteArray::number(v, 'g', 9); }

}  // namespace

MeshFormat MeshFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix == QLatin1String("stl") || suffix == QLatin1String("STL")) return MeshFormat::Stl;
    if (suffix == QLatin1String("obj") || suffix == QLatin1String("OBJ")) return MeshFormat::Obj;
    return MeshFormat::Unknown;
}

QByteArray StlBytes(const TriangleMesh& m) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    QByteArray header("Vemlo surface");
    // The STL header is exactly 80 bytes, padded with spaces; the triangle count follows, then 50
    // bytes per facet: twelve floats and a zero 16-bit attribute.
    header.resize(80, ' ');
    s.writeRawData(header.constData(), header.size());
    s << static_cast<quint32>(m.triangles.size());
    for (const auto& t : m.triangles) {
        const Vec3 &a = m.vertices[t[0]], &b = m.vertices[t[1]], &c = m.vertices[t[2]];
        PutVec(s, FacetNormal(a, b, c));
        PutVec(s, a);
        PutVec(s, b);
        PutVec(s, c);
        s << static_cast<quint16>(0);
    }
    return bytes;
}

QByteArray ObjBytes(const TriangleMesh& m) {
    QByteArray text("# Vemlo surface\n");
    for (const Vec3& p : m.vertices)
        text += "v " + Number(p.x) + ' ' + Number(p.y) + ' ' + Number(p.z) + '\n';
    // Normals are written only when there is one per vertex, since each face corner reuses its
    // vertex index for its normal.
    const bool normals = m.normals.size() == m.vertices.size();
    if (normals)
        for (const Vec3& n : m.normals)
            text += "vn " + Number(n.x) + ' ' + Number(n.y) + ' ' + Number(n.z) + '\n';
    for (const auto& t : m.triangles) {
        text += 'f';
        for (std::uint32_t v : t) {
            // OBJ indices count from 1; with normals a corner reads as 3//3, vertex and normal
            // with no texture coordinate.
            const QByteArray i = QByteArray::number(v + 1);
            text += ' ' + (normals ? i + "//" + i : i);
        }
        text += '\n';
    }
    return text;
}

bool WriteMeshFile(const QString& fileName, MeshFormat format, const TriangleMesh& m, QString* error) {
    const QByteArray bytes = format == MeshFormat::Stl ? StlBytes(m) : ObjBytes(m);
    QSaveFile file(fileName);
    if (format != MeshFormat::Unknown && file.open(QIODevice::WriteOnly) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = format == MeshFormat::Unknown ? QCoreApplication::translate("vemlo", "not an STL or OBJ file name")
                                               : file.errorString();
    // Discards the temporary data, so the named file stays as it was.
    file.cancelWriting();
    return false;
}

}  // namespace vemlo
