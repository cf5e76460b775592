/*
 * Builds the colour-by-height dialog and carries four graph-state settings through it.
 * ChangeHeightColors loads ColorByHeight, ColorMap, ColorRange and ColorBar into the controls,
 * runs the dialog modally and copies the controls back only when OK accepts it. The combo boxes
 * map item index to enum value one for one, so the order in which items are added here is part of
 * that mapping.
 */
#include "ui/forms/HeightDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {

THeightDlg::THeightDlg(QWidget* parent) : QDialog(parent) {
    CheckHeight = Make<QCheckBox>(this, "CheckHeight", 20, 14, 220, 22);
    Label1 = Make<QLabel>(this, "Label1", 20, 50, 60, 20);
    ComboMap = Make<QComboBox>(this, "ComboMap", 90, 48, 150, 24);
    Label2 = Make<QLabel>(this, "Label2", 20, 84, 60, 20);
    ComboRange = Make<QComboBox>(this, "ComboRange", 90, 82, 150, 24);
    CheckColorBar = Make<QCheckBox>(this, "CheckColorBar", 20, 118, 220, 22);
    OKBtn = Make<QPushButton>(this, "OKBtn", 30, 158, 92, 24);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 140, 158, 92, 24);

    // OK and Cancel end the modal loop of exec with Accepted or Rejected, which is the result
    // ChangeHeightColors tests.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetUpDialog(this, 262, 200);
    CheckHeight->setText(vemlo::Tr("Color by height"));
    SetCaption(Label1, vemlo::Tr("Map"));
    // The chosen index is cast straight to ColorMapKind, so inserting a map anywhere but the end
    // shifts every later map to another enum value.
    ComboMap->addItems({vemlo::Tr("Viridis"), vemlo::Tr("Cividis"), vemlo::Tr("Diverging"), vemlo::Tr("Grey")});
    SetCaption(Label2, vemlo::Tr("Range"));
    ComboRange->addItems({vemlo::Tr("Drawn heights"), vemlo::Tr("Window box z")});
    CheckColorBar->setText(vemlo::Tr("Color bar"));
    OKBtn->setText(vemlo::Tr("OK"));
    CancelBtn->setText(vemlo::Tr("Cancel"));
    ComboMap->setAccessibleName(vemlo::Tr("Map"));
    ComboRange->setAccessibleName(vemlo::Tr("Range"));
    NoDefaultButton(OKBtn, CancelBtn);
    setWindowTitle(vemlo::Tr("Color by Height"));
    setObjectName("HeightDlg");
}

bool ChangeHeightColors(GraphState& g, THeightDlg& dlg) {
    dlg.CheckHeight->setChecked(g.ColorByHeight);
    // The enum is shown as its item index; for example, a ColorMap of value 2 selects the third
    // entry, "Diverging".
    dlg.ComboMap->setCurrentIndex(static_cast<int>(g.ColorMap));
    dlg.ComboRange->setCurrentIndex(static_cast<int>(g.ColorRange));
    dlg.CheckColorBar->setChecked(g.ColorBar);
    // On Cancel or closing the window, nothing in g is touched.
    if (dlg.exec() != QDialog::Accepted) return false;
    g.ColorByHeight = dlg.CheckHeight->isChecked();
    // currentIndex is -1 when a combo has no current item; std::max turns that into 0, the first
    // entry, so the cast never receives a negative value.
    g.ColorMap = static_cast<ColorMapKind>(std::max(0, dlg.ComboMap->currentIndex()));
    g.ColorRange = static_cast<ColorRangeKind>(std::max(0, dlg.ComboRange->currentIndex()));
    g.ColorBar = dlg.CheckColorBar->isChecked();
    return true;
}

}  // namespace vemlo
