// The own scanline fill and outline against Qt's painter: every pixel of
// every polygon it takes on must be the painter's, and the Qt canvas must
// draw every polygon as the painter does, whichever of the two draws it.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "output/QImageCanvas.h"
#include "engine/ScanFill.h"
#include "tests/PainterPolygon.h"

namespace vemlo {
namespace {

// The three colours are opaque and distinct, so Difference can tell background, fill and outline
// apart. Pixels of a 32-bit image read back with full alpha, so they compare equal to these
// values.
constexpr std::uint32_t kBack = 0xFF204060, kFill = 0xFF00C000, kPen = 0xFFE00000;
// Shapes name corners exactly at this limit and one past it, to pin down where the fill stops
// taking polygons on.
constexpr int kL = kScanFillLimit;

// Which drawings the fill takes on for a 32 x 24 image.
enum class Cover { All, FillOnly, None };

// One test polygon: a label for failure messages, its corners in order, and what the fill is
// expected to take on.
struct Shape {
    const char* name;
    std::vector<PointType> pts;
    Cover cover;
};

// Built once on first use and shared by reference by every test below. It includes degenerate
// shapes (one corner, equal corners, collinear, folded back), shapes on and just past the border,
// and shapes near, at and past kL.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"convex quad", {{3, 2}, {20, 5}, {25, 18}, {5, 15}}, Cover::All},
        {"concave arrow", {{2, 2}, {28, 12}, {2, 22}, {12, 12}}, Cover::All},
        {"bow-tie", {{2, 2}, {28, 20}, {28, 2}, {2, 20}}, Cover::All},
        {"pentagram wound twice", {{16, 1}, {26, 22}, {2, 8}, {30, 8}, {6, 22}}, Cover::All},
        {"loop wound back",
         {{2, 2}, {28, 2}, {28, 20}, {10, 20}, {10, 8}, {20, 8}, {20, 14}, {2, 14}},
         Cover::All},
        {"all corners equal", {{10, 10}, {10, 10}, {10, 10}, {10, 10}}, Cover::All},
        {"one corner", {{4, 4}}, Cover::All},
        {"two corners", {{3, 3}, {20, 9}}, Cover::All},
        {"collinear", {{2, 2}, {10, 6}, {18, 10}, {26, 14}}, Cover::All},
        {"there and back", {{3, 3}, {20, 9}, {3, 3}}, Cover::All},
        {"collinear folded back", {{2, 12}, {28, 12}, {14, 12}}, Cover::All},
        {"one pixel tall", {{2, 5}, {20, 5}, {20, 6}, {2, 6}}, Cover::All},
        {"one pixel wide", {{7, 1}, {8, 1}, {8, 20}, {7, 20}}, Cover::All},
        {"axis-aligned square", {{4, 4}, {20, 4}, {20, 15}, {4, 15}}, Cover::All},
        {"diagonals", {{0, 0}, {20, 20}, {0, 20}}, Cover::All},
        {"sliver", {{7, 9}, {10, 12}, {17, 18}}, Cover::All},
        {"steep sliver", {{9, 0}, {10, 23}, {11, 1}}, Cover::All},
        {"triangle with a repeated corner", {{3, 3}, {25, 8}, {25, 8}, {8, 20}}, Cover::All},
        {"triangle closed on its first corner", {{3, 3}, {25, 8}, {8, 20}, {3, 3}}, Cover::All},
        {"corners on the border", {{0, 0}, {32, 0}, {32, 24}, {0, 24}}, Cover::All},
        {"corners on the last pixels", {{0, 0}, {31, 0}, {31, 23}, {0, 23}}, Cover::All},
        {"corners a pixel outside", {{-1, -1}, {33, -1}, {33, 25}, {-1, 25}}, Cover::All},
        {"corners two pixels outside", {{-2, 5}, {34, -2}, {20, 26}}, Cover::FillOnly},
        {"corners far outside and negative",
         {{-500, -300}, {700, -40}, {60, 900}, {-30, 10}},
         Cover::FillOnly},
        {"edges through the image from afar", {{-900, 3}, {15, 12}, {-900, 21}, {900, 17}}, Cover::FillOnly},
        {"wholly left of the image", {{-40, 2}, {-5, 10}, {-30, 20}}, Cover::FillOnly},
        {"corners at the limit", {{-kL, -kL}, {kL, 5}, {10, kL}}, Cover::FillOnly},
        {"edge at the limit", {{-kL, 3}, {kL, 20}, {kL, 21}, {-kL, 4}}, Cover::FillOnly},
        {"beyond the limit", {{-kL - 1, 3}, {30, 20}, {5, 22}}, Cover::None},
        {"sliver millions of pixels long", {{-2097091, 5}, {2097151, 0}, {34, -1}}, Cover::None},
        {"far beyond the limit", {{INT_MIN, 3}, {30, INT_MAX}, {5, 22}}, Cover::None},
    };
    return shapes;
}

