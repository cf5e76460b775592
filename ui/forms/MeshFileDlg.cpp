/*
 * Builds the mesh-export dialog and runs it from ChooseMeshShape, which passes a MeshShape and a
 * size in millimetres in and out. CheckBox1 enables the size entry, and CheckBox2 enables the
 * solid options: the radio buttons and the thickness. Enable keeps the controls in step with the
 * boxes. It runs on each toggle and once before exec, because setChecked on a box already in that
 * state emits no toggled signal. On accept, both entries are converted, and the checks decide
 * shape.sizeMm, shape.solid and shape.kind.
 */
#include "ui/forms/MeshFileDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/Settings.h"
#include "ui/kit/Translate.h"

namespace vemlo {

TMeshFileDlg::TMeshFileDlg(QWidget* parent) : QDialog(parent) {
    CheckBox1 = Make<QCheckBox>(this, "CheckBox1", 24, 16, 260, 22);
    Label1 = Make<QLabel>(this, "Label1", 44, 44, 150, 17);
    Edit1 = Make<TEditBox>(this, "Edit1", 212, 40, 60, 23);
    CheckBox2 = Make<QCheckBox>(this, "CheckBox2", 24, 80, 260, 22);
    RadioButton1 = Make<QRadioButton>(this, "RadioButton1", 44, 106, 240, 22);
    RadioButton2 = Make<QRadioButton>(this, "RadioButton2", 44, 130, 240, 22);
    Label2 = Make<QLabel>(this, "Label2", 44, 162, 150, 17);
    Edit2 = Make<TEditBox>(this, "Edit2", 212, 158, 60, 23);
    OKBtn = Make<QPushButton>(this, "OKBtn", 56, 200, 75, 25);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 168, 200, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBox1, &QCheckBox::toggled, this, &TMeshFileDlg::Enable);
    connect(CheckBox2, &QCheckBox::toggled, this, &TMeshFileDlg::Enable);

    SetUpDialog(this, 300, 240);
    for (QLabel* l : {Label1, Label2}) SetTextColor(l, colors::Navy);
    CheckBox1->setText(vemlo::Tr("Scale to a size in millimetres"));
    SetCaption(Label1, vemlo::Tr("Largest side (mm):"));
    CheckBox2->setText(vemlo::Tr("Make a solid for a 3-D printer"));
    RadioButton1->setText(vemlo::Tr("Thicken the surface"));
    RadioButton2->setText(vemlo::Tr("Put it on a flat base"));
    // Thicken is the choice when nothing else is set.
    RadioButton1->setChecked(true);
    SetCaption(Label2, vemlo::Tr("Thickness (mm):"));
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    Edit1->setAccessibleName(vemlo::Tr("Largest side in millimetres"));
    Edit2->setAccessibleName(vemlo::Tr("Thickness"));
    setObjectName("MeshFileDlg");
    setAccessibleName(vemlo::Tr("Export Surface Mesh"));
    setWindowTitle(vemlo::Tr("  Export Surface Mesh"));
}

void TMeshFileDlg::Enable() {
    // The thickness is in the units written.
    Label2->setText(CheckBox1->isChecked() ? vemlo::Tr("Thickness (mm):") : vemlo::Tr("Thickness:"));
    Label1->setEnabled(CheckBox1->isChecked());
    Edit1->setEnabled(CheckBox1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, Label2, Edit2})
        w->setEnabled(CheckBox2->isChecked());
    RadioButton2->setEnabled(CheckBox2->isChecked());
}

bool ChooseMeshShape(GraphState& g, TMeshFileDlg& dlg, MeshShape& shape, double& sizeMm) {
    // A shape.sizeMm of zero means no scaling; the separate sizeMm argument keeps the last size,
    // so the box still shows it while scaling is off.
    dlg.CheckBox1->setChecked(shape.sizeMm != 0);
    dlg.Edit1->fill(Fixed(sizeMm, 6, 0));
    dlg.CheckBox2->setChecked(shape.solid);
    // The flat-base option is offered only when g.Choice is '1'; otherwise RadioButton2 is hidden
    // and Thicken is checked.
    const bool base = g.Choice == '1';
    dlg.RadioButton2->setVisible(base);
    (base && shape.kind == SolidKind::Base ? dlg.RadioButton2 : dlg.RadioButton1)->setChecked(true);
    dlg.Edit2->fill(Fixed(shape.thickness, 6, 2));
    dlg.Enable();
    FocusBox(dlg.Edit1);
    if (dlg.exec() != QDialog::Accepted) return false;
    // Both entries are converted whether or not their boxes are checked, so a typed size is kept
    // in sizeMm even while scaling is off.
    ConvertEntry(g, dlg.Edit1->entry(), sizeMm);
    ConvertEntry(g, dlg.Edit2->entry(), shape.thickness);
    shape.sizeMm = dlg.CheckBox1->isChecked() ? sizeMm : 0;
    shape.solid = dlg.CheckBox2->isChecked();
    // RadioButton2 counts only when base holds, so for any Choice other than '1' the kind is
    // always Thicken.
    shape.kind = base && dlg.RadioButton2->isChecked() ? SolidKind::Base : SolidKind::Thicken;
    return true;
}

}  // namespace vemlo
