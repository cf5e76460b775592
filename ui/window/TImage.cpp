/*
 * Keeps the control's picture as a TBitmap made on demand at the control's size, drawing its steps
 * into the shared display list. removePicture hands the bitmap's pixels to spare_, and the next
 * bitmap() reuses them. canvas, canvasToCover, setPicture and removePicture go through changed(),
 * which asks for a repaint unless holdShown has frozen a copy. paintEvent shows that copy, or else
 * the picture, which is painted again from the display list above a device pixel ratio of 1.
 */
#include "ui/window/TImage.h"

#include <QPainter>
#include <cmath>
#include <utility>

#include "output/VectorGraph.h"

namespace vemlo {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TBitmap& TImage::bitmap(bool clear) {
    if (!bitmap_) {
        // The spare nothing else holds any more, if one is.
        QImage& reuse = spare_[0].isDetached() ? spare_[0] : spare_[1];
        bitmap_.emplace(width(), height(), &list_, std::exchange(reuse, QImage()), clear);
    }
    return *bitmap_;
}

void TImage::changed() {
    if (!held_) update();
}

QImageCanvas& TImage::canvas() {
    changed();
    return bitmap().canvas();
}

QImageCanvas& TImage::canvasToCover() {
    changed();
    return bitmap(false).canvas();
}

QImage TImage::picture() { return bitmap_ ? bitmap_->image() : QImage(); }

void TImage::removePicture() {
    if (bitmap_) {
        // The newest pixels go to spare_[0] and the previous spare_[0] moves to spare_[1]; the
        // older spare_[1] is dropped.
        spare_[1] = std::exchange(spare_[0], bitmap_->take());
        bitmap_.reset();
    }
    list_.clear();
    changed();
}

void TImage::setPicture(const QImage& picture) {
    bitmap().assign(picture);
    changed();
}

void TImage::holdShown() {
    if (held_) return;
    held_ = picture();
    heldSharp_ = devicePixelRatioF() > 1 ? sharpPicture(devicePixelRatioF()) : QImage();
}

void TImage::showDrawn() {
    held_.reset();
    heldSharp_ = QImage();
    update();
}

QImage TImage::sharpPicture(qreal dpr) {
    if (!bitmap_) return QImage();
    const QImage& image = bitmap_->image();
    if (dpr <= 1 || !list_.complete() || image.isNull()) return image;
    // The cached sharp image is painted again only when the display list's revision, the ratio or
    // the picture's size has changed since it was made.
    if (sharp_.isNull() || sharpRevision_ != list_.revision() || sharp_.devicePixelRatio() != dpr ||
        sharp_.deviceIndependentSize().toSize() != image.size()) {
        // ceil keeps odd sizes whole: a 351 by 232 picture at ratio 1.5 gives 527 by 348 pixels.
        QImage sharp(static_cast<int>(std::ceil(image.width() * dpr)), static_cast<int>(std::ceil(image.height() * dpr)),
                     QImage::Format_RGB32);
        sharp.setDevicePixelRatio(dpr);
        QPainter p(&sharp);
        PaintDisplayList(p, list_, image.size());
        p.end();
        sharp_ = sharp;
        sharpRevision_ = list_.revision();
    }
    return sharp_;
}

QImage TImage::shown() { return held_ ? *held_ : picture(); }

void TImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Above a device pixel ratio of 1 the picture is painted at the screen's own resolution.
    const qreal dpr = devicePixelRatioF();
    if (held_)
        p.drawImage(0, 0, heldSharp_.isNull() ? *held_ : heldSharp_);
    else if (bitmap_)
        p.drawImage(0, 0, dpr > 1 ? sharpPicture(dpr) : bitmap_->image());
}

}  // namespace vemlo
