#pragma once
/// The pinned points: a table of them with Add, Copy and Remove, and the
/// dialog that adds a point by its parameters.

#include <QDialog>
#include <vector>

#include "engine/PinnedPoints.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vemlo {

/// The table of the pinned points: x, y, z and the mode's parameters.
class TPinsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPinsDlg(QWidget* parent);
    /// Fills the table, headed by the parameters of mode `choice`.
    void Show(const std::vector<PinnedPoint>& points, char choice);
    /// The table as tab-separated text with its header line.
    QString TableText() const;

    QTableWidget* Table;
    QPushButton* AddBtn;
    QPushButton* CopyBtn;
    QPushButton* RemoveBtn;
    QPushButton* CloseBtn;
};

/// The parameters of a point to pin: one box per parameter of the mode (a
/// curve has one), each read as every numeric entry is.
class TPinAddDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPinAddDlg(QWidget* parent);
    /// Names the boxes after mode `choice`'s parameters and empties them.
    void Prepare(char choice);

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

}  // namespace vemlo
