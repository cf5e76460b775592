// Two graphs of the window's scene, the bowl x^2 + y^2 and the plane graph
// 2, with View > "Exact Hidden Surfaces" on: each pixel shows the nearer,
// whichever was drawn first.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "dialog_driver.h"

#include "engine/View.h"
#include "output/QImageCanvas.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

constexpr Color kBowl = 0xFF0000, kUnder = 0x00C000, kPlane = 0x0000FF;

class ExactSceneWindowTest : public UiTest {
protected:
    void TearDown() override {
        VemloScrn1->Graph().ExactHidden = false;
        VemloScrn1->ClearScreen1->trigger();
        UiTest::TearDown();
    }
    // Draws the graph of `formula` in its colour into the window's scene.
    static void DrawOne(const char* formula) {
        GraphState& G = VemloScrn1->Graph();
        G.SFunc = formula;
        const bool plane = std::string(formula) == "2";
        G.AColor = G.GridColor = plane ? kPlane : kBowl;
        G.UColor = plane ? kPlane : kUnder;
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    // The window's picture after a Clear Screen and the two graphs drawn in order.
    static QImage Both(const char* first, const char* second) {
        VemloScrn1->ClearScreen1->trigger();
        DrawOne(first);
        DrawOne(second);
        EXPECT_EQ(VemloScrn1->Scene1.size(), 2);
        return VemloScrn1->Image1->picture().convertToFormat(QImage::Format_RGB32);
    }
    static Color At(const QImage& picture, double x, double y, double z) {
        const PointType p = Shape(VemloScrn1->Graph(), x, y, z);
        return fromQColor(picture.pixelColor(p.x, p.y));
    }
};

TEST_F(ExactSceneWindowTest, EachPixelShowsTheNearerGraphWhicheverWasDrawnFirst) {
    Pick('1');
    GraphState& G = VemloScrn1->Graph();
    G.MinX = G.MinY = G.WMinX = G.WMinY = -2;
    G.MaxX = G.MaxY = G.WMaxX = G.WMaxY = 2;
    G.WMinZ = 0, G.WMaxZ = 8;
    G.Shading = false;
    G.ExactHidden = true;
    const QImage bowlFirst = Both("x^2+y^2", "2");
    const QImage planeFirst = Both("2", "x^2+y^2");
    EXPECT_TRUE(bowlFirst == planeFirst);
    // From the default eye (theta 30, phi 40) the bowl's near wall at
    // (1.5, 0.9) lies in front of the plane, and inside the circle on the
    // far side, at (-1, -0.5), the plane in front of the bowl's bottom.
    for (const QImage& picture : {bowlFirst, planeFirst}) {
        const Color wall = At(picture, 1.5, 0.9, 3.06);
        EXPECT_TRUE(wall == kBowl || wall == kUnder) << wall;
        EXPECT_EQ(At(picture, -1, -0.5, 2), kPlane);
    }
    // Drawn over one another by the painter's order, the later graph covers the wall.
    G.ExactHidden = false;
    EXPECT_EQ(At(Both("x^2+y^2", "2"), 1.5, 0.9, 3.06), kPlane);
}

TEST_F(ExactSceneWindowTest, TheVectorExportHoldsTheScenesPiecesNotItsPixels) {
    Pick('1');
    GraphState& G = VemloScrn1->Graph();
    G.DeltaX = G.DeltaY = 30;
    G.ExactHidden = true;
    Both("x^2+y^2", "2");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("scene.svg"));
    {
        ModalSteps steps({ModalSteps::File("ExportDialog1", name)});
        Item("ExportVectorGraph1")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(steps.allDone());
    }
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("<image"));
    // Both graphs' cells, some cut where they cross.
    EXPECT_GT(text.count("<path"), 2 * 30 * 30);
}

}  // namespace
}  // namespace vemlo::testing
