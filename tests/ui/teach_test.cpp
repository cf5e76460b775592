// Fit to Graph, the preferences and the status bar of the main window.
#include <QCheckBox>
#include <QInputDialog>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "dialog_driver.h"
#include "ui/forms/Axes1.h"
#include "ui/forms/Changer1.h"
#include "ui/forms/Domain1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/Preferences.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

// Opens the main window in mode 1 and points SettingsFile at a temporary directory, so preferences
// written by a test land there; the previous file name and Prefs are kept and put back in
// TearDown.
class TeachTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Pick('1');
        settings_ = VemloScrn1->SettingsFile;
        VemloScrn1->SettingsFile = dir_.filePath("vemlo.ini");
        prefs_ = VemloScrn1->Prefs;
    }
    void TearDown() override {
        // The saved preferences are applied while SettingsFile still names the temporary file, and
        // the status message is cleared so the next test starts with an empty bar.
        VemloScrn1->ApplyPreferences(prefs_);
        VemloScrn1->SettingsFile = settings_;
        VemloScrn1->statusBar()->clearMessage();
        UiTest::TearDown();
    }
    static void EnterFunction(const QString& text) {
        // The answer is armed before the trigger because the dialog is modal and the trigger does
        // not return until it closes; shown() confirms it appeared.
        ModalAnswer a(EqnDlg, {{"Edit1", text}});
        VemloScrn1->Function1->trigger();
        EXPECT_TRUE(a.shown());
    }
    static QString Status() { return VemloScrn1->statusBar()->currentMessage(); }

    QTemporaryDir dir_;
    QString settings_;
    Preferences prefs_;
};

TEST_F(TeachTest, FitSetsTheWindowBoxToTheGraphAndRedraws) {
    EnterFunction("Sin(x)*Cos(y)");
    GraphState& G = VemloScrn1->Graph();
    // Before fitting, the z box still has its -10 bottom; Sin(x)*Cos(y) spans about -1 to 1, so
    // the fitted bottom must lie between -1.5 and -0.99.
    EXPECT_EQ(G.WMinZ, -10);
    VemloScrn1->Fit1->trigger();
    QApplication::processEvents();
    EXPECT_LT(G.WMinZ, -0.99);
    EXPECT_GT(G.WMinZ, -1.5);
    EXPECT_GT(G.WMaxZ, 0.99);
    EXPECT_LT(G.WMaxZ, 1.5);
    EXPECT_DOUBLE_EQ(G.WMinX, -3.4);
    EXPECT_DOUBLE_EQ(G.WMaxY, 3.4);
    // Drawn again in the new box: the surface fills much more of the picture.
    const QImage fitted = VemloScrn1->Image1->picture();
    int surface = 0;
    // Counts pixels not in the background colour; more than a fifth of the picture must be
    // surface.
    for (int y = 0; y < fitted.height(); ++y)
        for (int x = 0; x < fitted.width(); ++x) surface += fromQColor(fitted.pixelColor(x, y)) != G.BColor;
    EXPECT_GT(surface, fitted.width() * fitted.height() / 5);
    EXPECT_EQ(VemloScrn1->Fit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

TEST_F(TeachTest, FitOnDrawIsAPreference) {
    EnterFunction("Sin(x)*Cos(y)");
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->DrawButn2->click();
    // The preference starts off, so Draw leaves WMaxZ at 10; after it is ticked in the accepted
    // dialog, the same Draw drops WMaxZ below 1.5.
    EXPECT_EQ(G.WMaxZ, 10);  // off: Draw keeps the box
    ModalAnswer a(VemloScrn1->PreferencesDlg, {}, true, [](QDialog& d) {
        d.findChild<QCheckBox*>("FitOnDraw")->setChecked(true);
    });
    VemloScrn1->Preferences1->trigger();
    ASSERT_TRUE(a.shown());
    EXPECT_TRUE(VemloScrn1->Prefs.fitOnDraw);
    VemloScrn1->DrawButn2->click();
    EXPECT_LT(G.WMaxZ, 1.5);
    // Remembered in the settings.
    QSettings stored(VemloScrn1->SettingsFile, QSettings::IniFormat);
    EXPECT_TRUE(LoadPreferences(stored).fitOnDraw);
}

// Off, the function dialog opens after a failed drawing with Edit1's text
// selected; on, with the caret where the formula fails.
TEST_F(TeachTest, CaretAtFaultIsAPreference) {
    // In "x+*y" the formula fails at the '*', index 2, which is where the caret must sit when the
    // preference is on.
    EnterFunction("x+*y");
    // The first pass runs with the preference off, the second turns it on through the dialog; each
    // pass clicks Draw, which fails and reopens the function dialog for the lambda to inspect.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        if (on) {
            ModalAnswer p(VemloScrn1->PreferencesDlg, {}, true, [](QDialog& d) {
                d.findChild<QCheckBox*>("CaretAtFault")->setChecked(true);
            });
            VemloScrn1->Preferences1->trigger();
            ASSERT_TRUE(p.shown());
        }
        ModalAnswer a(EqnDlg, {}, false, [on](QDialog& d) {
            QLineEdit* box = d.findChild<QLineEdit*>("Edit1");
            EXPECT_EQ(d.focusWidget(), box);
            EXPECT_EQ(box->hasSelectedText(), !on);
            if (on) {
                EXPECT_EQ(box->cursorPosition(), 2);
            }
        });
        VemloScrn1->DrawButn2->click();
        ASSERT_TRUE(a.shown());
    }
    QSettings stored(VemloScrn1->SettingsFile, QSettings::IniFormat);
    EXPECT_TRUE(LoadPreferences(stored).caretAtFault);
}

