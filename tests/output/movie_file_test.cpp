// Movie files read back with the libraries that wrote them: the GIF's frames
// through giflib, the video's through FFmpeg's decoder, each compared with
// the picture the drawing makes; and the writers' cancel and failure paths.

#include <gif_lib.h>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "engine/DrawGraph.h"
#include "engine/Host.h"
#include "engine/Modes.h"
#include "output/GraphPicture.h"
#include "output/MovieFile.h"
#include "output/Palette.h"
#include "output/QImageCanvas.h"

namespace vemlo {
namespace {

// An odd size, so that the video must pad.
constexpr int kW = 241, kH = 151, kFrames = 32;

class MovieFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g.Choice = '1';
        ApplyModeDefaults(g, 1440, 900);
        g.NumOfFrames = kFrames;
        first = FirstFramePicture();
        BuildMovie(g, kW, kH);
    }

    // The surface drawn at the eye of the first frame without axes or
    // decorations, on the movie's ground (the background colour in the
    // canvas's first pen's frame): what the first frame shows.
    QImage FirstFramePicture() {
        GraphState s = g;
        FitGraphToImage(s, kW, kH);
        QImage image(kW, kH, QImage::Format_RGB32);
        QImageCanvas canvas(image);
        canvas.setBrushStyle(TBrushStyle::Solid);
        canvas.setBrushColor(s.ColorBack);
        canvas.rectangle(0, 0, kW, kH);
        NullHost host;
        UpdateView(s);
        DrawRequest r;
        r.decorations = false;
        r.evenUncalled = true;
        DrawGraph(s, canvas, host, r);
        canvas.flush();
        return image;
    }

    MovieJob Job() {
        MovieJob job;
        job.frames = kFrames;
        job.fps = 12;
        job.size = QSize(kW, kH);
        job.pad = toQColor(g.ColorBack).rgb();
        job.frame = [this](int k) { return MovieFrame(g, kW, kH, k + 1); };
        return job;
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Pixels of a and b (of a's size) differing by more than `tol` in a channel.
    static int Differing(const QImage& a, const QImage& b, int tol) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                n += std::abs(qRed(p) - qRed(q)) > tol || std::abs(qGreen(p) - qGreen(q)) > tol ||
                     std::abs(qBlue(p) - qBlue(q)) > tol;
            }
        return n;
    }

    // Mean absolute difference of brightness between a and b moved `shift` pixels left.
    static double MeanDifference(const QImage& a, const QImage& b, int shift) {
        auto luma = [](QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x + shift < a.width(); ++x)
                sum += std::abs(luma(a.pixel(x, y)) - luma(b.pixel(x + shift, y)));
        return sum / ((a.width() - shift) * a.height());
    }

    GraphState g;
    QTemporaryDir dir;
    QImage first;
};

TEST_F(MovieFileTest, GifHasEveryFrameAtTheGraphsSizeAndTheFirstIsTheDrawnPicture) {
    int reports = 0, last = 0;
    MovieJob job = Job();
    job.progress = [&](int done, int total) {
        ++reports;
        EXPECT_GT(done, last);
        last = done;
        EXPECT_EQ(total, 2 * kFrames);
        return true;
    };
    QString error;
    ASSERT_EQ(WriteMovieFile(Path("m.gif"), MovieFormat::Gif, job, &error), MovieEnd::Written)
        << error.toStdString();
    EXPECT_EQ(last, 2 * kFrames);

    int status = 0;
    GifFileType* gif = DGifOpenFileName(Path("m.gif").toLocal8Bit().constData(), &status);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, kFrames);
    EXPECT_EQ(gif->SWidth, kW);
    EXPECT_EQ(gif->SHeight, kH);
    const ColorMapObject* map = gif->SColorMap;
    ASSERT_NE(map, nullptr);
    for (int k = 0; k < gif->ImageCount; ++k) {
        EXPECT_EQ(gif->SavedImages[k].ImageDesc.Width, kW);
        EXPECT_EQ(gif->SavedImages[k].ImageDesc.Height, kH);
    }
    QImage decoded(kW, kH, QImage::Format_RGB32);
    const GifByteType* bits = gif->SavedImages[0].RasterBits;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const GifColorType c = map->Colors[bits[y * kW + x]];
            decoded.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
        }
    DGifCloseFile(gif, &status);
    // The frames hold few colours, so the palette keeps each exactly.
    EXPECT_EQ(Differing(first, decoded, 0), 0);
    // And the frames turn: the last differs from the first.
    EXPECT_GT(Differing(first, MovieFrame(g, kW, kH, kFrames), 0), 100);
}

