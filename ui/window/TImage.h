#pragma once
/// An image control: shows its picture 1:1 at its top-left corner and
/// repaints on update(). After removePicture() it has no picture; asking for
/// the canvas then creates a new bitmap of the control's current size, with a
/// fresh canvas. The pixels of removed pictures are kept and drawn into
/// again, so clearing and redrawing the picture allocates nothing.

#include <QWidget>
#include <cstdint>
#include <optional>

#include "ui/kit/Bitmap.h"

namespace vemlo {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    /// The picture's canvas, creating the picture if there is none. Each call
    /// schedules a repaint (none while a picture is held), so what the caller
    /// draws shows up at the next pass of the event loop.
    QImageCanvas& canvas();
    /// The same for a caller whose first step covers the picture whole (a
    /// rectangle over all of it): a picture made here starts from the pixels
    /// of an earlier one instead of being made white first.
    QImageCanvas& canvasToCover();
    /// The picture's pixels (an empty image if there is no picture).
    QImage picture();
    bool hasPicture() const { return bitmap_.has_value(); }
    void removePicture();
    /// Replaces the picture by a copy of the given one.
    void setPicture(const QImage& picture);
    /// Every step drawn on the picture since its pixels last started anew
    /// (a new picture, or a step that covered it whole), for exporting the
    /// picture as vectors.
    const DisplayList& displayList() const { return list_; }

    /// Keeps showing the picture as it is now while a new one is drawn:
    /// until showDrawn, the control repaints from this copy whatever is
    /// drawn or cleared meanwhile, and asks for no repaint of its own. While
    /// a picture is held already, that one stays.
    void holdShown();
    /// Shows the picture as drawn again (the end of holdShown), with one repaint.
    void showDrawn();
    /// What the control shows: the held copy while one is held, else the picture.
    QImage shown();
    /// The picture for a screen of device pixel ratio dpr: above 1, its steps
    /// painted anew on an image of dpr times the pixels each way (its device
    /// pixel ratio set to dpr), so lines and text are as sharp as the screen;
    /// at 1, or when the steps were not all kept, the picture itself.
    QImage sharpPicture(qreal dpr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap& bitmap(bool clear = true);
    /// Asks for a repaint, unless a held picture is shown.
    void changed();

    DisplayList list_;
    std::optional<TBitmap> bitmap_;
    std::optional<QImage> held_;
    // The last sharp picture, for the display list's revision it shows, and
    // the one held with held_.
    QImage sharp_;
    std::uint64_t sharpRevision_ = 0;
    QImage heldSharp_;
    /// Pixels of removed pictures, to draw the next ones into: two, as the
    /// held picture keeps one of them busy while the next is drawn.
    QImage spare_[2];
};

}  // namespace vemlo
