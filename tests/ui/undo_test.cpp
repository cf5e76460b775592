// Undo and redo of the settings and the view, zooming with the wheel, the
// live compass boxes, windows kept on the screen and a drag that keeps the
// last picture on show while it redraws.
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QThread>
#include <QUndoStack>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "dialog_driver.h"
#include "engine/Settings.h"
#include "ui/forms/Axes1.h"
#include "ui/forms/Changer1.h"
#include "ui/forms/ColorFm.h"
#include "ui/commands/CommandGuard.h"
#include "ui/commands/DragTurn.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/Param1.h"
#include "ui/forms/SampleList.h"
#include "ui/forms/ViewDlg.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/commands/UndoHistory.h"
#include "ui/forms/Zlevels.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

constexpr double kPi = 3.141592653589793;

class UndoTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Pick('1');
        VemloScrn1->Graph().SFunc = "x*y/3";
        // The formula set here, not by a command, is where the history starts.
        VemloScrn1->History->Reset();
    }
    void TearDown() override {
        if (ZlevelsFm) ZlevelsFm->close();
        UiTest::TearDown();
    }

    static TImage* Image() { return VemloScrn1->Image1; }
    static QImage Picture() { return Image()->picture(); }
    static double Degrees(double radians) { return radians * 180 / kPi; }
    static QUndoStack& Stack() { return VemloScrn1->History->Stack(); }
    static void Undo() { Item("Undo1")->trigger(); }
    static void Redo() { Item("Redo1")->trigger(); }

    static void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QWidget* top = VemloScrn1;
        const QPoint p = Image()->mapTo(top, at);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, top->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &e);
    }
    static void DragBy(QPoint from, const std::vector<QPoint>& steps) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (const QPoint& s : steps) Mouse(QEvent::MouseMove, from += s, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, from, Qt::NoButton);
        QApplication::processEvents();
    }
    static void Wheel(int eighths) {
        const QPointF at(50, 50);
        QWheelEvent e(at, Image()->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(Image(), &e);
    }
    /// Types into a compass box and presses Enter there.
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::processEvents();
    }
};

// A drag of several moves is one step: undo brings back the angles, their
// boxes and the picture the graph had; redo the dragged ones.
TEST_F(UndoTest, UndoAfterADragRestoresTheAnglesAndThePicture) {
    EXPECT_FALSE(Item("Undo1")->isEnabled());
    VemloScrn1->DrawButn2->click();
    const QImage before = Picture();
    const GraphState& G = VemloScrn1->Graph();
    const double theta = G.Theta, phi = G.Phi;
    DragBy({100, 100}, {{20, 0}, {0, -10}, {6, 4}});
    const QImage dragged = Picture();
    ASSERT_NE(G.Theta, theta);
    ASSERT_NE(dragged, before);
    EXPECT_EQ(Stack().count(), 1);
    ASSERT_TRUE(Item("Undo1")->isEnabled());
    EXPECT_FALSE(Item("Redo1")->isEnabled());
    EXPECT_EQ(Item("Undo1")->statusTip(), QStringLiteral("Undo Turn"));

    Undo();
    EXPECT_EQ(G.Theta, theta);
    EXPECT_EQ(G.Phi, phi);
    EXPECT_EQ(VemloScrn1->Edit4->text(), QStringLiteral(" 30.0"));
    EXPECT_EQ(VemloScrn1->Edit5->text(), QStringLiteral(" 40.0"));
    EXPECT_TRUE(Picture() == before) << "the picture at the old angles";
    EXPECT_FALSE(Item("Undo1")->isEnabled());
    ASSERT_TRUE(Item("Redo1")->isEnabled());

    Redo();
    EXPECT_NEAR(Degrees(G.Theta), 17, 1e-9);
    EXPECT_NEAR(Degrees(G.Phi), 43, 1e-9);
    EXPECT_EQ(VemloScrn1->Edit4->text(), QStringLiteral(" 17.0"));
    EXPECT_TRUE(Picture() == dragged);
}

