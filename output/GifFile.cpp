// The animated GIF: a first pass over the frames counts their colours for the
// palette, a second maps every pixel to its palette entry and hands the rows
// to giflib, which compresses them.

#include <gif_lib.h>

#include <cmath>
#include <memory>
#include <vector>

#include "output/MovieFile.h"
#include "output/Palette.h"

namespace vemlo {

namespace {

int WriteToFile(GifFileType* gif, const GifByteType* bytes, int n) {
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return file->write(reinterpret_cast<const char*>(bytes), n) == n ? n : 0;
}

struct MapDeleter {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

/// The GIF's colour table: the palette padded to a power of two.
std::unique_ptr<ColorMapObject, MapDeleter> ColorTable(const Palette& p) {
    int size = 2;
    while (size < static_cast<int>(p.colors().size())) size *= 2;
    std::vector<GifColorType> colors(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < p.colors().size(); ++i) {
        const QRgb c = p.colors()[i];
        colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                     static_cast<GifByteType>(qBlue(c))};
    }
    return std::unique_ptr<ColorMapObject, MapDeleter>(GifMakeMapObject(size, colors.data()));
}

/// The rest of the GIF after the screen: the loop, then every frame.
bool PutFrames(GifFileType* gif, const Palette& palette, const MovieJob& job, bool& cancelled) {
    // Played over and over (the application extension every viewer knows).
    static const GifByteType kLoopName[] = "NETSCAPE2.0";
    static const GifByteType kForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, kLoopName) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, kForever) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return false;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = static_cast<int>(std::lround(100.0 / job.fps));
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType control[4];
    const std::size_t controlSize = EGifGCBToExtension(&gcb, control);
    const int w = job.size.width(), h = job.size.height();
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    for (int k = 0; k < job.frames; ++k) {
        const QImage frame = job.frame(k).convertToFormat(QImage::Format_RGB32);
        if (frame.size() != job.size) return false;
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlSize), control) ==
                GIF_ERROR ||
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_ERROR)
            return false;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            QRgb last = ~row[0];
            GifPixelType index = 0;
            for (int x = 0; x < w; ++x) {
                if (row[x] != last) last = row[x], index = palette.index(row[x]);
                line[static_cast<std::size_t>(x)] = index;
            }
            if (EGifPutLine(gif, line.data(), w) == GIF_ERROR) return false;
        }
        if (job.progress && !job.progress(job.frames + k + 1, 2 * job.frames)) {
            cancelled = true;
            return false;
        }
    }
    return true;
}

}  // namespace

MovieEnd WriteGif(QSaveFile& file, const MovieJob& job, QString* error) {
    ColorCount count;
    for (int k = 0; k < job.frames; ++k) {
        count.add(job.frame(k));
        if (job.progress && !job.progress(k + 1, 2 * job.frames)) return MovieEnd::Cancelled;
    }
    const Palette palette(count);
    const auto table = ColorTable(palette);
    int status = 0;
    GifFileType* gif = table ? EGifOpen(&file, WriteToFile, &status) : nullptr;
    if (!gif) {
        *error =
            QStringLiteral("cannot start the GIF: ") + (table ? GifErrorString(status) : "no colour table");
        return MovieEnd::Failed;
    }
    EGifSetGifVersion(gif, true);
    bool cancelled = false;
    bool ok = EGifPutScreenDesc(gif, job.size.width(), job.size.height(), 8, 0, table.get()) != GIF_ERROR &&
              PutFrames(gif, palette, job, cancelled);
    if (!ok && !cancelled) status = gif->Error;
    // Closing writes the trailer and frees the encoder, whatever went before.
    int closeStatus = 0;
    if (EGifCloseFile(gif, &closeStatus) == GIF_ERROR && ok) {
        ok = false;
        status = closeStatus;
    }
    if (cancelled) return MovieEnd::Cancelled;
    if (!ok) {
        const QString fileError = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        *error = !fileError.isEmpty() ? fileError
                 : status             ? QString::fromLatin1(GifErrorString(status))
                                      : QStringLiteral("a frame is not of the movie's size");
        return MovieEnd::Failed;
    }
    return MovieEnd::Written;
}

}  // namespace vemlo
