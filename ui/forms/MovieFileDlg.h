#pragma once
/// The dialog of File > Save Graph > Save Movie As...: the frame rate.

#include <QDialog>

#include "engine/GraphState.h"
#include "ui/kit/Kit.h"

class QLabel;
class QPushButton;

namespace vemlo {

class TMovieFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMovieFileDlg(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    TEditBox* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

/// Shows the dialog with `fps`; on OK reads the box (a formula too; an empty
/// or failing text keeps the rate) and keeps the rate within 1..50. Returns
/// whether the dialog was confirmed.
bool ChooseFrameRate(GraphState& g, TMovieFileDlg& dlg, int& fps);

}  // namespace vemlo