TEST_F(TeachTest, NumberedAxesPreferenceSetsTheGraphsOption) {
    ModalAnswer a(VemloScrn1->PreferencesDlg, {}, true, [](QDialog& d) {
        d.findChild<QCheckBox*>("NumberedAxes")->setChecked(true);
    });
    VemloScrn1->Preferences1->trigger();
    ASSERT_TRUE(a.shown());
    EXPECT_TRUE(VemloScrn1->Graph().NumberedAxes);
    // Default preferences clear the option again, so it follows the preference both ways.
    VemloScrn1->ApplyPreferences({});
    EXPECT_FALSE(VemloScrn1->Graph().NumberedAxes);
}

// A value the program repairs is said in the status bar.
TEST_F(TeachTest, RepairsAreReportedInTheStatusBar) {
    EXPECT_EQ(VemloScrn1->statusBar()->objectName(), "StatusBar1");
    {
        // 100 X-curves are repaired to 80; the graph holds 80 and the status bar names both
        // values.
        ModalAnswer a(ChangeDlg, {{"Edit1", "100"}, {"Edit2", "40"}});
        VemloScrn1->Curves1->trigger();
        ASSERT_TRUE(a.shown());
    }
    EXPECT_EQ(VemloScrn1->Graph().DeltaX, 80);
    EXPECT_EQ(Status(), "Changed: X-Curves 100 to 80");
    {
        ModalAnswer a(DomainDlg, {{"Edit1", "2"}, {"Edit2", "-2"}});
        VemloScrn1->Domain1->trigger();
        ASSERT_TRUE(a.shown());
    }
    // With the start 2 above the end -2 the end is moved to 3; only the start of the message is
    // compared.
    EXPECT_TRUE(Status().startsWith("Changed: End x at -2 to 3")) << Status().toStdString();
    {
        ModalAnswer a(AxesDlg, {{"Edit5", "4"}, {"Edit6", "4"}});
        VemloScrn1->ChangeAxes1->trigger();
        ASSERT_TRUE(a.shown());
    }
    EXPECT_EQ(Status(), "Changed: Max z= 4 to 5");
}

// Save Graph at Scale draws the graph anew at twice the size.
TEST_F(TeachTest, SaveGraphAtScaleWritesALargerPicture) {
    EnterFunction("Sin(x)*Cos(y)");
    VemloScrn1->DrawButn2->click();
    const QString name = dir_.filePath("twice.png");
    // The two modals are answered in order: the scale dialog, offering 1x, 2x and 4x, gets 2x,
    // then the save dialog gets the file name.
    ModalSteps steps({[](QWidget& w) {
                          auto* d = qobject_cast<QInputDialog*>(&w);
                          ASSERT_NE(d, nullptr);
                          EXPECT_EQ(d->objectName(), "ScaleDlg");
                          EXPECT_EQ(d->comboBoxItems(), (QStringList{"1x", "2x", "4x"}));
                          d->setTextValue("2x");
                          d->accept();
                      },
                      ModalSteps::File("SavePictureDialog1", name)});
    VemloScrn1->SaveScaledGraph1->trigger();
    EXPECT_TRUE(steps.allDone());
    const QImage saved(name);
    // At 2x the saved picture is exactly twice the size of the shown image in each dimension.
    EXPECT_EQ(saved.size(), VemloScrn1->Image1->size() * 2);
}

}  // namespace
}  // namespace vemlo::testing
