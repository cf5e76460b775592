#include "output/VectorGraph.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "output/Pictures.h"
#include "output/QImageCanvas.h"
#include "output/RecordingCanvas.h"
#include "output/SafeWrite.h"

namespace vemlo {

namespace {

using Op = DisplayList::Op;
using Kind = DisplayList::Kind;

// Strokes of an odd width are centred on pixel centres, as the image canvas
// sets the pixels right of and below a point.
double StrokeOffset(int width) { return width % 2 ? 0.5 : 0.0; }

QPen StrokePen(const Op& op) {
    QPen pen(toQColor(op.pen), std::max(1, op.penWidth));
    if (op.penWidth <= 1) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        // A dash of 6 pixels, a gap of 3, a dot, a gap of 3.
        if (op.penStyle == TPenStyle::DashDot) pen.setDashPattern({6, 3, 1, 3});
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (op.penStyle == TPenStyle::DashDot) pen.setStyle(Qt::DashDotLine);
    }
    return pen;
}

bool SameStroke(const Op& a, const Op& b) {
    return a.pen == b.pen && a.penWidth == b.penWidth && a.penStyle == b.penStyle;
}

// Paints the steps in order; runs of lines with one pen become one path, so
// a dash pattern runs on along them as on the image.
class Painter {
public:
    /// `withSpace`: the pixels of things in space the list holds are left
    /// out (their pieces are painted instead).
    Painter(QPainter& p, const DisplayList& list, bool withSpace = false)
        : p_(p), list_(list), withSpace_(withSpace) {}

    void paint() { paint(list_.ops().begin(), list_.ops().end()); }

    void paint(std::vector<Op>::const_iterator from, std::vector<Op>::const_iterator to) {
        for (; from != to; ++from) {
            const Op& op = *from;
            if (op.kind != Kind::LineTo && op.kind != Kind::MoveTo) endRun();
            switch (op.kind) {
                case Kind::MoveTo:
                    // A move to where the pen is goes on with a solid line;
                    // elsewhere, or on a dashed line, a new line begins.
                    if (QPoint(op.x1, op.y1) != pos_ || (run_ && run_->penStyle != TPenStyle::Solid))
                        endRun();
                    pos_ = QPoint(op.x1, op.y1);
                    break;
                case Kind::LineTo:
                    for (std::int32_t i = 0; i < op.count; ++i) {
                        const PointType& to = list_.points()[static_cast<std::size_t>(op.first + i)];
                        lineTo(op, QPoint(to.x, to.y));
                    }
                    break;
                case Kind::Polygon:
                    polygon(op);
                    break;
                case Kind::Rectangle:
                    rectangle(op);
                    break;
                case Kind::FillRect:
                    fill(op.x1, op.y1, op.x2, op.y2, op.brush);
                    break;
                case Kind::Text:
                    text(op);
                    break;
                case Kind::Picture:
                    if (withSpace_ && list_.inSpace(op)) break;
                    p_.drawImage(QPoint(op.x1, op.y1), list_.pictures()[static_cast<std::size_t>(op.first)]);
                    break;
            }
        }
        endRun();
    }

private:
    void lineTo(const Op& op, QPoint to) {
        if (op.penStyle == TPenStyle::Clear) {
            endRun();
        } else {
            const double o = StrokeOffset(op.penWidth);
            if (!run_ || !SameStroke(*run_, op)) {
                endRun();
                run_ = &op;
                path_ = QPainterPath(QPointF(pos_.x() + o, pos_.y() + o));
            }
            // A line to where the pen is only marks its dot, which a line
            // going on from there covers.
            if (to != pos_) path_.lineTo(to.x() + o, to.y() + o);
        }
        pos_ = to;
    }

    void endRun() {
        if (!run_) return;
        const Op& op = *run_;
        run_ = nullptr;
        if (path_.elementCount() > 1) {
            p_.setPen(StrokePen(op));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(path_);
            return;
        }
        // The pen's one dot.
        const QPointF at = path_.currentPosition();
        p_.setPen(Qt::NoPen);
        p_.setBrush(toQColor(op.pen));
        const double w = std::max(1, op.penWidth);
        if (op.penWidth <= 1)
            p_.drawRect(QRectF(at.x() - 0.5, at.y() - 0.5, 1, 1));
        else
            p_.drawEllipse(at, w / 2, w / 2);
    }

