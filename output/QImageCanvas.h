#pragma once
/// The engine's Canvas on a QImage: pen, brush and font state, lines drawn
/// pixel by pixel (the end point excluded, as Canvas says), short wide
/// solid lines set from the painter's own pixels kept by LineStamps, filled
/// polygons with a solid one-pixel outline or none by ScanFill where it
/// gives QPainter's pixels, other polygons and text through QPainter, never
/// antialiased.

#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <memory>

#include "engine/Canvas.h"
#include "output/LineStamps.h"

class QFont;

namespace vemlo {

QColor toQColor(Color c);
/// The same as toQColor(c).rgb(), without making a QColor.
constexpr QRgb toQRgb(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
Color fromQColor(const QColor& c);

class QImageCanvas : public Canvas {
public:
    explicit QImageCanvas(QImage& image);
    ~QImageCanvas() override;
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }

    void setPenColor(Color c) override { penColor_ = c; }
    void setPenWidth(int w) override { penWidth_ = w < 1 ? 1 : w; }
    void setPenStyle(TPenStyle s) override { penStyle_ = s; }
    void setBrushColor(Color c) override { brushColor_ = c; }
    void setBrushStyle(TBrushStyle s) override { brushStyle_ = s; }
    void setFontColor(Color c) override { fontColor_ = c; }
    void setFontSize(int points) override { fontSize_ = points; }

    Color penColor() const override { return penColor_; }
    int penWidth() const { return penWidth_; }
    int fontSize() const { return fontSize_; }
    TPenStyle penStyle() const override { return penStyle_; }
    PointType penPos() const override { return pos_; }

    /// Also restarts the dash pattern, so a line drawn again covers the same pixels.
    void moveTo(int x, int y) override {
        pos_ = {x, y};
        dashPhase_ = 0;
    }
    void lineTo(int x, int y) override;
    void polygon(const PointType* pts, int n) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;
    void pixelBlock(int x, int y, int w, int h, const Color* colours, const std::uint8_t* set) override;

    /// Copies the picture's pixels unchanged into the image with its top-left
    /// corner at (x, y).
    virtual void copyPicture(int x, int y, const QImage& picture);

    /// Ends the painter so the image can be read or copied safely.
    void flush();

    /// The font every canvas uses, at the given size in points (96 dpi).
    static QFont font(int points);

protected:
    const QImage& image() const { return image_; }

private:
    QPainter& painter();
    /// Draws the polygon straight into the image's pixels when ScanFill gives
    /// exactly what the painter would; false (nothing drawn) otherwise.
    bool scanFill(const PointType* pts, int n);
    /// Gives the painter the pen and brush of a polygon, unless it has them.
    void polygonPenAndBrush(QPainter& p);
    void plot(int x, int y, QRgb rgb);
    /// The metrics of font(fontSize_), kept while the size stays.
    const QFontMetrics& metrics() const;
    void thinLine(int x0, int y0, int x1, int y1);
    /// A line of a solid pen wider than one pixel, from the pen position.
    void wideLine(int x, int y);

    QImage& image_;
    std::unique_ptr<QPainter> painter_;
    Color penColor_ = 0;
    int penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::Solid;
    Color brushColor_ = 0xFFFFFF;
    TBrushStyle brushStyle_ = TBrushStyle::Solid;
    Color fontColor_ = 0;
    int fontSize_ = 10;
    PointType pos_{};
    int dashPhase_ = 0;
    mutable std::unique_ptr<QFontMetrics> metrics_;
    mutable int metricsSize_ = 0;

    // What the painter was last given for a polygon; valid only while it has
    // not been given another pen or brush since.
    struct Drawn {
        Color color = 0;
        int width = 0;
        int style = -1;  // -1: not known
    };
    Drawn painterPen_, painterBrush_;
    LineStamps stamps_;
};

}  // namespace vemlo
