#pragma once
/// Filling and outlining polygons with integer corners on a buffer of 32-bit
/// pixels, one scanline at a time, without antialiasing.
///
/// The fill sets the pixels whose centres lie inside the polygon by the
/// non-zero winding rule, the edges followed in 1/65536 pixel. The outline is
/// a one-pixel line along every edge (the last corner joined back to the
/// first), one pixel per step along the edge's longer axis, with the corners
/// joined so that no pixel is missing. Everything is cut to the buffer. No Qt
/// here: the Qt canvas hands it the image's pixels, the depth-buffered paint
/// takes the pixels' places, and a test compares every
/// pixel with what Qt's painter draws.

#include <cstddef>
#include <cstdint>

#include "engine/Types.h"

namespace vemlo {

/// Rows of 32-bit pixels: `stride` pixels from the start of one row to the next.
struct PixelRows {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

/// The corner limit: corners with |x| or |y| beyond it are not drawn here.
/// Within it every position and slope the painter works with fits 32 bits;
/// beyond it the painter's pixels were found to differ (a sliver of an edge
/// millions of pixels long crossing the image), so those go to the painter.
constexpr int kScanFillLimit = (1 << 14) - 1;

/// The most corners a polygon drawn here may have.
constexpr int kScanFillMaxCorners = 16;

/// True when ScanFillPolygon draws this polygon on a buffer of the given size
/// exactly as the Qt canvas's painter would: 1 to kScanFillMaxCorners
/// corners, each within kScanFillLimit; with an outline, each corner at most
/// one pixel outside the buffer (the outline of an edge reaching further is
/// cut differently).
bool ScanFillCovers(const PointType* pts, int n, int width, int height, bool outlined);

/// Where a polygon's pixels lie, handed over row span by row span (the
/// fill) or pixel by pixel (the outline), each already cut to the buffer.
class ScanSink {
public:
    virtual ~ScanSink() = default;
    /// Pixels from..to-1 of row y.
    virtual void span(int y, int from, int to) = 0;
    virtual void pixel(int x, int y) = 0;
};

/// The pixels ScanFillPolygon fills, on a buffer of the given size.
void ScanFillSpans(int width, int height, const PointType* pts, int n, ScanSink& sink);
/// The pixels ScanFillPolygon outlines, on a buffer of the given size.
void ScanOutline(int width, int height, const PointType* pts, int n, ScanSink& sink);

/// Fills the polygon with `fill` (unless `filled` is false), then outlines
/// it with `pen` (when `outlined`). Only for polygons ScanFillCovers accepts.
void ScanFillPolygon(const PixelRows& rows, const PointType* pts, int n, bool filled, std::uint32_t fill,
                     bool outlined, std::uint32_t pen);

}  // namespace vemlo
