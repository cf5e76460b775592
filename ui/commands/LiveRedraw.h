#pragma once
/// Redraws the graph of the main window whenever a parameter takes a new
/// value from its slider, without the Draw button: the view's redraw
/// (frame, the graph with the decorations that are on, the pictures, the
/// axes), then the contours when the picture showed them.
///
/// Drawings never queue up: a value that arrives while a drawing runs (the
/// drawing processes events) abandons that drawing at its next grid cell, as
/// Cancel Draw would, and the loop draws the newest values instead, so the
/// last value asked for is always the one drawn. So that a hand that moves
/// faster than the graph draws still sees it follow, a drawing is let finish
/// once the picture has stood unchanged for the frame time; the newest value
/// is drawn right after it. A value that arrives while
/// another command draws, or a modal dialog is up, is kept and drawn as soon
/// as the window is free.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>

class QWidget;

namespace vemlo {

class TVemloScrn1;

class LiveRedraw : public QObject {
    Q_OBJECT
public:
    /// `panel` is the widget whose controls stay usable while a live drawing
    /// runs (the other commands are held as during any drawing).
    LiveRedraw(TVemloScrn1& w, QWidget* panel);

    /// Parameter k (1..6) is to take `value`; draws now, or abandons the
    /// running live drawing for it, or keeps it for when the window is free.
    void Request(int k, double value);
    /// The longest a moving slider leaves the picture unchanged, when the
    /// graph draws in less: 33 ms unless set, 30 pictures a second.
    void setFrameMs(int ms) { frameMs_ = ms; }

    /// Whether a live drawing runs now.
    bool Running() const { return running_; }
    /// Whether a value waits to be drawn.
    bool Pending() const { return pending_; }
    /// Drawings finished (pictures composed, axes drawn) and drawings
    /// abandoned for a newer value, so far.
    int Redraws() const { return redraws_; }
    int Abandoned() const { return abandoned_; }

private:
    void TryRun();
    void Run();
    /// Hands the wanted values to the graph and the parameter labels.
    void ApplyWanted();

    TVemloScrn1& w_;
    QPointer<QWidget> panel_;
    std::array<double, 7> want_{};
    std::array<bool, 7> wanted_{};
    bool pending_ = false;
    /// The running drawing is to be abandoned for a newer value.
    bool abandon_ = false;
    bool running_ = false;
    int frameMs_ = 33;
    int redraws_ = 0;
    int abandoned_ = 0;
    QTimer retry_;
    /// Since the last picture was finished, or the first drawing began.
    QElapsedTimer shown_;
};

}  // namespace vemlo
