// Every file writer writes whole or not at all: stopped part-way by a
// file-size limit (as by a full disk) it says so, the old file keeps its
// bytes and nothing else is left behind; targets that are not plain files,
// and names the file system cannot hold, are refused before anything is
// written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "engine/Modes.h"
#include "output/GraphPicture.h"
#include "output/PictureFiles.h"
#include "output/SafeWrite.h"
#include "output/VectorGraph.h"
#include "tests/FileSizeLimit.h"

namespace vemlo {
namespace {

using Writer = std::function<bool(const QString& name, QString* error)>;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A picture whose every pixel differs from its neighbours, so it packs badly.
QImage Noise(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    quint32 s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            img.setPixel(x, y, s >> 8);
        }
    return img;
}

// A drawing's steps, for the vector writers.
struct Steps {
    Steps() {
        GraphState g;
        g.Choice = '1';
        ApplyModeDefaults(g, 0, 0);
        g.SFunc = "Sin(x)*Cos(y)";
        image = DrawGraphPicture(g, size.width(), size.height(), EvalPath::Compiled, true, &list);
    }
    QSize size{200, 150};
    QImage image;
    DisplayList list;
};

class SafeWriting : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Each writer at two sizes: one smaller than the file's write buffer (the
// failure shows only when it is flushed before the file takes its name) and
// one larger. The limit is half of what the writer writes.
TEST_F(SafeWriting, AFileSizeLimitKeepsTheOldFileInEveryWriter) {
    static const Steps steps;
    const struct {
        const char* extension;
        std::function<Writer(int side)> writer;
    } rows[] = {
        {".png",
         [](int side) -> Writer {
             return [=](auto n, auto e) { return Bitmap2PNG(Noise(side, side), n, e); };
         }},
        {".jpg",
         [](int side) -> Writer {
             return [=](auto n, auto e) { return Bitmap2JPEG(Noise(side, side), n, e); };
         }},
        {".bmp",
         [](int side) -> Writer {
             return [=](auto n, auto e) { return Bitmap2BMP(Noise(side, side), n, e); };
         }},
        {".pdf",
         [](int side) -> Writer {
             return [=](auto n, auto e) {
                 return WriteVectorImage(n, VectorFormat::Pdf, steps.list, steps.size * (side / 30.0), e);
             };
         }},
        {".svg",
         [](int side) -> Writer {
             return [=](auto n, auto e) {
                 return WriteVectorImage(n, VectorFormat::Svg, steps.list, steps.size * (side / 30.0), e);
             };
         }},
        {".txt",
         [](int side) -> Writer {
             return [=](auto n, auto e) {
                 return SafeWrite(
                     n,
                     [&](QIODevice& d, QString&) {
                         const QByteArray line(side, 'x');
                         for (int i = 0; i < side; ++i)
                             if (d.write(line) != line.size()) return false;
                         return true;
                     },
                     e);
             };
         }},
    };
    for (const auto& r : rows) {
        for (const int side : {40, 200}) {
            SCOPED_TRACE(std::string(r.extension) + " " + std::to_string(side));
            const Writer write = r.writer(side);
            const QString whole = Path(QStringLiteral("whole") + r.extension);
            const QString target = Path(QStringLiteral("target") + r.extension);
            QString error;
            ASSERT_TRUE(write(whole, &error)) << error.toStdString();
            const qint64 size = QFileInfo(whole).size();
            const QByteArray old("the user's old file");
            ASSERT_GT(size, 2 * old.size());
            {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
            }
            {
                const FileSizeLimit limit(static_cast<rlim_t>(size / 2));
                ASSERT_TRUE(limit.set());
                EXPECT_FALSE(write(target, &error));
            }
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(ReadAll(target), old);
            EXPECT_EQ(Entries(dir.path()),
                      (QStringList{QFileInfo(target).fileName(), QFileInfo(whole).fileName()}));
            // Once the limit is gone the same write succeeds.
            ASSERT_TRUE(write(target, &error)) << error.toStdString();
            EXPECT_EQ(QFileInfo(target).size(), size);
            QFile::remove(whole);
            QFile::remove(target);
        }
    }
}

// What a writer's own failure leaves: its reason, and the old file.
TEST_F(SafeWriting, AFailingWriterKeepsTheOldFileAndSaysWhy) {
    const QString target = Path("kept.dat");
    ASSERT_TRUE(SafeWrite(target, [](QIODevice& d, QString&) { return d.write("old") == 3; }));
    QString error;
    EXPECT_FALSE(SafeWrite(
        target,
        [](QIODevice& d, QString& why) {
            d.write("half of it");
            why = QStringLiteral("the content ran out");
            return false;
        },
        &error));
    EXPECT_EQ(error, "the content ran out");
    EXPECT_FALSE(SafeWrite(
        target, [](QIODevice&, QString&) { return false; }, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(Entries(dir.path()), QStringList{"kept.dat"});
}

// Targets that are not plain files once links are followed, and names the
// file system cannot hold: refused, nothing written, the target untouched.
TEST_F(SafeWriting, TargetsThatAreNotPlainFilesAndUnencodableNamesAreRefused) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("fifo.png"), Path("to-fifo.png")));
    ASSERT_TRUE(QFile::link("/dev/null", Path("to-device.svg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    const struct {
        QString name;
        const char* reason;
    } rows[] = {
        {Path("fifo.png"), "not a plain file"},
        {Path("to-fifo.png"), "not a plain file"},
        {Path("to-device.svg"), "not a plain file"},
        {Path("folder.pdf"), "folder"},
        {Path("lone") + QChar(0xD800) + ".png", "encoding"},
        {Path("nul") + QChar(0) + ".png", "encoding"},
        {QString(), "empty"},
    };
    bool called = false;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_FALSE(WriteTargetProblem(r.name).isEmpty());
        QString error;
        EXPECT_FALSE(SafeWrite(
            r.name,
            [&](QIODevice& d, QString&) {
                called = true;
                return d.write("x") == 1;
            },
            &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(r.reason))) << error.toStdString();
        EXPECT_FALSE(Bitmap2PNG(Noise(4, 4), r.name, &error));
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(QFileInfo(Path("fifo.png")).exists() && !QFileInfo(Path("fifo.png")).isFile());
    EXPECT_EQ(QFileInfo(Path("to-device.svg")).symLinkTarget(), "/dev/null");
    EXPECT_EQ(Entries(dir.path()), (QStringList{"fifo.png", "folder.pdf", "to-device.svg", "to-fifo.png"}));
    // A plain name, a name through a link to a plain file and a new name may be written.
    EXPECT_TRUE(WriteTargetProblem(Path("new.png")).isEmpty());
    EXPECT_TRUE(WriteTargetProblem(Path("Grafik \u00e4\u00f6\u00fc.png")).isEmpty());
}

}  // namespace
}  // namespace vemlo
