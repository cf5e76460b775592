// The point under the pointer in the status bar with a ring over the graph,
// pins by a click that does not drag (kept through turns, listed, added by
// parameters, saved with the graph, dropped by Clear Screen), and the
// keyboard's cursor over the grid; none of it reaches the picture unpinned.

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>

#include "dialog_driver.h"
#include "engine/PointMarks.h"
#include "engine/View.h"
#include "output/GraphFile.h"
#include "output/QImageCanvas.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/commands/ReadoutCommands.h"
#include "ui/forms/PinsDlg.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

class ReadoutUiTest : public UiTest {
protected:
    // Returns the main window's readout commands; the first test asserts this is non-null before
    // using it.
    static ReadoutCommands* Commands() { return VemloScrn1->Readout; }
    /// The bowl x^2 + y^2 over -2..2, drawn.
    static void Bowl() {
        // The mode is picked first, so the domain and window limits below are set on that mode's
        // graph state.
        Pick('1');
        GraphState& g = VemloScrn1->Graph();
        g.SFunc = "x^2+y^2";
        g.MinX = g.MinY = g.WMinX = g.WMinY = -2;
        g.MaxX = g.MaxY = g.WMaxX = g.WMaxY = 2;
        // The z window is 0..8 because the bowl reaches 2^2 + 2^2 = 8 at the corners of -2..2.
        g.WMinZ = 0;
        g.WMaxZ = 8;
        VemloScrn1->DrawButn2->click();
        // Lets the draw finish before any test reads the picture or projects a point.
        QApplication::processEvents();
    }
    static QPoint Pixel(double x, double y) {
        // Projects the bowl's point (x, y, x^2+y^2) with the current view. After a turn the result
        // changes, so callers must call it again after each redraw.
        const PointType p = Shape(VemloScrn1->Graph(), x, y, x * x + y * y);
        return {p.x, p.y};
    }
    static void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // The event goes straight to the image widget, with the global position derived from the
        // local one, so no real pointer or window focus is needed.
        QMouseEvent e(type, QPointF(at), VemloScrn1->Image1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(VemloScrn1->Image1, &e);
        QApplication::processEvents();
    }
    static void Move(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // Press and release at one spot with no move between them counts as a click, not a drag.
    static void Click(QPoint at) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    static void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(VemloScrn1->Image1, &e);
        QApplication::processEvents();
    }
    // Counts pixels exactly equal to the pin colour. Zero means no pin reached the picture.
    static int PinPixels() {
        const QImage p = VemloScrn1->Image1->picture();
        const QRgb pin = toQColor(PinColor).rgb();
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == pin;
        return n;
    }
};

