#pragma once
/// The pixels of a wide line (round caps, no antialiasing) as the painter
/// draws it, kept by the line's offset and width so that a line met again,
/// wherever it starts, is set straight into the image's pixels. A curve of a
/// million short segments draws a few hundred different offsets.
///
/// The painter places a line by its ends in fixed point, so a line moved by
/// whole pixels covers the same pixels moved as much. A stamp is used only
/// where the line, with its caps and a margin, lies inside the image: where
/// the painter cuts nothing. `tests/output/line_stamps_test.cpp` compares the
/// stamped pixels with the painter's for every offset up to the reach and
/// random places.

#include <QImage>
#include <QPen>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace vemlo {

class LineStamps {
public:
    /// Offsets up to this in each direction are kept; widths 2 to kMaxWidth.
    static constexpr int kReach = 48;
    static constexpr int kMaxWidth = 4;

    /// Sets the pixels of the line from (x0, y0) to (x1, y1) of pen width w
    /// in colour rgb (a point for equal ends, as the painter's drawPoint),
    /// when a stamp holds it and it lies inside the image; false (nothing
    /// drawn) otherwise. The image is RGB32 or ARGB32 (premultiplied or not).
    bool draw(QImage& image, int x0, int y0, int x1, int y1, int w, std::uint32_t rgb);

    /// How the canvas has the painter draw a wide line: with the pen (round
    /// caps), a point where the ends are equal.
    static void paint(QPainter& p, int x0, int y0, int x1, int y1, const QPen& pen);

private:
    struct Span {
        std::int16_t dy, x0, x1;  // x0 to x1 inclusive, relative to the start
    };
    struct Stamp {
        std::vector<Span> spans;
        int left = 0, top = 0, right = 0, bottom = 0;  // reach from the start, inclusive
    };
    const Stamp& stamp(int dx, int dy, int w);

    static constexpr int kSide = 2 * kReach + 1;
    std::vector<std::unique_ptr<Stamp>> stamps_[kMaxWidth + 1];
};

}  // namespace vemlo
