/*
 * Tests the picture-file layer: how a chosen file name maps to an extension, a format and the name
 * each save command writes, and how the BMP, PNG and JPEG savers and the loader behave on good,
 * failing and hostile files. It also covers how a picture is stretched to a target size and how
 * pictures pass through the clipboard. Helpers build deterministic images, encode them in memory
 * and patch header fields of the encoded bytes by hand to make oversized or damaged files. Each
 * test in the PictureFiles fixture gets its own temporary directory, so listing it shows exactly
 * the files a save or load left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <functional>

#include "output/Clipboard.h"
#include "output/PictureFiles.h"

namespace vemlo {
namespace {

// A picture whose every pixel differs from its neighbours.
QImage Pattern(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // Each channel is masked to 0..255, so pixel (3, 5) gets red 21, green 65 and blue 15; a step
    // in x changes red by 7 and a step in y changes green by 13, so no neighbour repeats a pixel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x * y) & 255));
    return img;
}

// Encodes into an in-memory buffer with Qt's writer for the named format; a quality of -1 leaves
// the choice to Qt.
QByteArray Encoded(const QImage& img, const char* format, int quality = -1) {
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format, quality);
    return data;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // An unopenable file reads as an empty array, so a missing file compares equal to an empty
    // one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data) {
    QFile f(path);
    // An ASSERT in a void helper returns only from the helper; the calling test is marked failed
    // but keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QStringList Entries(const QString& dir) {
    // Hidden and system entries are included and only "." and ".." are dropped, so a leftover
    // temporary or dot file from a save shows in the list; QDir sorts the names by default.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Only all-lower or all-upper spellings are recognised ("Bmp", "Jpg" and "pNg" give Unknown). The
// extension starts at the last dot of the file name, so a dot in a folder name ("/home/a.b/graph")
// gives no extension, a lone trailing dot is its own extension and a trailing space stays part of
// it.
TEST(PictureNames, ExtensionsAreComparedExactly) {
    const struct {
        const char* name;
        const char* extension;
        PictureFormat format;
    } rows[] = {
        {"graph.bmp", ".bmp", PictureFormat::Bmp},       {"graph.BMP", ".BMP", PictureFormat::Bmp},
        {"graph.Bmp", ".Bmp", PictureFormat::Unknown},   {"graph.jpg", ".jpg", PictureFormat::Jpeg},
        {"graph.JPG", ".JPG", PictureFormat::Jpeg},      {"graph.jpeg", ".jpeg", PictureFormat::Jpeg},
        {"graph.JPEG", ".JPEG", PictureFormat::Jpeg},    {"graph.Jpg", ".Jpg", PictureFormat::Unknown},
        {"graph.png", ".png", PictureFormat::Png},       {"graph.PNG", ".PNG", PictureFormat::Png},
        {"graph.pNg", ".pNg", PictureFormat::Unknown},   {"my.graph.png", ".png", PictureFormat::Png},
        {"graph", "", PictureFormat::Unknown},           {"/home/a.b/graph", "", PictureFormat::Unknown},
        {"/home/a.b/c.png", ".png", PictureFormat::Png}, {"graph.", ".", PictureFormat::Unknown},
        {"graph.gif", ".gif", PictureFormat::Unknown},   {"graph.png ", ".png ", PictureFormat::Unknown},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FileExtension(QString::fromUtf8(r.name)), QString::fromUtf8(r.extension)) << r.name;
        // The format is looked up from the extension text just checked, so each row tests both
        // steps in turn.
        EXPECT_EQ(FormatOfExtension(FileExtension(QString::fromUtf8(r.name))), r.format) << r.name;
    }
}

// FullGraphTarget keeps the chosen name as it is and takes the format from it, so an unknown
// extension stays Unknown. InsideGraphTarget appends ".bmp" when there is no extension and
// lowercases ".BMP" to ".bmp", but leaves the other recognised or unknown extensions alone.
TEST(PictureNames, SaveTargetsOfTheTwoCommands) {
    using F = PictureFormat;
    const struct {
        const char* chosen;
        const char* fullName;
        F full;
        const char* insideName;
        F inside;
    } rows[] = {
        {"graph", "graph", F::Unknown, "graph.bmp", F::Bmp},
        {"/d.x/graph", "/d.x/graph", F::Unknown, "/d.x/graph.bmp", F::Bmp},
        {"graph.BMP", "graph.BMP", F::Bmp, "graph.bmp", F::Bmp},
        {"graph.bmp", "graph.bmp", F::Bmp, "graph.bmp", F::Bmp},
        {"graph.Jpg", "graph.Jpg", F::Unknown, "graph.Jpg", F::Unknown},
        {"graph.JPEG", "graph.JPEG", F::Jpeg, "graph.JPEG", F::Jpeg},
        {"my.graph.png", "my.graph.png", F::Png, "my.graph.png", F::Png},
        {"graph.", "graph.", F::Unknown, "graph.", F::Unknown},
    };
    for (const auto& r : rows) {
        const SaveTarget full = FullGraphTarget(QString::fromUtf8(r.chosen));
        const SaveTarget inside = InsideGraphTarget(QString::fromUtf8(r.chosen));
        EXPECT_EQ(full.format, r.full) << r.chosen;
        EXPECT_EQ(inside.format, r.inside) << r.chosen;
        // Names are compared only when the format is known; for an Unknown target the name is left
        // unchecked.
        if (r.full != F::Unknown) {
            EXPECT_EQ(full.name, QString::fromUtf8(r.fullName)) << r.chosen;
        }
        if (r.inside != F::Unknown) {
            EXPECT_EQ(inside.name, QString::fromUtf8(r.insideName)) << r.chosen;
        }
    }
}

// QTemporaryDir removes itself with its contents when the fixture is destroyed, and Path builds
// names inside it.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

// Squares of 16 pixels, each of one colour: what a JPEG keeps nearly exactly.
QImage Squares(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // 16-pixel blocks: at 160 x 96 that is 10 x 6 squares, and x = 112 gives red 7 * 40 % 256 =
    // 24, with blue always 128.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x / 16) * 40 % 256, (y / 16) * 50 % 256, 128));
    return img;
}

// BMP and PNG come back pixel for pixel; JPEG at quality 100 nearly so (its
// colour is kept at half resolution, so only the edges of the squares move). Each
// save leaves the one chosen file and nothing else.
TEST_F(PictureFiles, SavedPicturesComeBack) {
    // The name's extension picks the format and each row pairs it with its saver. Tolerance is the
    // allowed mean difference per channel in hundredths, so 300 means at most 3 levels off on
    // average.
    const struct {
        const char* name;
        bool (*save)(const QImage&, const QString&, QString*);
        QImage img;
        int tolerance;
    } rows[] = {{"a.bmp", Bitmap2BMP, Pattern(157, 93), 0},
                {"b.PNG", Bitmap2PNG, Pattern(157, 93), 0},
                {"c.jpeg", Bitmap2JPEG, Squares(160, 96), 300}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QImage& img = r.img;
        QString error;
        ASSERT_TRUE(r.save(img, Path(r.name), &error)) << error.toStdString();
        // Checked before loading, so a temporary file left beside the target fails the row.
        EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromUtf8(r.name)});
        const LoadedPicture back = LoadPicture(Path(r.name));
        ASSERT_EQ(back.status, LoadedPicture::Loaded) << back.error.toStdString();
        ASSERT_EQ(back.image.size(), img.size());
        // The mean difference per colour channel, in hundredths.
        long long sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb a = img.pixel(x, y), b = back.image.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
            }
        // For the 160 x 96 JPEG there are 3 * 160 * 96 = 46080 channel values, so a total
        // difference of 138240 gives exactly 300 and still passes.
        EXPECT_LE(sum * 100 / (3LL * img.width() * img.height()), r.tolerance);
        // Removed so that the next row's listing holds only its own file.
        QFile::remove(Path(r.name));
    }
}

TEST_F(PictureFiles, BmpHas24BitsPerPixelAndJpegQuality100) {
    ASSERT_TRUE(Bitmap2BMP(Pattern(10, 10), Path("g.bmp")));
    const QByteArray bmp = ReadAll(Path("g.bmp"));
    // At least 31 bytes are required, so the reads at offsets 28 and 29 stay inside the data.
    ASSERT_GT(bmp.size(), 30);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // The BMP bits-per-pixel field is a little-endian 16-bit value at offset 28, so its two bytes
    // must read 24 and 0.
    EXPECT_EQ(static_cast<int>(static_cast<uchar>(bmp[28])), 24);
    EXPECT_EQ(bmp[29], 0);

    // At quality 100 every entry of the quantisation tables is 1.
    ASSERT_TRUE(Bitmap2JPEG(Pattern(64, 64), Path("g.jpg")));
    const QByteArray jpg = ReadAll(Path("g.jpg"));
    int tables = 0;
    // Walks every FF DB (define quantisation table) marker. Its big-endian 16-bit length counts
    // itself but not the marker, so the tables run from i + 4 up to i + 2 + length.
    for (qsizetype i = jpg.indexOf("\xFF\xDB"); i >= 0; i = jpg.indexOf("\xFF\xDB", i + 2)) {
        const int length = (uchar(jpg[i + 2]) << 8) | uchar(jpg[i + 3]);
        // Each 8-bit table is one byte of precision and id, whose high nibble is 0 for 8 bits,
        // plus 64 entries, hence the step of 65. A length of 132 holds two tables.
        for (qsizetype t = i + 4; t < i + 2 + length; t += 65, ++tables) {
            ASSERT_EQ(uchar(jpg[t]) >> 4, 0) << "8-bit table";
            for (int k = 1; k <= 64; ++k)
                ASSERT_EQ(uchar(jpg[t + k]), 1) << "table " << tables << " entry " << k;
        }
    }
    EXPECT_GE(tables, 1);
}

// A write that fails keeps the file that was there and leaves nothing behind.
TEST_F(PictureFiles, FailedSaveKeepsTheOldFileAndLeavesNoOther) {
    // The existing file is given known content so it can be compared after the failed save.
    Write(Path("keep.jpg"), "the user's old picture");
    QString error;
    // Wider than any JPEG can be: the encoder fails after the file was opened.
    EXPECT_FALSE(Bitmap2JPEG(QImage(70000, 1, QImage::Format_RGB32), Path("keep.jpg"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(Path("keep.jpg")), QByteArray("the user's old picture"));
    // Only keep.jpg remains, so no temporary file from the failed save survives beside it.
    EXPECT_EQ(Entries(dir.path()), QStringList{"keep.jpg"});

    // A directory named like a picture: saving onto it must fail and put nothing inside it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    error.clear();
    EXPECT_FALSE(Bitmap2PNG(Pattern(4, 4), Path("folder.png"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(Entries(Path("folder.png")).isEmpty());

    error.clear();
    // A target in folders that do not exist must fail without creating them; the listing still
    // shows only the two entries made earlier.
    EXPECT_FALSE(Bitmap2BMP(Pattern(4, 4), Path("no/such/folder/x.bmp"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Entries(dir.path()), (QStringList{"folder.png", "keep.jpg"}));
}

// Bitwise CRC-32 as stored in PNG chunks. The register starts at all ones and shifts right, with
// the reflected polynomial XORed in when a 1 bit falls out; 0u - (c & 1u) is either all ones or
// zero, so it masks the polynomial without a branch, and the result is inverted at the end.
quint32 Crc32(const QByteArray& data) {
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data) {
        c ^= static_cast<uchar>(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void PutBigEndian(QByteArray& d, int at, quint32 v, int bytes) {
    // Overwrites bytes [at, at + bytes) already in the array, most significant byte first, so
    // 100000 over 4 bytes becomes 00 01 86 A0.
    for (int i = 0; i < bytes; ++i) d[at + i] = static_cast<char>(v >> (8 * (bytes - 1 - i)));
}

void PutLittleEndian(QByteArray& d, int at, quint32 v) {
    // Always four bytes, least significant first, which is the byte order of BMP header fields.
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<char>(v >> (8 * i));
}

// Every file here is refused with the graph's picture untouched; the size
// checks come before any pixel is decoded, so nothing large is allocated.
TEST_F(PictureFiles, HostileFilesAreRefused) {
    // Valid encodings of one 120 x 80 picture; each broken file below is cut from or patched into
    // one of them.
    const QImage img = Pattern(120, 80);
    const QByteArray png = Encoded(img, "png"), jpg = Encoded(img, "jpeg", 90), bmp = Encoded(img, "bmp");

    QByteArray hugePng = png;  // IHDR width and height, with the chunk's checksum mended
    // After the 8-byte PNG signature, the IHDR length and type fill bytes 8 to 15, so the width
    // sits at 16 and the height at 20. The CRC covers the type and the 13 data bytes (17 bytes
    // from offset 12) and sits at 29; it is recomputed so that the refusal comes from the size and
    // not from a bad checksum.
    PutBigEndian(hugePng, 16, 100000, 4);
    PutBigEndian(hugePng, 20, 100000, 4);
    PutBigEndian(hugePng, 29, Crc32(hugePng.mid(12, 17)), 4);
    QByteArray hugeBmp = bmp;
    // In the BMP info header the width is at offset 18 and the height at 22, both little-endian.
    PutLittleEndian(hugeBmp, 18, 100000);
    PutLittleEndian(hugeBmp, 22, 100000);
    QByteArray hugeJpg = jpg;  // height and width of the frame header
    // Only the baseline SOF0 marker is searched for. Its 2-byte length and 1-byte precision come
    // first, then the big-endian height at +5 and the width at +7; 65000 is written as FD E8.
    const qsizetype sof = hugeJpg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    PutBigEndian(hugeJpg, int(sof) + 5, 65000, 2);
    PutBigEndian(hugeJpg, int(sof) + 7, 65000, 2);

    using S = LoadedPicture::Status;
    struct Row {
        const char* name;
        std::function<void(const QString&)> make;  // nothing: the file is not made
        S status;
        const char* reason;  // part of the error, or empty
    };
    // Returns a maker that writes a fixed byte array; d is captured by value, so each row keeps
    // its own copy.
    auto bytes = [](QByteArray d) { return [d](const QString& p) { Write(p, d); }; };
    // Truncation rows cut at set points: noend.jpg drops the final 2-byte FF D9 marker, noend.png
    // drops the last 12 bytes, which are the data-less IEND chunk's length, type and CRC, and
    // header.jpg keeps only the first 300 bytes. For the swapped rows such as png-as.jpg, the
    // expected error names the format of the extension, not that of the bytes.
    const Row rows[] = {
        {"empty.png", bytes(QByteArray()), S::Failed, "empty"},
        {"empty.jpg", bytes(QByteArray()), S::Failed, "empty"},
        {"half.png", bytes(png.left(png.size() / 2)), S::Failed, "PNG"},
        {"short.png", bytes(png.left(png.size() - 1)), S::Failed, "PNG"},
        {"half.jpg", bytes(jpg.left(jpg.size() / 2)), S::Failed, "JPEG"},
        {"noend.jpg", bytes(jpg.left(jpg.size() - 2)), S::Failed, "JPEG"},
        {"header.jpg", bytes(jpg.left(300)), S::Failed, "JPEG"},
        {"half.bmp", bytes(bmp.left(bmp.size() / 2)), S::Failed, "BMP"},
        {"short.bmp", bytes(bmp.left(bmp.size() - 1)), S::Failed, "BMP"},
        {"garbage.png", bytes(QByteArray("this is not a picture at all\n").repeated(40)), S::Failed, "PNG"},
        {"flipped.png", bytes(QByteArray(png).replace(200, 40, QByteArray(40, '\x5A'))), S::Failed, "PNG"},
        {"png-as.jpg", bytes(png), S::Failed, "JPEG"},
        {"jpeg-as.bmp", bytes(jpg), S::Failed, "BMP"},
        {"bmp-as.PNG", bytes(bmp), S::Failed, "PNG"},
        {"huge.png", bytes(hugePng), S::Failed, "too large (100000 x 100000"},
        {"huge.bmp", bytes(hugeBmp), S::Failed, "too large (100000 x 100000"},
        {"noend.png", bytes(png.left(png.size() - 12)), S::Failed, "PNG"},
        {"huge.jpg", bytes(hugeJpg), S::Failed, "too large (65000 x 65000"},
        {"folder.png", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, S::Failed, "folder"},
        {"missing.png", nullptr, S::Missing, ""},
        {"dangling.png", [](const QString& p) { ASSERT_TRUE(QFile::link(p + ".gone", p)); }, S::Missing, ""},
        {"picture.txt", bytes(png), S::NotAPictureName, ""},
        {"picture", bytes(png), S::NotAPictureName, ""},
        {"picture.Png", bytes(png), S::NotAPictureName, ""},
        // Bytes after the end of a JPEG do not spoil it.
        {"trailer.jpg", bytes(jpg + QByteArray(100, '\0')), S::Loaded, ""},
#ifdef Q_OS_LINUX
        // A file the system refuses to read, even to its owner.
        {"refused.png", [](const QString& p) { ASSERT_TRUE(QFile::link("/proc/self/mem", p)); }, S::Failed,
         ""},
#endif
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString path = Path(r.name);
        // A row with no maker leaves the path absent, which the loader must report as Missing,
        // just like the dangling link.
        if (r.make) r.make(path);
        const LoadedPicture got = LoadPicture(path);
        EXPECT_EQ(got.status, r.status) << got.error.toStdString();
        if (r.status != S::Loaded) {
            // On any refusal the image must stay null, so a caller never receives a partly decoded
            // picture.
            EXPECT_TRUE(got.image.isNull());
        }
        if (r.status == S::Failed) {
            EXPECT_FALSE(got.error.isEmpty());
        }
        // An empty reason matches any error, because every string contains the empty string.
        EXPECT_TRUE(got.error.contains(QString::fromUtf8(r.reason))) << got.error.toStdString();
    }

    // A file without read permission, where permissions hold (not for root).
    if (geteuid() != 0) {
        Write(Path("locked.png"), png);
        // An empty Permissions set clears every read, write and execute bit, even for the owner.
        ASSERT_TRUE(QFile::setPermissions(Path("locked.png"), QFileDevice::Permissions()));
        const LoadedPicture got = LoadPicture(Path("locked.png"));
        EXPECT_EQ(got.status, LoadedPicture::Failed);
        EXPECT_FALSE(got.error.isEmpty());
    }
}

// A progressive JPEG with its last scan repeated until it has `scans` scans.
// (0xFF 0xDA starts a scan: in coded data 0xFF is followed by 0 or a restart.)
QByteArray WithScans(const QByteArray& jpeg, int scans) {
    // had counts the scan-start markers; last is where the final scan starts and end is where the
    // closing FF D9 starts.
    const int had = static_cast<int>(jpeg.count("\xFF\xDA"));
    const qsizetype last = jpeg.lastIndexOf("\xFF\xDA"), end = jpeg.size() - 2;
    // Joins everything before FF D9, the last scan copied scans - had more times, and then FF D9.
    // With had = 10 and scans = 12 the last scan is inserted twice, and with scans == had the
    // bytes come back unchanged.
    return jpeg.left(end) + jpeg.mid(last, end - last).repeated(scans - had) + jpeg.mid(end);
}

// A picture of more scans than any real one has is refused before it is
// decoded (each scan is a pass over the whole picture); up to the limit it opens.
TEST_F(PictureFiles, JpegOfTooManyScansIsRefusedBeforeDecoding) {
    QByteArray progressive;
    {
        // The braces end the writer and the buffer before the array is used.
        QBuffer b(&progressive);
        b.open(QIODevice::WriteOnly);
        QImageWriter writer(&b, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(Squares(160, 96)));
    }
    // WithScans relies on the data ending with FF D9, so this must hold first.
    ASSERT_TRUE(progressive.endsWith("\xFF\xD9"));
    const int scans = static_cast<int>(progressive.count("\xFF\xDA"));
    ASSERT_GT(scans, 1) << "the encoder wrote a progressive picture";
    // The limit itself must still load, one scan more must fail, and 100000 scans must be refused
    // as well.
    const struct {
        int scans;
        LoadedPicture::Status status;
    } rows[] = {
        {scans, LoadedPicture::Loaded},
        {int(kMaxJpegScans), LoadedPicture::Loaded},
        {int(kMaxJpegScans) + 1, LoadedPicture::Failed},
        {100000, LoadedPicture::Failed},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.scans);
        const QByteArray bytes = WithScans(progressive, r.scans);
        // Confirms the copy holds exactly the requested number of scans before it is loaded.
        ASSERT_EQ(bytes.count("\xFF\xDA"), r.scans);
        Write(Path("scans.jpg"), bytes);
        const LoadedPicture got = LoadPicture(Path("scans.jpg"));
        EXPECT_EQ(got.status, r.status) << got.error.toStdString();
        if (r.status == LoadedPicture::Loaded) {
            EXPECT_EQ(got.image.size(), QSize(160, 96));
        } else {
            // The error must name the scan count that was found, such as "100000 scans".
            EXPECT_TRUE(got.error.contains(QStringLiteral("%1 scans").arg(r.scans)))
                << got.error.toStdString();
        }
    }
}

// Each axis is scaled on its own with no aspect kept, as the 200 x 100 source stretched to 466 x
// 466 shows, and corner pixels land on the corners.
TEST(PictureStretch, OverTheWholeImageEachAxisOnItsOwn) {
    const QImage src = Pattern(100, 100);
    const QImage out = StretchPicture(src, 776, 466);
    ASSERT_EQ(out.size(), QSize(776, 466));
    EXPECT_EQ(out.format(), QImage::Format_RGB32);
    // Each target pixel shows the source pixel under its centre: 7.76 target
    // columns and 4.66 target rows per source pixel.
    for (int y = 0; y < 466; ++y)
        for (int x = 0; x < 776; ++x)
            ASSERT_EQ(out.pixel(x, y), src.pixel(int((x + 0.5) / 7.76), int((y + 0.5) / 4.66)))
                << x << "," << y;
    // So every source column gets 7 or 8 target columns, every row 4 or 5.
    std::vector<int> columns(100), rows(100);
    // x = 7 gives 7.5 / 7.76 = 0.97, which is column 0, and x = 8 gives 8.5 / 7.76 = 1.10, which
    // is column 1, so source column 0 gets 8 target columns. In y, 4.5 / 4.66 = 0.97 and 5.5 /
    // 4.66 = 1.18, so source row 0 gets 5 target rows.
    for (int x = 0; x < 776; ++x) ++columns[std::size_t(int((x + 0.5) / 7.76))];
    for (int y = 0; y < 466; ++y) ++rows[std::size_t(int((y + 0.5) / 4.66))];
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(columns[std::size_t(i)] == 7 || columns[std::size_t(i)] == 8) << i;
        EXPECT_TRUE(rows[std::size_t(i)] == 4 || rows[std::size_t(i)] == 5) << i;
    }

    const QImage same = Pattern(466, 466);
    // At the same size the result must equal the source pixel for pixel.
    EXPECT_EQ(StretchPicture(same, 466, 466), same);
    const QImage wide = StretchPicture(Pattern(200, 100), 466, 466);
    EXPECT_EQ(wide.pixel(465, 465), Pattern(200, 100).pixel(199, 99));
    EXPECT_EQ(wide.pixel(0, 0), Pattern(200, 100).pixel(0, 0));
}

TEST(PictureStretch, TransparentPartsBecomeWhite) {
    QImage src(2, 1, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(0, 0, 0, 0));
    src.setPixel(1, 0, qRgba(10, 20, 30, 255));
    // Source pixel 0 covers target columns 0 and 1 and pixel 1 covers columns 2 and 3, on both
    // rows.
    const QImage out = StretchPicture(src, 4, 2);
    EXPECT_EQ(out.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(out.pixel(3, 1), qRgb(10, 20, 30));
}

// A copy and paste round trip must keep every pixel; text, a null image, a 0 x 0 image and a
// cleared clipboard each give NoBitmap.
TEST(ClipboardPictures, CopyThenPasteGivesTheSamePixels) {
    const QImage img = Pattern(233, 71);
    PutPictureOnClipboard(img);
    const ClipboardPicture back = PictureFromClipboard();
    ASSERT_EQ(back.status, ClipboardPicture::Loaded);
    EXPECT_EQ(back.image, img);

    QGuiApplication::clipboard()->setText(QStringLiteral("Z= x*y"));
    EXPECT_EQ(PictureFromClipboard().status, ClipboardPicture::NoBitmap);
    QGuiApplication::clipboard()->setImage(QImage());
    EXPECT_EQ(PictureFromClipboard().status, ClipboardPicture::NoBitmap);
    auto* empty = new QMimeData;
    empty->setImageData(QImage(0, 0, QImage::Format_RGB32));
    // QClipboard::setMimeData takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(empty);
    EXPECT_EQ(PictureFromClipboard().status, ClipboardPicture::NoBitmap);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(PictureFromClipboard().status, ClipboardPicture::NoBitmap);
}

}  // namespace
}  // namespace vemlo
