#include "output/SafeWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vemlo {

namespace {

bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// The device the content is written to: it hands every write on to the file
// whole. A write the file takes only in part (a full disk, a file-size limit)
// is tried again for the rest, and one that still cannot go on marks the
// file as failed, whether or not the writer looks at what write() returned
// (a text stream, for one, drops the rest of a short write unseen).
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QSaveFile& file) : file_(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool failed() const { return failed_; }
    /// What the file said when a write failed.
    const QString& reason() const { return reason_; }
    bool seek(qint64 pos) override { return QIODevice::seek(pos) && file_.seek(pos); }
    qint64 size() const override { return file_.size(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        for (qint64 done = 0; done < len;) {
            const qint64 n = file_.write(data + done, len - done);
            if (n <= 0) {
                failed_ = true;
                reason_ = file_.errorString();
                return -1;
            }
            done += n;
        }
        return len;
    }

private:
    QSaveFile& file_;
    bool failed_ = false;
    QString reason_;
};

// A reason worth showing: Qt's placeholder for an error it has no words for is not one.
bool Says(const QString& reason) { return !reason.isEmpty() && reason != QLatin1String("Unknown error"); }

}  // namespace

QString WriteTargetProblem(const QString& name) {
    if (name.isEmpty()) return QCoreApplication::translate("vemlo", "the name is empty");
    if (name.contains(QChar(0)) || QFile::decodeName(QFile::encodeName(name)) != name)
        return QCoreApplication::translate("vemlo", "the name is not valid in the file system's encoding");
    const QFileInfo info(name);  // follows links
    if (!info.exists()) return QString();
    if (info.isDir()) return QCoreApplication::translate("vemlo", "it is a folder");
    if (!info.isFile()) return QCoreApplication::translate("vemlo", "it is not a plain file");
    return QString();
}

bool SafeWrite(const QString& name, const WriteContent& write, QString* error) {
    const QString problem = WriteTargetProblem(name);
    if (!problem.isEmpty()) return Fail(error, problem);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return Fail(error, file.errorString());
    QString why;
    WholeWrites device(file);
    // commit() writes out what is still buffered but renames the file into
    // place even when that fails, so the last buffer is flushed and checked here.
    const bool written =
        write(device, why) && !device.failed() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        if (why.isEmpty()) why = Says(device.reason()) ? device.reason() : file.errorString();
        if (!Says(why))
            why = QCoreApplication::translate("vemlo", "not all of it could be written (a full disk or a file-size limit)");
        file.cancelWriting();
        return Fail(error, why);
    }
    if (!file.commit()) return Fail(error, file.errorString());
    return true;
}

}  // namespace vemlo
