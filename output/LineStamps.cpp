/*
 * Draws wide round-capped lines by copying pixel runs. stamp() has the painter draw a line of one
 * offset and width once on a black scratch image and keeps its lit pixels as spans from the start
 * point. draw() checks width, offset and position, then fills those spans straight into the
 * image's rows. Both go through paint(), so a stamp holds the pixels the painter itself would set.
 */
#include "output/LineStamps.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace vemlo {

void LineStamps::paint(QPainter& p, int x0, int y0, int x1, int y1, const QPen& pen) {
    p.setPen(pen);
    // A wide line of no length paints nothing in Qt; the pen's dot must still show.
    if (x0 == x1 && y0 == y1)
        p.drawPoint(x1, y1);
    else
        p.drawLine(x0, y0, x1, y1);
}

const LineStamps::Stamp& LineStamps::stamp(int dx, int dy, int w) {
    std::vector<std::unique_ptr<Stamp>>& byOffset = stamps_[w];
    if (byOffset.empty()) byOffset.resize(static_cast<std::size_t>(kSide) * kSide);
    // The offset is shifted by kReach into 0..96 on each axis, so dx = dy = 0 lands at 48 * 97 +
    // 48 = 4704.
    std::unique_ptr<Stamp>& s = byOffset[static_cast<std::size_t>((dy + kReach) * kSide + dx + kReach)];
    if (s) return *s;
    // The line drawn by the painter on a black scratch image, far from its edges.
    const int margin = 2 * w + 2;
    // The margin keeps the round caps, which reach up to w/2 beyond each end, off the scratch
    // edges; a negative offset moves the start so the end stays inside.
    const int ox = margin + std::max(0, -dx), oy = margin + std::max(0, -dy);
    QImage scratch(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        paint(p, ox, oy, ox + dx, oy + dy, QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    s = std::make_unique<Stamp>();
    // The bounds start inverted so that the first span found sets them.
    s->left = s->top = 1 << 20;
    s->right = s->bottom = -(1 << 20);
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            // The line is white on black, so any nonzero red marks a lit pixel.
            if (qRed(row[x]) == 0) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < scratch.width() && qRed(row[end + 1]) != 0) ++end;
            s->spans.push_back({static_cast<std::int16_t>(y - oy), static_cast<std::int16_t>(x - ox),
                                static_cast<std::int16_t>(end - ox)});
            s->left = std::min(s->left, x - ox);
            s->right = std::max(s->right, end - ox);
            s->top = std::min(s->top, y - oy);
            s->bottom = std::max(s->bottom, y - oy);
            x = end + 1;
        }
    }
    return *s;
}

bool LineStamps::draw(QImage& image, int x0, int y0, int x1, int y1, int w, std::uint32_t rgb) {
    // Width 1 and anything wider than the table are left to the painter.
    if (w < 2 || w > kMaxWidth) return false;
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    if (dx < -kReach || dx > kReach || dy < -kReach || dy > kReach) return false;
    // Well inside the image, so that the painter would have cut nothing.
    const int keep = 2 * w + 2;
    // Only the start is checked: the end is at most kReach away and the caps at most keep more, so
    // every span lands inside. With w = 4, lo = 58, and a 200-wide image takes x0 from 58 to 141.
    const long long lo = keep + kReach, hiX = image.width() - 1LL - lo, hiY = image.height() - 1LL - lo;
    if (x0 < lo || y0 < lo || x0 > hiX || y0 > hiY) return false;
    const Stamp& s = stamp(static_cast<int>(dx), static_cast<int>(dy), w);
    auto* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Span& span : s.spans) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits + (y0 + span.dy) * stride);
        std::fill(row + x0 + span.x0, row + x0 + span.x1 + 1, rgb);
    }
    return true;
}

}  // namespace vemlo
