#pragma once
/// Colour by height: the colour maps, the colour of a height, and the colours
/// of a drawing's facets from their mean heights, shaded by each facet's angle
/// as the upper and under colours are.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Types.h"

namespace vemlo {

enum class ColorMapKind : std::uint8_t { Viridis, Cividis, Diverging, Grey };
/// The heights the map spans: those of the drawn facets, or the window box's z.
enum class ColorRangeKind : std::uint8_t { Drawn, Box };

/// The map and the heights at its two ends.
struct ColorMapSettings {
    ColorMapKind map = ColorMapKind::Viridis;
    double lo = 0, hi = 0;
};

/// The heights at the ends of the map in a drawing coloured by height; not
/// known when nothing was coloured.
struct HeightSpan {
    double lo = 0, hi = 0;
    bool known = false;
};

/// The map's colour at t, 0 its first colour and 1 its last; t outside 0..1
/// takes the nearer end, NaN the middle.
Color MapColor(ColorMapKind map, double t);

/// The colour of height z: lo gives the map's first colour, hi its last, in
/// between linearly, beyond them the nearer end. The diverging map keeps 0 in
/// its middle: its ends stand for -m and m, m the larger of |lo| and |hi|.
/// A span of no width gives the middle of the map.
Color ColorOfHeight(const ColorMapSettings& s, double z);

/// A facet's height and the angle N it is shaded by (NaN: not shaded).
struct FacetHeight {
    double z = 0;
    double N = 0;
};

/// The colour of a facet of the given base colour: shaded by N as the upper
/// and under colours are (GetTheShade), or the base itself when N is NaN.
Color ShadedColor(Color base, double N);

/// The span of the map: the lowest and highest of the heights (Drawn), or
/// boxLo..boxHi (Box); not known without any height.
HeightSpan SpanOf(ColorRangeKind range, const std::vector<FacetHeight>& heights, double boxLo, double boxHi);

/// Facet i (1..heights.size()) of the store takes the colour of heights[i-1].
void ColorFacets(ColorMapKind map, const HeightSpan& span, const std::vector<FacetHeight>& heights,
                 QuadList& quads);

/// The names the command line takes: "viridis", "cividis", "diverging", "grey".
std::string_view ColorMapName(ColorMapKind map);
std::optional<ColorMapKind> ColorMapFromName(std::string_view name);

}  // namespace vemlo
