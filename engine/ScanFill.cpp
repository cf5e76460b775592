/*
 * Decides which polygons the scan fill may draw, and passes the fill and outline steps of
 * ScanFillSteps.h either a caller's sink or a sink that writes one colour into rows of pixels.
 * ScanFillPolygon fills first and outlines second, so on pixels both touch the pen colour is what
 * remains.
 */
#include "engine/ScanFill.h"
#include "engine/ScanFillSteps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vemlo {

bool ScanFillCovers(const PointType* pts, int n, int width, int height, bool outlined) {
    if (n < 1 || n > kScanFillMaxCorners) return false;
    for (int i = 0; i < n; ++i) {
        const PointType p = pts[i];
        if (p.x < -kScanFillLimit || p.x > kScanFillLimit || p.y < -kScanFillLimit || p.y > kScanFillLimit)
            return false;
        // With an outline, each corner may lie at most one pixel outside the buffer: for width
        // 100, x may run from -1 to 101.
        if (outlined && (p.x < -1 || p.y < -1 || p.x > width + 1 || p.y > height + 1)) return false;
    }
    return true;
}

namespace {

// Sets the pixels it is given to one colour; the fill and outline are
// made for it directly, so that no pixel goes through a virtual call.
class ColourSink final : public ScanSink {
public:
    ColourSink(const PixelRows& rows, std::uint32_t color) : rows_(rows), color_(color) {}
    void span(int y, int from, int to) override {
        // Stride counts pixels, not bytes, so row y starts stride*y pixels after bits.
        std::uint32_t* row = rows_.bits + rows_.stride * y;
        std::fill(row + from, row + to, color_);
    }
    void pixel(int x, int y) override { rows_.bits[rows_.stride * y + x] = color_; }

private:
    // A reference, so the sink may only live while the caller's rows do, as the local sinks below
    // do.
    const PixelRows& rows_;
    std::uint32_t color_;
};

}  // namespace

void ScanFillSpans(int width, int height, const PointType* pts, int n, ScanSink& sink) {
    scanfill::FillSpans(width, height, pts, n, sink);
}

void ScanOutline(int width, int height, const PointType* pts, int n, ScanSink& sink) {
    scanfill::OutlinePixels(width, height, pts, n, sink);
}

void ScanFillPolygon(const PixelRows& rows, const PointType* pts, int n, bool filled, std::uint32_t fill,
                     bool outlined, std::uint32_t pen) {
    if (filled) {
        ColourSink sink(rows, fill);
        scanfill::FillSpans(rows.width, rows.height, pts, n, sink);
    }
    // After the fill, so the outline's pen covers fill pixels on the edges.
    if (outlined) {
        ColourSink sink(rows, pen);
        scanfill::OutlinePixels(rows.width, rows.height, pts, n, sink);
    }
}

}  // namespace vemlo
