/*
 * Builds a GIF palette in two steps: ColorCount totals how many pixels of each opaque colour the
 * frames hold, then Palette either takes every colour as it is or reduces them to 256 by median
 * cut. It maps each counted colour to its nearest palette entry, so index() is mostly a lookup.
 */
#include "output/Palette.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vemlo {

namespace {

using Entry = std::pair<QRgb, std::uint64_t>;

int Channel(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

struct Box {
    std::vector<Entry> entries;
    int widest = 0;  // channel of the widest spread
    int spread = 0;

    // Spread starts at -1 so that a box of one colour still records channel 0 with spread 0, which
    // stops it from being split.
    void measure() {
        spread = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (const Entry& e : entries)
                lo = std::min(lo, Channel(e.first, k)), hi = std::max(hi, Channel(e.first, k));
            if (hi - lo > spread) spread = hi - lo, widest = k;
        }
    }
    // Each colour is weighted by its pixel count, and the mean is rounded to the nearest whole
    // value.
    QRgb mean() const {
        long double sum[3] = {0, 0, 0}, n = 0;
        for (const Entry& e : entries) {
            for (int k = 0; k < 3; ++k) sum[k] += static_cast<long double>(Channel(e.first, k)) * e.second;
            n += e.second;
        }
        auto at = [&](int k) { return static_cast<int>(sum[k] / n + 0.5L); };
        return qRgb(at(0), at(1), at(2));
    }
};

// Squared distance in RGB is enough for comparison; alpha plays no part.
int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

void ColorCount::add(const QImage& frame) {
    const QImage img =
        frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // Runs of one colour are counted at once: most of a frame is flat.
        int x = 0;
        while (x < img.width()) {
            // Alpha is forced opaque so that colours differing only in alpha count as one, the
            // same keys add(QRgb, n) uses.
            const QRgb c = row[x] | 0xFF000000u;
            int end = x + 1;
            while (end < img.width() && (row[end] | 0xFF000000u) == c) ++end;
            counts_[c] += static_cast<std::uint64_t>(end - x);
            x = end;
        }
    }
}

Palette::Palette(const ColorCount& count) {
    std::vector<Entry> all(count.counts().begin(), count.counts().end());
    // Sorting gives the unordered map's colours a fixed order, so the same frames always give the
    // same palette.
    std::sort(all.begin(), all.end());
    if (all.size() <= 256) {
        for (const Entry& e : all) {
            nearest_[e.first] = static_cast<std::uint8_t>(colors_.size());
            colors_.push_back(e.first);
        }
        return;
    }
    std::vector<Box> boxes(1);
    boxes[0].entries = std::move(all);
    boxes[0].measure();
    while (boxes.size() < 256) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.spread < b.spread; });
        // A widest spread of zero means every box holds one colour, so fewer than 256 boxes can
        // remain.
        if (widest->spread <= 0) break;
        Box& b = *widest;
        const int k = b.widest;
        std::sort(b.entries.begin(), b.entries.end(),
                  [k](const Entry& x, const Entry& y) { return Channel(x.first, k) < Channel(y.first, k); });
        std::uint64_t total = 0, half = 0;
        for (const Entry& e : b.entries) total += e.second;
        // The cut falls after the first entry at which the running count reaches half: counts 5,
        // 1, 1, 1 give total 8 and cut 1, so the 5 stands alone.
        std::size_t cut = 1;
        for (; cut < b.entries.size(); ++cut) {
            half += b.entries[cut - 1].second;
            if (2 * half >= total) break;
        }
        // The clamp keeps both halves non-empty; a box with a nonzero spread has at least two
        // colours.
        cut = std::clamp<std::size_t>(cut, 1, b.entries.size() - 1);
        Box upper;
        upper.entries.assign(b.entries.begin() + static_cast<std::ptrdiff_t>(cut), b.entries.end());
        b.entries.resize(cut);
        b.measure();
        upper.measure();
        boxes.push_back(std::move(upper));
    }
    for (const Box& b : boxes) colors_.push_back(b.mean());
    // Every counted colour gets its nearest mean by a linear search; ties keep the lower index.
    for (const auto& [c, n] : count.counts()) {
        (void)n;
        std::size_t best = 0;
        for (std::size_t i = 1; i < colors_.size(); ++i)
            if (Distance(c, colors_[i]) < Distance(c, colors_[best])) best = i;
        nearest_[c] = static_cast<std::uint8_t>(best);
    }
}

std::uint8_t Palette::index(QRgb c) const {
    // Colours that were never counted fall back to the same linear search.
    const auto found = nearest_.find(c | 0xFF000000u);
    if (found != nearest_.end()) return found->second;
    std::size_t best = 0;
    for (std::size_t i = 1; i < colors_.size(); ++i)
        if (Distance(c, colors_[i]) < Distance(c, colors_[best])) best = i;
    return static_cast<std::uint8_t>(best);
}

}  // namespace vemlo
