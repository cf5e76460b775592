#pragma once
/// Function > "Critical Points...": the local maxima, minima and saddle
/// points of the surface (modes 1 and 2) marked on the graph and listed in a
/// small table. The marks stay through redraws and view changes while the
/// formula, its parameters and the domain are those they were found for.

#include <QDialog>
#include <QObject>
#include <optional>
#include <vector>

#include "engine/CriticalPoints.h"
#include <string>

class QAction;
class QLabel;
class QTableWidget;

namespace vemlo {

class TVemloScrn1;

/// What marked points depend on: the mode, the formula (or the three of
/// modes 3 and 4), the parameters and the mode's domain (a NaN equals a NaN).
struct SurfaceKey {
    char choice = 0;
    std::string formula;
    std::vector<double> values;
    static SurfaceKey Of(const GraphState& g);
    bool operator==(const SurfaceKey& o) const;
};

/// The table of the points found: kind, the domain's coordinates and z.
class TCriticalDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCriticalDlg(QWidget* parent);
    /// Fills the table with the points (u, v headed "x", "y" or "r", "t") and
    /// the note under it.
    void Show(const CriticalResult& found, bool polar);

    QTableWidget* Table;
    QLabel* Note;
};

class CriticalPointsCommands : public QObject {
    Q_OBJECT
public:
    /// Adds "Critical Points..." to the Function menu, enabled in modes 1 and 2.
    explicit CriticalPointsCommands(TVemloScrn1& w);

    /// Finds the points, marks them over the graph and shows the table; a
    /// surface without any, or a formula that cannot be evaluated, is told in
    /// a message.
    void FindClick();
    /// The marks a drawing of g draws: the points found while g's surface
    /// (SurfaceKey) is still the one they were found for; null otherwise.
    const std::vector<CriticalPoint>* MarksFor(const GraphState& g) const;

    QAction* CriticalPoints1;
    TCriticalDlg* Dialog;

private:
    TVemloScrn1& w_;
    std::optional<SurfaceKey> foundFor_;
    std::vector<CriticalPoint> points_;
};

}  // namespace vemlo
