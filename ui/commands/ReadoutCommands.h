#pragma once
/// The graph answers the pointer: over the graphing image the status bar
/// shows the point of the graph under it (x, y, z and the mode's parameters)
/// and a faint ring follows that point; over the background it shows nothing.
/// A click that does not drag pins the point: a labelled dot kept through
/// view changes, listed by Function > "Pinned Points...". With the image
/// focused, Shift and an arrow key move a cursor over the nodes of the
/// parameter grid (along a curve's points) and the readout follows it; Space
/// or Enter pins the cursor's point, Esc puts the cursor away.
///
/// The pins belong to the graph they were pinned on: Clear Screen drops them,
/// and so does a drawing of another formula, parameters or domain. The ring
/// and the readout are drawn over the image, never into it.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "engine/GraphReadout.h"
#include "engine/PinnedPoints.h"
#include "ui/commands/CriticalPointsCommands.h"

class QAction;

namespace vemlo {

class TPinAddDlg;
class TPinsDlg;
class TVemloScrn1;

/// The ring over the graphing image at the point read.
class ReadoutMarker : public QWidget {
    Q_OBJECT
public:
    explicit ReadoutMarker(QWidget* image);
    void setPoint(const std::optional<QPoint>& at);
    std::optional<QPoint> point() const { return at_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPoint> at_;
};

class ReadoutCommands : public QObject {
    Q_OBJECT
public:
    /// Adds "Pinned Points..." to the Function menu and watches the image.
    explicit ReadoutCommands(TVemloScrn1& w);

    /// Takes the drawing of the window's graph just made.
    void Took();
    /// The pins a drawing of g marks, or none; pins of another graph are
    /// dropped first.
    const std::vector<PinnedPoint>* PinsFor(const GraphState& g);
    const std::vector<PinnedPoint>& Pins() const { return pins_; }
    /// The pins of the graph now in the window (a graph file's).
    void SetPins(std::vector<PinnedPoint> pins);

    /// Shows what lies under image pixel `at` (the pointer's moves).
    void ReadAt(QPoint at);
    /// Pins the point under image pixel `at`; false over the background.
    bool PinAt(QPoint at);
    /// What the readout shows now ("" for nothing).
    QString Shown() const { return shown_; }
    /// Function > "Pinned Points...": the table of the pins.
    void PinnedPoints1Click();

    QAction* PinnedPoints1;
    TPinsDlg* Dialog;
    TPinAddDlg* AddDialog;
    ReadoutMarker* Marker;
    GraphReadout Readout;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const std::optional<Reading>& r, bool cursor);
    void Hide();
    bool Key(int key, Qt::KeyboardModifiers mods);
    void AddPin(const PinnedPoint& p);
    void AddClick();
    void CopyClick();
    void RemoveClick();
    void DropPins();

    TVemloScrn1& w_;
    QString shown_;
    std::optional<Reading> last_;
    std::optional<GridNode> cursor_;
    bool pressed_ = false;
    bool moved_ = false;
    QPoint pressAt_;
    std::vector<PinnedPoint> pins_;
    std::optional<SurfaceKey> pinsFor_;
};

}  // namespace vemlo
