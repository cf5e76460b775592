#pragma once
/// The parameter panel: a dock beside the graph (shown, hidden and floated
/// through View > "Parameter Sliders") with one row for each parameter a..f
/// that the current formulas use. A row has a slider, the value (an entry
/// box that takes a formula, as every number box does), the range and step
/// of the slider, and play controls: a play/pause button, the speed in steps
/// a second and what happens at the end of the range (once, loop, back and
/// forth).
///
/// Moving a slider (by the pointer, or focused by the arrow keys one step and
/// Page Up/Down ten steps) sets the parameter as the Parameters dialog does
/// and redraws the graph at once (LiveRedraw); the main window's parameter
/// labels and the dialog always show the same values. Playing moves the
/// slider one step per tick of a timer; a tick that comes while the graph is
/// still being drawn waits for the next one, so every step is drawn. The
/// range, step and play settings are kept in the graph (GraphState::Sliders).
///
/// The dock starts hidden, so the window is as it always was; docked, it
/// widens the window by its own width, and the graph keeps its place and size.

#include <QDockWidget>
#include <QTimer>
#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;

namespace vemlo {

class LiveRedraw;
class TEditBox;
class TVemloScrn1;

class ParameterPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ParameterPanel(TVemloScrn1& w);
    /// Hiding on the way out no longer resizes the window.
    ~ParameterPanel() override;

    /// The menu item that shows and hides the dock.
    QAction* ToggleAction();
    /// Rows for the parameters the formulas use now, each filled from the
    /// graph; a box being edited keeps what is typed.
    void Refresh();
    /// Whether a slider's drawing runs now.
    bool Redrawing() const;
    LiveRedraw* Live() const { return live_; }
    /// How much wider the window was made for the docked panel.
    int Widened() const { return widened_; }

    QSlider* Slider(int k) const { return rows_[k].slider; }
    bool Playing(int k) const { return rows_[k].timer != nullptr && rows_[k].timer->isActive(); }
    /// Starts or stops playing parameter k (as its button does).
    void SetPlaying(int k, bool on);

private:
    struct Row {
        QGroupBox* box = nullptr;
        QSlider* slider = nullptr;
        TEditBox* value = nullptr;
        TEditBox* min = nullptr;
        TEditBox* max = nullptr;
        TEditBox* step = nullptr;
        TEditBox* speed = nullptr;
        QToolButton* play = nullptr;
        QComboBox* mode = nullptr;
        QToolButton* movie = nullptr;
        QTimer* timer = nullptr;
        int direction = 1;
    };

    void MakeRow(int k, QWidget* parent);
    /// The row's boxes and slider from the graph.
    void FillRow(int k);
    void FillValue(int k, double value);
    void SliderMoved(int k, int position);
    void ValueEntered(int k);
    void SettingsEntered(int k);
    void PlayToggled(int k, bool on);
    void Tick(int k);
    /// Widens or narrows the window as the dock is docked, floated or hidden.
    void FitWindow();

    TVemloScrn1& w_;
    LiveRedraw* live_ = nullptr;
    QLabel* none_ = nullptr;
    std::array<Row, 7> rows_{};
    int widened_ = 0;
};

}  // namespace vemlo
