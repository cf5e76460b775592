/*
 * Draws each mark at the image place ShapeFinite gives its point, then its label, and puts the pen
 * back afterwards; CoordinateText formats the numbers used in such labels.
 */
#include "engine/PointMarks.h"

#include <charconv>
#include <cmath>

#include "engine/View.h"

namespace vemlo {

void DrawPointMarks(const GraphState& g, Canvas& c, const std::vector<PointMark>& marks) {
    const Color pen = c.penColor();
    const TPenStyle style = c.penStyle();
    c.setPenStyle(TPenStyle::Solid);
    // Half the cross: it spans 2 * 4 + 1 = 9 pixels, and the label starts 4 + 3 = 7 pixels right
    // of the point.
    constexpr int arm = 4;
    for (const PointMark& m : marks) {
        const auto at = ShapeFinite(g, m.at.x, m.at.y, m.at.z);
        if (!at) continue;
        c.setPenColor(m.colour);
        if (m.sign == MarkSign::Cross) {
            c.moveTo(at->x - arm, at->y - arm);
            c.lineTo(at->x + arm, at->y + arm);
            c.moveTo(at->x - arm, at->y + arm);
            c.lineTo(at->x + arm, at->y - arm);
        } else {
            // An octagon three pixels out from the point.
            const PointType dot[8] = {{at->x - 1, at->y - 3}, {at->x + 1, at->y - 3}, {at->x + 3, at->y - 1},
                                      {at->x + 3, at->y + 1}, {at->x + 1, at->y + 3}, {at->x - 1, at->y + 3},
                                      {at->x - 3, at->y + 1}, {at->x - 3, at->y - 1}};
            c.setBrushStyle(TBrushStyle::Solid);
            c.setBrushColor(m.colour);
            c.polygon(dot, 8);
        }
        // On a plate of the background, readable over any surface.
        c.setBrushStyle(TBrushStyle::Solid);
        c.setBrushColor(g.ColorBack);
        c.setFontColor(m.colour);
        // The text is raised by half its height so it is centred on the point's row.
        c.textOut(at->x + arm + 3, at->y - c.textHeight(m.label) / 2, m.label);
    }
    c.setPenColor(pen);
    c.setPenStyle(style);
}

std::string CoordinateText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buf[64];
    // From a size of 1e6 on, scientific format with 3 decimals gives 4 significant digits:
    // 12345678 becomes "1.235e+07".
    const bool huge = std::fabs(value) >= 1e6;
    const auto end = huge ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 3)
                          : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 4);
    std::string s(buf, end.ptr);
    // A small negative value such as -0.00001 rounds to "-0.0000" and is shown as "0.0000".
    if (s == "-0.0000") s.erase(0, 1);
    return s;
}

}  // namespace vemlo
