/*
 * TBitmap owns RGB32 pixels and a canvas that draws into them. The canvas is a RecordingCanvas
 * when a display list is given, otherwise a plain QImageCanvas. Each time the pixels start anew
 * the list is cleared. replace, take and assign destroy the canvas before they swap the pixels and
 * build a fresh one afterwards; setSize keeps the same canvas.
 */
#include "ui/kit/Bitmap.h"

#include <algorithm>

#include "output/RecordingCanvas.h"

namespace vemlo {

namespace {

QImage blankImage(int w, int h) {
    // A negative size is clamped to 0.
    QImage img(std::max(0, w), std::max(0, h), QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int w, int h, DisplayList* record) : image_(blankImage(w, h)), record_(record) {
    if (record_) record_->clear();
    makeCanvas();
}

TBitmap::TBitmap(int w, int h, DisplayList* record, QImage reuse, bool clear) : record_(record) {
    // The reused pixels must match in size and format and be detached, so drawing here changes no
    // other QImage that shares them.
    if (reuse.size() == QSize(w, h) && !reuse.isNull() && reuse.format() == QImage::Format_RGB32 &&
        reuse.isDetached()) {
        image_ = std::move(reuse);
        if (clear) image_.fill(Qt::white);
    } else {
        image_ = blankImage(w, h);
    }
    if (record_) record_->clear();
    makeCanvas();
}

void TBitmap::makeCanvas() {
    if (record_)
        canvas_ = std::make_unique<RecordingCanvas>(image_, *record_);
    else
        canvas_ = std::make_unique<QImageCanvas>(image_);
}

const QImage& TBitmap::image() {
    // Pending drawing is flushed, so callers see every step so far.
    canvas_->flush();
    return image_;
}

void TBitmap::setSize(int w, int h) {
    canvas_->flush();
    image_ = blankImage(w, h);
    if (record_) record_->clear();
}

void TBitmap::replace(int w, int h) {
    // The old canvas goes before its image is replaced; makeCanvas then binds a new one to the new
    // pixels.
    canvas_.reset();
    image_ = blankImage(w, h);
    if (record_) record_->clear();
    makeCanvas();
}

QImage TBitmap::take() {
    canvas_.reset();
    QImage pixels = std::move(image_);
    image_ = blankImage(0, 0);
    makeCanvas();
    return pixels;
}

void TBitmap::assign(const QImage& picture) {
    canvas_.reset();
    // The picture becomes the list's first step at 0,0, so replaying the list rebuilds these
    // pixels.
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    if (record_) {
        record_->clear();
        record_->picture(0, 0, image_);
    }
    makeCanvas();
}

}  // namespace vemlo
