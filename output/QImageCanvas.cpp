/*
 * Implements the engine's Canvas on a QImage. Thin solid or dash-dot lines are walked pixel by
 * pixel with Bresenham and written into the image directly. Filled polygons and wide solid lines
 * first try fast paths (ScanFillPolygon, LineStamps) on 32-bit images at pixel ratio 1, and
 * otherwise fall back to a QPainter opened only when first needed. Texts and filled rectangles
 * always go through that painter. thinLine ends any open painter before writing pixels itself, and
 * the painter's pen and brush are cached in painterPen_ and painterBrush_ so they are set again
 * only when they change. The destructor ends the painter, so every drawing is in the image once
 * the canvas is gone.
 */
#include "output/QImageCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QVarLengthArray>
#include <cmath>
#include <cstdlib>

#include "engine/ScanFill.h"

namespace vemlo {

// Color keeps red in the low byte, green in the next and blue in the third: 0x0000FF is red,
// 0xFF0000 blue.
QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Color fromQColor(const QColor& c) {
    return static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) |
           (static_cast<Color>(c.blue()) << 16);
}

namespace {

// Dash-dot pattern of a one-pixel pen: a dash of 6, a gap of 3, a dot, a gap of 3.
constexpr bool kDashDot[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0};
// 13 entries, so the pattern repeats every 13 pixels walked.
constexpr int kDashDotLen = sizeof(kDashDot) / sizeof(kDashDot[0]);

// Clear has no pen; any style other than Clear and DashDot is drawn solid.
Qt::PenStyle qtPenStyle(TPenStyle s) {
    switch (s) {
        case TPenStyle::Clear:
            return Qt::NoPen;
        case TPenStyle::DashDot:
            return Qt::DashDotLine;
        case TPenStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

// Thin lines reaching beyond this margin are cut to it along their own
// direction, so that walking them pixel by pixel stays short.
constexpr int kLimit = 1 << 20;
int clampCoord(int v) { return v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v); }

// Polygons and wide lines go to Qt, which cuts them exactly; coordinates are
// only kept clear of the int limits. Every pixel position the engine projects
// lies inside this bound.
constexpr int kQtLimit = 1 << 30;
int clampForQt(int v) { return v < -kQtLimit ? -kQtLimit : (v > kQtLimit ? kQtLimit : v); }

// Cuts the segment to the square |x|, |y| <= kLimit (Liang-Barsky); false when
// nothing of it lies inside.
bool clipToLimit(long long& x0, long long& y0, long long& x1, long long& y1) {
    const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
    double t0 = 0, t1 = 1;
    // Handles one boundary: p is the step towards it and q the distance inside. A parallel segment
    // (p == 0) survives only if it is inside; an entering edge raises t0, a leaving edge lowers
    // t1, and the segment is lost once t0 would pass t1.
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
        return true;
    };
    // Example: from (0, 0) to (2^21, 0), the right edge gives r = 2^20 / 2^21 = 0.5, so t1 = 0.5
    // and the end becomes (2^20, 0).
    const double lim = kLimit;
    if (!edge(-dx, static_cast<double>(x0) + lim) || !edge(dx, lim - static_cast<double>(x0)) ||
        !edge(-dy, static_cast<double>(y0) + lim) || !edge(dy, lim - static_cast<double>(y0)))
        return false;
    // The original start is saved first, so overwriting x0 and y0 does not move the computed end.
    const double sx = static_cast<double>(x0), sy = static_cast<double>(y0);
    x1 = std::llround(sx + t1 * dx);
    y1 = std::llround(sy + t1 * dy);
    x0 = std::llround(sx + t0 * dx);
    y0 = std::llround(sy + t0 * dy);
    return true;
}

}  // namespace

// Only a reference is kept, so the image must outlive the canvas.
QImageCanvas::QImageCanvas(QImage& image) : image_(image) {}

QImageCanvas::~QImageCanvas() { flush(); }

void QImageCanvas::flush() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

// Source mode writes the picture's pixels, alpha included, instead of blending them; the caller's
// mode is put back afterwards.
void QImageCanvas::copyPicture(int x, int y, const QImage& picture) {
    QPainter& p = painter();
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, picture);
    p.setCompositionMode(mode);
}

QFont QImageCanvas::font(int points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Points become pixels at 96 per inch, at least 1: 16 points give 21.33, so 21 pixels. Without
    // antialiasing, text pixels take only the pen colour.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QPainter& QImageCanvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        // The cache is cleared because a new painter has none of the settings the old one had.
        painterPen_ = painterBrush_ = Drawn{};
    }
    return *painter_;
}