// Each dialog's OK that changes something is a step; a Cancel or an OK that
// changes nothing is none. Undo puts the settings and their labels back.
TEST_F(UndoTest, DialogStepsUndoInTurnWithTheirLabels) {
    GraphState& G = VemloScrn1->Graph();
    const double a = G.A;  // a new graph keeps the last copies of the parameters
    {
        ModalAnswer a(EqnDlg, {{"Edit1", "x-y"}});
        VemloScrn1->Function1->trigger();
    }
    {
        ModalAnswer a(ParamDlg, {{"Edit1", "2"}});
        VemloScrn1->Parameters1->trigger();
    }
    {
        ModalAnswer a(ChangeDlg, {{"Edit1", "Saddle"}});
        VemloScrn1->GraphTitle1->trigger();
    }
    {
        ModalAnswer a(ChangeDlg, {{"Edit1", "25"}}, false);
        VemloScrn1->Curves1->trigger();
    }
    {
        ModalAnswer a(ViewDlg, {});
        VemloScrn1->View1->trigger();
    }
    ASSERT_EQ(Stack().count(), 3);
    EXPECT_EQ(Stack().undoText(), QStringLiteral("Graph Title"));
    EXPECT_EQ(VemloScrn1->Panel2->text(), QStringLiteral("Saddle"));

    Undo();
    EXPECT_EQ(G.Title, "");
    EXPECT_EQ(VemloScrn1->Panel2->text(), QString());
    Undo();
    EXPECT_EQ(G.Par[1], 0);
    EXPECT_EQ(G.A, a);
    EXPECT_EQ(VemloScrn1->Label3->text(), QString::fromStdString(ParamPrefix(1) + ParamValueText(0)));
    Undo();
    EXPECT_EQ(G.SFunc, "x*y/3");
    EXPECT_EQ(VemloScrn1->Label1->text(), QStringLiteral("Z= x*y/3"));
    EXPECT_FALSE(Item("Undo1")->isEnabled());

    Redo();
    EXPECT_EQ(G.SFunc, "x-y");
    EXPECT_EQ(VemloScrn1->Label1->text(), QStringLiteral("Z= x-y"));
    // A new change drops the steps that were undone.
    {
        ModalAnswer a(ChangeDlg, {{"Edit1", "0.5"}});
        VemloScrn1->Step1->setVisible(true);
        VemloScrn1->Step1->trigger();
    }
    EXPECT_FALSE(Item("Redo1")->isEnabled());
    EXPECT_EQ(Stack().count(), 2);
}

// The modeless windows change the settings at each click: a sample picked
// and a colour chosen are steps, named after their window.
TEST_F(UndoTest, SamplePicksAndColourClicksAreSteps) {
    GraphState& G = VemloScrn1->Graph();
    const Color above = G.AColor;
    VemloScrn1->Samples1->trigger();
    SampleFm->RadioButton[2]->click();
    const std::string picked = G.SFunc;
    ASSERT_NE(picked, "x*y/3");
    EXPECT_EQ(Stack().undoText(), QStringLiteral("Surface Samples"));
    VemloScrn1->Colors1->trigger();
    ColorForm->RadioButton[3]->click();
    ASSERT_NE(G.AColor, above);
    EXPECT_EQ(Stack().undoText(), QStringLiteral("Drawing Colors"));
    EXPECT_EQ(Stack().count(), 2);
    Undo();
    EXPECT_EQ(G.AColor, above);
    EXPECT_EQ(G.SFunc, picked);
    Undo();
    EXPECT_EQ(G.SFunc, "x*y/3");
    EXPECT_EQ(VemloScrn1->Label1->text(), QStringLiteral("Z= x*y/3"));
    SampleFm->hide();
    ColorForm->hide();
}

// Undoing a settings change of a drawn graph draws it again as it was.
TEST_F(UndoTest, UndoOfASettingRedrawsADrawnGraph) {
    VemloScrn1->DrawButn2->click();
    const QImage before = Picture();
    {
        ModalAnswer a(AxesDlg, {{"Edit5", "-3"}});
        VemloScrn1->ChangeAxes1->trigger();
    }
    VemloScrn1->DrawButn2->click();
    ASSERT_NE(Picture(), before);
    Undo();
    EXPECT_EQ(VemloScrn1->Graph().WMinZ, -10);
    EXPECT_TRUE(Picture() == before);
}

