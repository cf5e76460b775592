/*
 * Records drawing steps with their tools into ops_, with points, texts and pictures kept in side
 * arrays indexed by each op's first and count. Every adding path asks room first. Past kMaxOps or
 * kMaxPoints the list is emptied, its memory freed and complete_ cleared, and all later adds are
 * refused until clear. revision_ rises on every change, and lineTo extends the last line op
 * instead of adding one.
 */
#include "output/DisplayList.h"

namespace vemlo {

namespace {

// Room for a whole graph of the usual size, so drawing one needs no growing.
constexpr std::size_t kReservedOps = 1 << 14;
// The point array is reserved at four times the op array.
constexpr std::size_t kReservedPoints = 1 << 16;

}  // namespace

DisplayList::DisplayList() {
    ops_.reserve(kReservedOps);
    points_.reserve(kReservedPoints);
}

void DisplayList::clear() {
    // The arrays keep their room: the next drawing is usually as large.
    ops_.clear();
    points_.clear();
    texts_.clear();
    pictures_.clear();
    complete_ = true;
    // Emptying also moves the revision, so an empty list never matches an earlier full one.
    ++revision_;
}

bool DisplayList::room(std::size_t ops, std::size_t points) {
    // Once incomplete, every add is refused until clear sets complete_ again.
    if (!complete_) return false;
    if (ops_.size() + ops <= kMaxOps && points_.size() + points <= kMaxPoints) return true;
    // What was kept can no longer show the picture: it is given up whole.
    clear();
    ops_.shrink_to_fit();
    points_.shrink_to_fit();
    // Set after clear, which had set it true.
    complete_ = false;
    return false;
}

void DisplayList::add(const Tools& t, Kind k, int x1, int y1, int x2, int y2, int first, int count) {
    if (!room(1, 0)) return;
    ++revision_;
    ops_.push_back(Op{k, t.penStyle, t.brushStyle, t.penWidth, t.pen, t.brush, t.font, t.fontSize, x1, y1, x2,
                      y2, first, count});
}

namespace {

bool SameTools(const DisplayList::Op& op, const DisplayList::Tools& t) {
    return op.penStyle == t.penStyle && op.brushStyle == t.brushStyle && op.penWidth == t.penWidth &&
           op.pen == t.pen && op.brush == t.brush && op.font == t.font && op.fontSize == t.fontSize;
}

}  // namespace

void DisplayList::lineTo(const Tools& t, int x, int y) {
    // Only a LineTo op whose points end exactly at the end of points_, drawn with identical tools,
    // is extended.
    const bool goesOn =
        !ops_.empty() && ops_.back().kind == Kind::LineTo &&
        static_cast<std::size_t>(ops_.back().first) + static_cast<std::size_t>(ops_.back().count) ==
            points_.size() &&
        SameTools(ops_.back(), t);
    // Three lineTo calls with the same tools give one op with count 3 and three points.
    if (!room(goesOn ? 0 : 1, 1)) return;
    points_.push_back(PointType{x, y});
    if (goesOn) {
        ++ops_.back().count;
        ++revision_;
    }
    else
        add(t, Kind::LineTo, 0, 0, 0, 0, static_cast<std::int32_t>(points_.size() - 1), 1);
}

void DisplayList::polygon(const Tools& t, const PointType* pts, int n) {
    // A polygon with no corners records nothing.
    if (n <= 0 || !room(1, static_cast<std::size_t>(n))) return;
    const auto first = static_cast<std::int32_t>(points_.size());
    points_.insert(points_.end(), pts, pts + n);
    add(t, Kind::Polygon, 0, 0, 0, 0, first, n);
}

void DisplayList::text(const Tools& t, int x, int y, const std::string& s) {
    if (!room(1, 0)) return;
    texts_.push_back(s);
    add(t, Kind::Text, x, y, 0, 0, static_cast<std::int32_t>(texts_.size() - 1), 0);
}

void DisplayList::picture(int x, int y, const QImage& image, bool inSpace) {
    if (!room(1, 0)) return;
    pictures_.push_back(image);
    // The image's width and height go into x2 and y2; count 1 marks the pixels of things in space.
    add(Tools{}, Kind::Picture, x, y, image.width(), image.height(),
        static_cast<std::int32_t>(pictures_.size() - 1), inSpace ? 1 : 0);
}

void DisplayList::setTools(Canvas& c, const Op& op) {
    c.setPenStyle(op.penStyle);
    c.setPenWidth(op.penWidth);
    c.setPenColor(op.pen);
    c.setBrushStyle(op.brushStyle);
    c.setBrushColor(op.brush);
    c.setFontColor(op.font);
    c.setFontSize(op.fontSize);
}

}  // namespace vemlo
