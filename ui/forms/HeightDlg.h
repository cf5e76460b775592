#pragma once
/// The colour-by-height dialog: whether surfaces take the colour of their
/// height from a colour map instead of the upper and under colours, which
/// map, the heights it spans and whether a colour bar stands beside the graph.

#include <QDialog>

#include "engine/GraphState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vemlo {

class THeightDlg : public QDialog {
    Q_OBJECT
public:
    explicit THeightDlg(QWidget* parent = nullptr);

    QCheckBox* CheckHeight;
    QLabel* Label1;
    /// "Viridis", "Cividis", "Diverging", "Grey", in the order of ColorMapKind.
    QComboBox* ComboMap;
    QLabel* Label2;
    /// "Drawn heights", "Window box z", in the order of ColorRangeKind.
    QComboBox* ComboRange;
    QCheckBox* CheckColorBar;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

/// Fills the dialog from the graph state and, when the user confirms, writes
/// ColorByHeight, ColorMap, ColorRange and ColorBar back; they show at the
/// next drawing. Returns whether the user confirmed.
bool ChangeHeightColors(GraphState& g, THeightDlg& dlg);

}  // namespace vemlo
