/*
 * Builds the contour levels of a drawing and sorts them into five colour bands. MakeLevels fills
 * all 16 slots by one arithmetic rule. BandOf then reads the band bounds from slots s, 2s, 3s and
 * 4s of that same ladder. LevelLines formats the first nc levels for the levels window.
 */
#include <cmath>
#include <string>

#include "engine/Text.h"

#include "engine/Contours.h"
#include "engine/Settings.h"

namespace vemlo {

Color BandColor(ContourBand b) {
    switch (b) {
        case ContourBand::Navy:
            return 0x800000;
        case ContourBand::Maroon:
            return 0x000080;
        case ContourBand::Red:
            return 0x0000FF;
        case ContourBand::Green:
            return 0x008000;
        case ContourBand::Lime:
            return 0x00FF00;
        case ContourBand::None:
            break;
    }
    return 0;
}

const char* BandName(ContourBand b) {
    switch (b) {
        case ContourBand::Navy:
            return VEMLO_TEXT("navy");
        case ContourBand::Maroon:
            return VEMLO_TEXT("maroon");
        case ContourBand::Red:
            return VEMLO_TEXT("red");
        case ContourBand::Green:
            return VEMLO_TEXT("green");
        case ContourBand::Lime:
            return VEMLO_TEXT("lime");
        case ContourBand::None:
            break;
    }
    return "";
}

// An nc of 1 would make MakeLevels divide by nc - 1 = 0, so it, 0, negatives and anything above 16
// are all read as 10.
int LevelCount(std::int32_t nc) { return nc >= 2 && nc <= MaxContourLevels ? nc : 10; }

namespace {

// The band bounds sit at every s-th level, s = (nc + 1) / 5 rounded halves to
// even: 2 for 10 levels, 3 for 12, 14 and 16.
int BandStep(int nc) { return static_cast<int>(std::nearbyint((nc + 1) / 5.0)); }

}  // namespace

ContourBand BandOf(const ContourLevels& lv, double L) {
    const int s = BandStep(lv.nc);
    // Take nc = 10, so s = 2: the bounds are z[2], z[4], z[6] and z[8], so z[0..2] are navy,
    // z[3..4] maroon, z[5..6] red, z[7..8] green and z[9] lime. The largest s, 3, keeps 4s at 12,
    // within the 16 slots.
    if (L <= lv.z[s]) return ContourBand::Navy;
    if (lv.z[s] < L && L <= lv.z[2 * s]) return ContourBand::Maroon;
    if (lv.z[2 * s] < L && L <= lv.z[3 * s]) return ContourBand::Red;
    if (lv.z[3 * s] < L && L <= lv.z[4 * s]) return ContourBand::Green;
    if (L > lv.z[4 * s]) return ContourBand::Lime;
    // Only an L that fails every comparison, such as NaN, reaches None.
    return ContourBand::None;
}

ContourLevels MakeLevels(double minZ, double maxZ, std::int32_t nc) {
    ContourLevels lv;
    lv.nc = LevelCount(nc);
    double dz = (maxZ - minZ) / (lv.nc - 1);
    // A flat surface (minZ == maxZ) would put every level on one value, so dz = nc spreads them
    // apart instead; minZ = 3 with 10 levels gives 3, 13, 23 and so on.
    if (dz == 0) dz = lv.nc;
    // Every slot follows the rule, so a band bound past the last level
    // (z(12) with 12 levels) is a value of the same ladder.
    for (int k = 0; k < MaxContourLevels; ++k) lv.z[k] = minZ + k * dz;
    // Bands are worked out only after every z is set, because BandOf reads slots up to 4s.
    for (int k = 0; k < MaxContourLevels; ++k) lv.band[k] = BandOf(lv, lv.z[k]);
    return lv;
}

std::vector<std::string> LevelLines(double minZ, double maxZ, std::int32_t nc, TextFn lang) {
    const ContourLevels lv = MakeLevels(minZ, maxZ, nc);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(lv.nc));
    for (int k = 0; k < lv.nc; ++k)
        lines.push_back(std::to_string(k + 1) + ": " + FixedText(lv.z[k], 8, 3) + ",  " +
                        lang(BandName(lv.band[k])));
    return lines;
}

}  // namespace vemlo
