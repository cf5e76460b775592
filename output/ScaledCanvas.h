#pragma once
/// A canvas that draws the same graph n times as large on an image canvas:
/// the engine places its points in a graphing rectangle n times the size, and
/// this canvas makes pens n times as wide and fonts n times as large, so lines
/// and text keep their proportions instead of being an enlarged image.

#include "output/QImageCanvas.h"

namespace vemlo {

class ScaledCanvas : public Canvas {
public:
    /// Multiplies the canvas's pen width and font size by n at once.
    ScaledCanvas(QImageCanvas& inner, int n) : c_(inner), n_(n < 1 ? 1 : n) {
        c_.setPenWidth(c_.penWidth() * n_);
        c_.setFontSize(c_.fontSize() * n_);
    }

    int width() const override { return c_.width(); }
    int height() const override { return c_.height(); }
    void setPenColor(Color c) override { c_.setPenColor(c); }
    void setPenWidth(int w) override { c_.setPenWidth(w * n_); }
    void setPenStyle(TPenStyle s) override { c_.setPenStyle(s); }
    void setBrushColor(Color c) override { c_.setBrushColor(c); }
    void setBrushStyle(TBrushStyle s) override { c_.setBrushStyle(s); }
    void setFontColor(Color c) override { c_.setFontColor(c); }
    void setFontSize(int points) override { c_.setFontSize(points * n_); }
    Color penColor() const override { return c_.penColor(); }
    TPenStyle penStyle() const override { return c_.penStyle(); }
    PointType penPos() const override { return c_.penPos(); }
    void moveTo(int x, int y) override { c_.moveTo(x, y); }
    void lineTo(int x, int y) override { c_.lineTo(x, y); }
    void polygon(const PointType* pts, int n) override { c_.polygon(pts, n); }
    void rectangle(int x1, int y1, int x2, int y2) override { c_.rectangle(x1, y1, x2, y2); }
    void fillRect(int x1, int y1, int x2, int y2) override { c_.fillRect(x1, y1, x2, y2); }
    void textOut(int x, int y, const std::string& text) override { c_.textOut(x, y, text); }
    int textWidth(const std::string& text) const override { return c_.textWidth(text); }
    int textHeight(const std::string& text) const override { return c_.textHeight(text); }
    void pixelBlock(int x, int y, int w, int h, const Color* colours, const std::uint8_t* set) override {
        c_.pixelBlock(x, y, w, h, colours, set);
    }

private:
    QImageCanvas& c_;
    int n_;
};

}  // namespace vemlo
