// The implicit surfaces in the program: the start menu's sixth button, the
// window of the mode, its menus, the grid dialog behind Curves, Draw and the
// formula error.

#include <QLabel>

#include "engine/Implicit.h"
#include "engine/Modes.h"
#include "dialog_driver.h"
#include "ui/Changer1.h"
#include "ui/Eqn1Dlg.h"
#include "ui/TImage.h"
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
    // The menus that apply: plane, line, curves (the grid); no contours,
    // step, movie or domain.
    EXPECT_TRUE(VemloScrn1->Plane1->menuAction()->isVisible());
    EXPECT_TRUE(VemloScrn1->Line1->menuAction()->isVisible());
    EXPECT_TRUE(VemloScrn1->Curves1->isVisible());
    EXPECT_FALSE(VemloScrn1->Contours1->menuAction()->isVisible());
    EXPECT_FALSE(VemloScrn1->Step1->isVisible());
    EXPECT_FALSE(VemloScrn1->Movie1->menuAction()->isVisible());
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

}  // namespace
}  // namespace vemlo::testing
