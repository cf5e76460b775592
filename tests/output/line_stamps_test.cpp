// Wide lines set from kept stamps against Qt's painter: the Qt canvas must
// draw every wide line of every offset a stamp keeps, at places where a stamp
// is used and where it is not, pixel for pixel as the painter draws it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <string>

#include "output/LineStamps.h"
#include "output/QImageCanvas.h"

namespace vemlo {
namespace {

constexpr Color kPenColour = 0x3080E0;

// The line drawn by the painter alone, as the canvas has always drawn it.
QImage ByPainter(QImage image, int x0, int y0, int x1, int y1, int w) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    LineStamps::paint(p, x0, y0, x1, y1, QPen(toQColor(kPenColour), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.end();
    return image;
}

// The first pixel that differs, as text, or empty.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

// Every offset a stamp keeps, for each width, from a start inside the image
// (stamped) and one at its edge (the painter), each line drawn alone and
// then one after another on a single canvas.
TEST(LineStamps, EveryOffsetIsThePaintersLine) {
    constexpr int kR = LineStamps::kReach;
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage blank(4 * kR + 40, 4 * kR + 40, format);
        blank.fill(Qt::white);
        for (int w = 2; w <= LineStamps::kMaxWidth + 1; ++w) {
            for (const int start : {2 * kR + 20, 3}) {
                QImage canvasImage = blank, painterImage = blank;
                QImageCanvas all(canvasImage);
                all.setPenWidth(w);
                all.setPenColor(kPenColour);
                for (int dy = -kR; dy <= kR; dy += (start == 3 ? 7 : 1)) {
                    for (int dx = -kR; dx <= kR; dx += (start == 3 ? 7 : 1)) {
                        all.moveTo(start, start);
                        all.lineTo(start + dx, start + dy);
                        painterImage = ByPainter(painterImage, start, start, start + dx, start + dy, w);
                        if (dy % 5 == 0 && dx % 9 == 0) {
                            QImage alone = blank;
                            {
                                QImageCanvas c(alone);
                                c.setPenWidth(w);
                                c.setPenColor(kPenColour);
                                c.moveTo(start, start);
                                c.lineTo(start + dx, start + dy);
                            }
                            const std::string where =
                                FirstDifference(alone, ByPainter(blank, start, start, start + dx, start + dy, w));
                            ASSERT_TRUE(where.empty()) << "width " << w << " offset " << dx << "," << dy
                                                       << " start " << start << ": pixel " << where;
                        }
                    }
                }
                all.flush();
                EXPECT_EQ(FirstDifference(canvasImage, painterImage), "") << "width " << w << " start " << start;
            }
        }
    }
}

// Random short segments all over an image, as a curve draws them: chained
// from point to point, with dots where the pen starts again.
TEST(LineStamps, ARandomCurveIsThePaintersCurve) {
    std::mt19937 rng(20261213);
    QImage canvasImage(300, 200, QImage::Format_RGB32), painterImage;
    canvasImage.fill(Qt::white);
    painterImage = canvasImage;
    QImageCanvas c(canvasImage);
    c.setPenWidth(2);
    c.setPenColor(kPenColour);
    std::uniform_int_distribution<int> step(-60, 60), at(-20, 320), start(0, 9);
    int x = 150, y = 100;
    c.moveTo(x, y);
    for (int i = 0; i < 4000; ++i) {
        if (start(rng) == 0) {
            x = at(rng);
            y = at(rng) * 2 / 3;
            c.moveTo(x, y);
            c.lineTo(x, y);
            painterImage = ByPainter(painterImage, x, y, x, y, 2);
            continue;
        }
        const int nx = x + step(rng), ny = y + step(rng);
        c.lineTo(nx, ny);
        painterImage = ByPainter(painterImage, x, y, nx, ny, 2);
        x = nx;
        y = ny;
    }
    c.flush();
    EXPECT_EQ(FirstDifference(canvasImage, painterImage), "");
}

}  // namespace
}  // namespace vemlo
