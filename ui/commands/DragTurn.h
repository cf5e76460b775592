#pragma once
/// Turning the graph by hand. Dragging with the left button on the graphing
/// image turns the eye (DragAngles): each step redraws the graph as a compass
/// arrow does and shows the angles in the compass boxes. With the image
/// focused (a click or Tab gives it the focus) the keyboard's arrow keys
/// press the compass arrows.
///
/// Redraws never queue up: while one runs, the pointer's moves only change
/// the wanted angles, and when it ends one more redraw follows if they
/// changed. Nothing happens while another command draws or a modal dialog is
/// up. The pointer shows an open hand over the image, a closed one while it
/// drags.
///
/// The mouse wheel over the image moves the eye nearer (turned away from the
/// user) or farther (WheelRho), redrawn the same way. Enter in the compass's
/// Theta or Phi box, or leaving the box for another control of the window
/// (not for another window or a menu), turns the view to the angle typed,
/// with the view dialog's repairs; a text that does not read as a number
/// gives the box back its angle. Each drag, wheel gesture and entry is one
/// step of the undo history.

#include <QObject>
#include <QPoint>

namespace vemlo {

class TVemloScrn1;

class DragTurn : public QObject {
    Q_OBJECT
public:
    explicit DragTurn(TVemloScrn1& w);

    /// Whether the left button holds the graph.
    bool Dragging() const { return dragging_; }
    /// Redraws done for drags so far.
    int Redraws() const { return redraws_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether a drag or a key may act now: no command draws, no modal dialog.
    bool Free() const;
    void Press(QPoint at);
    void Move(QPoint at);
    void Release();
    bool Key(int key);
    void Wheel(int eighthsOfDegree);
    /// Enter in a compass box, or leaving it for another control.
    void BoxEntered();
    /// The wanted eye from the graph's, when no redraw runs.
    void WantEye();
    /// Redraws at the wanted eye until it stops changing, then records the
    /// step once neither the button nor the wheel holds the view any more.
    void Turn();
    void ShowHand();

    TVemloScrn1& w_;
    bool dragging_ = false;
    bool turning_ = false;
    QPoint last_;
    double wantTheta_ = 0;
    double wantPhi_ = 0;
    double wantRho_ = 0;
    /// The redraws now running are for the wheel.
    bool zooming_ = false;
    /// The wanted angles changed since the last redraw began.
    bool pending_ = false;
    int redraws_ = 0;
};

}  // namespace vemlo