    void polygon(const Op& op) {
        const PointType* pts = list_.points().data() + op.first;
        const bool outline = op.penStyle != TPenStyle::Clear;
        const bool filled = op.brushStyle != TBrushStyle::Clear;
        if (!outline && !filled) return;
        // With an outline the fill lies under it as the image has it; without
        // one the fill keeps the corners' own places.
        const double o = outline ? StrokeOffset(op.penWidth) : 0.0;
        // A path keeps the non-zero rule in every format.
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.moveTo(pts[0].x + o, pts[0].y + o);
        for (int i = 1; i < op.count; ++i) path.lineTo(pts[i].x + o, pts[i].y + o);
        path.closeSubpath();
        if (outline) {
            QPen pen(toQColor(op.pen), std::max(1, op.penWidth));
            pen.setJoinStyle(Qt::MiterJoin);
            if (op.penStyle == TPenStyle::DashDot) pen.setStyle(Qt::DashDotLine);
            p_.setPen(pen);
        } else {
            p_.setPen(Qt::NoPen);
        }
        p_.setBrush(filled ? QBrush(toQColor(op.brush)) : QBrush(Qt::NoBrush));
        p_.drawPath(path);
    }

    void fill(int x1, int y1, int x2, int y2, Color c) {
        if (x2 < x1) std::swap(x1, x2);
        if (y2 < y1) std::swap(y1, y2);
        if (x1 == x2 || y1 == y2) return;
        p_.fillRect(QRectF(x1, y1, double(x2) - x1, double(y2) - y1), toQColor(c));
    }

    void rectangle(const Op& op) {
        int x1 = op.x1, y1 = op.y1, x2 = op.x2, y2 = op.y2;
        if (x2 < x1) std::swap(x1, x2);
        if (y2 < y1) std::swap(y1, y2);
        if (op.brushStyle != TBrushStyle::Clear) fill(x1, y1, x2, y2, op.brush);
        if (op.penStyle == TPenStyle::Clear || x2 - x1 < 1 || y2 - y1 < 1) return;
        // The outline lies inside the rectangle, as wide as the pen.
        const int w = std::max(1, op.penWidth);
        if (2 * w >= std::min(x2 - x1, y2 - y1)) {
            fill(x1, y1, x2, y2, op.pen);
            return;
        }
        QPen pen(toQColor(op.pen), w);
        pen.setJoinStyle(Qt::MiterJoin);
        if (op.penStyle == TPenStyle::DashDot) pen.setDashPattern({6, 3, 1, 3});
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        const double h = w / 2.0;
        p_.drawRect(QRectF(x1 + h, y1 + h, (x2 - x1) - double(w), (y2 - y1) - double(w)));
    }

    void text(const Op& op) {
        const QString s = QString::fromStdString(list_.texts()[static_cast<std::size_t>(op.first)]);
        // Placed by the image's own measures, drawn as outlines of the same font.
        const QFont raster = QImageCanvas::font(op.fontSize);
        const QFontMetrics fm(raster);
        if (op.brushStyle != TBrushStyle::Clear)
            fill(op.x1, op.y1, op.x1 + fm.horizontalAdvance(s), op.y1 + fm.height(), op.brush);
        QFont f = raster;
        f.setStyleStrategy(QFont::PreferDefault);
        f.setHintingPreference(QFont::PreferNoHinting);
        p_.setFont(f);
        p_.setPen(toQColor(op.font));
        p_.setBrush(Qt::NoBrush);
        p_.drawText(QPointF(op.x1, op.y1 + fm.ascent()), s);
        pos_ = QPoint(op.x1 + fm.horizontalAdvance(s), op.y1);
    }

    QPainter& p_;
    const DisplayList& list_;
    QPoint pos_;
    const Op* run_ = nullptr;
    QPainterPath path_;
    bool withSpace_ = false;
};

// The things in space, cut and ordered: each piece filled, then the parts of
// its polygon's outline it holds; lines that go on from one another with one
// pen are one path.
class SpacePainter {
public:
    SpacePainter(QPainter& p, const SplitPicture& pic) : p_(p), pic_(pic) {}