// A new graph starts an empty history.
TEST_F(UndoTest, PickingAModeForgetsTheSteps) {
    DragBy({100, 100}, {{20, 0}});
    ASSERT_TRUE(Item("Undo1")->isEnabled());
    VemloScrn1->Exit1->trigger();
    Pick('2');
    EXPECT_FALSE(Item("Undo1")->isEnabled());
    EXPECT_EQ(Stack().count(), 0);
}

// The wheel moves the eye by 0.9 of rho a notch, redrawing each time; the
// turns of one gesture are one step, a pause begins the next.
TEST_F(UndoTest, TheWheelZoomsAndEachGestureIsOneStep) {
    VemloScrn1->DrawButn2->click();
    const QImage before = Picture();
    GraphState& G = VemloScrn1->Graph();
    const int redraws = VemloScrn1->Drag->Redraws();
    Wheel(120);
    Wheel(120);
    Wheel(120);
    EXPECT_NEAR(G.Rho, 200 * 0.9 * 0.9 * 0.9, 1e-9);
    EXPECT_EQ(VemloScrn1->Drag->Redraws() - redraws, 3) << "redrawn live";
    const QImage near = Picture();
    EXPECT_NE(near, before);
    EXPECT_EQ(Stack().count(), 1);

    QThread::msleep(UndoHistory::kZoomGestureMs + 100);
    Wheel(-120);
    EXPECT_NEAR(G.Rho, 200 * 0.9 * 0.9, 1e-9);
    EXPECT_EQ(Stack().count(), 2);

    Undo();
    EXPECT_NEAR(G.Rho, 200 * 0.9 * 0.9 * 0.9, 1e-9);
    EXPECT_TRUE(Picture() == near);
    Undo();
    EXPECT_EQ(G.Rho, 200);
    EXPECT_TRUE(Picture() == before);
}

