/*
 * Saves and loads BMP, JPEG and PNG pictures, choosing the format by the name's extension alone.
 * Saving converts the picture to 32-bit RGB and encodes it through QImageWriter inside SafeWrite.
 * Loading reads the file in bounded pieces; DecodePicture then checks the size limits and, per
 * format, that the data runs whole before QImageReader decodes it, refusing with a reason
 * otherwise, and the result is flattened onto white. StretchPicture resizes a picture by nearest
 * sampling.
 */
#include "output/PictureFiles.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "output/SafeWrite.h"

namespace vemlo {

namespace {

bool IsSeparator(QChar c) {
#ifdef Q_OS_WIN
    // On Windows either slash separates folders, so both end an extension search.
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
#else
    return c == QLatin1Char('/');
#endif
}

const char* CodecName(PictureFormat f) {
    switch (f) {
        case PictureFormat::Bmp:
            return "bmp";
        case PictureFormat::Jpeg:
            return "jpeg";
        case PictureFormat::Png:
            return "png";
        case PictureFormat::Unknown:
            break;
    }
    // Unknown gets an empty codec name; SavePicture and DecodePicture turn Unknown away before any
    // codec is used.
    return "";
}

QString FormatTitle(PictureFormat f) {
    switch (f) {
        case PictureFormat::Bmp:
            return QStringLiteral("BMP");
        case PictureFormat::Jpeg:
            return QStringLiteral("JPEG");
        case PictureFormat::Png:
            return QStringLiteral("PNG");
        case PictureFormat::Unknown:
            break;
    }
    return QString();
}

bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

bool WritePicture(const QImage& picture, const QString& name, PictureFormat format, QString* error) {
    if (picture.isNull()) return Fail(error, QCoreApplication::translate("vemlo", "there is no picture to save"));
    return SafeWrite(
        name,
        [&](QIODevice& file, QString& why) {
            QImageWriter writer(&file, CodecName(format));
            // JPEG is written at the highest quality, 100.
            if (format == PictureFormat::Jpeg) writer.setQuality(100);
            // 32-bit pixels without alpha: the BMP encoder writes them as 24 bits.
            if (writer.write(picture.convertToFormat(QImage::Format_RGB32))) return true;
            // An unknown error gets a message naming the format, a device error leaves why as it
            // was, and any other error takes the writer's message.
            if (writer.error() == QImageWriter::UnknownError)
                why = QCoreApplication::translate("vemlo", "the picture could not be encoded as %1").arg(FormatTitle(format));
            else if (writer.error() != QImageWriter::DeviceError)
                why = writer.errorString();
            return false;
        },
        error);
}

quint32 U16(const QByteArray& d, int at) {
    // Little-endian, as BMP fields are stored: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<quint8>(d[at]) | (static_cast<quint32>(static_cast<quint8>(d[at + 1])) << 8);
}
quint32 U32(const QByteArray& d, int at) { return U16(d, at) | (U16(d, at + 2) << 16); }

// The fields of a BMP header that tell its size.
struct BmpHeader {
    qint64 offset = 0, w = 0, h = 0, bits = 0, compression = 0, dataSize = 0;
};

std::optional<BmpHeader> ReadBmpHeader(const QByteArray& d) {
    if (d.size() < 30 || !d.startsWith("BM")) return std::nullopt;
    BmpHeader b;
    b.offset = U32(d, 10);
    // A 12-byte header holds 16-bit width, height and bit depth; larger headers hold signed 32-bit
    // sizes plus compression and data size, and need 38 bytes.
    if (U32(d, 14) == 12) {
        b.w = U16(d, 18);
        b.h = U16(d, 20);
        b.bits = U16(d, 24);
    } else {
        if (d.size() < 38) return std::nullopt;
        b.w = static_cast<qint32>(U32(d, 18));
        b.h = static_cast<qint32>(U32(d, 22));
        b.bits = U16(d, 28);
        b.compression = U32(d, 30);
        b.dataSize = U32(d, 34);
    }
    // Only the magnitudes matter for the size checks.
    b.w = b.w < 0 ? -b.w : b.w;
    b.h = b.h < 0 ? -b.h : b.h;
    return b;
}

// Whether the pixel rows an uncompressed BMP's header promises are all in
// the file; a compressed one must hold the data size its header gives.
bool BmpComplete(const BmpHeader& b, qint64 fileSize) {
    switch (b.compression) {
        case 0:  // plain rows
        case 3:  // rows with colour masks
        case 6: {
            // Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, and (72 +
            // 31) / 32 * 4 = 12 bytes.
            const qint64 rowBytes = (b.w * b.bits + 31) / 32 * 4;
            return b.offset + rowBytes * b.h <= fileSize;
        }
        case 1:  // run-length encoded
        case 2:
            // Without a data size, run-length data need only start before the file ends.
            return b.dataSize > 0 ? b.offset + b.dataSize <= fileSize : b.offset < fileSize;
        default:
            return true;  // left to the decoder
    }
}

// Whether a PNG's chunks run whole up to its end chunk.
bool PngComplete(const QByteArray& d) {
    const auto* p = reinterpret_cast<const uchar*>(d.constData());
    const qint64 n = d.size();
    // Chunks start after the 8-byte signature; each is a 4-byte length, a 4-byte type, its data
    // and a 4-byte check, 12 + length in all.
    qint64 i = 8;
    while (i + 12 <= n) {
        const qint64 length =
            (qint64(p[i]) << 24) | (qint64(p[i + 1]) << 16) | (qint64(p[i + 2]) << 8) | p[i + 3];
        const bool last = std::memcmp(p + i + 4, "IEND", 4) == 0;
        // A chunk of length 13 at offset 8 ends at 33; the file must reach that, and only an end
        // chunk that fits gives true.
        i += 12 + length;
        if (i > n) return false;
        if (last) return true;
    }
    return false;
}

// Whether a JPEG runs whole from its start marker to its end marker: the
// segments are walked by their lengths, the coded data of each scan up to
// the next marker, so a file cut short anywhere has no end marker in place.
// Counts the scans on the way.
bool JpegComplete(const QByteArray& d, qint64& scans) {
    const auto* p = reinterpret_cast<const uchar*>(d.constData());
    const qint64 n = d.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    qint64 i = 2;
    while (i < n) {
        // Each marker starts with 0xFF; any further 0xFF bytes before it are fill and are skipped.
        if (p[i] != 0xFF) return false;
        while (i < n && p[i] == 0xFF) ++i;
        if (i >= n) return false;
        const uchar m = p[i++];
        if (m == 0xD9) return true;
        // These markers stand alone, without a length field.
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;
        if (m == 0xD8 || m == 0x00 || i + 2 > n) return false;
        const qint64 length = (qint64(p[i]) << 8) | p[i + 1];
        // The length counts its own two bytes, so below 2 it cannot be valid.
        if (length < 2) return false;
        i += length;
        if (i > n) return false;
        // Only a scan start marker, 0xDA, is followed by coded data.
        if (m != 0xDA) continue;
        ++scans;
        // Coded data: 0xFF is followed by a stuffed 0, a restart marker or fill.
        for (;;) {
            // Coded data that runs off the end has no end marker after it, so the file is cut
            // short.
            if (i + 1 >= n) return false;
            if (p[i] != 0xFF) {
                ++i;
                continue;
            }
            const uchar b = p[i + 1];
            if (b == 0x00 || (b >= 0xD0 && b <= 0xD7)) {
                i += 2;
            } else if (b == 0xFF) {
                ++i;
            } else {
                // Any other byte after 0xFF is a marker; i stays on the 0xFF so the outer loop
                // reads it.
                break;
            }
        }
    }
    return false;
}

LoadedPicture Refused(const QString& why) {
    LoadedPicture out;
    out.status = LoadedPicture::Failed;
    out.error = why;
    return out;
}

}  // namespace

QString TooLargeReason(QSize size) {
    return QCoreApplication::translate("vemlo", "the picture is too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
}

QString FileExtension(const QString& name) {
    // The name is scanned backwards and the search stops at a folder separator, so a dot in a
    // folder name is not taken: "dir.v2/name" has none, and "a.tar.gz" gives ".gz", dot included.
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (IsSeparator(name[i])) break;
        if (name[i] == QLatin1Char('.')) return name.mid(i);
    }
    return QString();
}

PictureFormat FormatOfExtension(const QString& e) {
    // Only all-lower or all-upper spellings match, so ".Png" is Unknown.
    if (e == QLatin1String(".bmp") || e == QLatin1String(".BMP")) return PictureFormat::Bmp;
    if (e == QLatin1String(".jpg") || e == QLatin1String(".JPG") || e == QLatin1String(".jpeg") ||
        e == QLatin1String(".JPEG"))
        return PictureFormat::Jpeg;
    if (e == QLatin1String(".png") || e == QLatin1String(".PNG")) return PictureFormat::Png;
    return PictureFormat::Unknown;
}

SaveTarget FullGraphTarget(const QString& chosen) {
    return {chosen, FormatOfExtension(FileExtension(chosen))};
}

SaveTarget InsideGraphTarget(const QString& chosen) {
    const QString e = FileExtension(chosen);
    // Without an extension .bmp is appended; a BMP extension in either case becomes ".bmp", so
    // "pic.BMP" is saved as "pic.bmp". Other extensions stay, and an unknown one gives Unknown.
    if (e.isEmpty()) return {chosen + QStringLiteral(".bmp"), PictureFormat::Bmp};
    const PictureFormat f = FormatOfExtension(e);
    if (f == PictureFormat::Bmp) return {chosen.left(chosen.size() - e.size()) + QStringLiteral(".bmp"), f};
    return {chosen, f};
}

bool Bitmap2BMP(const QImage& picture, const QString& name, QString* error) {
    return WritePicture(picture, name, PictureFormat::Bmp, error);
}

bool Bitmap2JPEG(const QImage& picture, const QString& name, QString* error) {
    return WritePicture(picture, name, PictureFormat::Jpeg, error);
}

bool Bitmap2PNG(const QImage& picture, const QString& name, QString* error) {
    return WritePicture(picture, name, PictureFormat::Png, error);
}

bool SavePicture(const QImage& picture, const QString& name, PictureFormat format, QString* error) {
    if (format == PictureFormat::Unknown)
        return Fail(error, QCoreApplication::translate("vemlo", "the name has no picture extension"));
    return WritePicture(picture, name, format, error);
}

LoadedPicture DecodePicture(const QByteArray& data, PictureFormat format) {
    if (format == PictureFormat::Unknown) {
        LoadedPicture out;
        out.status = LoadedPicture::NotAPictureName;
        return out;
    }
    if (data.isEmpty()) return Refused(QCoreApplication::translate("vemlo", "the file is empty"));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // The format comes from the name alone; content of another kind is refused.
    QImageReader reader(&buffer, CodecName(format));
    reader.setAutoDetectImageFormat(false);
    const QString notThat =
        QCoreApplication::translate("vemlo", "the file does not hold a whole %1 picture").arg(FormatTitle(format));
    // A BMP's size is read here first: the decoder refuses a huge one without saying why.
    if (format == PictureFormat::Bmp) {
        const std::optional<BmpHeader> header = ReadBmpHeader(data);
        if (!header) return Refused(notThat);
        // The claimed size is clamped to int only for the message; the check multiplies the 64-bit
        // fields, which cannot overflow since each is below 2^32.
        const QSize claimed(int(std::min<qint64>(header->w, INT_MAX)),
                            int(std::min<qint64>(header->h, INT_MAX)));
        if (header->w * header->h > kMaxPicturePixels) return Refused(TooLargeReason(claimed));
        if (!BmpComplete(*header, data.size())) return Refused(notThat);
    }
    if (!reader.canRead()) return Refused(notThat);
    // The reader's size is checked against the pixel limit before the image is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return Refused(notThat);
    if (qint64(size.width()) * size.height() > kMaxPicturePixels) return Refused(TooLargeReason(size));
    if (format == PictureFormat::Jpeg) {
        qint64 scans = 0;
        if (!JpegComplete(data, scans)) return Refused(notThat);
        // Each scan of a progressive picture is decoded over the whole picture.
        if (scans > kMaxJpegScans)
            return Refused(
                QCoreApplication::translate("vemlo", "the JPEG picture has %1 scans, more than the %2 a picture can have")
                    .arg(scans)
                    .arg(kMaxJpegScans));
    }
    if (format == PictureFormat::Png && !PngComplete(data)) return Refused(notThat);
    const QImage image = reader.read();
    // A decoded image of another size than the one promised is refused as not whole.
    if (image.isNull() || image.size() != size) return Refused(notThat);
    LoadedPicture out;
    out.status = LoadedPicture::Loaded;
    out.image = FlattenPicture(image);
    return out;
}

LoadedPicture LoadPicture(const QString& name) {
    const QFileInfo info(name);
    // A missing file is reported before its name is looked at, so a missing name with any
    // extension is Missing.
    if (name.isEmpty() || !info.exists()) {
        LoadedPicture out;
        out.status = LoadedPicture::Missing;
        return out;
    }
    const PictureFormat format = FormatOfExtension(FileExtension(name));
    // An unknown extension is passed on, so DecodePicture reports it as NotAPictureName.
    if (format == PictureFormat::Unknown) return DecodePicture(QByteArray(), format);
    if (info.isDir()) return Refused(QCoreApplication::translate("vemlo", "it is a folder"));
    if (!info.isFile()) return Refused(QCoreApplication::translate("vemlo", "it is not a plain file"));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return Refused(file.errorString());
    // Read in pieces up to the limit, whatever size the file claims.
    QByteArray data;
    std::vector<char> piece(1 << 16);
    for (;;) {
        const qint64 got = file.read(piece.data(), static_cast<qint64>(piece.size()));
        if (got < 0) return Refused(file.errorString());
        if (got == 0) break;
        // The limit is tested before each piece is added, so memory stays bounded even when the
        // file grows while it is read.
        if (data.size() + got > kMaxPictureFileBytes) return Refused(QCoreApplication::translate("vemlo", "the file is too large"));
        data.append(piece.data(), got);
    }
    return DecodePicture(data, format);
}

QImage FlattenPicture(const QImage& picture) {
    // A picture with alpha is painted onto white, so its transparent parts come out white.
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

QImage StretchPicture(const QImage& picture, int w, int h) {
    // A zero or negative size gives a null image; a null picture gives plain white.
    if (w <= 0 || h <= 0) return QImage();
    QImage out(w, h, QImage::Format_RGB32);
    if (picture.isNull()) {
        out.fill(Qt::white);
        return out;
    }
    const QImage src = FlattenPicture(picture);
    const qint64 sw = src.width(), sh = src.height();
    std::vector<int> column(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        column[static_cast<std::size_t>(x)] = static_cast<int>((2 * qint64(x) + 1) * sw / (2 * qint64(w)));
    for (int y = 0; y < h; ++y) {
        const int sy = static_cast<int>((2 * qint64(y) + 1) * sh / (2 * qint64(h)));
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) to[x] = from[column[static_cast<std::size_t>(x)]];
    }
    return out;
}

}  // namespace vemlo