    void paint() {
        for (const SplitPicture::Step& st : pic_.order) {
            if (st.segment) {
                segment(pic_.segments[static_cast<std::size_t>(st.index)]);
            } else {
                endLine();
                polygon(pic_.polygons[static_cast<std::size_t>(st.index)]);
            }
        }
        endLine();
    }

private:
    void polygon(const SplitPolygon& poly) {
        const std::size_t n = poly.at.size();
        if (n < 3) return;
        // Placed as the image's own facets are (see Painter::polygon).
        const int width = pic_.scale;
        const double o = poly.outlined ? StrokeOffset(width) : 0.0;
        auto at = [&](std::size_t k) { return QPointF(poly.at[k % n].x + o, poly.at[k % n].y + o); };
        QPainterPath fill;
        fill.setFillRule(Qt::WindingFill);
        fill.moveTo(at(0));
        for (std::size_t k = 1; k < n; ++k) fill.lineTo(at(k));
        fill.closeSubpath();
        const bool whole = std::all_of(poly.sides.begin(), poly.sides.end(),
                                       [](std::uint8_t s) { return (s & kOutlineSide) != 0; });
        // The sides that carry `bits`, stroked in one colour.
        auto stroke = [&](std::uint8_t bits, Color color) {
            QPainterPath sides;
            for (std::size_t k = 0; k < n; ++k) {
                if (!(poly.sides[k] & bits)) continue;
                if (sides.elementCount() == 0 || sides.currentPosition() != at(k)) sides.moveTo(at(k));
                sides.lineTo(at(k + 1));
            }
            if (sides.elementCount() == 0) return;
            QPen pen(toQColor(color), width);
            pen.setJoinStyle(Qt::MiterJoin);
            p_.setPen(pen);
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(sides);
        };
        p_.setBrush(QBrush(toQColor(poly.fill)));
        if (poly.outlined && whole) {
            // Uncut: drawn as the display list draws a facet.
            QPen pen(toQColor(poly.outline), width);
            pen.setJoinStyle(Qt::MiterJoin);
            p_.setPen(pen);
            p_.drawPath(fill);
        } else {
            p_.setPen(Qt::NoPen);
            p_.drawPath(fill);
            // The outline on every side the piece keeps of its polygon.
            if (poly.outlined) stroke(kOutlineSide, poly.outline);
        }
        // The grid lines over it.
        stroke(kGridSide, poly.edgeColor);
    }

    void segment(const SplitSegment& s) {
        const double o = StrokeOffset(s.width * pic_.scale);
        const QPointF a(s.a.x + o, s.a.y + o), b(s.b.x + o, s.b.y + o);
        if (!line_ || line_->color != s.color || line_->width != s.width || path_.currentPosition() != a) {
            endLine();
            line_ = &s;
            path_ = QPainterPath(a);
        }
        path_.lineTo(b);
    }

    void endLine() {
        if (!line_) return;
        Op op{};
        op.pen = line_->color;
        op.penWidth = line_->width * pic_.scale;
        op.penStyle = TPenStyle::Solid;
        p_.setPen(StrokePen(op));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path_);
        line_ = nullptr;
    }

    QPainter& p_;
    const SplitPicture& pic_;
    const SplitSegment* line_ = nullptr;
    QPainterPath path_;
};

bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

VectorFormat VectorFormatOf(const QString& name) {
    const QString e = QFileInfo(name).fileName().section(QLatin1Char('.'), -1);
    if (!QFileInfo(name).fileName().contains(QLatin1Char('.'))) return VectorFormat::Unknown;
    if (e == QLatin1String("pdf") || e == QLatin1String("PDF")) return VectorFormat::Pdf;
    if (e == QLatin1String("svg") || e == QLatin1String("SVG")) return VectorFormat::Svg;
    return VectorFormat::Unknown;
}

