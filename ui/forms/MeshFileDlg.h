#pragma once
/// The dialog of File > Save Graph > Export Surface Mesh...: the size in
/// millimetres and the printable solid.

#include <QDialog>

#include "engine/GraphState.h"
#include "engine/MeshOps.h"
#include "ui/kit/Kit.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vemlo {

class TMeshFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMeshFileDlg(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;  // scaled to millimetres
    QLabel* Label1;
    TEditBox* Edit1;             // the largest extent in millimetres
    QCheckBox* CheckBox2;        // a printable solid
    QRadioButton* RadioButton1;  // thickened along the normals
    QRadioButton* RadioButton2;  // on a flat base (mode '1' only)
    QLabel* Label2;
    TEditBox* Edit2;  // the thickness
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    /// The size box follows its check box; the solid's choices follow theirs.
    void Enable();
};

/// Shows the dialog with `shape`; on OK reads it back (each box may hold a
/// formula; an empty or failing text keeps the value). The flat base is
/// offered only for mode '1'. Returns whether the dialog was confirmed.
bool ChooseMeshShape(GraphState& g, TMeshFileDlg& dlg, MeshShape& shape, double& sizeMm);

}  // namespace vemlo