// A drawing of one polygon: filled with the brush, outlined with the pen, or both.
struct Mode {
    const char* name;
    bool filled, outlined;
};
// The random test picks a mode with k % 3, so it relies on this array having three entries.
constexpr Mode kModes[] = {{"fill", true, false}, {"outline", false, true}, {"fill and outline", true, true}};

// The format defaults to RGB32 because ScanFilled reads the bits as 32-bit words. The canvas test
// passes other formats.
QImage Blank(int w, int h, QImage::Format f = QImage::Format_RGB32) {
    QImage image(w, h, f);
    image.fill(QColor::fromRgb(kBack));
    return image;
}

// Draws the reference picture with Qt's painter, using the same colours and flags as ScanFilled.
QImage Painted(int w, int h, const std::vector<PointType>& pts, Mode m) {
    QImage image = Blank(w, h);
    PainterPolygon(image, pts.data(), static_cast<int>(pts.size()), m.filled, kFill, m.outlined, kPen);
    return image;
}

QImage ScanFilled(int w, int h, const std::vector<PointType>& pts, Mode m) {
    QImage image = Blank(w, h);
    // The row stride is counted in 32-bit words, not bytes. For example, a 32-pixel RGB32 row has
    // 128 bytes, so the stride is 32. This is right only for 32-bit formats, which Blank's default
    // gives.
    const PixelRows rows{reinterpret_cast<std::uint32_t*>(image.bits()), w, h, image.bytesPerLine() / 4};
    ScanFillPolygon(rows, pts.data(), static_cast<int>(pts.size()), m.filled, kFill, m.outlined, kPen);
    return image;
}

// Empty when the images agree, else the first differing pixel and both drawings.
std::string Difference(const QImage& want, const QImage& got) {
    // Scans row by row, so the reported difference is the topmost one and, within that row, the
    // leftmost.
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (want.pixel(x, y) != got.pixel(x, y)) {
                std::string s = "first difference at " + std::to_string(x) + ", " + std::to_string(y) + "\n";
                // Images wider than 48 pixels (the 97 x 61 size) report only the position, because
                // a drawing would be too wide to read.
                if (want.width() > 48) return s;
                auto mark = [](QRgb c) {
                    // Prints '.' for background, '#' for fill and 'o' for outline. Any other
                    // value, such as a blended edge, shows as '?'.
                    return c == kBack ? '.' : c == kFill ? '#' : c == kPen ? 'o' : '?';
                };
                for (int r = 0; r < want.height(); ++r) {
                    for (int c = 0; c < want.width(); ++c) s += mark(want.pixel(c, r));
                    s += "   ";
                    // The expected and actual drawings of each row sit side by side, three spaces
                    // apart.
                    for (int c = 0; c < want.width(); ++c) s += mark(got.pixel(c, r));
                    s += '\n';
                }
                return s;
            }
    return {};
}

// Spells out the corners so a failing random polygon can be rebuilt by hand.
std::string Describe(const std::vector<PointType>& pts) {
    std::string s;
    for (PointType p : pts) s += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return s;
}

TEST(ScanFill, TakesOnThePolygonsItDrawsExactly) {
    for (const Shape& shape : Shapes()) {
        const int n = static_cast<int>(shape.pts.size());
        // Without an outline, every shape except those marked None must be taken on. With an
        // outline, only those marked All.
        EXPECT_EQ(ScanFillCovers(shape.pts.data(), n, 32, 24, false), shape.cover != Cover::None)
            << shape.name;
        EXPECT_EQ(ScanFillCovers(shape.pts.data(), n, 32, 24, true), shape.cover == Cover::All) << shape.name;
    }
    // One corner more than the maximum is refused even when every corner lies inside the image. A
    // count of zero is refused as well.
    const std::vector<PointType> many(kScanFillMaxCorners + 1, PointType{3, 3});
    EXPECT_FALSE(ScanFillCovers(many.data(), kScanFillMaxCorners + 1, 32, 24, false));
    EXPECT_FALSE(ScanFillCovers(many.data(), 0, 32, 24, false));
}

