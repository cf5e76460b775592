// Headless drawing of a whole graph: the same pixels as the program's
// pipeline, shaded facets, axes on top.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Modes.h"
#include "output/GraphPicture.h"
#include "output/QImageCanvas.h"

namespace vemlo {
namespace {

TEST(GraphPicture, StartMenuPictureIsAShadedSurfaceWithItsAxes) {
    const QImage picture = StartMenuPicture();
    ASSERT_EQ(picture.size(), QSize(143, 143));
    std::set<QRgb> colours;
    bool axes = false;
    GraphState g;
    g.Choice = '1';
    ApplyModeDefaults(g, 0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
            axes = axes || picture.pixel(x, y) == toQColor(g.ColorAxes).rgb();
        }
    EXPECT_GT(colours.size(), 20u) << "a shaded surface has many tones";
    EXPECT_TRUE(axes);
}

TEST(GraphPicture, ReferenceAndCompiledPathsDrawTheSamePicture) {
    for (char mode : {'1', '2', '3', '4'}) {
        GraphState a, b;
        for (GraphState* g : {&a, &b}) {
            g->Choice = mode;
            ApplyModeDefaults(*g, 0, 0);
            g->SFunc = "Sin(x*y)+r";
            g->XFunc = "Cos(u)*(2+Cos(v))";
            g->YFunc = "Sin(u)*(2+Cos(v))";
            g->ZFunc = "Sin(v)+t/3";
        }
        EXPECT_EQ(DrawGraphPicture(a, 200, 150, EvalPath::Compiled),
                  DrawGraphPicture(b, 200, 150, EvalPath::Reference))
            << "mode " << mode;
    }
}

GraphState Waves() {
    GraphState g;
    g.Choice = '1';
    ApplyModeDefaults(g, 0, 0);
    g.SFunc = "Sin(x)*Cos(y)";
    return g;
}

// The values at the ticks are text steps of the drawing, so they reach the
// picture files, the printout and the vector export alike; without the
// option the steps hold the axis letters only.
TEST(GraphPicture, NumberedAxesAreTextStepsOfTheDrawing) {
    GraphState plain = Waves(), numbered = Waves();
    numbered.NumberedAxes = true;
    DisplayList a, b;
    const QImage without = DrawGraphPicture(plain, 400, 300, EvalPath::Compiled, false, &a);
    const QImage with = DrawGraphPicture(numbered, 400, 300, EvalPath::Compiled, false, &b);
    EXPECT_EQ(a.texts(), (std::vector<std::string>{"Y", "Z", "X"}));
    std::set<std::string> values(b.texts().begin() + 3, b.texts().end());
    for (const char* v : {"-2", "-1", "1", "2", "-5", "5"}) EXPECT_TRUE(values.count(v)) << v;
    EXPECT_NE(with, without);
}

// At scale 2 the same graph is drawn twice as large: the image, the pens and
// the fonts; the points are placed anew, not enlarged pixels.
TEST(GraphPicture, ScaleDrawsPensAndFontsLarger) {
    GraphState one = Waves(), two = Waves();
    DisplayList a, b;
    const QImage small = DrawGraphPicture(one, 200, 150, EvalPath::Compiled, false, &a);
    const QImage large = DrawGraphPicture(two, 400, 300, EvalPath::Compiled, false, &b, nullptr, 1, 2);
    EXPECT_EQ(large.size(), QSize(400, 300));
    auto widest = [](const DisplayList& l, DisplayList::Kind kind, int DisplayList::Op::*field) {
        int most = 0;
        for (const DisplayList::Op& op : l.ops())
            if (op.kind == kind) most = std::max(most, op.*field);
        return most;
    };
    EXPECT_EQ(widest(b, DisplayList::Kind::LineTo, &DisplayList::Op::penWidth),
              2 * widest(a, DisplayList::Kind::LineTo, &DisplayList::Op::penWidth));
    EXPECT_EQ(widest(b, DisplayList::Kind::Text, &DisplayList::Op::fontSize),
              2 * widest(a, DisplayList::Kind::Text, &DisplayList::Op::fontSize));
    EXPECT_EQ(a.texts(), b.texts());
    // Scale 1 is the plain drawing to the pixel.
    GraphState three = Waves();
    EXPECT_EQ(DrawGraphPicture(three, 200, 150, EvalPath::Compiled, false, nullptr, nullptr, 1, 1), small);
}

}  // namespace
}  // namespace vemlo
