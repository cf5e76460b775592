#pragma once
/// Writing a file whole or not at all: the one way every writer of the
/// program (pictures, vectors, the value listing, vemlo_render, ...) puts a
/// file in place.

#include <QIODevice>
#include <QString>
#include <functional>

namespace vemlo {

/// Writes a file's content to the device it is given. Returns false when it
/// could not, with the reason in `why` (left empty, the device's own error
/// is reported).
using WriteContent = std::function<bool(QIODevice& device, QString& why)>;

/// Why a file of this name must not be written, or an empty text when it may:
/// a name the file system's encoding cannot hold as it is (it would be
/// written under another name), a folder, or something that is not a plain
/// file once links are followed (a FIFO, a device).
QString WriteTargetProblem(const QString& name);

/// Writes the file `name` through `write`, whole or not at all. The content
/// goes to a new file beside the chosen one; every write and the final flush
/// are checked (a full disk or a file-size limit shows only when the last
/// buffer is flushed), and the new file takes the chosen name only when all of
/// them succeeded. On any failure the new file is removed, an existing file of
/// that name is left as it was, and `error` tells why.
bool SafeWrite(const QString& name, const WriteContent& write, QString* error = nullptr);

}  // namespace vemlo
