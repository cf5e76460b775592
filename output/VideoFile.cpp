// The video: FFmpeg's encoder (H.264 for MP4, VP9 for WebM) and muxer, the
// muxer writing through a small I/O context into the save file. Frames are
// padded to even sizes with the pad colour, never scaled.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QPainter>

#include "output/MovieFile.h"

namespace vemlo {

namespace {

// The write callback of the I/O context: `opaque` is the QSaveFile passed to avio_alloc_context,
// and each full buffer comes here. A short write turns into AVERROR(EIO), so the muxer sees a
// failed write rather than a partial one.
int WritePacket(void* opaque, uint8_t* bytes, int n) {
    auto* file = static_cast<QSaveFile*>(opaque);
    return file->write(reinterpret_cast<const char*>(bytes), n) == n ? n : AVERROR(EIO);
}

// The seek callback, which lets the muxer go back over bytes it has already written. The
// AVSEEK_FORCE bit is masked off because the file can always seek. AVSEEK_SIZE asks for the length
// without moving. Offsets from the current position or the end are made absolute, so the new
// absolute position is what comes back.
int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* file = static_cast<QSaveFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return file->size();
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += file->pos();
            break;
        case SEEK_END:
            offset += file->size();
            break;
        default:
            return AVERROR(EINVAL);
    }
    return file->seek(offset) ? offset : AVERROR(EIO);
}

// The zero-filled buffer keeps the text terminated even if av_strerror writes nothing into it.
QString AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLatin1(text);
}

/// Everything the encoding holds, freed in one place.
struct Encoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVIOContext* io = nullptr;
    SwsContext* scale = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    AVStream* stream = nullptr;

    // Every free call here accepts null, so an Encoding left half built by an early failure is
    // torn down the same way. The io buffer is freed through io->buffer because FFmpeg may have
    // replaced the original pointer. pb is cleared first so that freeing the format context does
    // not touch the custom io freed just before.
    ~Encoding() {
        sws_freeContext(scale);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
        if (format) format->pb = nullptr;
        avformat_free_context(format);
    }

    /// Sends a frame (null: the end) and writes every packet that comes out.
    int send(AVFrame* f) {
        // EAGAIN means the encoder wants more input, and EOF that a flush is done; both count as
        // success. Packets are rescaled because avformat_write_header may have given the stream a
        // time base other than the codec's 1/fps.
        int r = avcodec_send_frame(codec, f);
        while (r >= 0) {
            r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
            if (r < 0) return r;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            r = av_interleaved_write_frame(format, packet);
        }
        return r;
    }
};

}  // namespace

