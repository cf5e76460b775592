/*
 * Turns heights into colours. MapColor clamps a fraction t into 0..1 and reads it from one of four
 * maps. ColorOfHeight turns a height into that fraction over a span, ShadedColor passes the colour
 * through GetTheShade, and ColorFacets writes the shaded colours into the facet store. SpanOf
 * takes the span either from the facets' own heights or from the box. The map names are kept in
 * enum order, so a name's index is its enum value.
 */
#include "engine/ColorMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ColorMapData.h"
#include "engine/Shading.h"

namespace vemlo {

namespace {

// Red goes in the low byte, green in the next and blue in the third, leaving the top byte 0.
Color Rgb(int r, int g, int b) {
    return static_cast<Color>(r) | static_cast<Color>(g) << 8 | static_cast<Color>(b) << 16;
}

// MapColor has already clamped t to 0..1, so the index stays within 0..255; t = 0.5 gives 127.5,
// which rounds to even as 128.
Color FromTable(const std::uint8_t (&table)[256][3], double t) {
    const int i = static_cast<int>(std::nearbyint(t * 255));
    return Rgb(table[i][0], table[i][1], table[i][2]);
}

// Blue through a light grey at the middle to red. The middle is no pure white,
// so that shading still shows the angle of the facets there.
Color Diverging(double t) {
    struct Stop {
        double t;
        double r, g, b;
    };
    static constexpr Stop kStops[] = {
        {0.0, 59, 76, 192}, {0.25, 141, 176, 254}, {0.5, 221, 221, 221}, {0.75, 244, 154, 123}, {1.0, 180, 4, 38}};
    // Finds the two stops around t. With t = 0.6 the loop passes 0.25 and 0.5 and stops at k = 2,
    // so f = (0.6 - 0.5) / 0.25 = 0.4 between the third and fourth stops.
    int k = 0;
    while (k < 3 && t > kStops[k + 1].t) ++k;
    const Stop& a = kStops[k];
    const Stop& b = kStops[k + 1];
    const double f = (t - a.t) / (b.t - a.t);
    auto mix = [f](double x, double y) { return static_cast<int>(std::nearbyint(x + (y - x) * f)); };
    return Rgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

// From a dark to a light grey, short of black and white: a white facet would
// not be shaded at all.
Color Grey(double t) {
    const int v = static_cast<int>(std::nearbyint(32 + t * (240 - 32)));
    return Rgb(v, v, v);
}

}  // namespace

Color MapColor(ColorMapKind map, double t) {
    // NaN would fail every comparison inside the maps, so it is sent to the middle before any map
    // reads it.
    t = std::isnan(t) ? 0.5 : std::clamp(t, 0.0, 1.0);
    switch (map) {
        case ColorMapKind::Cividis:
            return FromTable(kCividis, t);
        case ColorMapKind::Diverging:
            return Diverging(t);
        case ColorMapKind::Grey:
            return Grey(t);
        // Viridis leaves the switch and takes the final return, which also serves any value
        // outside the enum.
        case ColorMapKind::Viridis:
            break;
    }
    return FromTable(kViridis, t);
}

Color ColorOfHeight(const ColorMapSettings& s, double z) {
    double lo = s.lo, hi = s.hi;
    // The span is made symmetric about 0. For example lo = -2, hi = 6 becomes -6..6, so height 0
    // lands at t = 0.5 and -2 at t = 1/3.
    if (s.map == ColorMapKind::Diverging) {
        hi = std::max(std::fabs(lo), std::fabs(hi));
        lo = -hi;
    }
    const double width = hi - lo;
    // Written as a negation so that a NaN width, like a zero, negative or non-finite one, gives
    // the middle colour.
    if (!(width > 0) || !std::isfinite(width)) return MapColor(s.map, 0.5);
    return MapColor(s.map, (z - lo) / width);
}

Color ShadedColor(Color base, double N) {
    if (std::isnan(N)) return base;
    // shaded starts as base, so base comes back if GetTheShade leaves its output unchanged.
    Color shaded = base;
    GetTheShade(N, base, shaded);
    return shaded;
}

HeightSpan SpanOf(ColorRangeKind range, const std::vector<FacetHeight>& heights, double boxLo, double boxHi) {
    if (heights.empty()) return {};
    // A Box span is known even when boxLo equals boxHi; ColorOfHeight then gives every facet the
    // middle colour.
    if (range == ColorRangeKind::Box) return {boxLo, boxHi, true};
    // The span starts from +inf and -inf, so the first height sets both ends.
    HeightSpan s{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), true};
    for (const FacetHeight& h : heights) {
        s.lo = std::min(s.lo, h.z);
        s.hi = std::max(s.hi, h.z);
    }
    return s;
}

void ColorFacets(ColorMapKind map, const HeightSpan& span, const std::vector<FacetHeight>& heights,
                 QuadList& quads) {
    const ColorMapSettings s{map, span.lo, span.hi};
    // Slot 0 of the store is skipped and facet i lives in quads[i+1], so a store of n+1 slots
    // colours at most n facets. An empty store colours none, where size() - 1 would wrap.
    const std::size_t n = std::min(heights.size(), quads.empty() ? 0 : quads.size() - 1);
    for (std::size_t i = 0; i < n; ++i)
        quads[i + 1].FillColor = ShadedColor(ColorOfHeight(s, heights[i].z), heights[i].N);
}

namespace {

constexpr std::string_view kNames[] = {"viridis", "cividis", "diverging", "grey"};

}  // namespace

std::string_view ColorMapName(ColorMapKind map) { return kNames[static_cast<int>(map)]; }

std::optional<ColorMapKind> ColorMapFromName(std::string_view name) {
    // This is a linear, exact and case-sensitive match over the four names.
    for (int i = 0; i < 4; ++i)
        if (kNames[i] == name) return static_cast<ColorMapKind>(i);
    return std::nullopt;
}

}  // namespace vemlo
