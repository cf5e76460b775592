#include "engine/ColorBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ColorMap.h"
#include "engine/Settings.h"

namespace vemlo {

namespace {

constexpr int kBarWidth = 12;
constexpr int kTickLength = 4;
constexpr int kGap = 2;
constexpr int kMargin = 20;  // above and below the bar, as the view's fit has
constexpr int kMaxTicks = 1000;
constexpr int kEdge = 3;     // the outline of the graphing image stays

// The row of value v on a bar from `bottom` (lo) up to `top` (hi).
int RowOf(double v, const HeightSpan& s, int top, int bottom) {
    const double f = (v - s.lo) / (s.hi - s.lo);
    return bottom - static_cast<int>(std::nearbyint(f * (bottom - top)));
}

// The smallest of 1, 2, 5, 10, 20, 50 ... whose ticks lie `room` pixels apart.
double TickStep(double pixelsPerUnit, int room) {
    for (double decade = 1; decade < 1e300; decade *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (m * decade * pixelsPerUnit >= room) return m * decade;
    return 1e300;
}

std::vector<ColorBarTick> WholeTicks(const HeightSpan& s, int top, int bottom, int textHeight) {
    std::vector<ColorBarTick> ticks;
    const double step = TickStep((bottom - top) / (s.hi - s.lo), textHeight + 2);
    const double first = std::ceil(s.lo / step), last = std::floor(s.hi / step);
    if (!(last - first < kMaxTicks)) return ticks;
    for (double i = first; i <= last; ++i) {
        const double v = i * step;
        ticks.push_back({v, RowOf(v, s, top, bottom), FixedText(v, 0, 0)});
    }
    return ticks;
}

}  // namespace

bool ColorBarShown(const GraphState& g) { return g.ColorByHeight && g.ColorBar; }

int ColorBarReserve(const GraphState& g) {
    if (!ColorBarShown(g)) return 0;
    // Room for three digits of the canvas font (FontSize points), estimated
    // without a canvas: the values are measured when the bar is drawn.
    const int digit = static_cast<int>(std::ceil(0.8 * std::clamp(g.FontSize, 10, 200)));
    const int room = kBarWidth + kTickLength + kGap + 4 + 3 * digit;
    // A narrow rectangle keeps at least half of its width for the graph.
    const std::int64_t width = static_cast<std::int64_t>(g.FRight) - g.FLeft - 40;
    return static_cast<int>(std::clamp<std::int64_t>(width / 2, 0, room));
}

ColorBarLayout LayoutColorBar(const Canvas& c, const HeightSpan& s) {
    ColorBarLayout l;
    l.top = kMargin;
    l.bottom = std::max(l.top, c.height() - kMargin);
    if (!s.known || !std::isfinite(s.lo) || !std::isfinite(s.hi)) return l;
    const int textHeight = std::max(1, c.textHeight("0"));
    if (s.hi > s.lo) {
        l.ticks = WholeTicks(s, l.top, l.bottom, textHeight);
        if (l.ticks.size() < 2)
            l.ticks = {{s.lo, l.bottom, FixedText(s.lo, 0, 2)}, {s.hi, l.top, FixedText(s.hi, 0, 2)}};
    } else {
        l.ticks = {{s.lo, (l.top + l.bottom) / 2, FixedText(s.lo, 0, 2)}};
    }
    int widest = 0;
    for (const ColorBarTick& t : l.ticks) widest = std::max(widest, c.textWidth(t.text));
    l.labels = c.width() - 4 - widest;
    l.right = l.labels - kGap - kTickLength;
    l.left = l.right - kBarWidth;
    return l;
}

void DrawColorBar(const GraphState& g, Canvas& c) {
    const HeightSpan& s = g.ColorSpan;
    if (!s.known) return;
    const ColorBarLayout l = LayoutColorBar(c, s);
    if (l.ticks.empty()) return;
    const int textHeight = c.textHeight("0");

    c.setPenWidth(1);
    c.setPenStyle(TPenStyle::Solid);
    c.setBrushStyle(TBrushStyle::Solid);
    // The values' column and the bar are cleared, short of the image's outline.
    c.setBrushColor(g.BColor);
    c.fillRect(l.left - kGap, std::max(kEdge, l.top - textHeight), c.width() - kEdge,
               std::min(c.height() - kEdge, l.bottom + textHeight + 1));

    // Rows of one colour are filled as one rectangle.
    const ColorMapSettings map{g.ColorMap, s.lo, s.hi};
    const double rows = l.bottom - l.top;
    auto rowColor = [&](int y) {
        const double f = rows > 0 ? (l.bottom - y) / rows : 0.5;
        return ColorOfHeight(map, s.lo + f * (s.hi - s.lo));
    };
    for (int y = l.top; y <= l.bottom;) {
        const Color color = rowColor(y);
        int end = y + 1;
        while (end <= l.bottom && rowColor(end) == color) ++end;
        c.setBrushColor(color);
        c.fillRect(l.left, y, l.right, end);
        y = end;
    }

    c.setPenColor(g.ColorTick);
    c.setBrushStyle(TBrushStyle::Clear);
    c.rectangle(l.left - 1, l.top - 1, l.right + 1, l.bottom + 2);
    c.setBrushStyle(TBrushStyle::Solid);
    c.setFontColor(g.ColorFont);
    c.setBrushColor(g.BColor);
    for (const ColorBarTick& t : l.ticks) {
        c.moveTo(l.right, t.y);
        c.lineTo(l.right + kTickLength, t.y);
        c.textOut(l.labels, t.y - textHeight / 2, t.text);
    }
    c.setPenColor(g.DColor);
}

}  // namespace vemlo
