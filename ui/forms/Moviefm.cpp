/*
 * Builds the movie dialog and runs it through ChangeFrames. The four speed buttons write a pause
 * straight into the graph through the Graph pointer. ChangeFrames sets that pointer only while
 * exec() runs, so a click at any other time changes nothing. The frame count is read from the box
 * only on OK, while RepairFrames runs whether the dialog was confirmed or cancelled.
 */
#include "ui/forms/Moviefm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/Movie.h"
#include "ui/kit/Translate.h"

namespace vemlo {


TMovieDlg::TMovieDlg(QWidget* parent) : QDialog(parent) {
    Label1 = Make<QLabel>(this, "Label1", 24, 16, 130, 17);
    Label2 = Make<QLabel>(this, "Label2", 40, 36, 80, 17);
    Edit1 = Make<TEditBox>(this, "Edit1", 172, 20, 49, 23);
    RadioGroup1 = Make<QGroupBox>(this, "RadioGroup1", 24, 64, 193, 132);
    RadioButton1 = Make<QRadioButton>(RadioGroup1, "RadioButton1", 16, 22, 150, 22);
    RadioButton2 = Make<QRadioButton>(RadioGroup1, "RadioButton2", 16, 48, 150, 22);
    RadioButton3 = Make<QRadioButton>(RadioGroup1, "RadioButton3", 16, 74, 150, 22);
    RadioButton4 = Make<QRadioButton>(RadioGroup1, "RadioButton4", 16, 100, 150, 22);
    OKBtn = Make<QPushButton>(this, "OKBtn", 32, 212, 75, 25);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 134, 212, 75, 25);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(RadioButton1, &QRadioButton::clicked, this, &TMovieDlg::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TMovieDlg::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TMovieDlg::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TMovieDlg::RadioButton4Click);

    SetUpDialog(this, 241, 252);
    SetTextColor(Label1, colors::Navy);
    SetTextColor(Label2, colors::Navy);
    SetCaption(Label1, vemlo::Tr("How many Frames?"));
    SetCaption(Label2, vemlo::Tr("(up to 32)"));
    RadioGroup1->setTitle(vemlo::Tr("Rotation Speed"));
    RadioButton1->setText(vemlo::Tr("Slow"));
    RadioButton2->setText(vemlo::Tr("Medium"));
    RadioButton3->setText(vemlo::Tr("Faster"));
    RadioButton4->setText(vemlo::Tr("Fastest"));
    // Medium is checked once, here. ChangeFrames does not set the buttons from FrameSpeed, so a
    // reopened dialog shows whichever button was last clicked.
    RadioButton2->setChecked(true);
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    setObjectName("MovieDlg");
    setWindowTitle(vemlo::Tr("  Edit Movie Features"));
}

// The null test makes a speed click do nothing while no graph is attached, which is the case
// before and after ChangeFrames.
void TMovieDlg::SetSpeed(int ms) {
    if (Graph) Graph->FrameSpeed = ms;
}

// Each button maps to one named pause, passed on to FrameSpeed as soon as it is clicked.
void TMovieDlg::RadioButton1Click() { SetSpeed(SlowSpeed); }
void TMovieDlg::RadioButton2Click() { SetSpeed(MediumSpeed); }
void TMovieDlg::RadioButton3Click() { SetSpeed(FasterSpeed); }
void TMovieDlg::RadioButton4Click() { SetSpeed(FastestSpeed); }

bool ChangeFrames(GraphState& g, TMovieDlg& dlg) {
    dlg.Edit1->fill(Fixed(g.NumOfFrames, 4, 0));
    FocusBox(dlg.Edit1);
    // Graph must be set before exec(), because the speed buttons can only be clicked while the
    // dialog runs.
    dlg.Graph = &g;
    const bool ok = dlg.exec() == QDialog::Accepted;
    // Clearing Graph straight after exec() keeps the dialog from holding a pointer to g once
    // ChangeFrames has returned.
    dlg.Graph = nullptr;
    // Only a confirmed dialog hands the box's text to ApplyFrames.
    if (ok) ApplyFrames(g, dlg.Edit1->entry());
    // RepairFrames runs after Cancel too, so NumOfFrames is brought back into range on either
    // path.
    RepairFrames(g);
    return ok;
}

}  // namespace vemlo
