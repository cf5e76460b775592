/*
 * Paints either a held snapshot or a bitmap that is created lazily and draws into a display list.
 * removePicture keeps the last two images as spares, so bitmap can reuse a buffer nothing else
 * still shares. holdShown freezes what is painted until showDrawn. Until then, canvas and
 * setPicture change the bitmap without repainting.
 */
#include "ui/TImage.h"

#include <QPainter>
#include <utility>

namespace vemlo {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TBitmap& TImage::bitmap() {
    if (!bitmap_) {
        // The spare nothing else holds any more, if one is.
        QImage& reuse = spare_[0].isDetached() ? spare_[0] : spare_[1];
        bitmap_.emplace(width(), height(), &list_, std::exchange(reuse, QImage()));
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

QImage TImage::picture() { return bitmap_ ? bitmap_->image() : QImage(); }

void TImage::removePicture() {
    if (bitmap_) {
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
    if (!held_) held_ = picture();
}

void TImage::showDrawn() {
    held_.reset();
    update();
}

QImage TImage::shown() { return held_ ? *held_ : picture(); }

void TImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (held_)
        p.drawImage(0, 0, *held_);
    else if (bitmap_)
        p.drawImage(0, 0, bitmap_->image());
}

}  // namespace vemlo
