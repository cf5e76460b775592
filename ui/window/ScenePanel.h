#pragma once
/// The scene panel: a dock beside the graph (shown and hidden through View >
/// "Graphs in the Picture") with a row for each graph of the main window's
/// scene, in the order they were drawn. A row has a check box that shows or
/// hides the graph, its formula as its name, a button each for the colour
/// of the upper side and of the under side (the program's colour picker)
/// and a Remove button. Each change draws the whole scene again.
///
/// The dock starts hidden, so the window is as it always was; docked, it
/// widens the window by its own width, and the graph keeps its place and size.

#include <QDockWidget>
#include <vector>

#include "engine/Types.h"

class QCheckBox;
class QColorDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vemlo {

class TVemloScrn1;

class ScenePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ScenePanel(TVemloScrn1& w);
    ~ScenePanel() override;

    /// The menu item that shows and hides the dock.
    QAction* ToggleAction();
    /// The rows as the scene holds its graphs now.
    void Refresh();
    /// How much wider the window was made for the docked panel.
    int Widened() const { return widened_; }

    /// The rows, for the keyboard and for tests: row i is graph i.
    struct Row {
        QWidget* box = nullptr;
        QCheckBox* shown = nullptr;
        QLabel* name = nullptr;
        QPushButton* upper = nullptr;
        QPushButton* under = nullptr;
        QPushButton* remove = nullptr;
        /// What the row shows now, so a refresh that changes nothing costs nothing.
        QString shownName;
        Color shownUpper = 0, shownUnder = 0;
        bool shownCurrent = false, filled = false;
    };
    int Rows() const { return static_cast<int>(rows_.size()); }
    const Row& RowAt(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    /// The colour picker of the colour buttons.
    QColorDialog* ColorDialog1 = nullptr;

private:
    void Show(int i, bool on);
    void PickUpper(int i, bool upper);
    void Remove(int i);
    /// Widens or narrows the window as the dock is docked, floated or hidden.
    void FitWindow();

    TVemloScrn1& w_;
    QWidget* inner_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* none_ = nullptr;
    std::vector<Row> rows_;
    int widened_ = 0;
};

}  // namespace vemlo