// Every shape the fill takes on, on images from one pixel up, every pixel.
TEST(ScanFill, MatchesThePainterOnTrickyPolygons) {
    const QSize sizes[] = {{32, 24}, {1, 1}, {5, 3}, {97, 61}};
    int compared = 0;
    for (const Shape& shape : Shapes())
        for (const QSize size : sizes)
            for (const Mode m : kModes) {
                const int n = static_cast<int>(shape.pts.size());
                // Shapes the fill refuses for this size and mode are skipped, because only what it
                // takes on must match.
                if (!ScanFillCovers(shape.pts.data(), n, size.width(), size.height(), m.outlined)) continue;
                ++compared;
                const QImage want = Painted(size.width(), size.height(), shape.pts, m);
                const QImage got = ScanFilled(size.width(), size.height(), shape.pts, m);
                const std::string diff = Difference(want, got);
                EXPECT_TRUE(diff.empty())
                    << shape.name << ", " << m.name << ", " << size.width() << " x " << size.height() << ":\n"
                    << diff;
            }
    // A floor on the comparisons made, so the test cannot pass because ScanFillCovers refused
    // nearly everything. The upper bound is 31 shapes, 4 sizes and 3 modes, which is 372.
    EXPECT_GT(compared, 200);
}

// Random polygons of up to eight corners: most near the image, some far.
TEST(ScanFill, MatchesThePainterOnRandomPolygons) {
    // A fixed seed makes every run draw the same 3000 polygons, so a failure can be repeated.
    std::mt19937 rng(20261213);
    const QSize sizes[] = {{24, 18}, {7, 5}};
    for (int k = 0; k < 3000; ++k) {
        // Sizes cycle every 2 steps and modes every 3. Because 2 and 3 share no factor, all six
        // pairs appear.
        const QSize size = sizes[k % 2];
        const Mode m = kModes[k % 3];
        std::uniform_int_distribution<int> x(-1, size.width() + 1), y(-1, size.height() + 1),
            far(-3000, 3000);
        // Each polygon has 1 to 8 corners, and each coordinate lies from one pixel before the
        // image to one pixel past it.
        std::vector<PointType> pts(1 + rng() % 8);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            pts[i] = {x(rng), y(rng)};
            // Far corners are used only without an outline, since the fill takes on far shapes
            // only when nothing is outlined.
            if (!m.outlined && rng() % 4 == 0) pts[i] = {far(rng), far(rng)};
            if (i > 0 && rng() % 6 == 0) pts[i] = pts[rng() % i];  // a repeated corner
            if (i > 0 && rng() % 6 == 0) pts[i].y = pts[i - 1].y;  // a horizontal edge
        }
        // Every polygon built here must be taken on. An ASSERT stops at the first failure instead
        // of flooding the log.
        ASSERT_TRUE(ScanFillCovers(pts.data(), static_cast<int>(pts.size()), size.width(), size.height(),
                                   m.outlined));
        const std::string diff = Difference(Painted(size.width(), size.height(), pts, m),
                                            ScanFilled(size.width(), size.height(), pts, m));
        ASSERT_TRUE(diff.empty()) << m.name << Describe(pts) << "\n" << diff;
    }
}

// The canvas draws what the painter draws, on every 32-bit layout and on
// others, with the fill or without: shapes it cannot take on go to the painter.
TEST(ScanFill, CanvasPolygonsAreThePaintersWhicheverDrawsThem) {
    // RGB888 is not a 32-bit layout, so there the canvas must hand every polygon to the painter.
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                             QImage::Format_RGB888})
        for (const Shape& shape : Shapes()) {
            // The canvas brings corners beyond a billion pixels closer first.
            const auto reach = [](PointType p) {
                // std::llabs widens each coordinate to long long, so INT_MIN can be tested without
                // overflow. Shapes with a corner beyond 2^30 are left out.
                return std::llabs(p.x) <= 1 << 30 && std::llabs(p.y) <= 1 << 30;
            };
            if (!std::all_of(shape.pts.begin(), shape.pts.end(), reach)) continue;
            for (const Mode m : kModes) {
                const int n = static_cast<int>(shape.pts.size());
                QImage want = Blank(32, 24, f);
                PainterPolygon(want, shape.pts.data(), n, m.filled, kFill, m.outlined, kPen);
                QImage got = Blank(32, 24, f);
                {
                    QImageCanvas c(got);
                    // The colours go through fromQColor so the canvas draws in the same RGB values
                    // as kFill and kPen.
                    c.setBrushColor(fromQColor(QColor::fromRgb(kFill)));
                    // A clear brush or pen turns off the fill or the outline, which gives the same
                    // three modes that PainterPolygon gets as flags.
                    c.setBrushStyle(m.filled ? TBrushStyle::Solid : TBrushStyle::Clear);
                    c.setPenColor(fromQColor(QColor::fromRgb(kPen)));
                    c.setPenStyle(m.outlined ? TPenStyle::Solid : TPenStyle::Clear);
                    c.polygon(shape.pts.data(), n);
                }
                // The image is compared only after the canvas's scope has closed, as in the other
                // canvas tests.
                const std::string diff = Difference(want, got);
                EXPECT_TRUE(diff.empty()) << shape.name << ", " << m.name << ", format " << f << ":\n"
                                          << diff;
            }
        }
}

}  // namespace
}  // namespace vemlo
