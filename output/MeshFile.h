#pragma once
/// Mesh files: binary STL (a normal and three corners per triangle) and OBJ
/// (vertices, vertex normals, faces), written whole or not at all.

#include <QByteArray>
#include <QString>

#include "engine/Mesh.h"

namespace vemlo {

enum class MeshFormat { Unknown, Stl, Obj };

/// By the file name's extension: .stl or .STL, .obj or .OBJ.
MeshFormat MeshFormatOf(const QString& fileName);

/// The file's bytes: binary STL, little-endian, 32-bit floats, each facet's
/// normal from its winding; or OBJ text with one normal per vertex (the
/// mesh's own normals, or none when it has none).
QByteArray StlBytes(const TriangleMesh& m);
QByteArray ObjBytes(const TriangleMesh& m);

/// Writes the mesh into the file; on any failure the file stays as it was,
/// false is returned and `error` says why.
bool WriteMeshFile(const QString& fileName, MeshFormat format, const TriangleMesh& m, QString* error);

}  // namespace vemlo