TEST_F(ReadoutUiTest, ThePointUnderThePointerShowsInTheStatusBarAndNotInThePicture) {
    Bowl();
    ReadoutCommands* r = Commands();
    ASSERT_NE(r, nullptr);
    // Kept so that the picture after hovering can be compared with it unchanged.
    const QImage before = VemloScrn1->Image1->picture();
    const QPoint at = Pixel(-1.2, -0.8);
    Move(at);
    const QString shown = VemloScrn1->statusBar()->currentMessage();
    EXPECT_TRUE(shown.startsWith("Point: x = -1.")) << shown.toStdString();
    // The message starts with the point and, after a "|" separator, repeats an x value near -1.
    EXPECT_TRUE(shown.contains("|  x = -1.")) << shown.toStdString();
    ASSERT_TRUE(r->Marker->point());
    // The ring sits within 2 pixels, in Manhattan distance, of the pointer.
    EXPECT_LE((*r->Marker->point() - at).manhattanLength(), 2);
    // The ring may be hidden only when the window itself is not shown.
    EXPECT_TRUE(r->Marker->isVisible() || !VemloScrn1->isVisible());
    EXPECT_EQ(VemloScrn1->Image1->picture(), before) << "the readout stays off the picture";
    // The background has no point: the readout empties.
    Move(QPoint(3, 3));
    EXPECT_TRUE(VemloScrn1->statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(r->Marker->point());
}

TEST_F(ReadoutUiTest, AClickPinsAPointThatStaysThroughTurnsAndGoesWithClearScreen) {
    Bowl();
    ReadoutCommands* r = Commands();
    EXPECT_EQ(PinPixels(), 0);
    // A drag turns the graph and pins nothing.
    const QPoint at = Pixel(-1.2, -0.8);
    // Press, a 30-pixel move with the left button held, then release is a drag: it turns the view
    // and pins nothing.
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, at + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(r->Pins().empty());
    // The drag turned the view, so the pixel of (-1.2, -0.8) is found again only after this
    // redraw.
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    const QPoint again = Pixel(-1.2, -0.8);
    Click(again);
    ASSERT_EQ(r->Pins().size(), 1u);
    // The 0.2 tolerance allows for the pin landing on whatever lies under a whole pixel.
    EXPECT_NEAR(r->Pins()[0].at.x, -1.2, 0.2);
    EXPECT_NEAR(r->Pins()[0].at.y, -0.8, 0.2);
    EXPECT_GT(PinPixels(), 0);
    const std::string label = PinLabel(r->Pins()[0]);
    const auto& texts = VemloScrn1->Image1->displayList().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << "vector pictures carry the label";
    // Kept through a turn of the view and in the graph file.
    VemloScrn1->Arrow4->click();
    QApplication::processEvents();
    EXPECT_EQ(r->Pins().size(), 1u);
    EXPECT_GT(PinPixels(), 0);
    EXPECT_TRUE(VemloScrn1->GraphFiles->CurrentText().contains("pinned"));
    // Clear Screen drops them.
    VemloScrn1->ClearScreen1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(r->Pins().empty());
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    EXPECT_EQ(PinPixels(), 0);
    EXPECT_FALSE(VemloScrn1->GraphFiles->CurrentText().contains("pinned"));
}

TEST_F(ReadoutUiTest, TheTableListsAddsByParametersAndRemoves) {
    Bowl();
    ReadoutCommands* r = Commands();
    Click(Pixel(-1.2, -0.8));
    ASSERT_EQ(r->Pins().size(), 1u);
    {
        // The lambda runs while the pins table is open as a modal dialog; its checks happen inside
        // it.
        ModalAnswer table(r->Dialog, {}, true, [r](QDialog& d) {
            auto* t = d.findChild<QTableWidget*>(QStringLiteral("PinsTable"));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->rowCount(), 1);
            {
                // The added pin's y text evaluates to -0.5, so the row reads x 1, y -0.5, z 1 +
                // 0.25 = 1.25.
                ModalAnswer add(r->AddDialog, {{"Edit1", "1"}, {"Edit2", "a-1/2"}});
                r->Dialog->AddBtn->click();
                EXPECT_TRUE(add.shown());
            }
            ASSERT_EQ(t->rowCount(), 2);
            EXPECT_EQ(t->item(1, 0)->text(), "1.0000");
            EXPECT_EQ(t->item(1, 1)->text(), "-0.5000");
            EXPECT_EQ(t->item(1, 2)->text(), "1.2500");
            // The exported text is tab-separated, with a five-column header line.
            EXPECT_TRUE(r->Dialog->TableText().startsWith("x\ty\tz\tx\ty\n"));
            {
                MessageAnswer refused;
                // "1+" does not parse: exactly one message box refuses it and no row is added.
                ModalAnswer add(r->AddDialog, {{"Edit1", "1+"}, {"Edit2", "0"}});
                r->Dialog->AddBtn->click();
                EXPECT_EQ(refused.texts().size(), 1);
            }
            EXPECT_EQ(t->rowCount(), 2);
            // Removing row 0 drops the clicked pin, so the pin that is left is the added one with
            // z 1.25.
            t->selectRow(0);
            r->Dialog->RemoveBtn->click();
            EXPECT_EQ(t->rowCount(), 1);
        });
        VemloScrn1->findChild<QAction*>(QStringLiteral("PinnedPoints1"))->trigger();
        EXPECT_TRUE(table.shown());
    }
    ASSERT_EQ(r->Pins().size(), 1u);
    EXPECT_EQ(r->Pins()[0].at.z, 1.25);
    // Another formula drawn: the pins are gone.
    VemloScrn1->Graph().SFunc = "x^2-y^2";
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    EXPECT_TRUE(r->Pins().empty());
}

TEST_F(ReadoutUiTest, ShiftAndTheArrowsMoveACursorOverTheGridThatSpacePins) {
    Bowl();
    ReadoutCommands* r = Commands();
    // Recorded to show that Shift with the arrows moves the cursor without turning the view.
    const double theta = VemloScrn1->Graph().Theta;
    VemloScrn1->activateWindow();
    VemloScrn1->Image1->setFocus();
    QApplication::processEvents();
    // The image must hold focus as it would for a user's keys; the test stops here if the window
    // cannot get it.
    ASSERT_EQ(QApplication::focusWidget(), VemloScrn1->Image1);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The first Shift+Right only shows the cursor at the grid corner (-2, -2); it does not step.
    EXPECT_TRUE(r->Shown().startsWith("Cursor: x = -2.0000  y = -2.0000")) << r->Shown().toStdString();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    // One step of the grid each way.
    const double at = -2 + 4 / VemloScrn1->Graph().DeltaX;
    const QString text = QString::fromStdString(CoordinateText(at));
    EXPECT_TRUE(r->Shown().startsWith("Cursor: x = " + text + "  y = " + text)) << r->Shown().toStdString();
    EXPECT_EQ(VemloScrn1->Graph().Theta, theta) << "the view did not turn";
    Key(Qt::Key_Space);
    ASSERT_EQ(r->Pins().size(), 1u);
    // On the bowl, z = at^2 + at^2.
    EXPECT_NEAR(r->Pins()[0].at.z, 2 * at * at, 1e-9);
    // Escape hides the cursor and empties the readout.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(r->Shown().isEmpty()) << r->Shown().toStdString();
}

}  // namespace
}  // namespace vemlo::testing
