// The dialogs' teaching aids: where a formula fails, the tangent plane at a
// point, numbered axes, and the preferences kept in settings.
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <memory>

#include "dialog_driver.h"
#include "engine/Modes.h"
#include "engine/Tangent.h"
#include "output/QImageCanvas.h"
#include "ui/forms/Axes1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/PlaneDlg.h"
#include "ui/forms/Preferences.h"
#include "ui/kit/StatusNotes.h"

namespace vemlo::testing {
namespace {


GraphState Waves() {
    GraphState g;
    g.Choice = '1';
    ApplyModeDefaults(g, 1440, 900);
    g.SFunc = "Sin(x)*Cos(y)";
    return g;
}

// After a failed drawing the dialog keeps today's prompt and, below the
// boxes, shows the formula with a caret at the fault, the place and a hint;
// Show place puts the box's caret there.
TEST(TeachDialogs, FormulaErrorShowsWhereAndWhy) {
    GraphState g = Waves();
    g.SFunc = "0,5*x";
    TEqnDlg dlg;
    int cursor = -1;
    WhenShown(dlg, {{}, false, [&](QDialog& d) {
                        EXPECT_EQ(LabelOf(d, "Label1")->text(), "ERROR...Check your Functions");
                        EXPECT_TRUE(LabelOf(d, "ErrorHint")->isVisible());
                        EXPECT_EQ(LabelOf(d, "ErrorPlace")->text(), "Z = 0,5*x\n     ^");
                        EXPECT_EQ(LabelOf(d, "ErrorHint")->text(),
                                  "at character 2: Write a decimal point, not a comma: 0.5, not 0,5.");
                        EXPECT_EQ(d.height(), 180 + 76);
                        ExpectFocusedAndSelected(d, "Edit1");
                        qobject_cast<QPushButton*>(WidgetOf(d, "ShowPlaceBtn"))->click();
                        cursor = BoxOf(d, "Edit1")->cursorPosition();
                        EXPECT_EQ(d.focusWidget(), BoxOf(d, "Edit1"));
                    }});
    EXPECT_FALSE(FixTheFunction(g, dlg).has_value());
    EXPECT_EQ(cursor, 1);

    // Three formulas: the first that fails is shown, under its own caption.
    g.Choice = '4';
    g.XFunc = "u", g.YFunc = "2v", g.ZFunc = "v";
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        EXPECT_EQ(LabelOf(d, "ErrorPlace")->text(), "Y = 2v\n     ^");
                        EXPECT_EQ(d.height(), 209 + 76);
                    }});
    FixTheFunction(g, dlg);

    // A formula that reads but has no value somewhere, and the plain dialog,
    // show no hint and keep their height.
    g.ZFunc = "1/0", g.YFunc = "v";
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        EXPECT_FALSE(LabelOf(d, "ErrorHint")->isVisible());
                        EXPECT_FALSE(WidgetOf(d, "ShowPlaceBtn")->isVisible());
                        EXPECT_EQ(d.height(), 209);
                    }});
    FixTheFunction(g, dlg);
    g.Choice = '1';
    g.SFunc = "0,5*x";
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        EXPECT_FALSE(LabelOf(d, "ErrorHint")->isVisible());
                        EXPECT_EQ(d.height(), 180);
                        EXPECT_EQ(WidgetOf(d, "OKBtn")->y(), 120);
                    }});
    ChangeFunc(g, dlg);
}

// Asked to, the dialog opens in the box that fails with the caret at the
// fault and nothing selected; an implicit surface's formula reads z.
TEST(TeachDialogs, CaretAtFaultOpensAtThePlace) {
    struct Row {
        char mode;
        const char* s;
        const char* y;
        const char* box;  // nullptr: the formula reads, the dialog opens as always
        int at;
    };
    const Row rows[] = {
        {'4', "", "2v", "Edit2", 1},
        {'1', "Sin(x)*+Cos(y)", "", "Edit1", 7},
        {'1', "0,5*x", "", "Edit1", 1},
        {ImplicitChoice, "x^2+y^2+z^2-", "", "Edit1", 12},
        {ImplicitChoice, "x^2+y^2+z^2-1/0", "", nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.s + std::string(r.y));
        GraphState g = Waves();
        g.Choice = r.mode;
        g.SFunc = r.s;
        g.XFunc = "u", g.YFunc = r.y, g.ZFunc = "v";
        TEqnDlg dlg;
        dlg.CaretAtFault = true;
        WhenShown(dlg, {{}, false, [&](QDialog& d) {
                            EXPECT_EQ(LabelOf(d, "ErrorHint")->isVisible(), r.box != nullptr);
                            if (!r.box) {
                                ExpectFocusedAndSelected(d, "Edit1");
                                return;
                            }
                            EXPECT_EQ(d.focusWidget(), BoxOf(d, r.box));
                            EXPECT_EQ(BoxOf(d, r.box)->cursorPosition(), r.at);
                            EXPECT_FALSE(BoxOf(d, r.box)->hasSelectedText());
                        }});
        FixTheFunction(g, dlg);
    }
}

