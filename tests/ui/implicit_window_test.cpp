// The implicit surfaces in the program: the start menu's sixth button, the
// window of the mode, its menus, the grid dialog behind Curves, Draw and the
// formula error.

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "engine/Implicit.h"
#include "engine/Modes.h"
#include "dialog_driver.h"
#include "ui/forms/Changer1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

class ImplicitWindowTest : public UiTest {
protected:
    static void Draw() {
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    static void EnterFunction(const QString& text) {
        ModalAnswer a(EqnDlg, {{"Edit1", text}});
        VemloScrn1->Function1->trigger();
        EXPECT_TRUE(a.shown());
    }
};

TEST_F(ImplicitWindowTest, TheSixthButtonSitsUnderTheMenuAndOpensTheMode) {
    QPushButton* b = Find<QPushButton>(MainMenu1, "btnChoice6");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "6");
    EXPECT_EQ(b->parentWidget()->objectName(), "Panel4");
    EXPECT_EQ(b->parentWidget()->geometry(), QRect(40, 310, 496, 50));
    EXPECT_EQ(Find<QLabel>(MainMenu1, "Label6")->text(), "Draw Implicit Surfaces F(x,y,z)=0");
    Pick('6');
    ASSERT_TRUE(VemloScrn1->isVisible());
    EXPECT_EQ(VemloScrn1->Graph().Choice, ImplicitChoice);
    EXPECT_EQ(VemloScrn1->windowTitle(), "        Vemlo  Implicit Surfaces");
    EXPECT_EQ(VemloScrn1->Graph().ImplicitGrid, DefaultImplicitGrid);
    // The menus that apply: plane, line, curves (the grid), contours and
    // movie; no step or domain.
    EXPECT_TRUE(VemloScrn1->Plane1->menuAction()->isVisible());
    EXPECT_TRUE(VemloScrn1->Line1->menuAction()->isVisible());
    EXPECT_TRUE(VemloScrn1->Curves1->isVisible());
    EXPECT_TRUE(VemloScrn1->Contours1->menuAction()->isVisible());
    EXPECT_FALSE(VemloScrn1->Step1->isVisible());
    EXPECT_TRUE(VemloScrn1->Movie1->menuAction()->isVisible());
    EXPECT_FALSE(VemloScrn1->Domain1->isVisible());
    // Back in mode 1 the Domain item is there again.
    VemloScrn1->Exit1->trigger();
    Pick('1');
    EXPECT_TRUE(VemloScrn1->Domain1->isVisible());
}

TEST_F(ImplicitWindowTest, CurvesSetsTheGridResolution) {
    Pick('6');
    {
        ModalAnswer a(ChangeDlg, {{"Edit1", "120"}});
        VemloScrn1->Curves1->trigger();
        EXPECT_TRUE(a.shown());
    }
    EXPECT_EQ(VemloScrn1->Graph().ImplicitGrid, 120);
    EXPECT_EQ(VemloScrn1->Graph().DeltaX, 15);  // the curve counts stay
    {
        ModalAnswer a(ChangeDlg, {{"Edit1", "abc"}});
        VemloScrn1->Curves1->trigger();
    }
    EXPECT_EQ(VemloScrn1->Graph().ImplicitGrid, 120);
}

TEST_F(ImplicitWindowTest, GridDialogShowsOneBoxAndRepairs) {
    GraphState g;
    g.ImplicitGrid = 40;
    TChangeDlg dlg;
    WhenShown(dlg, {{{"Edit1", "500"}}, true, [](QDialog& d) {
                        EXPECT_EQ(d.windowTitle(), "Grid Resolution");
                        EXPECT_EQ(LabelOf(d, "Label3")->text(), "Per axis ");
                        EXPECT_FALSE(BoxOf(d, "Edit2")->isVisible());
                    }});
    EXPECT_TRUE(ChangeGrid(g, dlg));
    EXPECT_EQ(g.ImplicitGrid, MaxImplicitGrid);
}

TEST_F(ImplicitWindowTest, DrawShowsTheSphereAndAFailingFormulaAsksAgain) {
    Pick('6');
    EnterFunction("x^2+y^2+z^2-4");
    EXPECT_EQ(VemloScrn1->Label1->text(), "F= x^2+y^2+z^2-4");
    Draw();
    EXPECT_FALSE(VemloScrn1->Graph().FuncError);
    // The sphere's middle, at the centre of the graphing rectangle, is not background.
    const QImage picture = VemloScrn1->Image1->picture();
    const GraphState& G = VemloScrn1->Graph();
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_NE(fromQColor(middle), G.ColorBack);

    // A formula with no value anywhere: the function dialog comes back.
    EnterFunction("Ln(-1-x^2)");
    ModalAnswer fix(EqnDlg, {{"Edit1", "x^2+y^2+z^2-1"}});
    Draw();
    EXPECT_TRUE(fix.shown());
    EXPECT_EQ(VemloScrn1->Graph().SFunc, "x^2+y^2+z^2-1");
}

// At 120 cells per axis the drawing shows its progress under Cancel Draw;
// Cancel Draw stops it and the picture stays as it was.
TEST_F(ImplicitWindowTest, ProgressAndCancelDrawKeepThePicture) {
    Pick('6');
    EnterFunction("x^2+y^2+z^2-4");
    VemloScrn1->Graph().ImplicitGrid = 10;
    Draw();
    const QImage before = VemloScrn1->Image1->picture();
    QProgressBar* bar = Find<QProgressBar>(VemloScrn1, "DrawProgress");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    EnterFunction("x^2+y^2+z^2-1");
    VemloScrn1->Graph().ImplicitGrid = 120;
    bool seen = false;
    QTimer::singleShot(0, VemloScrn1, [&] {
        seen = bar->isVisible();
        VemloScrn1->DrawBtn->click();
    });
    Draw();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(VemloScrn1->Graph().Drawing);
    EXPECT_EQ(VemloScrn1->Image1->picture(), before);
}

// Contours > Draw puts the level curves over the sphere; Movie > Create
// builds the frames of the turning sphere.
TEST_F(ImplicitWindowTest, ContoursAndMovie) {
    Pick('6');
    EnterFunction("x^2+y^2+z^2-4");
    VemloScrn1->Graph().ImplicitGrid = 16;
    Draw();
    const QImage surface = VemloScrn1->Image1->picture();
    VemloScrn1->Draw4->trigger();
    EXPECT_NE(VemloScrn1->Image1->picture(), surface);
    EXPECT_LT(VemloScrn1->Graph().MinZ, -1.9);
    EXPECT_GT(VemloScrn1->Graph().MaxZ, 1.9);

    VemloScrn1->Graph().NumOfFrames = 3;
    MessageAnswer answer;
    VemloScrn1->Create1->trigger();
    EXPECT_EQ(answer.texts(), QStringList{"Movie Created..Click on Movie/Play"});
    const GraphState& G = VemloScrn1->Graph();
    ASSERT_EQ(G.TriangleFrames.size(), static_cast<std::size_t>(MaxFrames + 1));
    for (int k = 1; k <= 3; ++k) EXPECT_GT(G.TriangleFrames[static_cast<std::size_t>(k)].size(), 100u) << k;
}

}  // namespace
}  // namespace vemlo::testing
