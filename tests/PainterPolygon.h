#pragma once
// A polygon drawn by Qt's painter as the Qt canvas hands it over: no
// antialiasing, the non-zero rule, a solid brush or none, a solid cosmetic
// one-pixel pen or none. The reference the own scanline fill is held to.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVarLengthArray>
#include <cstdint>

#include "engine/Types.h"

namespace vemlo {

inline void PainterPolygon(QImage& image, const PointType* pts, int n, bool filled, std::uint32_t fill,
                           bool outlined, std::uint32_t pen) {
    QVarLengthArray<QPoint, 16> poly(n);
    for (int i = 0; i < n; ++i) poly[i] = QPoint(pts[i].x, pts[i].y);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (outlined)
        p.setPen(QPen(QColor::fromRgb(pen), 0, Qt::SolidLine));
    else
        p.setPen(Qt::NoPen);
    if (filled)
        p.setBrush(QColor::fromRgb(fill));
    else
        p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly.data(), n, Qt::WindingFill);
}

}  // namespace vemlo
