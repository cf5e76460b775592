/*
 * Builds the axes dialog: six rows of a caption and an entry box for the window box, a "Numbered
 * axes" check box, and OK and Cancel. ChangeAxes fills the boxes from the graph state and runs the
 * dialog modally. On OK it applies the six entries and the check box, and whether or not OK was
 * pressed it then repairs the window box.
 */
#include "ui/forms/Axes1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// The order is min x, max x, min y, max y, min z and max z, the same order as the box array in
// ChangeAxes. The texts are marked for translation here and translated each time they are used.
const char* const Captions[6] = {QT_TRANSLATE_NOOP("vemlo", "Min x="), QT_TRANSLATE_NOOP("vemlo", "Max x="), QT_TRANSLATE_NOOP("vemlo", "Min y="), QT_TRANSLATE_NOOP("vemlo", "Max y="), QT_TRANSLATE_NOOP("vemlo", "Min z="), QT_TRANSLATE_NOOP("vemlo", "Max z=")};

}  // namespace

TAxesDlg::TAxesDlg(QWidget* parent) : QDialog(parent) {
    static const char* const labelNames[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    static const char* const editNames[6] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    // These are the y positions of the six rows. Each label sits 2 pixels below its box.
    static const int tops[6] = {20, 49, 79, 108, 138, 167};

    Bevel1 = MakeBevel(this, "Bevel1", 30, 10, 227, 198);
    for (int i = 0; i < 6; ++i) {
        labels_[i] = Make<QLabel>(this, labelNames[i], 42, tops[i] + 2, 52, 16);
        edits_[i] = Make<TEditBox>(this, editNames[i], 98, tops[i], 149, 21);
    }
    NumberedAxes = Make<QCheckBox>(this, "NumberedAxes", 42, 216, 205, 22);
    OKBtn = Make<QPushButton>(this, "OKBtn", 42, 246, 92, 22);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 154, 246, 92, 22);
    // The named members point to the same widgets as the arrays, so label(k) and Label1 to Label6
    // agree.
    Label1 = labels_[0], Label2 = labels_[1], Label3 = labels_[2];
    Label4 = labels_[3], Label5 = labels_[4], Label6 = labels_[5];
    Edit1 = edits_[0], Edit2 = edits_[1], Edit3 = edits_[2];
    Edit4 = edits_[3], Edit5 = edits_[4], Edit6 = edits_[5];

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetUpDialog(this, 287, 282);
    for (int i = 0; i < 6; ++i) {
        SetTextColor(labels_[i], colors::Blue);
        SetCaption(labels_[i], vemlo::Tr(Captions[i]));
    }
    NumberedAxes->setText(vemlo::Tr("Numbered axes"));
    NumberedAxes->setAccessibleName(vemlo::Tr("Numbered axes"));
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    setObjectName("AxesDlg");
    setWindowTitle(vemlo::Tr("Axes"));
}

bool ChangeAxes(GraphState& g, TAxesDlg& dlg) {
    // AxesChanged is cleared on every run, so it reports only this dialog's change, including
    // after Cancel.
    g.AxesChanged = false;
    // Captions are rewritten only in graph modes. In other modes they keep whatever text they
    // already have.
    if (IsGraphMode(g.Choice))
        for (int k = 1; k <= 6; ++k) SetCaption(dlg.label(k), vemlo::Tr(Captions[k - 1]));
    const double box[6] = {g.WMinX, g.WMaxX, g.WMinY, g.WMaxY, g.WMinZ, g.WMaxZ};
    for (int k = 1; k <= 6; ++k) dlg.edit(k)->fill(Fixed(box[k - 1], 8, 5));
    dlg.NumberedAxes->setChecked(g.NumberedAxes);
    FocusBox(dlg.Edit1);
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) {
        std::array<std::string, 6> texts;
        for (int k = 1; k <= 6; ++k) texts[static_cast<std::size_t>(k - 1)] = dlg.edit(k)->entry();
        ApplyAxes(g, texts);
        // AxesChanged is set here only when the check box differs from the graph's value.
        if (dlg.NumberedAxes->isChecked() != g.NumberedAxes) {
            g.NumberedAxes = dlg.NumberedAxes->isChecked();
            g.AxesChanged = true;
        }
    }
    // This runs after Cancel as well, so an empty or reversed box in the state is repaired either
    // way.
    RepairWindowBox(g);
    return ok;
}

}  // namespace vemlo
