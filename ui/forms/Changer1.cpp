/*
 * One modal dialog is reused by four commands: curve counts, implicit grid, step of t and title.
 * Each command first restores the design width, then sets its own window title, captions, box
 * positions and visible boxes. It fills the entries, runs the dialog, and applies the entries only
 * on OK. Except for the title, the value is then repaired whether the dialog was confirmed or not.
 * Because the layout carries over from one call to the next, each function sets every part it
 * relies on.
 */
#include "ui/forms/Changer1.h"

#include <QLabel>
#include <QPushButton>

#include "engine/Implicit.h"
#include "engine/Settings.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// The design width. The step dialog leaves the form narrower, which would
// cut off the frame and the Cancel button of the curves and title dialogs.
constexpr int DesignWidth = 356;
// ChangeStep leaves the dialog at this width. Every function starts with
// SetDialogWidth(DesignWidth) to undo that.
constexpr int StepLeavesWidth = 243;

// Only the left edge and the width change. The y position and height stay as they were built.
void PlaceBox(QWidget* box, int left, int width) { box->setGeometry(left, box->y(), width, box->height()); }

}  // namespace

TChangeDlg::TChangeDlg(QWidget* parent) : QDialog(parent) {
    Label1 = Make<QLabel>(this, "Label1", 48, 8, 255, 14);
    Bevel1 = MakeBevel(this, "Bevel1", 30, 30, 266, 90);
    Label3 = Make<QLabel>(this, "Label3", 48, 40, 60, 17);
    Edit1 = Make<TEditBox>(this, "Edit1", 128, 40, 136, 23);
    Label4 = Make<QLabel>(this, "Label4", 50, 80, 60, 17);
    Edit2 = Make<TEditBox>(this, "Edit2", 128, 80, 139, 23);
    // This label is 1 by 1 pixel, and ChangeStep only clears it.
    Label2 = Make<QLabel>(this, "Label2", 10, 32, 1, 1);
    OKBtn = Make<QPushButton>(this, "OKBtn", 38, 136, 92, 22);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 160, 136, 93, 22);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetUpDialog(this, DesignWidth, 188);
    SetTextColor(Label3, colors::Blue);
    SetTextColor(Label4, colors::Blue);
    SetCaption(Label1, vemlo::Tr("More Curves for better resolution"));
    SetCaption(Label3, vemlo::Tr("X-Curves"));
    SetCaption(Label4, vemlo::Tr("Y-Curves"));
    OKBtn->setText(vemlo::Tr("OK"));
    CancelBtn->setText(vemlo::Tr("Cancel"));
    // Without a default button and without the Escape key, the dialog closes only through OK or
    // Cancel.
    NoDefaultButton(OKBtn, CancelBtn);
    NoEscapeKey(this);
    setObjectName("ChangeDlg");
}

bool ChangeCurves(GraphState& g, TChangeDlg& dlg) {
    SetDialogWidth(&dlg, DesignWidth);
    dlg.setWindowTitle(vemlo::Tr("Change Number of Curves"));
    SetCaption(dlg.Label1, vemlo::Tr("More Curves for better resolution"));
    SetCaption(dlg.Label3, vemlo::Tr("X-Curves "));
    SetCaption(dlg.Label4, vemlo::Tr("Y-Curves "));
    // The curves dialog is the only one that shows both boxes, each at width 97.
    PlaceBox(dlg.Edit1, 128, 97);
    dlg.Edit2->show();
    PlaceBox(dlg.Edit2, 128, 97);
    dlg.Edit1->fill(Fixed(g.DeltaX, 4, 1));
    dlg.Edit2->fill(Fixed(g.DeltaY, 4, 1));
    FocusBox(dlg.Edit1);
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) ApplyCurves(g, dlg.Edit1->entry(), dlg.Edit2->entry());
    // Both values are repaired after Cancel too, so a bad value already in the state is brought
    // into range.
    g.DeltaX = RepairCurves(g.DeltaX);
    g.DeltaY = RepairCurves(g.DeltaY);
    return ok;
}

bool ChangeGrid(GraphState& g, TChangeDlg& dlg) {
    SetDialogWidth(&dlg, DesignWidth);
    dlg.setWindowTitle(vemlo::Tr("Grid Resolution"));
    SetCaption(dlg.Label1, vemlo::Tr("More grid points for better resolution"));
    SetCaption(dlg.Label3, vemlo::Tr("Per axis "));
    dlg.Label4->clear();
    PlaceBox(dlg.Edit1, 128, 97);
    dlg.Edit2->hide();
    // grid starts as the value shown. ConvertEntry is given it on OK, and RepairImplicitGrid
    // receives it together with the graph's current grid.
    double grid = ImplicitGridOf(g);
    dlg.Edit1->fill(Fixed(grid, 4, 0));
    FocusBox(dlg.Edit1);
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) ConvertEntry(g, dlg.Edit1->entry(), grid);
    g.ImplicitGrid = RepairImplicitGrid(grid, ImplicitGridOf(g));
    return ok;
}

bool ChangeStep(GraphState& g, TChangeDlg& dlg) {
    SetDialogWidth(&dlg, DesignWidth);
    dlg.Label2->clear();
    dlg.Label3->clear();
    dlg.Label4->clear();
    // The step box is wide and starts at x 38, because its labels are cleared.
    PlaceBox(dlg.Edit1, 38, 220);
    dlg.Edit2->hide();
    dlg.setWindowTitle(vemlo::Tr("Stepsize for t"));
    // Label1 is widened to 280 to fit this longer caption. The other functions do not narrow it
    // again.
    dlg.Label1->resize(280, dlg.Label1->height());
    SetCaption(dlg.Label1, vemlo::Tr("For a smoother graph, reduce stepsize"));
    dlg.Edit1->fill(Fixed(g.Step, 5, 4));
    FocusBox(dlg.Edit1);
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) ConvertEntry(g, dlg.Edit1->entry(), g.Step);
    // The width is narrowed after the dialog closes, whatever the outcome.
    SetDialogWidth(&dlg, StepLeavesWidth);
    g.Step = RepairStep(g.Step);
    return ok;
}

bool ChangeTitle(GraphState& g, TChangeDlg& dlg) {
    SetDialogWidth(&dlg, DesignWidth);
    dlg.setWindowTitle(vemlo::Tr("Graph Title"));
    SetCaption(dlg.Label1, vemlo::Tr("Enter a Title"));
    dlg.Label3->clear();
    dlg.Label4->clear();
    PlaceBox(dlg.Edit1, 35, 230);
    dlg.Edit2->hide();
    // The title goes straight into the box as text, not through fill. On OK it is cut by CutTitle
    // and is not otherwise repaired.
    dlg.Edit1->setText(Qs(g.Title));
    FocusBox(dlg.Edit1);
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) g.Title = CutTitle(Ss(dlg.Edit1->text()));
    return ok;
}

}  // namespace vemlo