// Tangent fills the point and the normal from the formula; OK takes them.
TEST(TeachDialogs, TangentFillsPointAndNormal) {
    GraphState g = Waves();
    g.PlaneEdit = true;
    TPlaneDlg dlg;
    QImage image(100, 100, QImage::Format_RGB32);
    QImageCanvas canvas(image);
    NullHost host;
    WhenShown(dlg, {{}, true, [](QDialog& d) {
                        EXPECT_EQ(LabelOf(d, "Label15")->text(), "x =");
                        EXPECT_EQ(LabelOf(d, "Label16")->text(), "y =");
                        BoxOf(d, "Edit11")->setText("1");
                        BoxOf(d, "Edit12")->setText("1/2");
                        qobject_cast<QPushButton*>(WidgetOf(d, "TangentBtn"))->click();
                        EXPECT_NEAR(BoxOf(d, "Edit4")->text().toDouble(), -std::cos(1.0) * std::cos(0.5), 1e-9);
                        EXPECT_NEAR(BoxOf(d, "Edit3")->text().toDouble(), std::sin(1.0) * std::cos(0.5), 1e-9);
                    }});
    EditPlane(g, dlg, canvas, host);
    EXPECT_TRUE(g.PlaneFlag);
    EXPECT_DOUBLE_EQ(g.P1, 1);
    EXPECT_DOUBLE_EQ(g.P2, 0.5);
    EXPECT_NEAR(g.N1, -std::cos(1.0) * std::cos(0.5), 1e-6);
    EXPECT_NEAR(g.N2, std::sin(1.0) * std::sin(0.5), 1e-6);
    EXPECT_NEAR(g.N3, 1, 1e-12);
}

// No tangent plane, or no point: a message box, and the boxes as they were.
TEST(TeachDialogs, NoTangentPlaneGetsAMessage) {
    GraphState g = Waves();
    g.SFunc = "Ln(x)";
    g.PlaneEdit = true;
    TPlaneDlg dlg;
    QImage image(100, 100, QImage::Format_RGB32);
    QImageCanvas canvas(image);
    NullHost host;
    MessageAnswer messages(MessageAnswer::WithName);
    QString normal;
    WhenShown(dlg, {{}, false, [&](QDialog& d) {
                        BoxOf(d, "Edit11")->setText("-1");
                        BoxOf(d, "Edit12")->setText("0");
                        qobject_cast<QPushButton*>(WidgetOf(d, "TangentBtn"))->click();
                        BoxOf(d, "Edit11")->setText("x+");
                        qobject_cast<QPushButton*>(WidgetOf(d, "TangentBtn"))->click();
                        normal = BoxOf(d, "Edit4")->text();
                    }});
    EditPlane(g, dlg, canvas, host);
    EXPECT_EQ(messages.texts(),
              (QStringList{"TangentMessage: The formula has no value at this point.",
                           "TangentMessage: Enter the point of the domain as two numbers."}));
    EXPECT_EQ(normal.trimmed(), "0.00");
    EXPECT_FALSE(g.PlaneFlag);
}

TEST(TeachDialogs, AxesDialogSwitchesNumberedAxes) {
    GraphState g = Waves();
    TAxesDlg dlg;
    WhenShown(dlg, {{}, true, [](QDialog& d) {
                        auto* box = d.findChild<QCheckBox*>("NumberedAxes");
                        ASSERT_NE(box, nullptr);
                        EXPECT_FALSE(box->isChecked());
                        box->setChecked(true);
                    }});
    ChangeAxes(g, dlg);
    EXPECT_TRUE(g.NumberedAxes);
    EXPECT_TRUE(g.AxesChanged);
    // Confirmed without a change: nothing to redraw.
    WhenShown(dlg, {{}, true, nullptr});
    ChangeAxes(g, dlg);
    EXPECT_TRUE(g.NumberedAxes);
    EXPECT_FALSE(g.AxesChanged);
}

// One check box per preference, each stored under its key and read back.
TEST(TeachDialogs, PreferencesAreEditedAndRemembered) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("vemlo.ini"), QSettings::IniFormat);
    Preferences p = LoadPreferences(settings);
    EXPECT_FALSE(p.fitOnDraw);
    EXPECT_FALSE(p.numberedAxes);
    TPreferencesDlg dlg;
    ASSERT_EQ(dlg.Boxes.size(), PreferenceRows().size());
    WhenShown(dlg, {{}, true, [](QDialog& d) {
                        d.findChild<QCheckBox*>("NumberedAxes")->setChecked(true);
                    }});
    ASSERT_TRUE(EditPreferences(p, dlg));
    EXPECT_TRUE(p.numberedAxes);
    EXPECT_FALSE(p.fitOnDraw);
    SavePreferences(settings, p);
    QSettings again(dir.filePath("vemlo.ini"), QSettings::IniFormat);
    EXPECT_TRUE(again.value("preferences/numberedAxes").toBool());
    const Preferences read = LoadPreferences(again);
    EXPECT_TRUE(read.numberedAxes);
    EXPECT_FALSE(read.fitOnDraw);
    // Cancel keeps what was there.
    WhenShown(dlg, {{}, false, [](QDialog& d) { d.findChild<QCheckBox*>("FitOnDraw")->setChecked(true); }});
    EXPECT_FALSE(EditPreferences(p, dlg));
    EXPECT_FALSE(p.fitOnDraw);
}

TEST(TeachDialogs, RepairNotesSayWhatWasChanged) {
    const FormulaState s;
    EXPECT_EQ(RepairNotes(s, {{"X-Curves", "100", 80}, {"Y-Curves", "", 80}, {"Step", "2*3", 6}}),
              "Changed: X-Curves 100 to 80");
    EXPECT_EQ(RepairNotes(s, {{" End x at ", "-5", -2}, {"Min z=", "x+", 3}}), "Changed: End x at -5 to -2");
    EXPECT_EQ(RepairNotes(s, {{"Step", "0.5", 0.5}}), "");
}

}  // namespace
}  // namespace vemlo::testing
