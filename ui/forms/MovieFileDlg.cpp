/*
 * Builds the frame-rate dialog and runs it. ChooseFrameRate puts the current rate in the box and
 * waits for OK or Cancel. On OK it reads the entry through ConvertEntry, then rounds and bounds
 * the result. A cancelled dialog returns false and leaves fps as it was.
 */
#include "ui/forms/MovieFileDlg.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "engine/Numeric.h"
#include "engine/Settings.h"
#include "ui/kit/Translate.h"

namespace vemlo {

TMovieFileDlg::TMovieFileDlg(QWidget* parent) : QDialog(parent) {
    Label1 = Make<QLabel>(this, "Label1", 24, 20, 130, 17);
    Label2 = Make<QLabel>(this, "Label2", 40, 40, 80, 17);
    Edit1 = Make<TEditBox>(this, "Edit1", 172, 20, 49, 23);
    OKBtn = Make<QPushButton>(this, "OKBtn", 32, 76, 75, 25);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 134, 76, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetUpDialog(this, 241, 116);
    SetTextColor(Label1, colors::Navy);
    SetTextColor(Label2, colors::Navy);
    SetCaption(Label1, vemlo::Tr("Frames a second?"));
    SetCaption(Label2, vemlo::Tr("(1 to 50)"));
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    Edit1->setAccessibleName(vemlo::Tr("Frames a second"));
    setObjectName("MovieFileDlg");
    setAccessibleName(vemlo::Tr("Save Movie As"));
    setWindowTitle(vemlo::Tr("  Save Movie As"));
}

bool ChooseFrameRate(GraphState& g, TMovieFileDlg& dlg, int& fps) {
    dlg.Edit1->fill(Fixed(fps, 4, 0));
    FocusBox(dlg.Edit1);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The rate starts at the old fps, so when ConvertEntry leaves it untouched, the old rate is
    // what gets rounded and bounded.
    double rate = fps;
    ConvertEntry(g, dlg.Edit1->entry(), rate);
    // A non-finite result keeps the old fps. Any finite one is rounded and then clamped, so 75 is
    // stored as 50 and -3 as 1.
    fps = std::isfinite(rate) ? std::clamp(Round32(rate), 1, 50) : fps;
    return true;
}

}  // namespace vemlo
