/*
 * Composes the two output pictures from the graphing image: a plain copy, and a larger sheet with
 * the title above, the nonzero parameter values and the formulas below, and the image pasted at a
 * fixed corner. DrawSheet paints the sheet's ground and texts on a canvas, and FullGraphPicture
 * then lays the image over them with a second painter. KeptPicture puts the full-graph picture
 * off: fullGraphOf stores the image and a copy of the sheet fields, and image() builds and caches
 * the pixels on first read, then drops what it was built from. ComposePictures orders its calls so
 * that PicMap's old pixels can be reused in place.
 */
#include "output/Pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "engine/Modes.h"
#include "output/QImageCanvas.h"

namespace vemlo {

namespace {

constexpr int kParamStep = 115;
constexpr int kModeTwoThreeLeft = 40;
constexpr int kPictureFontSize = 16;
constexpr int kImageTop = 35;

}  // namespace

// Example: W = 400, L = 11, LMapX = 60 and T = 100 give 389 / 2 + 11 + 30 - 50 = 194 + 11 + 30 -
// 50 = 185.
int TitleLeft(const GraphState& g, int W, int L, int T) { return (W - L) / 2 + L + g.LMapX / 2 - T / 2; }

QPoint GraphCorner(const GraphState& g) { return QPoint(g.LMapX - 20, kImageTop); }

void DrawSheet(const GraphState& g, int W, int H, Canvas& c) {
    const int L = g.FLeft + 1;
    const int sheetH = H + g.LMapY;
    // The whole canvas is filled with PColor; the pen here is white, so any outline rectangle
    // draws is white rather than DColor.
    c.setPenColor(0xFFFFFF);
    c.setBrushColor(g.PColor);
    c.rectangle(0, 0, c.width(), c.height());

    // The brush is set to PColor again because textOut fills each text's box with the brush
    // colour, which keeps texts and sheet one surface.
    c.setBrushColor(g.PColor);
    c.setPenColor(g.DColor);
    c.setFontColor(g.ColorFont);
    c.setFontSize(kPictureFontSize);

    const int T =
        QFontMetrics(QImageCanvas::font(g.FontSize)).horizontalAdvance(QString::fromStdString(g.Title));
    c.textOut(TitleLeft(g, W, L, T), g.FontSize, g.Title);

    // Square modes put the first parameter at the fixed left 40; the other modes put it at ILeft.
    const bool wide = !ModeOf(g.Choice).square;
    const int paramLeft = wide ? g.ILeft : kModeTwoThreeLeft;
    static const char* const kNames[] = {"", "a=", "b=", "c=", "d=", "e=", "f="};
    // A zero parameter is skipped but keeps its slot, so the gaps stay: c, with i = 3, is always
    // at 2 * 115 + paramLeft = 230 + paramLeft.
    for (int i = 1; i <= 6; ++i) {
        if (g.Par[i] == 0) continue;
        c.textOut((i - 1) * kParamStep + paramLeft, sheetH - 35, kNames[i] + ParamValueText(g.Par[i]));
    }

    const bool graph = IsGraphMode(g.Choice);
    if (graph && !ModeOf(g.Choice).threeFormulas) {
        c.textOut(g.ILeft, sheetH - 80, std::string(ModeOf(g.Choice).formulaName) + "= " + g.SFunc);
    } else if (graph) {
        c.textOut(g.ILeft, sheetH - 85, "X= " + g.XFunc + "     Y= " + g.YFunc);
        c.textOut(g.ILeft, sheetH - 65, "Z= " + g.ZFunc);
    }
}

QSize FullGraphSize(const GraphState& g, QSize image) {
    // Each side is kept at least 1, so the sheet image is never null, even for an empty graphing
    // image.
    return QSize(std::max(image.width() + 2 * g.LMapX, 1), std::max(image.height() + g.LMapY, 1));
}

QImage FullGraphPicture(const GraphState& g, const QImage& Image1) {
    const int W = Image1.width();
    const int H = Image1.height();
    QImage LMap(FullGraphSize(g, Image1.size()), QImage::Format_RGB32);
    {
        // The canvas lives in its own block so that its destructor ends its painter before the
        // second QPainter opens on LMap; an image takes one active painter at a time.
        QImageCanvas c(LMap);
        DrawSheet(g, W, H, c);
    }

    // The image goes on last, so it covers whatever part of a text reaches
    // into its rectangle.
    if (!Image1.isNull()) {
        QPainter p(&LMap);
        // Source mode copies the image's pixels as they are instead of blending them over the
        // sheet.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(GraphCorner(g), Image1.convertToFormat(QImage::Format_RGB32));
    }
    return LMap;
}

void SaveTheGraph(const GraphState& g, const QImage& Image1, QImage& PicMap, QImage& LMap) {
    LMap = FullGraphPicture(g, Image1);
    // copy() gives PicMap pixels of its own, not shared with Image1.
    PicMap = Image1.copy();
}

GraphState SheetState(const GraphState& g) {
    GraphState s;
    TakeSheet(g, s);
    return s;
}

// Copies every field that DrawSheet, TitleLeft, FullGraphSize and GraphCorner read. A field those
// start to read must be added here too, or a put-off picture draws it from the value left in s.
void TakeSheet(const GraphState& g, GraphState& s) {
    s.FLeft = g.FLeft;
    s.ILeft = g.ILeft;
    s.LMapX = g.LMapX;
    s.LMapY = g.LMapY;
    s.PColor = g.PColor;
    s.DColor = g.DColor;
    s.ColorFont = g.ColorFont;
    s.FontSize = g.FontSize;
    s.Title = g.Title;
    s.Choice = g.Choice;
    s.Par = g.Par;
    s.SFunc = g.SFunc;
    s.XFunc = g.XFunc;
    s.YFunc = g.YFunc;
    s.ZFunc = g.ZFunc;
}

// Once made, the cached pixels are returned. Before that, the sheet is composed if fullGraphOf was
// called; otherwise a white picture of size_ is made.
const QImage& KeptPicture::image() {
    if (made_) return pixels_;
    if (sheetSet_) {
        pixels_ = FullGraphPicture(*sheet_, source_);
    } else {
        pixels_ = QImage(size_, QImage::Format_RGB32);
        pixels_.fill(Qt::white);
    }
    // Dropping the source lets go of the pixels it may share with PicMap's, so PicMap can copy
    // into them in place next time.
    source_ = QImage();
    sheetSet_ = false;
    made_ = true;
    return pixels_;
}

void KeptPicture::replace(int w, int h) {
    size_ = QSize(std::max(w, 0), std::max(h, 0));
    source_ = QImage();
    sheetSet_ = false;
    // An empty size counts as made at once, so image() then returns a null picture: replace(0, 5)
    // gives a null image, not a 0 x 5 one.
    made_ = size_.isEmpty();
    if (made_) pixels_ = QImage();
}

void KeptPicture::copyOf(const QImage& image) {
    source_ = QImage();
    sheetSet_ = false;
    size_ = image.size();
    made_ = true;
    const QImage from = image.convertToFormat(QImage::Format_RGB32);
    // The pixels are copied into those kept from the last time, unless a
    // reader still holds those.
    if (pixels_.size() != from.size() || pixels_.format() != from.format() || !pixels_.isDetached() ||
        pixels_.bytesPerLine() != from.bytesPerLine()) {
        pixels_ = from.copy();
        return;
    }
    // The strides are equal, so the whole buffer, padding included, is copied in one go; bits()
    // does not copy because the image is detached.
    std::memcpy(pixels_.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
    // memcpy moves pixels only, so the device pixel ratio is carried over separately.
    pixels_.setDevicePixelRatio(from.devicePixelRatio());
}

void KeptPicture::fullGraphOf(const GraphState& g, const QImage& image) {
    pixels_ = QImage();
    source_ = image;
    // The graph state is allocated once and overwritten by each later composition.
    if (!sheet_) sheet_ = std::make_unique<GraphState>();
    TakeSheet(g, *sheet_);
    sheetSet_ = true;
    // The size is known now, so width() and height() answer without making the picture.
    size_ = FullGraphSize(g, image.size());
    made_ = false;
}

void ComposePictures(const GraphState& g, const QImage& Image1, KeptPicture& PicMap, KeptPicture& LMap) {
    // LMap lets go of the last copy first, so that PicMap can copy into it.
    LMap.replace(0, 0);
    PicMap.copyOf(Image1);
    // LMap keeps PicMap's pixels as its source until read. Without the replace above, that source
    // from the last composition would still share PicMap's buffer, and copyOf would allocate a new
    // one.
    LMap.fullGraphOf(g, PicMap.image());
}

}  // namespace vemlo
