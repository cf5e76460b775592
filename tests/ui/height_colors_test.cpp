// Colour by height, the colour bar and true proportions driven as a user
// drives them: the surface colour form's "By Height..." and the View menu.
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <cmath>

#include "dialog_driver.h"
#include "engine/ColorMap.h"
#include "ui/forms/ColorFm.h"
#include "ui/forms/HeightDlg.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

class HeightColorsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Pick('1');
    }
    void TearDown() override {
        GraphState& G = VemloScrn1->Graph();
        G.ColorByHeight = G.ColorBar = G.TrueProportions = false;
        G.ColorMap = ColorMapKind::Viridis;
        G.ColorRange = ColorRangeKind::Drawn;
        ColorForm->hide();
        UiTest::TearDown();
    }
    /// Sets the dialog's controls as a user would.
    static ModalAnswer::Look Choose(bool height, int map, int range, bool bar) {
        return [=](QDialog& d) {
            d.findChild<QCheckBox*>("CheckHeight")->setChecked(height);
            d.findChild<QComboBox*>("ComboMap")->setCurrentIndex(map);
            d.findChild<QComboBox*>("ComboRange")->setCurrentIndex(range);
            d.findChild<QCheckBox*>("CheckColorBar")->setChecked(bar);
        };
    }
};

TEST_F(HeightColorsTest, TheFormsButtonAndTheMenuOpenTheDialogOkWritesCancelKeeps) {
    GraphState& G = VemloScrn1->Graph();
    THeightDlg* dlg = ColorForm->HeightDlg;
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->objectName(), "HeightDlg");
    EXPECT_EQ(dlg->windowTitle(), "Color by Height");
    {
        ModalAnswer a(dlg, {}, true, Choose(true, 1, 1, true));
        ColorForm->Button4->click();
        EXPECT_TRUE(a.shown());
    }
    EXPECT_TRUE(G.ColorByHeight);
    EXPECT_EQ(G.ColorMap, ColorMapKind::Cividis);
    EXPECT_EQ(G.ColorRange, ColorRangeKind::Box);
    EXPECT_TRUE(G.ColorBar);
    {
        // The dialog opens on the graph's settings; Cancel changes nothing.
        ModalAnswer a(dlg, {}, false, [](QDialog& d) {
            EXPECT_TRUE(d.findChild<QCheckBox*>("CheckHeight")->isChecked());
            EXPECT_EQ(d.findChild<QComboBox*>("ComboMap")->currentText(), "Cividis");
            EXPECT_EQ(d.findChild<QComboBox*>("ComboRange")->currentText(), "Window box z");
            Choose(false, 3, 0, false)(d);
        });
        Item("ColorByHeight1")->trigger();
        EXPECT_TRUE(a.shown());
    }
    EXPECT_TRUE(G.ColorByHeight);
    EXPECT_EQ(G.ColorMap, ColorMapKind::Cividis);
    {
        ModalAnswer a(dlg, {}, true, Choose(false, 2, 0, false));
        Item("ColorByHeight1")->trigger();
        EXPECT_TRUE(a.shown());
    }
    EXPECT_FALSE(G.ColorByHeight);
    EXPECT_EQ(G.ColorMap, ColorMapKind::Diverging);
    EXPECT_EQ(G.ColorRange, ColorRangeKind::Drawn);
    EXPECT_FALSE(G.ColorBar);
}

TEST_F(HeightColorsTest, TrueProportionsIsACheckItemShowingTheGraphsSetting) {
    GraphState& G = VemloScrn1->Graph();
    QAction* item = Item("TrueProportions1");
    ASSERT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(G.TrueProportions);
    // The view is fitted anew at once: one scale across and down.
    EXPECT_DOUBLE_EQ(std::fabs(G.M2[1][1]), std::fabs(G.M2[2][2]));
    item->trigger();
    EXPECT_NE(std::fabs(G.M2[1][1]), std::fabs(G.M2[2][2]));
    EXPECT_FALSE(G.TrueProportions);
    // Set elsewhere (a graph file, say): the menu shows it when it opens.
    G.TrueProportions = true;
    emit VemloScrn1->View2->aboutToShow();
    EXPECT_TRUE(item->isChecked());
}

TEST_F(HeightColorsTest, DrawShowsTheHeightsColoursAndTheBarInTheWindowAndItsPicture) {
    GraphState& G = VemloScrn1->Graph();
    G.SFunc = "x^2+y^2";
    G.ColorByHeight = G.ColorBar = true;
    G.Shading = false;
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    ASSERT_TRUE(G.ColorSpan.known);
    const QImage image = VemloScrn1->Image1->picture();
    // The bar's middle row, a few pixels into the bar from its left.
    int barColumn = -1;
    const int mid = image.height() / 2;
    const Color middle = ColorOfHeight({G.ColorMap, G.ColorSpan.lo, G.ColorSpan.hi},
                                       (G.ColorSpan.lo + G.ColorSpan.hi) / 2);
    for (int x = image.width() - 1; x >= image.width() - 120 && barColumn < 0; --x)
        if (fromQColor(image.pixelColor(x, mid)) == middle) barColumn = x;
    EXPECT_GE(barColumn, 0) << "no bar at the right edge";
    // The composed picture (saving, the clipboard, printing) holds it too.
    const QImage picture = VemloScrn1->PicMap.image();
    ASSERT_EQ(picture.size(), image.size());
    if (barColumn >= 0) {
        EXPECT_EQ(fromQColor(picture.pixelColor(barColumn, mid)), middle);
    }
    G.Shading = true;
}

}  // namespace
}  // namespace vemlo::testing
