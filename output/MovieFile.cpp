/*
 * Writes a movie file, picking GIF or video by the name's extension and handing the frames to the
 * matching encoder inside a QSaveFile. Also builds and draws a graph's movie frames headless, and
 * packs a frame's pixels into the colour form a scene's movie keeps.
 */
#include "output/MovieFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/DrawGraph.h"
#include "engine/Facets.h"
#include "engine/Host.h"
#include "engine/Movie.h"
#include "output/GraphPicture.h"
#include "output/QImageCanvas.h"

namespace vemlo {

MovieFormat MovieFormatOf(const QString& fileName) {
    const QString s = QFileInfo(fileName).suffix();
    if (s == QLatin1String("gif") || s == QLatin1String("GIF")) return MovieFormat::Gif;
    if (s == QLatin1String("mp4") || s == QLatin1String("MP4")) return MovieFormat::Mp4;
    if (s == QLatin1String("webm") || s == QLatin1String("WEBM")) return MovieFormat::WebM;
    return MovieFormat::Unknown;
}

MovieEnd WriteMovieFile(const QString& fileName, MovieFormat format, const MovieJob& job, QString* error) {
    QString why;
    MovieEnd end = MovieEnd::Failed;
    QSaveFile file(fileName);
    // The checks run in order, name, frames, then opening the file; the first failure sets why and
    // no encoder runs.
    if (format == MovieFormat::Unknown)
        why = QCoreApplication::translate("vemlo", "not a GIF, MP4 or WebM file name");
    else if (job.frames < 1 || job.size.isEmpty())
        why = QCoreApplication::translate("vemlo", "there are no frames");
    else if (!file.open(QIODevice::WriteOnly))
        why = file.errorString();
    else
        end = format == MovieFormat::Gif ? WriteGif(file, job, &why) : WriteVideo(file, format, job, &why);
    // Only a fully written movie is committed; a failed commit turns it into a failure with the
    // file's own error.
    if (end == MovieEnd::Written && !file.commit()) {
        end = MovieEnd::Failed;
        why = file.errorString();
    }
    if (end != MovieEnd::Written) file.cancelWriting();
    // A cancelled movie reports an empty error, so callers can tell it apart from a failure.
    if (error) *error = end == MovieEnd::Cancelled ? QString() : why;
    return end;
}

void BuildMovie(GraphState& g, int w, int h) {
    // The graph is fitted to w x h before its view is updated and the frames are created, all on a
    // scratch image of that size.
    FitGraphToImage(g, w, h);
    UpdateView(g);
    QImage scratch(w, h, QImage::Format_RGB32);
    QImageCanvas canvas(scratch);
    NullHost host;
    CreateMovie(g, canvas, host);
    g.Framing = false;
}

QImage MovieFrame(GraphState& g, int w, int h, int k) {
    QImage image(w, h, QImage::Format_RGB32);
    QImageCanvas canvas(image);
    DrawMovieFrame(g, canvas, k, FacetCount(g));
    canvas.flush();
    return image;
}

PixelPicture PixelsOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PixelPicture p;
    p.width = rgb.width();
    p.height = rgb.height();
    p.colours.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Red goes into the low byte, green into the next, blue into the third: qRgb(0x10, 0x20,
        // 0x30) becomes 0x302010.
        for (int x = 0; x < p.width; ++x)
            p.colours.push_back(static_cast<Color>(qRed(row[x])) | (static_cast<Color>(qGreen(row[x])) << 8) |
                                (static_cast<Color>(qBlue(row[x])) << 16));
    }
    return p;
}

}  // namespace vemlo