// Enter in a compass box turns the view as the arrows do, with the view
// dialog's repairs; an unreadable entry gives the box its angle back.
TEST_F(UndoTest, TypedAnglesTurnTheView) {
    QLineEdit* const theta = VemloScrn1->Edit4;
    QLineEdit* const phi = VemloScrn1->Edit5;
    const GraphState& G = VemloScrn1->Graph();
    struct Row {
        QLineEdit* box;
        const char* typed;
        double theta, phi;  // degrees afterwards
        const char* shown;
    };
    const Row rows[] = {
        {theta, "120", 120, 40, "120.0"}, {theta, "-30", 330, 40, "330.0"}, {theta, "400", 40, 40, " 40.0"},
        {phi, "200", 30, 180, "180.0"},   {phi, "-5", 30, 0, "  0.0"},      {theta, "abc", 30, 40, " 30.0"},
        {theta, "", 30, 40, " 30.0"},     {phi, "2*5", 30, 10, " 10.0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        Pick('1');
        const int redraws = VemloScrn1->Drag->Redraws();
        Type(r.box, QString::fromLatin1(r.typed));
        EXPECT_NEAR(Degrees(G.Theta), r.theta, 1e-9);
        EXPECT_NEAR(Degrees(G.Phi), r.phi, 1e-9);
        EXPECT_EQ(r.box->text(), QString::fromLatin1(r.shown));
        const bool turned = r.theta != 30 || r.phi != 40;
        EXPECT_EQ(VemloScrn1->Drag->Redraws() - redraws, turned ? 1 : 0);
        EXPECT_EQ(Stack().count(), turned ? 1 : 0);
    }
}

// Leaving a box for another control enters it; the focus going to another
// window (a dialog opening) does not.
TEST_F(UndoTest, LeavingABoxForAnotherControlEntersIt) {
    const GraphState& G = VemloScrn1->Graph();
    QLineEdit* const theta = VemloScrn1->Edit4;
    theta->setText(QStringLiteral("120"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(theta, &away);
    EXPECT_NEAR(Degrees(G.Theta), 30, 1e-9);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(theta, &tab);
    EXPECT_NEAR(Degrees(G.Theta), 120, 1e-9);
    EXPECT_EQ(theta->text(), QStringLiteral("120.0"));
}

// Typing 120 gives the picture that the view dialog's 120 and a redraw give.
TEST_F(UndoTest, TypedThetaDrawsTheGraphAtThatAngle) {
    VemloScrn1->DrawButn2->click();
    Type(VemloScrn1->Edit4, QStringLiteral("120"));
    EXPECT_NEAR(Degrees(VemloScrn1->Graph().Theta), 120, 1e-9);
    const QImage typed = Picture();
    VemloScrn1->ClearScreen1->trigger();
    VemloScrn1->DrawButn2->click();
    EXPECT_TRUE(Picture() == typed);
    Undo();
    EXPECT_NEAR(Degrees(VemloScrn1->Graph().Theta), 30, 1e-9);
    EXPECT_EQ(VemloScrn1->Edit4->text(), QStringLiteral(" 30.0"));
}

// While a drag redraws, the image shows the last complete picture, and the
// new one only once it is done; Cancel Draw does not flash up at each step.
TEST_F(UndoTest, ADragKeepsTheLastPictureOnShowWhileItRedraws) {
    {
        ModalAnswer a(ChangeDlg, {{"Edit1", "80"}, {"Edit2", "80"}});
        VemloScrn1->Curves1->trigger();
    }
    VemloScrn1->DrawButn2->click();
    const QImage complete = Picture();
    // A turn only paints the kept surface, which gives events no turn while
    // it runs; a changed formula makes the turn evaluate again, as a long
    // redraw does, and the check runs in the middle of it.
    VemloScrn1->Graph().SFunc += "+0*x";
    bool ran = false, drawing = false, cancelShown = true;
    QImage seen, painted;
    CommandGuard& guard = *VemloScrn1->Guard;
    const int delay = guard.delay();
    guard.setDelay(60000);
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ran = true;
            drawing = VemloScrn1->Busy();
            cancelShown = VemloScrn1->DrawBtn->isVisible();
            seen = Image()->shown();
            painted = Image()->grab().toImage().convertToFormat(complete.format());
        },
        Qt::QueuedConnection);
    DragBy({100, 100}, {{30, 0}});
    guard.setDelay(delay);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(drawing) << "looked while the redraw ran";
    EXPECT_FALSE(cancelShown) << "Cancel Draw waits as long as the commands do to show disabled";
    EXPECT_TRUE(seen == complete);
    EXPECT_TRUE(painted == complete) << "the control paints the last complete picture";
    EXPECT_TRUE(Image()->shown() == Picture()) << "the new picture once it is done";
    EXPECT_NE(Picture(), complete);
}

// The levels window, placed beside the graph under Cancel Draw, stays on a
// 1440 x 900 screen, also with the main window at the bottom of the screen.
TEST_F(UndoTest, ContourLevelsWindowIsOnTheScreen) {
    const QPoint placed = VemloScrn1->pos();
    VemloScrn1->move(placed.x(), 900 - VemloScrn1->frameGeometry().height());
    VemloScrn1->ClearScreen1->trigger();
    VemloScrn1->DrawButn2->click();
    Item("Draw4")->trigger();
    QApplication::processEvents();
    VemloScrn1->move(placed);
    ASSERT_TRUE(ZlevelsFm->isVisible());
    const QRect screen(0, 0, 1440, 900);
    EXPECT_TRUE(screen.contains(ZlevelsFm->frameGeometry())) << "window";
    const QRect close(ZlevelsFm->CloseBtn->mapToGlobal(QPoint(0, 0)), ZlevelsFm->CloseBtn->size());
    EXPECT_TRUE(screen.contains(close)) << "Close button";
}

// KeepOnScreen moves a window the least way onto the screen.
TEST(KeepOnScreen, MovesTheLeastWayOntoTheScreen) {
    SetScreenSizeOverride(QSize(1440, 900));
    const struct {
        QRect at;
        QPoint expected;
    } rows[] = {
        {{100, 100, 200, 238}, {100, 100}},     {{1300, 800, 200, 238}, {1240, 662}},
        {{-50, -20, 200, 238}, {0, 0}},         {{1300, -20, 200, 238}, {1240, 0}},
        {{100, 100, 1600, 1000}, {0, 0}},       {{1240, 662, 200, 238}, {1240, 662}},
    };
    for (const auto& r : rows) {
        QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
        w.setGeometry(r.at);
        KeepOnScreen(&w);
        EXPECT_EQ(w.pos(), r.expected) << r.at.x() << "," << r.at.y();
        PlaceWindow(&w, r.at.topLeft());
        EXPECT_EQ(w.pos(), r.expected);
    }
}

}  // namespace
}  // namespace vemlo::testing
