/*
 * Checks the start menu that CreateForms builds, through the UiTest fixture and the shared
 * MainMenu1 and VemloScrn1 globals: the order in which forms are created, the window's caption,
 * size, position and colour, and each child's parent, geometry, text and colour. It also checks
 * the panels' colours, the memo's lines, the stretched picture, and that button 5 ends the event
 * loop. Widgets are looked up by object name with Find, so renaming a control in the form breaks
 * these tests.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/Forms.h"
#include "ui_fixture.h"
#include "output/QImageCanvas.h"

namespace vemlo::testing {
namespace {

using StartMenuTest = UiTest;

TEST_F(StartMenuTest, TheEighteenFormsAreCreatedOnceEachInTheProgramsOrder) {
    // The names are compared as one list, so a form that is added, dropped or moved in the
    // creation order fails here.
    QStringList names;
    for (QWidget* w : CreatedForms()) names << w->objectName();
    EXPECT_EQ(names, QStringList({"MainMenu1", "VemloScrn1", "AxesDlg", "EqnDlg", "ChangeDlg", "ColorForm2",
                                  "ColorForm", "DomainDlg", "ParamDlg", "ViewDlg", "PlaneDlg", "LineDlg",
                                  "ContourDlg", "ZlevelsFm", "SampleFm", "HelpDlg", "FuncList", "MovieDlg"}));
}

TEST_F(StartMenuTest, FormHasItsCaptionSizeAndColour) {
    EXPECT_EQ(MainMenu1->windowTitle(), QStringLiteral("Vemlo Main Menu"));
    EXPECT_EQ(MainMenu1->size(), QSize(766, 509));
    // Centred on the 1440 x 900 screen.
    EXPECT_EQ(MainMenu1->pos(), QPoint((1440 - 766) / 2, (900 - 509) / 2));
    EXPECT_EQ(fromQColor(MainMenu1->palette().color(QPalette::Window)), 0x800000u);
}

// One expected child of the start menu; geometry is relative to the widget named in parent.
struct Component {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* text;  // null: not a text control
    Color color;       // text colour
};

// Text and colour are checked only for push buttons and labels, and a label's only when text is
// non-null; the panels and the memo are checked for parent and geometry alone.
TEST_F(StartMenuTest, EveryComponentHasItsPlaceAndText) {
    const Component rows[] = {
        {"Panel2", "MainMenu1", {40, 56, 496, 238}, "", 0x800000},
        {"btnChoice1", "Panel2", {20, 23, 30, 22}, "1", 0},
        {"btnChoice2", "Panel2", {20, 59, 30, 22}, "2", 0},
        {"btnChoice3", "Panel2", {20, 98, 30, 22}, "3", 0},
        {"btnChoice4", "Panel2", {20, 138, 30, 22}, "4", 0},
        {"btnChoice5", "Panel2", {20, 177, 30, 22}, "5", 0},
        {"Label1",
         "Panel2",
         {69, 25, 403, 23},
         "Draw Surfaces z=f(x,y) in Rectangular Coordinates",
         0x800000},
        {"Label2",
         "Panel2",
         {69, 64, 411, 23},
         "Draw Surfaces z=f(r,theta) in Cylindrical Coordinates",
         0x800000},
        {"Label3", "Panel2", {69, 104, 267, 23}, "Draw Space Curves x(t), y(t), z(t)", 0x800000},
        {"Label4", "Panel2", {69, 138, 379, 23}, "Draw 2 Parameter Surfaces x(u,v), y(u,v) z(u,v)", 0x800000},
        {"Label5", "Panel2", {70, 180, 50, 23}, "Quit", 0x000080},
        {"Image1", "MainMenu1", {592, 56, 128, 112}, nullptr, 0},
        {"Panel1", "MainMenu1", {560, 217, 180, 119}, "", 0},
        {"Memo1", "Panel1", {10, 10, 158, 100}, nullptr, 0x000080},
        {"Panel3", "MainMenu1", {32, 376, 536, 48}, "Vemlo is used to draw surfaces in 3-Space", 0x00FF00},
    };
    for (const Component& c : rows) {
        SCOPED_TRACE(c.name);
        QWidget* w = Find<QWidget>(MainMenu1, c.name);
        ASSERT_NE(w, nullptr);
        // The parent check keeps the geometry meaningful, since the same rectangle under another
        // parent would sit elsewhere on the window.
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(w->geometry(), c.geometry);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QString::fromLatin1(c.text));
        }
        if (auto* l = qobject_cast<QLabel*>(w); l && c.text) {
            EXPECT_EQ(l->text(), QString::fromLatin1(c.text));
            EXPECT_EQ(fromQColor(l->palette().color(QPalette::WindowText)), c.color);
        }
    }
}

TEST_F(StartMenuTest, PanelsAndMemoHaveTheirColoursAndVersion) {
    EXPECT_EQ(fromQColor(Find<QWidget>(MainMenu1, "Panel2")->palette().color(QPalette::Window)), 0xF0FBFFu);
    EXPECT_EQ(fromQColor(Find<QWidget>(MainMenu1, "Panel1")->palette().color(QPalette::Window)), 0xF0FBFFu);
    EXPECT_EQ(fromQColor(Find<QWidget>(MainMenu1, "Panel3")->palette().color(QPalette::Window)), 0x808000u);
    QPlainTextEdit* memo = Find<QPlainTextEdit>(MainMenu1, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // The memo must hold exactly five lines, though only the first two are compared.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral(" Version No. 2.0"));
    EXPECT_EQ(lines[1], QString());
}

TEST_F(StartMenuTest, Image1ShowsTheGivenPictureStretched) {
    // A 143 x 143 picture shown in a 128 x 112 label; the uniform red makes the sampled pixels
    // independent of how it is scaled.
    QImage sample(143, 143, QImage::Format_RGB32);
    sample.fill(Qt::red);
    MainMenu1->SetImage1Picture(sample);
    QLabel* image = Find<QLabel>(MainMenu1, "Image1");
    ASSERT_NE(image, nullptr);
    const QImage shown = image->grab().toImage();
    // A grab as large as the label, red at its centre and at its last pixel (127, 111), shows the
    // picture covers the label out to the corner.
    EXPECT_EQ(shown.size(), QSize(128, 112));
    EXPECT_EQ(shown.pixelColor(64, 56), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(127, 111), QColor(Qt::red));
}

// The last thing a run of the program does: the event loop returns and the
// start menu is gone, while the main window was still open.
TEST_F(StartMenuTest, ButtonFiveEndsTheProgram) {
    // The main window is opened first, so the test shows the program ending while that window is
    // still up.
    Pick('1');
    ASSERT_TRUE(VemloScrn1->isVisible());
    // A zero delay clicks only once exec below is running the loop.
    QTimer::singleShot(0, [] { Find<QPushButton>(MainMenu1, "btnChoice5")->click(); });
    // Should the program not end, this ends the loop with a failing code.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    // Zero means the loop was quit normally; the 5 s guard makes a hang show up as 99 instead of
    // blocking.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(VemloScrn1->Graph().Choice, '5');
    EXPECT_FALSE(MainMenu1->isVisible());
}

}  // namespace
}  // namespace vemlo::testing