void QImageCanvas::polygonPenAndBrush(QPainter& p) {
    // A width of 1 or less becomes 0, Qt's one-pixel cosmetic pen.
    const Drawn pen{penColor_, penWidth_ <= 1 ? 0 : penWidth_, static_cast<int>(penStyle_)};
    if (pen.style != painterPen_.style || pen.color != painterPen_.color || pen.width != painterPen_.width) {
        if (penStyle_ == TPenStyle::Clear)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(toQColor(penColor_), pen.width, qtPenStyle(penStyle_)));
        painterPen_ = pen;
    }
    const Drawn brush{brushColor_, 0, static_cast<int>(brushStyle_)};
    if (brush.style != painterBrush_.style || brush.color != painterBrush_.color) {
        if (brushStyle_ == TBrushStyle::Clear)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(toQColor(brushColor_));
        painterBrush_ = brush;
    }
}

void QImageCanvas::plot(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    switch (image_.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
            break;
        default:
            // Other layouts (24-bit pictures, byte-ordered RGBA) are not rows of QRgb words.
            image_.setPixelColor(x, y, QColor::fromRgb(rgb));
            break;
    }
}

// Bresenham from (x0, y0) towards (x1, y1), the end pixel excluded; a line to
// the pen's own position sets that one pixel.
void QImageCanvas::thinLine(int x0, int y0, int x1, int y1) {
    flush();
    const QRgb rgb = toQRgb(penColor_);
    // A line to the pen's own position still sets one pixel, so a single point can be drawn.
    if (x0 == x1 && y0 == y1) {
        plot(x0, y0, rgb);
        return;
    }
    long long ax = x0, ay = y0, bx = x1, by = y1;
    // Clipping runs only when an end lies beyond kLimit, so a far-off end does not make the walk
    // long.
    if (clampCoord(x0) != x0 || clampCoord(y0) != y0 || clampCoord(x1) != x1 || clampCoord(y1) != y1) {
        if (!clipToLimit(ax, ay, bx, by)) return;
    }
    const long long dx = std::llabs(bx - ax);
    // dy is kept negative, so one error term serves every direction.
    const long long dy = -std::llabs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long err = dx + dy;
    long long x = ax, y = ay;
    const bool dashed = penStyle_ == TPenStyle::DashDot;
    // The walk stops on reaching the end without setting it, so joined segments do not set a
    // shared pixel twice.
    while (x != bx || y != by) {
        if (!dashed || kDashDot[dashPhase_]) plot(static_cast<int>(x), static_cast<int>(y), rgb);
        // The phase advances on every pixel walked, set or not, and is kept between calls, so the
        // pattern runs on across a polyline's segments.
        if (dashed) dashPhase_ = (dashPhase_ + 1) % kDashDotLen;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void QImageCanvas::lineTo(int x, int y) {
    // A Clear pen only moves; a wide line on a null image moves without drawing.
    if (penStyle_ != TPenStyle::Clear) {
        if (penWidth_ <= 1) {
            thinLine(pos_.x, pos_.y, x, y);
        } else {
            if (image_.isNull()) {
                pos_ = {x, y};
                return;
            }
            wideLine(x, y);
        }
    }
    pos_ = {x, y};
}

void QImageCanvas::wideLine(int x, int y) {
    const QImage::Format f = image_.format();
    const bool rows32 =
        f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    // The stamps draw only solid pens on 32-bit rows at pixel ratio 1; when draw returns false the
    // painter draws the line instead.
    if (penStyle_ == TPenStyle::Solid && rows32 && image_.devicePixelRatio() == 1.0 &&
        stamps_.draw(image_, pos_.x, pos_.y, x, y, penWidth_, toQRgb(penColor_)))
        return;
    QPainter& p = painter();
    LineStamps::paint(p, clampForQt(pos_.x), clampForQt(pos_.y), clampForQt(x), clampForQt(y),
                      QPen(toQColor(penColor_), penWidth_, qtPenStyle(penStyle_), Qt::RoundCap, Qt::RoundJoin));
    // paint leaves its own pen on the painter, so the cached pen is cleared.
    painterPen_ = Drawn{};
}

bool QImageCanvas::scanFill(const PointType* pts, int n) {
    const bool filled = brushStyle_ != TBrushStyle::Clear;
    const bool outlined = penStyle_ != TPenStyle::Clear;
    // Returning false makes polygon draw through the painter instead: a dashed, clear-styled or
    // wide outline, another pixel layout, another pixel ratio, or a polygon ScanFillCovers turns
    // down.
    if (outlined && (penStyle_ != TPenStyle::Solid || penWidth_ > 1)) return false;
    const QImage::Format f = image_.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    // The painter would scale a picture meant for a denser screen.
    if (image_.devicePixelRatio() != 1.0) return false;
    if (!ScanFillCovers(pts, n, image_.width(), image_.height(), outlined)) return false;
    // The row stride is given in 32-bit words, bytesPerLine / 4.
    const PixelRows rows{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
                         image_.bytesPerLine() / 4};
    ScanFillPolygon(rows, pts, n, filled, toQRgb(brushColor_), outlined, toQRgb(penColor_));
    return true;
}

void QImageCanvas::pixelBlock(int x, int y, int w, int h, const Color* colours, const std::uint8_t* set) {
    const QImage::Format f = image_.format();
    // colours and set are w x h row-major arrays for the block starting at (x, y); other layouts
    // and pixel ratios go to the base class.
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) ||
        image_.devicePixelRatio() != 1.0) {
        Canvas::pixelBlock(x, y, w, h, colours, set);
        return;
    }
    const int x0 = std::max(x, 0), x1 = std::min(x + w, image_.width());
    const int y0 = std::max(y, 0), y1 = std::min(y + h, image_.height());
    if (x0 >= x1 || y0 >= y1) return;
    for (int r = y0; r < y1; ++r) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(r));
        // at + i is the block index of image column i in row r. Example: x = -2, y = 0, w = 5
        // starts at image column 0 with index 2, the block's third column.
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(r - y) * w - x;
        for (int i = x0; i < x1; ++i) {
            if (!set[at + i]) continue;
            const Color c = colours[at + i];
            row[i] = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
        }
    }
}

