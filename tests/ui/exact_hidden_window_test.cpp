// View > "Exact Hidden Surfaces" and "Show Intersections" driven as a user
// drives them, with the paraboloid and the plane z = 2 in the window.
#include <QApplication>
#include <QMenu>

#include "engine/Intersections.h"
#include "engine/View.h"
#include "output/QImageCanvas.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

constexpr Color kPlane = 0xFF0000;

class ExactHiddenWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Pick('1');
        GraphState& G = VemloScrn1->Graph();
        G.SFunc = "x^2+y^2";
        G.MinX = G.MinY = G.WMinX = G.WMinY = -2;
        G.MaxX = G.MaxY = G.WMaxX = G.WMaxY = 2;
        G.WMinZ = 0, G.WMaxZ = 8;
        G.DColor = kPlane;
        G.PlaneDraw = G.PlaneFlag = true;
        G.P1 = G.P2 = 0, G.P3 = 2;
        G.N1 = G.N2 = 0, G.N3 = 1;
        G.PMinX = G.PMinY = -2, G.PMaxX = G.PMaxY = 2;
    }
    void TearDown() override {
        GraphState& G = VemloScrn1->Graph();
        G.ExactHidden = G.ShowIntersections = G.PlaneDraw = G.PlaneFlag = false;
        UiTest::TearDown();
    }
    // The colour the window's picture and the composed picture show at a point.
    static Color At(double x, double y, double z) {
        const GraphState& G = VemloScrn1->Graph();
        const PointType p = Shape(G, x, y, z);
        const Color shown = fromQColor(VemloScrn1->Image1->picture().pixelColor(p.x, p.y));
        EXPECT_EQ(fromQColor(VemloScrn1->PicMap.image().pixelColor(p.x, p.y)), shown);
        return shown;
    }
};

TEST_F(ExactHiddenWindowTest, TheSwitchesAreCheckItemsShowingTheGraphsSettings) {
    GraphState& G = VemloScrn1->Graph();
    for (const char* name : {"ExactHidden1", "ShowIntersections1"}) {
        QAction* item = Item(name);
        ASSERT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
    }
    Item("ExactHidden1")->trigger();
    EXPECT_TRUE(G.ExactHidden);
    Item("ShowIntersections1")->trigger();
    EXPECT_TRUE(G.ShowIntersections);
    // Set elsewhere (a graph file, say): the menu shows it when it opens.
    G.ExactHidden = G.ShowIntersections = false;
    emit VemloScrn1->View2->aboutToShow();
    EXPECT_FALSE(Item("ExactHidden1")->isChecked());
    EXPECT_FALSE(Item("ShowIntersections1")->isChecked());
}

TEST_F(ExactHiddenWindowTest, ThePlaneHidesTheBowlOnlyWhereItIsNearer) {
    // From the default eye (theta 30, phi 40) the bowl's near wall at
    // (1.5, 0.9) lies in front of the plane, and the plane inside the circle
    // on the far side, at (-1, -0.5), in front of the bowl's bottom.
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    // The painter's order puts the plane over the wall.
    EXPECT_EQ(At(1.5, 0.9, 3.06), kPlane);
    // Switched on, the window draws again: the wall shows.
    Item("ExactHidden1")->trigger();
    QApplication::processEvents();
    EXPECT_NE(At(1.5, 0.9, 3.06), kPlane);
    EXPECT_EQ(At(-1, -0.5, 2), kPlane);
    // The circle where they cross, on its far side.
    Item("ShowIntersections1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(At(-1, -1, 2), kIntersectionColor);
    EXPECT_NE(At(1.5, 0.9, 3.06), kIntersectionColor);
}

}  // namespace
}  // namespace vemlo::testing