MovieEnd WriteVideo(QSaveFile& file, MovieFormat kind, const MovieJob& job, QString* error) {
    const bool mp4 = kind == MovieFormat::Mp4;
    // Rounds each side up to even, since YUV420P halves the colour planes both ways: 641x481
    // becomes 642x482, and 640x480 stays.
    const int w = (job.size.width() + 1) / 2 * 2, h = (job.size.height() + 1) / 2 * 2;
    Encoding e;
    // The file's own error text comes first: a failed write reaches FFmpeg only as a bare EIO.
    auto fail = [&](const QString& what, int code) {
        const QString fileError = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        *error = what + ": " + (fileError.isEmpty() ? AvError(code) : fileError);
        return MovieEnd::Failed;
    };

    // The encoders' own reports go to the terminal only when something fails.
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = avcodec_find_encoder(mp4 ? AV_CODEC_ID_H264 : AV_CODEC_ID_VP9);
    if (!codec) {
        *error = mp4 ? QCoreApplication::translate("vemlo", "no H.264 encoder is installed")
                     : QCoreApplication::translate("vemlo", "no VP9 encoder is installed");
        return MovieEnd::Failed;
    }
    int r = avformat_alloc_output_context2(&e.format, nullptr, mp4 ? "mp4" : "webm", nullptr);
    if (r < 0 || !e.format) return fail(QCoreApplication::translate("vemlo", "cannot start the container"), r);
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(codec);
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.stream || !e.codec || !e.frame || !e.packet)
        return fail(QCoreApplication::translate("vemlo", "out of memory"), AVERROR(ENOMEM));

    e.codec->width = w;
    e.codec->height = h;
    // With a time base of 1/fps, a frame's pts is simply its index (set in the loop below).
    e.codec->time_base = AVRational{1, job.fps};
    e.codec->framerate = AVRational{job.fps, 1};
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // A keyframe at least every two seconds of movie.
    e.codec->gop_size = 2 * job.fps;
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Flat colours and sharp edges: a high quality keeps them clean.
    av_opt_set(e.codec->priv_data, "crf", mp4 ? "18" : "24", 0);
    if (mp4) {
        av_opt_set(e.codec->priv_data, "preset", "fast", 0);
    } else {
        av_opt_set(e.codec->priv_data, "deadline", "good", 0);
        av_opt_set(e.codec->priv_data, "cpu-used", "4", 0);
    }
    // One thread: the encoders' threads decide frames by timing, so the same
    // movie would come out a little different from one writing to the next.
    e.codec->thread_count = 1;
    if ((r = avcodec_open2(e.codec, codec, nullptr)) < 0)
        return fail(QCoreApplication::translate("vemlo", "cannot start the encoder"), r);
    if ((r = avcodec_parameters_from_context(e.stream->codecpar, e.codec)) < 0)
        return fail(QCoreApplication::translate("vemlo", "cannot set the stream up"), r);
    // This is only a request; writing the header may replace it, which is why send() rescales.
    e.stream->time_base = e.codec->time_base;

    constexpr int kBuffer = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    // If the context cannot be made, the buffer is still ours and is freed at once. Once it
    // exists, the destructor frees it through io->buffer.
    e.io = buffer ? avio_alloc_context(buffer, kBuffer, 1, &file, nullptr, WritePacket, Seek) : nullptr;
    if (!e.io) {
        av_free(buffer);
        return fail(QCoreApplication::translate("vemlo", "out of memory"), AVERROR(ENOMEM));
    }
    e.format->pb = e.io;
    if ((r = avformat_write_header(e.format, nullptr)) < 0)
        return fail(QCoreApplication::translate("vemlo", "cannot write the header"), r);

    e.frame->format = e.codec->pix_fmt;
    e.frame->width = w;
    e.frame->height = h;
    // The frame's planes are allocated once and reused; av_frame_make_writable in the loop copies
    // them if the encoder still holds a reference.
    if ((r = av_frame_get_buffer(e.frame, 0)) < 0) return fail(QCoreApplication::translate("vemlo", "out of memory"), r);
    // Same size in and out, so this only converts colours and never scales. AV_PIX_FMT_RGB32 and
    // QImage::Format_RGB32 are both native-endian 0xffRRGGBB words.
    e.scale = sws_getContext(w, h, AV_PIX_FMT_RGB32, w, h, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                             nullptr);
    if (!e.scale) return fail(QCoreApplication::translate("vemlo", "cannot convert the colours"), AVERROR(EINVAL));

    QImage padded(w, h, QImage::Format_RGB32);
    for (int k = 0; k < job.frames; ++k) {
        // Refilled each frame, so the extra even-size row or column, and any frame smaller than
        // the padded one, show the pad colour. Frames are drawn at the top left.
        padded.fill(job.pad);
        {
            // The painter is scoped so that it ends before the bits are read.
            QPainter p(&padded);
            p.drawImage(0, 0, job.frame(k));
        }
        if ((r = av_frame_make_writable(e.frame)) < 0) return fail(QCoreApplication::translate("vemlo", "out of memory"), r);
        const uint8_t* src[1] = {padded.constBits()};
        const int stride[1] = {static_cast<int>(padded.bytesPerLine())};
        sws_scale(e.scale, src, stride, 0, h, e.frame->data, e.frame->linesize);
        e.frame->pts = k;
        if ((r = e.send(e.frame)) < 0) return fail(QCoreApplication::translate("vemlo", "cannot encode a frame"), r);
        // On cancel, the function returns without flushing the encoder or writing the trailer.
        if (job.progress && !job.progress(k + 1, job.frames)) return MovieEnd::Cancelled;
    }
    if ((r = e.send(nullptr)) < 0) return fail(QCoreApplication::translate("vemlo", "cannot encode the last frames"), r);
    if ((r = av_write_trailer(e.format)) < 0) return fail(QCoreApplication::translate("vemlo", "cannot finish the file"), r);
    // Pushes the last buffered bytes through WritePacket; a failure there shows only in io->error.
    avio_flush(e.io);
    if (e.io->error < 0) return fail(QCoreApplication::translate("vemlo", "cannot write the file"), e.io->error);
    return MovieEnd::Written;
}

}  // namespace vemlo