void QImageCanvas::polygon(const PointType* pts, int n) {
    if (n <= 0 || image_.isNull()) return;
    if (scanFill(pts, n)) return;
    QVarLengthArray<QPoint, 8> poly(n);
    for (int i = 0; i < n; ++i) poly[i] = QPoint(clampForQt(pts[i].x), clampForQt(pts[i].y));
    QPainter& p = painter();
    polygonPenAndBrush(p);
    // Winding fill also fills where the polygon overlaps itself.
    p.drawPolygon(poly.data(), n, Qt::WindingFill);
}

void QImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The fill covers x1 to x2 and y1 to y2 with the right and bottom edges excluded.
    if (brushStyle_ != TBrushStyle::Clear) fillRect(x1, y1, x2, y2);
    if (penStyle_ == TPenStyle::Clear || x2 - x1 < 1 || y2 - y1 < 1) return;
    const PointType save = pos_;
    const int w = penWidth_;
    penWidth_ = 1;
    // Each ring is drawn with a one-pixel pen, one pixel further in. Example: (0, 0, 10, 10) with
    // width 2 gives rings from 0 to 9 and from 1 to 8. A ring that would cross itself ends the
    // loop, and the pen width and position are put back afterwards.
    for (int k = 0; k < std::max(1, w); ++k) {
        // The outline lies inside the rectangle, as wide as the pen.
        const int l = x1 + k, t = y1 + k, r = x2 - 1 - k, b = y2 - 1 - k;
        if (l > r || t > b) break;
        moveTo(l, t);
        lineTo(r, t);
        lineTo(r, b);
        lineTo(l, b);
        lineTo(l, t);
    }
    penWidth_ = w;
    pos_ = save;
}

void QImageCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (image_.isNull()) return;
    // Corners are cut to the image, so only the part inside is filled.
    x1 = std::max(clampCoord(x1), 0);
    y1 = std::max(clampCoord(y1), 0);
    x2 = std::min(clampCoord(x2), image_.width());
    y2 = std::min(clampCoord(y2), image_.height());
    if (x1 >= x2 || y1 >= y2) return;
    painter().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(brushColor_));
}

void QImageCanvas::textOut(int x, int y, const std::string& text) {
    const QString s = QString::fromStdString(text);
    if (image_.isNull()) return;
    QPainter& p = painter();
    const QFontMetrics& fm = metrics();
    p.setFont(font(fontSize_));
    // With a brush, the text's whole box, advance width by font height, is filled first.
    if (brushStyle_ != TBrushStyle::Clear)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), toQColor(brushColor_));
    p.setPen(toQColor(fontColor_));
    // The pen now holds the font colour, so the cached pen is cleared.
    painterPen_ = Drawn{};
    p.drawText(x, y + fm.ascent(), s);
    // The pen position moves to the end of the text on the same top.
    pos_ = {x + fm.horizontalAdvance(s), y};
}

const QFontMetrics& QImageCanvas::metrics() const {
    // The metrics are cached and made anew only when the font size has changed since they were
    // made.
    if (!metrics_ || metricsSize_ != fontSize_) {
        metrics_ = std::make_unique<QFontMetrics>(font(fontSize_));
        metricsSize_ = fontSize_;
    }
    return *metrics_;
}

int QImageCanvas::textWidth(const std::string& text) const {
    return metrics().horizontalAdvance(QString::fromStdString(text));
}

int QImageCanvas::textHeight(const std::string&) const { return metrics().height(); }

}  // namespace vemlo
