#pragma once
/// The display list of a picture: every drawing step made on it since it was
/// last emptied, in painter's order, each with the pen, brush and font it was
/// drawn with. Replayed on a canvas it draws the same pixels again; painted
/// on a QPainter (PaintDisplayList, output/VectorGraph.h) it becomes vectors.
///
/// Steps are small fixed records; the corners of polygons, the points of
/// lines, the texts and the pictures are kept aside in their own arrays, so
/// recording a facet costs one record and its corners and no allocation once
/// the arrays have grown. Lines drawn one after another with the same tools
/// are one step: a curve of a million points costs its points and one record.

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Canvas.h"

namespace vemlo {

class DisplayList {
public:
    enum class Kind : std::uint8_t { MoveTo, LineTo, Polygon, Rectangle, FillRect, Text, Picture };

    /// One drawing step with the tools it was drawn with.
    struct Op {
        Kind kind;
        TPenStyle penStyle;
        TBrushStyle brushStyle;
        std::int32_t penWidth;
        Color pen;
        Color brush;
        Color font;
        std::int32_t fontSize;
        /// MoveTo: the point; Rectangle/FillRect: the corners as given;
        /// Text/Picture: the top-left corner.
        std::int32_t x1, y1, x2, y2;
        /// Polygon: first corner and count in points(); LineTo: the first
        /// point and the number of points the pen is drawn to, one after
        /// another, in points(); Text: index in texts(); Picture: index in
        /// pictures(), count 1 when it holds pixels of things in space.
        std::int32_t first, count;
    };

    /// The tools a step is drawn with.
    struct Tools {
        TPenStyle penStyle = TPenStyle::Solid;
        TBrushStyle brushStyle = TBrushStyle::Solid;
        int penWidth = 1;
        Color pen = 0;
        Color brush = 0xFFFFFF;
        Color font = 0;
        int fontSize = 10;
    };

    /// More steps or points than these are not kept: the list is then
    /// incomplete and says so, until it is emptied again.
    static constexpr std::size_t kMaxOps = 1'000'000;
    static constexpr std::size_t kMaxPoints = 4 * kMaxOps;

    DisplayList();

    /// Forgets every step; the list is complete again.
    void clear();
    /// Whether the list holds every step since it was emptied.
    bool complete() const { return complete_; }
    bool empty() const { return ops_.empty(); }
    /// Changes with every step added and every emptying: two equal revisions
    /// of one list hold the same steps.
    std::uint64_t revision() const { return revision_; }

    void moveTo(const Tools& t, int x, int y) { add(t, Kind::MoveTo, x, y, 0, 0, 0, 0); }
    /// Goes on with the last step when it is a line drawn with the same tools.
    void lineTo(const Tools& t, int x, int y);
    void polygon(const Tools& t, const PointType* pts, int n);
    void rectangle(const Tools& t, int x1, int y1, int x2, int y2) {
        add(t, Kind::Rectangle, x1, y1, x2, y2, 0, 0);
    }
    void fillRect(const Tools& t, int x1, int y1, int x2, int y2) {
        add(t, Kind::FillRect, x1, y1, x2, y2, 0, 0);
    }
    void text(const Tools& t, int x, int y, const std::string& s);
    /// `inSpace`: the pixels of things in space (a depth-buffered paint),
    /// which a vector picture paints from their pieces instead.
    void picture(int x, int y, const QImage& image, bool inSpace = false);
    static bool inSpace(const Op& op) { return op.kind == Kind::Picture && op.count == 1; }

    const std::vector<Op>& ops() const { return ops_; }
    const std::vector<PointType>& points() const { return points_; }
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<QImage>& pictures() const { return pictures_; }

    /// Draws every step again on the canvas, with its own tools. A picture
    /// step is handed to `picture` (a plain Canvas cannot copy pixels).
    template <class PictureFn>
    void replay(Canvas& c, PictureFn picture) const;
    /// Gives the canvas the tools of a step.
    static void setTools(Canvas& c, const Op& op);

private:
    bool room(std::size_t ops, std::size_t points);
    void add(const Tools& t, Kind k, int x1, int y1, int x2, int y2, int first, int count);

    std::vector<Op> ops_;
    std::vector<PointType> points_;
    std::vector<std::string> texts_;
    std::vector<QImage> pictures_;
    bool complete_ = true;
    std::uint64_t revision_ = 0;
};

template <class PictureFn>
void DisplayList::replay(Canvas& c, PictureFn picture) const {
    for (const Op& op : ops_) {
        setTools(c, op);
        switch (op.kind) {
            case Kind::MoveTo:
                c.moveTo(op.x1, op.y1);
                break;
            case Kind::LineTo:
                for (std::int32_t i = 0; i < op.count; ++i) {
                    const PointType& p = points_[static_cast<std::size_t>(op.first + i)];
                    c.lineTo(p.x, p.y);
                }
                break;
            case Kind::Polygon:
                c.polygon(points_.data() + op.first, op.count);
                break;
            case Kind::Rectangle:
                c.rectangle(op.x1, op.y1, op.x2, op.y2);
                break;
            case Kind::FillRect:
                c.fillRect(op.x1, op.y1, op.x2, op.y2);
                break;
            case Kind::Text:
                c.textOut(op.x1, op.y1, texts_[static_cast<std::size_t>(op.first)]);
                break;
            case Kind::Picture:
                picture(op.x1, op.y1, pictures_[static_cast<std::size_t>(op.first)]);
                break;
        }
    }
}

}  // namespace vemlo
