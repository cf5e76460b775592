#pragma once
/// The palette of an animated picture: at most 256 colours chosen from the
/// colours of all its frames, and the nearest of them for each colour.

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vemlo {

/// How often each colour (RGB, alpha ignored) occurs over the frames.
class ColorCount {
public:
    void add(const QImage& frame);
    void add(QRgb c, std::uint64_t n) { counts_[c | 0xFF000000u] += n; }
    const std::unordered_map<QRgb, std::uint64_t>& counts() const { return counts_; }

private:
    std::unordered_map<QRgb, std::uint64_t> counts_;
};

class Palette {
public:
    /// Every colour when there are 256 or fewer, each exactly; otherwise 256
    /// by median cut: the box of colours with the widest spread along one of
    /// red, green and blue is split at its weighted median along it, until
    /// there are 256 boxes, each giving the mean of its colours by count.
    explicit Palette(const ColorCount& count);

    const std::vector<QRgb>& colors() const { return colors_; }
    /// The index of the nearest palette colour, exact when the colour is in it.
    std::uint8_t index(QRgb c) const;

private:
    std::vector<QRgb> colors_;
    std::unordered_map<QRgb, std::uint8_t> nearest_;
};

}  // namespace vemlo
