// The Plane, Line and Box menus of the main window, and the decorations
// redrawn with the graph by Draw and the arrows.
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <memory>

#include "dialog_driver.h"
#include "ui_fixture.h"
#include "engine/View.h"
#include "ui/kit/Kit.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/LineDlg.h"
#include "ui/forms/PlaneDlg.h"
#include "ui/window/TImage.h"
#include "ui/forms/ViewDlg.h"

namespace vemlo::testing {
namespace {

// The decoration colour is set as DColor in SetUp, so the square, line and box can be counted
// apart from the ticks and letters; lime is the colour expected at the plane's dot.
constexpr Color kRed = 0x0000FF, kLime = 0x00FF00;


Color PixelAt(const QImage& img, PointType p) {
    // Points outside the image read as 0xFFFFFFFF, a colour none of the tests look for, so probes
    // at an edge miss instead of reading out of range.
    if (p.x < 0 || p.y < 0 || p.x >= img.width() || p.y >= img.height()) return 0xFFFFFFFFu;
    return fromQColor(img.pixelColor(p.x, p.y));
}

int Count(const QImage& img, Color c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += PixelAt(img, {x, y}) == c;
    return n;
}

// Share of the pixels on the run from a to b (ends left out) that have colour c.
double ShareOfColour(const QImage& img, PointType a, PointType b, Color c) {
    // n is the longer axis span, giving one sample per pixel step; k runs from 2 to n-3, so two
    // pixels at each end are skipped. For a=(0,0) and b=(10,4), n is 10 and the samples are
    // k=2..7, six in all.
    const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    int hits = 0, total = 0;
    for (int k = 2; k < n - 2; ++k, ++total) {
        const PointType p{static_cast<int>(std::lround(a.x + (b.x - a.x) * double(k) / n)),
                          static_cast<int>(std::lround(a.y + (b.y - a.y) * double(k) / n))};
        hits += PixelAt(img, p) == c;
    }
    // A run of four pixels or fewer has no samples and counts as a share of 0.
    return total ? double(hits) / total : 0.0;
}

class DecorationsTest : public UiTest {
protected:
    // Each test starts in mode 1 on the square domain [-2,2] by [-2,2], with x^2+y^2 typed into
    // the equation dialog; the assert ends setup if the dialog never opened.
    void SetUp() override {
        UiTest::SetUp();
        Pick('1');
        G().DColor = kRed;  // apart from the ticks and letters
        G().MinX = G().MinY = -2;
        G().MaxX = G().MaxY = 2;
        ModalAnswer a(EqnDlg, {{"Edit1", "x^2+y^2"}});
        VemloScrn1->Function1->trigger();
        ASSERT_TRUE(a.shown());
    }
    void TearDown() override {
        // The box stays checked on the shared window otherwise, and the next test's pictures would
        // show it.
        VemloScrn1->DrawBox1->setChecked(false);
        UiTest::TearDown();
    }

