/*
 * Builds the contour dialog and runs it against the graph state. ChangeContours selects the items
 * that match the current grid size and level count, and disables the grid choice in modes whose
 * entry has a grid of its own. On OK it writes the chosen values back. Both item lists are
 * generated from the two tables below, so an item's index in its combo box is its index in the
 * table.
 */
#include "ui/forms/Contour1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "engine/Modes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {


namespace {

// Item i of ComboBox1 shows kGrids[i] as "n x n", and item i of ComboBox2 shows kLevels[i];
// ChangeContours relies on this order when it reads the selections back.
constexpr std::int32_t kGrids[] = {20, 40, 60};
constexpr std::int32_t kLevels[] = {10, 12, 14, 16};

}  // namespace

TContourDlg::TContourDlg(QWidget* parent) : QDialog(parent) {
    Label1 = Make<QLabel>(this, "Label1", 24, 16, 120, 17);
    ComboBox1 = Make<QComboBox>(this, "ComboBox1", 160, 12, 100, 24);
    Label2 = Make<QLabel>(this, "Label2", 24, 56, 120, 17);
    ComboBox2 = Make<QComboBox>(this, "ComboBox2", 160, 52, 100, 24);
    CheckBox1 = Make<QCheckBox>(this, "CheckBox1", 24, 92, 160, 22);
    OKBtn = Make<QPushButton>(this, "OKBtn", 40, 132, 92, 24);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 152, 132, 92, 24);

    for (std::int32_t n : kGrids) ComboBox1->addItem(QString("%1 x %1").arg(n));
    for (std::int32_t n : kLevels) ComboBox2->addItem(QString::number(n));
    CheckBox1->setText(vemlo::Tr("3D Contours"));
    CheckBox1->setChecked(false);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetUpDialog(this, 284, 176);
    for (QLabel* l : {Label1, Label2}) SetTextColor(l, colors::Blue);
    SetCaption(Label1, vemlo::Tr("Grid Resolution"));
    SetCaption(Label2, vemlo::Tr("Number of Levels"));
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    setObjectName("ContourDlg");
    setWindowTitle(vemlo::Tr("  Edit  Contour features"));
}

void ChangeContours(GraphState& g, TContourDlg& dlg) {
    SetCaption(dlg.Label1, vemlo::Tr("Grid Resolution"));
    SetCaption(dlg.Label2, vemlo::Tr("Number of Levels"));
    const QString grid = QString::number(g.IUB);
    // With IUB = 40 this looks for "40 x 40". A value not in the table gives -1, which leaves no
    // item selected, so OK keeps the old setting.
    dlg.ComboBox1->setCurrentIndex(dlg.ComboBox1->findText(grid + " x " + grid));
    dlg.ComboBox2->setCurrentIndex(dlg.ComboBox2->findText(QString::number(g.NC)));
    // An implicit surface's contours follow the grid it is extracted on.
    const bool ownGrid = !ModeOf(g.Choice).grid;
    dlg.Label1->setEnabled(ownGrid);
    dlg.ComboBox1->setEnabled(ownGrid);
    if (dlg.exec() != QDialog::Accepted) return;
    const int gi = dlg.ComboBox1->currentIndex();
    // The bounds are the table sizes, so an empty selection (-1) changes nothing.
    if (gi >= 0 && gi < 3) g.IUB = g.JUB = kGrids[gi];
    const int li = dlg.ComboBox2->currentIndex();
    if (li >= 0 && li < 4) g.NC = kLevels[li];
}

}  // namespace vemlo
