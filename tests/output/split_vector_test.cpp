// Vector pictures painted from polygons cut where they cross: rasterised,
// they show what a depth buffer shows, where whole polygons in any order
// cannot; a scene without crossings looks as the painter's order paints it;
// and the file stays near the size of a picture of whole polygons.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/DrawGraph.h"
#include "engine/Modes.h"
#include "engine/SplitScene.h"
#include "engine/View.h"
#include "output/GraphPicture.h"
#include "output/RecordingCanvas.h"
#include "output/VectorGraph.h"
#include "tests/output/VectorRaster.h"

namespace vemlo {
namespace {

constexpr int kW = 320, kH = 240;

// The mode-1 view of a 320 x 240 picture over the box [-2, 2]^2 x [0, 8].
GraphState View() {
    GraphState g;
    g.Choice = '1';
    ApplyModeDefaults(g, 0, 0);
    g.WMinX = g.WMinY = -2;
    g.WMaxX = g.WMaxY = 2;
    g.WMinZ = 0;
    g.WMaxZ = 8;
    FitGraphToImage(g, kW, kH);
    UpdateView(g);
    return g;
}

// The bowl z = x^2 + y^2 as an n x n grid of flat cells in bands of colour
// by height, and, with `plane`, the plane z = 2 through it as one polygon.
SpaceScene Bowl(int n, bool plane, bool outlined) {
    static const Color bands[] = {0x2040C0, 0x3070E0, 0x40A0F0, 0x60C0F0, 0x90E0F0, 0xC0F0F8};
    SpaceScene s;
    const double h = 4.0 / n;
    auto z = [](double x, double y) { return x * x + y * y; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x0 = -2 + i * h, y0 = -2 + j * h, x1 = x0 + h, y1 = y0 + h;
            SpacePolygon p;
            p.at[0] = {x0, y0, z(x0, y0)};
            p.at[1] = {x1, y0, z(x1, y0)};
            p.at[2] = {x1, y1, z(x1, y1)};
            p.at[3] = {x0, y1, z(x0, y1)};
            const double mean = (p.at[0].z + p.at[1].z + p.at[2].z + p.at[3].z) / 4;
            p.fill = bands[std::min(5, static_cast<int>(mean * 6 / 8))];
            p.outlined = outlined;
            p.outline = 0x000000;
            p.graph = 0;
            s.polygons.push_back(p);
        }
    if (plane) {
        SpacePolygon p;
        p.at[0] = {-2, -2, 2};
        p.at[1] = {2, -2, 2};
        p.at[2] = {2, 2, 2};
        p.at[3] = {-2, 2, 2};
        p.fill = 0x30B030;
        p.outlined = false;
        s.polygons.push_back(p);
    }
    return s;
}

// A depth buffer: at each pixel's centre the polygon with the nearest point
// there. Over a flat polygon 1/t (t the distance along the line of sight)
// is linear in the image, so it is interpolated over each triangle.
QImage DepthBuffered(const SpaceScene& s, const GraphState& g) {
    QImage out(kW, kH, QImage::Format_RGB32);
    out.fill(Qt::white);
    std::vector<double> nearness(static_cast<std::size_t>(kW * kH), 0.0);
    for (const SpacePolygon& p : s.polygons) {
        double x[4], y[4], w[4];
        for (int k = 0; k < p.corners; ++k) {
            const ImagePoint at = *ImagePosition(g, p.at[k].x, p.at[k].y, p.at[k].z);
            x[k] = at.x;
            y[k] = at.y;
            w[k] = 1 / ToViewCoordinates(g, p.at[k].x, p.at[k].y, p.at[k].z).z;
        }
        for (int t = 0; t + 2 < p.corners; ++t) {
            const int a = 0, b = t + 1, c = t + 2;
            const double det = (x[b] - x[a]) * (y[c] - y[a]) - (x[c] - x[a]) * (y[b] - y[a]);
            if (det == 0) continue;
            for (int j = 0; j < kH; ++j)
                for (int i = 0; i < kW; ++i) {
                    const double px = i + 0.5, py = j + 0.5;
                    const double u = ((px - x[a]) * (y[c] - y[a]) - (x[c] - x[a]) * (py - y[a])) / det;
                    const double v = ((x[b] - x[a]) * (py - y[a]) - (px - x[a]) * (y[b] - y[a])) / det;
                    if (u < 0 || v < 0 || u + v > 1) continue;
                    const double near = w[a] + u * (w[b] - w[a]) + v * (w[c] - w[a]);
                    double& best = nearness[static_cast<std::size_t>(j * kW + i)];
                    if (near <= best) continue;
                    best = near;
                    out.setPixel(i, j, toQColor(p.fill).rgb());
                }
        }
    }
    return out;
}

// The scene's polygons whole, far to near by their centres, on the image
// canvas, each step recorded as the picture's steps are today.
QImage PaintersOrder(const SpaceScene& s, const GraphState& g, DisplayList& steps) {
    QImage out(kW, kH, QImage::Format_RGB32);
    out.fill(Qt::white);
    steps.clear();
    DisplayList::Tools ground;
    ground.brush = 0xFFFFFF;
    steps.fillRect(ground, 0, 0, kW, kH);
    std::vector<std::pair<double, const SpacePolygon*>> order;
    for (const SpacePolygon& p : s.polygons) {
        double t = 0;
        for (int k = 0; k < p.corners; ++k) t += ToViewCoordinates(g, p.at[k].x, p.at[k].y, p.at[k].z).z;
        order.emplace_back(-t / p.corners, &p);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    RecordingCanvas c(out, steps);
    for (const auto& [depth, p] : order) {
        PointType pts[4];
        for (int k = 0; k < p->corners; ++k) pts[k] = Shape(g, p->at[k].x, p->at[k].y, p->at[k].z);
        c.setBrushStyle(TBrushStyle::Solid);
        c.setBrushColor(p->fill);
        c.setPenStyle(p->outlined ? TPenStyle::Solid : TPenStyle::Clear);
        c.setPenColor(p->outline);
        c.polygon(pts, p->corners);
    }
    c.flush();
    return out;
}

// The ground alone: what the steps of the picture hold when its things in
// space come from the split scene.
DisplayList Ground() {
    DisplayList steps;
    DisplayList::Tools ground;
    ground.brush = 0xFFFFFF;
    steps.fillRect(ground, 0, 0, kW, kH);
    return steps;
}

// As RenderPdf: at four pixels per point, each four by four block sampled
// at its centre (the renderer smooths every edge; seen this fine, the
// smoothed seams between facets fall mostly between the samples).
QImage RenderSvg(const QString& svg) {
    constexpr int kScale = 4;
    QImage fine(kW * kScale, kH * kScale, QImage::Format_RGB32);
    fine.fill(Qt::white);
    {
        QSvgRenderer r(svg);
        QPainter p(&fine);
        r.render(&p, QRectF(0, 0, fine.width(), fine.height()));
    }
    QImage out(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) out.setPixel(x, y, fine.pixel(kScale * x + 2, kScale * y + 2));
    return out;
}

class SplitVectors : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// Compared pixel for pixel, a pixel counts as equal when one of its own or
// its eight neighbours' colours in the other picture is within 48 per
// channel: a side that falls one pixel over, or is smoothed, is no
// difference; a surface shown where another should be is.
TEST_F(SplitVectors, CrossingSurfacesRasteriseAsTheDepthBufferShowsThem) {
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const GraphState g = View();
    const SpaceScene s = Bowl(30, true, false);
    const QImage depth = DepthBuffered(s, g);
    const SplitPicture split = SplitScene(s, g);
    const DisplayList ground = Ground();
    ASSERT_TRUE(WriteVectorImage(Path("split.pdf"), VectorFormat::Pdf, ground, QSize(kW, kH), nullptr, QString(),
                                 &split));
    ASSERT_TRUE(WriteVectorImage(Path("split.svg"), VectorFormat::Svg, ground, QSize(kW, kH), nullptr, QString(),
                                 &split));
    const QImage pdf = RenderPdf(Path("split.pdf"), Path("split"));
    ASSERT_EQ(pdf.size(), depth.size());
    EXPECT_LT(Misplaced(pdf, depth, 1), 0.01);
    EXPECT_LT(Misplaced(depth, pdf, 1), 0.01);
    const QImage svg = RenderSvg(Path("split.svg"));
    EXPECT_LT(Misplaced(svg, depth, 1), 0.01);
    EXPECT_LT(Misplaced(depth, svg, 1), 0.01);

    // Whole polygons in the painter's order show the plane wrongly over or
    // under the bowl: the comparison tells them apart.
    DisplayList whole;
    PaintersOrder(s, g, whole);
    ASSERT_TRUE(WriteVectorImage(Path("whole.pdf"), VectorFormat::Pdf, whole, QSize(kW, kH)));
    EXPECT_GT(Misplaced(RenderPdf(Path("whole.pdf"), Path("whole")), depth, 1), 0.02);
    // The cuts add little to the file.
    const qint64 size = QFileInfo(Path("split.pdf")).size(), before = QFileInfo(Path("whole.pdf")).size();
    EXPECT_LT(size, 2 * before) << size << " bytes against " << before;
}

TEST_F(SplitVectors, WithoutCrossingsTheyLookAsThePaintersOrder) {
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const GraphState g = View();
    const SpaceScene s = Bowl(24, false, true);
    DisplayList today;
    const QImage painted = PaintersOrder(s, g, today);
    const SplitPicture split = SplitScene(s, g);
    ASSERT_TRUE(WriteVectorImage(Path("bowl.pdf"), VectorFormat::Pdf, Ground(), QSize(kW, kH), nullptr, QString(),
                                 &split));
    ASSERT_TRUE(WriteVectorImage(Path("today.pdf"), VectorFormat::Pdf, today, QSize(kW, kH)));
    const QImage pdf = RenderPdf(Path("bowl.pdf"), Path("bowl"));
    EXPECT_LT(Misplaced(pdf, painted, 1), 0.01);
    EXPECT_LT(Misplaced(painted, pdf, 1), 0.01);
    const qint64 size = QFileInfo(Path("bowl.pdf")).size(), before = QFileInfo(Path("today.pdf")).size();
    EXPECT_LT(size, 2 * before) << size << " bytes against " << before;
}

// The ground goes under the things in space, every other step over them.
TEST_F(SplitVectors, StepsOtherThanTheGroundGoOverTheScene) {
    const GraphState g = View();
    const SplitPicture split = SplitScene(Bowl(8, false, false), g);
    DisplayList steps = Ground();
    DisplayList::Tools red;
    red.pen = 0x0000FF;
    red.penWidth = 3;
    steps.moveTo(red, 0, kH / 2);
    steps.lineTo(red, kW, kH / 2);
    QImage out(kW, kH, QImage::Format_RGB32);
    {
        QPainter p(&out);
        PaintDisplayList(p, steps, out.size(), &split);
    }
    EXPECT_EQ(out.pixel(kW / 2, kH / 2), qRgb(255, 0, 0)) << "the line over the bowl";
    EXPECT_EQ(out.pixel(1, 1), qRgb(255, 255, 255));
    const QRgb middle = out.pixel(kW / 2, kH / 2 + 20);
    EXPECT_NE(middle, qRgb(255, 255, 255)) << "the bowl over the ground";
}

// Where one outlined square passes through another, the pieces meet without
// a line: only the squares' own sides are outlined.
TEST_F(SplitVectors, CutsAreNotOutlined) {
    const GraphState g = View();
    SpaceScene s;
    SpacePolygon flat;
    flat.at[0] = {-2, -2, 2};
    flat.at[1] = {2, -2, 2};
    flat.at[2] = {2, 2, 2};
    flat.at[3] = {-2, 2, 2};
    flat.fill = 0x0000FF;
    SpacePolygon tilted = flat;
    tilted.at[0] = {-1.5, -1.5, 0};
    tilted.at[1] = {1.5, -1.5, 0};
    tilted.at[2] = {1.5, 1.5, 5};
    tilted.at[3] = {-1.5, 1.5, 5};
    tilted.fill = 0xFF0000;
    s.polygons = {flat, tilted};
    const SplitPicture split = SplitScene(s, g);
    ASSERT_GT(split.polygons.size(), 2u);
    QImage out(kW, kH, QImage::Format_RGB32);
    {
        QPainter p(&out);
        PaintDisplayList(p, Ground(), out.size(), &split);
    }
    // The squares cross along y = -0.3 at z = 2; its middle:
    const ImagePoint cross = *ImagePosition(g, 0, -0.3, 2);
    int black = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            black += out.pixel(static_cast<int>(cross.x) + dx, static_cast<int>(cross.y) + dy) == qRgb(0, 0, 0);
    EXPECT_EQ(black, 0);
    // A side of the flat square stays outlined.
    const ImagePoint side = *ImagePosition(g, 0, -2, 2);
    bool outlined = false;
    for (int dy = -1; dy <= 1; ++dy)
        outlined |= out.pixel(static_cast<int>(side.x + 0.5), static_cast<int>(side.y + 0.5) + dy) == qRgb(0, 0, 0);
    EXPECT_TRUE(outlined);
}

}  // namespace
}  // namespace vemlo
