// The animated GIF: a first pass draws the frames, counts their colours for
// the palette and keeps each frame as numbers of its colours; a second maps
// every pixel to its palette entry and hands the rows to giflib, which
// compresses them.

#include <QCoreApplication>
#include <gif_lib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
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

/// The frames of the first pass kept as numbers of their colours (two bytes a
/// pixel), so that the second pass draws nothing again; given up when more
/// colours come up than two bytes can number, and the frames drawn again.
class KeptFrames {
public:
    /// Counts the frame's colours and keeps it.
    void add(const QImage& frame, ColorCount& count) {
        std::vector<std::uint16_t> ids;
        if (kept_) ids.reserve(static_cast<std::size_t>(frame.width()) * frame.height());
        for (int y = 0; y < frame.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            // Runs of one colour are counted at once: most of a frame is flat.
            for (int x = 0; x < frame.width();) {
                const QRgb c = row[x] | 0xFF000000u;
                int end = x + 1;
                while (end < frame.width() && (row[end] | 0xFF000000u) == c) ++end;
                count.add(c, static_cast<std::uint64_t>(end - x));
                if (kept_) ids.insert(ids.end(), static_cast<std::size_t>(end - x), idOf(c));
                x = end;
            }
        }
        if (kept_) frames_.push_back(std::move(ids));
    }
    bool kept() const { return kept_; }
    /// Frame k's palette indices.
    void indices(int k, const Palette& palette, std::vector<GifPixelType>& out) {
        if (table_.size() != colors_.size())
            for (std::size_t i = table_.size(); i < colors_.size(); ++i)
                table_.push_back(palette.index(colors_[i]));
        const std::vector<std::uint16_t>& ids = frames_[static_cast<std::size_t>(k)];
        out.resize(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) out[i] = table_[ids[i]];
    }

private:
    std::uint16_t idOf(QRgb c) {
        const auto found = ids_.find(c);
        if (found != ids_.end()) return found->second;
        if (colors_.size() > 0xFFFF) {
            kept_ = false;
            frames_.clear();
            return 0;
        }
        colors_.push_back(c);
        return ids_[c] = static_cast<std::uint16_t>(colors_.size() - 1);
    }

    bool kept_ = true;
    std::unordered_map<QRgb, std::uint16_t> ids_;
    std::vector<QRgb> colors_;
    std::vector<GifPixelType> table_;
    std::vector<std::vector<std::uint16_t>> frames_;
};

/// Frame k drawn again and mapped to the palette.
bool DrawnIndices(const MovieJob& job, int k, const Palette& palette, std::vector<GifPixelType>& out) {
    const QImage frame = job.frame(k).convertToFormat(QImage::Format_RGB32);
    if (frame.size() != job.size) return false;
    out.resize(static_cast<std::size_t>(frame.width()) * frame.height());
    std::size_t i = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        QRgb last = ~row[0];
        GifPixelType index = 0;
        for (int x = 0; x < frame.width(); ++x) {
            if (row[x] != last) last = row[x], index = palette.index(row[x]);
            out[i++] = index;
        }
    }
    return true;
}

/// The rest of the GIF after the screen: the loop, then every frame.
bool PutFrames(GifFileType* gif, const Palette& palette, KeptFrames& kept, const MovieJob& job,
               bool& cancelled) {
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
    std::vector<GifPixelType> pixels;
    for (int k = 0; k < job.frames; ++k) {
        if (kept.kept())
            kept.indices(k, palette, pixels);
        else if (!DrawnIndices(job, k, palette, pixels))
            return false;
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(controlSize), control) ==
                GIF_ERROR ||
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_ERROR)
            return false;
        for (int y = 0; y < h; ++y)
            if (EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * w, w) == GIF_ERROR)
                return false;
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
    KeptFrames kept;
    for (int k = 0; k < job.frames; ++k) {
        const QImage frame = job.frame(k).convertToFormat(QImage::Format_RGB32);
        if (frame.size() != job.size) {
            *error = QCoreApplication::translate("vemlo", "a frame is not of the movie's size");
            return MovieEnd::Failed;
        }
        kept.add(frame, count);
        if (job.progress && !job.progress(k + 1, 2 * job.frames)) return MovieEnd::Cancelled;
    }
    const Palette palette(count);
    const auto table = ColorTable(palette);
    int status = 0;
    GifFileType* gif = table ? EGifOpen(&file, WriteToFile, &status) : nullptr;
    if (!gif) {
        *error =
            QCoreApplication::translate("vemlo", "cannot start the GIF: ") + (table ? GifErrorString(status) : "no colour table");
        return MovieEnd::Failed;
    }
    EGifSetGifVersion(gif, true);
    bool cancelled = false;
    bool ok = EGifPutScreenDesc(gif, job.size.width(), job.size.height(), 8, 0, table.get()) != GIF_ERROR &&
              PutFrames(gif, palette, kept, job, cancelled);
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
                                      : QCoreApplication::translate("vemlo", "a frame is not of the movie's size");
        return MovieEnd::Failed;
    }
    return MovieEnd::Written;
}

}  // namespace vemlo