    static GraphState& G() { return VemloScrn1->Graph(); }
    static QImage Picture() { return VemloScrn1->Image1->picture(); }
    // Shape uses the current graph state, so the expected pixels follow the view after an arrow
    // turn.
    static PointType At(double x, double y, double z) { return Shape(G(), x, y, z); }
    static void Draw() {
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    static void EditPlane(std::map<std::string, QString> typed, bool ok = true) {
        ModalAnswer a(PlaneDlg, std::move(typed), ok);
        Item("Edit2")->trigger();
        EXPECT_TRUE(a.shown());
    }
    static void EditLine(std::map<std::string, QString> typed, ModalAnswer::Look look = {}) {
        ModalAnswer a(LineDlg, std::move(typed), true, std::move(look));
        Item("Edit3")->trigger();
        EXPECT_TRUE(a.shown());
    }
    static void OpenBoxMenu() {
        // Emitting aboutToShow runs what opening the Box menu runs: it measures MinZ and MaxZ, and
        // it draws the box when DrawBox1 is checked.
        emit VemloScrn1->Box1->aboutToShow();
        QApplication::processEvents();
    }
    /// Whether colour c is within a pixel of p.
    static bool Near(const QImage& img, PointType p, Color c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (PixelAt(img, {p.x + dx, p.y + dy}) == c) return true;
        return false;
    }
    /// Pixels inside the projected square of half-size 0.4 at height 2.
    static double SquareArea() {
        // The shoelace formula over the four projected corners gives the square's area in pixels;
        // the tests ask for 80% of it in red.
        const PointType q[4] = {At(-0.4, -0.4, 2), At(0.4, -0.4, 2), At(0.4, 0.4, 2), At(-0.4, 0.4, 2)};
        double a = 0;
        for (int i = 0; i < 4; ++i)
            a += double(q[i].x) * q[(i + 1) % 4].y - double(q[(i + 1) % 4].x) * q[i].y;
        return std::fabs(a) / 2;
    }
    /// Plane data: the horizontal square at height 2; line data: a chord above the surface.
    static void EnterPlaneAndLine() {
        EditPlane({{"Edit3", "2"}, {"Edit6", "1"}});
        EditLine({{"Edit1", "-3"},
                  {"Edit2", "-3"},
                  {"Edit3", "9"},
                  {"Edit4", "3"},
                  {"Edit5", "-3"},
                  {"Edit6", "9"}});
    }
};

TEST_F(DecorationsTest, PlaneEditDrawsNothingThenDrawPaintsTheSquareAndTheLimeDot) {
    Draw();
    const QImage drawn = Picture();
    EditPlane({{"Edit3", "2"}, {"Edit6", "1"}});
    EXPECT_TRUE(G().PlaneFlag);
    EXPECT_FALSE(G().PlaneDraw);
    EXPECT_EQ(Picture(), drawn) << "editing alone draws nothing";

    Item("Draw2")->trigger();
    const QImage img = Picture();
    EXPECT_TRUE(G().PlaneDraw);
    EXPECT_TRUE(Near(img, At(0, 0, 2), kLime));
    EXPECT_GT(Count(img, kRed), 0.8 * SquareArea());
    EXPECT_EQ(VemloScrn1->PicMap.image(), img) << "the pictures are composed afterwards";

    // Editing switches the plane off: the next Draw paints the graph alone.
    EditPlane({}, false);
    EXPECT_FALSE(G().PlaneDraw);
}

TEST_F(DecorationsTest, PlaneDrawWithoutDataAsksForItAtEveryDraw) {
    // A plane switched on without data is refused once by the menu item and again by the Draw
    // button, so two messages are expected.
    MessageAnswer answer;
    Item("Draw2")->trigger();
    Draw();
    EXPECT_EQ(answer.texts(),
              QStringList({"Enter data for the plane first", "Enter data for the plane first"}));
    EXPECT_EQ(Count(Picture(), kLime), 0);
}

TEST_F(DecorationsTest, LineOkWithoutChangesLeavesNoPointsThenTheFirstEditDrawsTheDiagonal) {
    {
        MessageAnswer answer;
        // OK with the fields unchanged stores no points, so Draw3 then asks for them.
        EditLine({});
        Item("Draw3")->trigger();
        EXPECT_EQ(answer.texts(), QStringList{"Enter points for the line first"});
    }
    EditLine({{"Edit4", "1"}, {"Edit5", "1"}, {"Edit6", "1"}});
    EXPECT_TRUE(G().LineFlag);
    Item("Draw3")->trigger();
    EXPECT_TRUE(G().LineDraw);
    // The start fields read 0.00, so the line runs from the origin to the entered end (1,1,1).
    EXPECT_GT(ShareOfColour(Picture(), At(0, 0, 0), At(1, 1, 1), kRed), 0.9);

    EditLine({}, [](QDialog& d) {
        // Values come back with a leading space and two decimals.
        EXPECT_EQ(d.findChild<QLineEdit*>("Edit4")->text(), " 1.00");
        EXPECT_EQ(d.findChild<QLineEdit*>("Edit1")->text(), " 0.00");
    });
    EXPECT_FALSE(G().LineDraw) << "editing switches the line off";
}

TEST_F(DecorationsTest, BoxMenuMeasuresAlwaysAndDrawsOnlyWhileDrawBoxIsChecked) {
    Draw();
    const QImage drawn = Picture();
    OpenBoxMenu();
    // The sampled minimum of x^2+y^2 falls where both coordinates are ±2/15, giving 8/225 (about
    // 0.0356) rather than 0; the maximum 8 is at the corners (±2,±2).
    EXPECT_NEAR(G().MinZ, 2 * (2.0 / 15) * (2.0 / 15), 1e-12);
    EXPECT_DOUBLE_EQ(G().MaxZ, 8);
    EXPECT_EQ(Picture(), drawn);

    Item("DrawBox1")->trigger();
    EXPECT_TRUE(Item("DrawBox1")->isChecked());
    // Checking the item alone draws nothing; the box only appears on the next opening of the Box
    // menu.
    EXPECT_EQ(Picture(), drawn) << "checking draws nothing";
    OpenBoxMenu();
    const QImage boxed = Picture();
    // These are the top edge at z=8 along x=2 and the vertical edge at (-2,2) from MinZ up to 8.
    EXPECT_GT(ShareOfColour(boxed, At(2, 2, 8), At(2, -2, 8), kRed), 0.9);
    EXPECT_GT(ShareOfColour(boxed, At(-2, 2, G().MinZ), At(-2, 2, 8), kRed), 0.9);
    EXPECT_EQ(VemloScrn1->PicMap.image(), boxed);
}

TEST_F(DecorationsTest, ViewDialogSwitchesPlaneAndLineOff) {
    EnterPlaneAndLine();
    Item("Draw2")->trigger();
    Item("Draw3")->trigger();
    ASSERT_TRUE(G().PlaneDraw && G().LineDraw);
    {
        // The view dialog is accepted with Edit1 set to 50, and that alone must switch off both
        // decorations.
        ModalAnswer a(ViewDlg, {{"Edit1", "50"}});
        VemloScrn1->View1->trigger();
    }
    EXPECT_FALSE(G().PlaneDraw);
    EXPECT_FALSE(G().LineDraw);
    Draw();
    EXPECT_EQ(Count(Picture(), kLime), 0);
    EXPECT_EQ(Count(Picture(), kRed), 0);
}

TEST_F(DecorationsTest, DrawAndEveryArrowRedrawSurfacePlaneLineAndBox) {
    EnterPlaneAndLine();
    Item("Draw2")->trigger();
    Item("Draw3")->trigger();
    Item("DrawBox1")->trigger();
    QAbstractButton* const arrows[] = {VemloScrn1->Arrow1, VemloScrn1->Arrow2, VemloScrn1->Arrow3,
                                       VemloScrn1->Arrow4};
    // k=-1 stands for the Draw button, and 0 to 3 for the arrows; SCOPED_TRACE names which one
    // failed.
    for (int k = -1; k < 4; ++k) {
        SCOPED_TRACE(k < 0 ? std::string("Draw") : "arrow " + std::to_string(k + 1));
        if (k < 0)
            Draw();
        else
            arrows[k]->click();
        QApplication::processEvents();
        const QImage img = Picture();
        EXPECT_TRUE(Near(img, At(0, 0, 2), kLime));
        EXPECT_GT(Count(img, kRed), 0.8 * SquareArea());
        // This is the chord entered in EnterPlaneAndLine, then the top and bottom box edges along
        // y=2 and y=-2.
        EXPECT_GT(ShareOfColour(img, At(-3, -3, 9), At(3, -3, 9), kRed), 0.8);
        EXPECT_GT(ShareOfColour(img, At(2, 2, 8), At(-2, 2, 8), kRed), 0.8);
        EXPECT_GT(ShareOfColour(img, At(-2, -2, G().MinZ), At(2, -2, G().MinZ), kRed), 0.8);
    }
}

}  // namespace
}  // namespace vemlo::testing
