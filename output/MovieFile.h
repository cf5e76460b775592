#pragma once
/// Movie files: the movie's frames as an animated GIF (one palette built from
/// all frames, no dithering) or as a video (H.264 in MP4, or VP9 in WebM), at
/// the frames' size and a chosen frame rate, written whole or not at all.

#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <functional>

#include "engine/GraphState.h"
#include "engine/PixelPicture.h"

namespace vemlo {

enum class MovieFormat { Unknown, Gif, Mp4, WebM };

/// By the file name's extension: .gif/.GIF, .mp4/.MP4, .webm/.WEBM.
MovieFormat MovieFormatOf(const QString& fileName);

struct MovieJob {
    int frames = 0;          // how many
    int fps = 10;            // frames a second, 1..50
    QSize size;              // every frame's size
    QRgb pad = 0xFF000000u;  // fills what a video adds to reach even sizes
    /// Draws frame k (0 to frames - 1).
    std::function<QImage(int k)> frame;
    /// Told after each step of `total`; returning false cancels.
    std::function<bool(int done, int total)> progress;
};

enum class MovieEnd { Written, Cancelled, Failed };

/// Writes the movie; unless Written, a file of that name stays as it was and
/// `error` says why (empty when cancelled).
MovieEnd WriteMovieFile(const QString& fileName, MovieFormat format, const MovieJob& job, QString* error);

/// The two encoders, writing into an opened file that the caller commits.
MovieEnd WriteGif(QSaveFile& file, const MovieJob& job, QString* error);
MovieEnd WriteVideo(QSaveFile& file, MovieFormat format, const MovieJob& job, QString* error);

/// Builds g's movie headless for w x h frames: the graph fitted to an image of
/// that size as a drawing fits it, then the frames as Movie > Create builds them.
void BuildMovie(GraphState& g, int w, int h);

/// Frame k (1..NumOfFrames) of g's movie as the program plays it, w x h.
QImage MovieFrame(GraphState& g, int w, int h, int k);

/// The image's pixels as a movie of a scene keeps a frame.
PixelPicture PixelsOf(const QImage& image);

}  // namespace vemlo
