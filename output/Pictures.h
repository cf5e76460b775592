#pragma once
/// The two pictures every picture command puts out: PicMap, a plain copy of
/// the graphing image, and LMap, the full-graph picture with the title above
/// the graph and the formulas and parameter values below it.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

#include "engine/Canvas.h"
#include "engine/GraphState.h"
// The parameter values in the picture are written as in the main window's labels.
#include "engine/Settings.h"

namespace vemlo {

/// Where the title starts in LMap: centred by a width T measured at the main
/// window's font size, over an image W wide whose left edge is L.
int TitleLeft(const GraphState& g, int W, int L, int T);

/// Draws the sheet of LMap for an image W x H on c (a canvas of the sheet's
/// size): PColor ground, the title, the parameter values and the formulas.
void DrawSheet(const GraphState& g, int W, int H, Canvas& c);
/// Where the image's top-left corner lies on the sheet.
QPoint GraphCorner(const GraphState& g);

/// Composes LMap ((W + 2 LMapX) x (H + LMapY)) and PicMap (W x H) from the
/// graphing image Image1 (W x H) and the graph state. The sheet of LMap is
/// PColor, the colour behind every label text, so texts and sheet are one
/// surface. L, the image's left edge in the main window, is FLeft + 1.
/// Letting the event loop run and repainting the window afterwards are left
/// to the main window.
void SaveTheGraph(const GraphState& g, const QImage& Image1, QImage& PicMap, QImage& LMap);

/// LMap of the graphing image Image1 and g's texts, as SaveTheGraph composes it.
QImage FullGraphPicture(const GraphState& g, const QImage& Image1);
/// The size of LMap for a graphing image of the given size.
QSize FullGraphSize(const GraphState& g, QSize image);
/// A graph state holding only what the sheet of LMap shows of g (its texts,
/// colours and margins): the full-graph picture of it is that of g.
GraphState SheetState(const GraphState& g);
/// The same written into s, whose other fields are left as they are.
void TakeSheet(const GraphState& g, GraphState& s);

/// One of the main window's two pictures, made only when it is read: the
/// window composes its pictures after every command that changes the
/// graphing image, and they are read only to be saved, copied or printed.
/// Composing keeps a copy of the image's pixels (into the pixels this
/// picture had, where nothing else holds them) and, for LMap, what the
/// sheet shows; reading makes the picture from them.
class KeptPicture {
public:
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    /// The picture's pixels, made now if they were put off.
    const QImage& image();
    /// A white picture of w x h (none at 0 x 0), made when read.
    void replace(int w, int h);
    /// PicMap: a copy of the graphing image.
    void copyOf(const QImage& image);
    /// LMap: the full-graph picture of the graphing image and g's texts.
    void fullGraphOf(const GraphState& g, const QImage& image);

private:
    QSize size_{0, 0};
    QImage pixels_;
    bool made_ = true;
    /// What the full-graph picture is made of, until it is made.
    QImage source_;
    /// Kept from one composition to the next, as a graph state is large.
    std::unique_ptr<GraphState> sheet_;
    bool sheetSet_ = false;
};

/// Composes the main window's PicMap and LMap from the graphing image and
/// the graph state as they are now (the full-graph picture when read).
void ComposePictures(const GraphState& g, const QImage& Image1, KeptPicture& PicMap, KeptPicture& LMap);

}  // namespace vemlo
