// Filling the 6,400 facets of an 80 x 80 surface at 776 x 466, with their
// one-pixel outlines and without: through the Qt canvas (the own scanline
// fill) and through Qt's painter as the canvas used to hand them over.
// The facets are taken once from a real drawing of the surface, then drawn
// again and again in the same order with the same colours.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "bench/bench_graph.h"
#include "engine/Builders.h"
#include "engine/Canvas.h"
#include "engine/Modes.h"
#include "engine/View.h"
#include "output/QImageCanvas.h"

namespace {

using vemlo::Color;
using vemlo::PointType;

using vemlo::bench::kHeight;
using vemlo::bench::kWidth;

// One polygon as the engine handed it to the canvas: room for four corners, of which the first n
// are used, with the brush and pen colours in effect at that call.
struct Facet {
    PointType pts[4];
    int n;
    Color brush, pen;
};

// Keeps the polygons the engine draws; nothing else.
class FacetList : public vemlo::Canvas {
public:
    // Kept in the order the engine drew them, so replaying the list front to back keeps the same
    // overlap order.
    std::vector<Facet> facets;

    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    void setPenColor(Color c) override { pen_ = c; }
    void setPenWidth(int) override {}
    void setPenStyle(vemlo::TPenStyle s) override { style_ = s; }
    void setBrushColor(Color c) override { brush_ = c; }
    void setBrushStyle(vemlo::TBrushStyle) override {}
    void setFontColor(Color) override {}
    void setFontSize(int) override {}
    Color penColor() const override { return pen_; }
    vemlo::TPenStyle penStyle() const override { return style_; }
    PointType penPos() const override { return {}; }
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void polygon(const PointType* pts, int n) override {
        // Only triangles and quadrilaterals are kept, because a Facet holds at most four corners;
        // any other count is dropped.
        if (n < 3 || n > 4) return;
        // The colours are taken at the time of the call, because the engine sets them through
        // setBrushColor and setPenColor before each polygon.
        Facet f{{}, n, brush_, pen_};
        for (int i = 0; i < n; ++i) f.pts[i] = pts[i];
        facets.push_back(f);
    }
    void rectangle(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void textOut(int, int, const std::string&) override {}
    int textWidth(const std::string&) const override { return 0; }
    int textHeight(const std::string&) const override { return 0; }

private:
    Color pen_ = 0, brush_ = 0;
    vemlo::TPenStyle style_ = vemlo::TPenStyle::Solid;
};

const std::vector<Facet>& SurfaceFacets() {
    // The static lambda draws the surface once, on the first call, and every benchmark then shares
    // the same list without that cost.
    static const std::vector<Facet> facets = [] {
        vemlo::GraphState g;
        vemlo::bench::GraphOnImage(g, '1');
        g.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
        // 80 x 80 cells give the 6,400 facets each pass fills.
        g.DeltaX = g.DeltaY = 80;
        g.Drawing = true;
        FacetList list;
        vemlo::NullHost host;
        // The engine draws into the recording canvas, so nothing is rasterised here; only the
        // polygons and their colours are kept.
        vemlo::EvaluateF(g, list, host);
        return list.facets;
    }();
    return facets;
}

void BM_FillFacetsCanvas(benchmark::State& state, bool outlined) {
    const std::vector<Facet>& facets = SurfaceFacets();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // Refilled white each pass so every pass starts from the same pixels.
        image.fill(Qt::white);
        vemlo::QImageCanvas c(image);
        // With a Clear pen the canvas fills without outlines, which is the filled_only case.
        c.setPenStyle(outlined ? vemlo::TPenStyle::Solid : vemlo::TPenStyle::Clear);
        for (const Facet& f : facets) {
            c.setBrushColor(f.brush);
            c.setPenColor(f.pen);
            c.polygon(f.pts, f.n);
        }
        // Flushed before the pixel read so the read sees the finished fill.
        c.flush();
        // Reading one pixel keeps the compiler from dropping the drawing as unused.
        benchmark::DoNotOptimize(image.pixel(kWidth / 2, kHeight / 2));
    }
    // Reported once after the loop; the count does not change between passes.
    state.counters["facets"] = static_cast<double>(facets.size());
}

// The painter kept open, its pen and brush set only when they change.
void BM_FillFacetsPainter(benchmark::State& state, bool outlined) {
    const std::vector<Facet>& facets = SurfaceFacets();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        // Starting from ~0u makes the first facet set its brush and pen, unless its colour is
        // itself ~0u.
        Color brush = ~0u, pen = ~0u;
        for (const Facet& f : facets) {
            if (f.brush != brush) p.setBrush(vemlo::toQColor(brush = f.brush));
            // A QPen of width 0 is Qt's cosmetic pen, one pixel wide at any scale.
            if (outlined && f.pen != pen) p.setPen(QPen(vemlo::toQColor(pen = f.pen), 0));
            QPoint q[4];
            for (int i = 0; i < f.n; ++i) q[i] = QPoint(f.pts[i].x, f.pts[i].y);
            // Only the first f.n entries of q are passed, so unused slots are never read.
            p.drawPolygon(q, f.n, Qt::WindingFill);
        }
        // Ending the painter finishes its drawing before the pixel is read.
        p.end();
        benchmark::DoNotOptimize(image.pixel(kWidth / 2, kHeight / 2));
    }
    state.counters["facets"] = static_cast<double>(facets.size());
}

BENCHMARK_CAPTURE(BM_FillFacetsCanvas, outlined, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillFacetsPainter, outlined, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillFacetsCanvas, filled_only, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillFacetsPainter, filled_only, false)->Unit(benchmark::kMillisecond);

}  // namespace