TEST_F(MovieFileTest, VideoDecodesToEveryFramePaddedToEvenSizes) {
    for (const char* name : {"m.mp4", "m.webm"}) {
        SCOPED_TRACE(name);
        QString error;
        ASSERT_EQ(WriteMovieFile(Path(name), MovieFormatOf(name), Job(), &error), MovieEnd::Written)
            << error.toStdString();

        AVFormatContext* format = nullptr;
        ASSERT_EQ(avformat_open_input(&format, Path(name).toLocal8Bit().constData(), nullptr, nullptr), 0);
        ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
        const AVCodec* codec = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        ASSERT_GE(stream, 0);
        AVCodecContext* dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, format->streams[stream]->codecpar);
        ASSERT_EQ(avcodec_open2(dec, codec, nullptr), 0);
        EXPECT_EQ(dec->width, kW + 1);
        EXPECT_EQ(dec->height, kH + 1);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        int frames = 0;
        QImage firstDecoded;
        auto drain = [&] {
            while (avcodec_receive_frame(dec, frame) == 0) {
                if (frames++ > 0) continue;
                // The 4:2:0 picture back to RGB by the BT.601 studio-range
                // formulas, pixel by pixel.
                ASSERT_EQ(frame->format, AV_PIX_FMT_YUV420P);
                firstDecoded = QImage(frame->width, frame->height, QImage::Format_RGB32);
                for (int y = 0; y < frame->height; ++y)
                    for (int x = 0; x < frame->width; ++x) {
                        const double Y = 1.164 * (frame->data[0][y * frame->linesize[0] + x] - 16);
                        const double U = frame->data[1][(y / 2) * frame->linesize[1] + x / 2] - 128;
                        const double V = frame->data[2][(y / 2) * frame->linesize[2] + x / 2] - 128;
                        const auto byte = [](double v) {
                            return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
                        };
                        firstDecoded.setPixel(x, y, qRgb(byte(Y + 1.596 * V), byte(Y - 0.392 * U - 0.813 * V),
                                                         byte(Y + 2.017 * U)));
                    }
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(dec, packet) == 0) drain();
            av_packet_unref(packet);
        }
        avcodec_send_packet(dec, nullptr);
        drain();
        EXPECT_EQ(frames, kFrames);
        // Lossy (thin coloured lines lose colour to the halved chroma), but
        // at the same place and scale: the brightness close on average, and
        // closer than the picture moved by one pixel.
        ASSERT_FALSE(firstDecoded.isNull());
        const double mean = MeanDifference(first, firstDecoded, 0);
        EXPECT_LT(mean, 3);
        EXPECT_LT(2 * mean, MeanDifference(first, firstDecoded, 1));
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&dec);
        avformat_close_input(&format);
    }
}

TEST_F(MovieFileTest, CancelAndFailureLeaveTheOldFile) {
    for (const char* name : {"old.gif", "old.mp4"}) {
        SCOPED_TRACE(name);
        QFile old(Path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        MovieJob job = Job();
        job.progress = [](int done, int) { return done < 3; };
        QString error = "x";
        EXPECT_EQ(WriteMovieFile(Path(name), MovieFormatOf(name), job, &error), MovieEnd::Cancelled);
        EXPECT_TRUE(error.isEmpty());
        // A frame of the wrong size fails the writing.
        job.progress = nullptr;
        job.frame = [](int) { return QImage(10, 10, QImage::Format_RGB32); };
        if (MovieFormatOf(name) == MovieFormat::Gif) {
            EXPECT_EQ(WriteMovieFile(Path(name), MovieFormat::Gif, job, &error), MovieEnd::Failed);
            EXPECT_FALSE(error.isEmpty());
        }
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));
        old.close();
        EXPECT_EQ(WriteMovieFile(Path("missing/m.gif"), MovieFormatOf(name), Job(), &error),
                  MovieEnd::Failed);
        EXPECT_FALSE(error.isEmpty());
    }
    QString error;
    EXPECT_EQ(WriteMovieFile(Path("m.avi"), MovieFormat::Unknown, Job(), &error), MovieEnd::Failed);
    EXPECT_FALSE(QFile::exists(Path("m.avi")));
}

// Frames of 90,000 colours each, more than the first pass keeps numbers for:
// drawn again in the second, each pixel near its colour in the GIF.
TEST_F(MovieFileTest, GifOfManyColoursDrawsTheFramesAgain) {
    constexpr int kSide = 300;
    MovieJob job;
    job.frames = 2;
    job.size = QSize(kSide, kSide);
    int drawn = 0;
    job.frame = [&drawn](int k) {
        ++drawn;
        QImage img(kSide, kSide, QImage::Format_RGB32);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                img.setPixel(x, y, qRgb(x * 255 / kSide, y * 255 / kSide, (x * y + k) % 256));
        return img;
    };
    QString error;
    ASSERT_EQ(WriteMovieFile(Path("many.gif"), MovieFormat::Gif, job, &error), MovieEnd::Written);
    EXPECT_EQ(drawn, 4);
    int status = 0;
    GifFileType* gif = DGifOpenFileName(Path("many.gif").toLocal8Bit().constData(), &status);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 2);
    const QImage original = job.frame(1);
    double error2 = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const GifColorType c = gif->SColorMap->Colors[gif->SavedImages[1].RasterBits[y * kSide + x]];
            const QRgb p = original.pixel(x, y);
            error2 += std::abs(qRed(p) - c.Red) + std::abs(qGreen(p) - c.Green);
        }
    DGifCloseFile(gif, &status);
    // Red and green spread evenly over 256 boxes: a few steps off on average.
    EXPECT_LT(error2 / (2.0 * kSide * kSide), 12);
}

TEST(Palette, ExactUpTo256ColoursAndNearestBeyond) {
    QImage few(16, 16, QImage::Format_RGB32), many(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) few.setPixel(x, y, qRgb(x * 16, y * 16, 7));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) many.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) % 3));
    ColorCount exact;
    exact.add(few);
    const Palette p(exact);
    ASSERT_EQ(p.colors().size(), 256u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(p.colors()[p.index(few.pixel(x, y))], few.pixel(x, y));
    ColorCount wide;
    wide.add(many);
    const Palette q(wide);
    ASSERT_EQ(q.colors().size(), 256u);
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb c = many.pixel(x, y), m = q.colors()[q.index(c)];
            worst = std::max({worst, std::abs(qRed(c) - qRed(m)), std::abs(qGreen(c) - qGreen(m))});
        }
    // 4096 colours on a 64 x 64 grid in 256 boxes: each box spans a few steps.
    EXPECT_LE(worst, 12);
}

}  // namespace
}  // namespace vemlo
