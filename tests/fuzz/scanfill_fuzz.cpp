// Draws any bytes as a polygon on a small image twice, by the own scanline
// fill and by Qt's painter, and stops at the first pixel they disagree on.
// The bytes give the image's size (up to 64 x 48), whether the polygon is
// filled, outlined or both, and its corners: most near the image, some
// anywhere an int reaches. Polygons the fill does not take on are skipped.
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/ScanFill.h"
#include "tests/PainterPolygon.h"
#include "tests/fuzz/FuzzBytes.h"

namespace {

constexpr std::uint32_t kBack = 0xFF000000, kFill = 0xFF00FF00, kPen = 0xFFFF0000;

using vemlo::fuzz::Bytes;

// A corner: within a pixel of the image, a little further, or anywhere,
// shifted down by up to 31 bits so that every magnitude comes up.
vemlo::PointType Corner(Bytes& in, int w, int h) {
    const std::uint8_t tag = in.next();
    if (tag < 160) {
        const int x = in.next() % (w + 3) - 1;
        return {x, in.next() % (h + 3) - 1};
    }
    if (tag < 224) {
        const int x = static_cast<std::int8_t>(in.next());
        return {x, static_cast<std::int8_t>(in.next())};
    }
    const int shift = tag & 31;
    const std::int32_t x = in.next32() >> shift;
    return {x, in.next32() >> shift};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    const int w = 1 + in.next() % 64, h = 1 + in.next() % 48;
    const std::uint8_t mode = in.next();
    const bool filled = (mode & 3) != 2, outlined = (mode & 3) != 1;
    const int n = 1 + in.next() % vemlo::kScanFillMaxCorners;
    vemlo::PointType pts[vemlo::kScanFillMaxCorners];
    for (int i = 0; i < n; ++i) pts[i] = Corner(in, w, h);
    if (!vemlo::ScanFillCovers(pts, n, w, h, outlined)) return 0;

    QImage want(w, h, QImage::Format_RGB32);
    want.fill(kBack);
    QImage got = want;
    vemlo::PainterPolygon(want, pts, n, filled, kFill, outlined, kPen);
    const vemlo::PixelRows rows{reinterpret_cast<std::uint32_t*>(got.bits()), w, h, got.bytesPerLine() / 4};
    vemlo::ScanFillPolygon(rows, pts, n, filled, kFill, outlined, kPen);
    for (int y = 0; y < h; ++y)
        if (std::memcmp(want.constScanLine(y), got.constScanLine(y), static_cast<std::size_t>(w) * 4) != 0)
            std::abort();
    return 0;
}