void PaintDisplayList(QPainter& p, const DisplayList& list, QSize size, const SplitPicture* space) {
    p.save();
    p.setClipRect(QRectF(0, 0, size.width(), size.height()), Qt::IntersectClip);
    p.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
    if (!space) {
        Painter(p, list).paint();
    } else {
        // The ground under the things in space, everything else over them.
        const std::vector<Op>& ops = list.ops();
        const auto ground = std::find_if(ops.begin(), ops.end(), [](const Op& op) {
            return op.kind != Kind::FillRect && op.kind != Kind::Rectangle;
        });
        Painter(p, list, true).paint(ops.begin(), ground);
        SpacePainter(p, *space).paint();
        Painter(p, list, true).paint(ground, ops.end());
    }
    p.restore();
}

namespace {

/// The document's metadata: its title, and the description as its subject.
QByteArray XmpMetadata(const QString& title, const QString& description) {
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
               " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:description>\n"
               "<xmp:CreatorTool>Vemlo</xmp:CreatorTool>\n"
               "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
        .arg(title.toHtmlEscaped(), description.toHtmlEscaped())
        .toUtf8();
}

}  // namespace

bool WriteVectorPicture(const QString& name, VectorFormat format, QSize size, const QString& title,
                        const std::function<void(QPainter&)>& paint, QString* error, const QString& description) {
    if (format == VectorFormat::Unknown)
        return Fail(error, QCoreApplication::translate("vemlo", "the name ends in neither .pdf nor .svg"));
    if (size.isEmpty()) return Fail(error, QCoreApplication::translate("vemlo", "there is no picture to export"));
    return SafeWrite(
        name,
        [&](QIODevice& file, QString& why) {
            bool painted = false;
            if (format == VectorFormat::Pdf) {
                QPdfWriter pdf(&file);
                pdf.setResolution(72);
                pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
                pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
                pdf.setTitle(title);
                pdf.setCreator(QStringLiteral("Vemlo"));
                if (!description.isEmpty()) pdf.setDocumentXmpMetadata(XmpMetadata(title, description));
                QPainter p;
                if (p.begin(&pdf)) {
                    paint(p);
                    painted = p.end();
                }
            } else {
                QSvgGenerator svg;
                svg.setOutputDevice(&file);
                svg.setSize(size);
                svg.setViewBox(QRect(QPoint(0, 0), size));
                svg.setResolution(72);
                // The generator writes the title as it is given, into the XML.
                svg.setTitle(title.toHtmlEscaped());
                svg.setDescription(description.toHtmlEscaped());
                QPainter p;
                if (p.begin(&svg)) {
                    paint(p);
                    painted = p.end();
                }
            }
            if (!painted) why = QCoreApplication::translate("vemlo", "the picture could not be drawn");
            return painted;
        },
        error);
}

bool WriteVectorGraph(const QString& name, VectorFormat format, const GraphState& g, const DisplayList& image,
                      QSize imageSize, QString* error, const QString& description, const SplitPicture* space) {
    const int W = imageSize.width(), H = imageSize.height();
    const QSize sheetSize(std::max(W + 2 * g.LMapX, 1), std::max(H + g.LMapY, 1));
    // The sheet is laid out by the same drawing as the full-graph picture,
    // recorded on a scratch image of its size.
    DisplayList sheet;
    {
        QImage scratch(sheetSize, QImage::Format_RGB32);
        RecordingCanvas c(scratch, sheet);
        DrawSheet(g, W, H, c);
    }
    const QPoint corner = GraphCorner(g);
    return WriteVectorPicture(
        name, format, sheetSize, QString::fromStdString(g.Title),
        [&](QPainter& p) {
            PaintDisplayList(p, sheet, sheetSize);
            p.translate(corner);
            PaintDisplayList(p, image, imageSize, space);
        },
        error, description);
}

bool WriteVectorImage(const QString& name, VectorFormat format, const DisplayList& image, QSize imageSize,
                      QString* error, const QString& description, const SplitPicture* space) {
    return WriteVectorPicture(
        name, format, imageSize, QString(), [&](QPainter& p) { PaintDisplayList(p, image, imageSize, space); },
        error, description);
}

}  // namespace vemlo
