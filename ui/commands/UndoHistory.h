#pragma once
/// Undo and redo of the user's settings and view (Edit > Undo, Ctrl+Z;
/// Edit > Redo, Ctrl+Shift+Z), on a QUndoStack.
///
/// Each step holds the settings (engine/GraphSettings.h) before and after.
/// Steps are found by comparison, not by each command telling what it
/// changed: after every menu command, compass arrow, Draw, drag, wheel turn,
/// angle box and every button of the colour forms and the samples window,
/// Record compares the settings with those last recorded and pushes one step
/// when they differ. A new graph (a mode picked) starts an empty history.
///
/// Undoing a step puts its settings back, rewrites the labels, title and
/// angle boxes that show them, and redraws: a change of the eye alone turns
/// the view as the arrows do; any other change redraws the graph if it was
/// drawn, as Clear Screen and Draw do, or only clears the screen in the
/// restored box and colours.
/// Wheel turns that follow each other within a moment are one step.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <initializer_list>

#include "engine/GraphSettings.h"

class QUndoStack;
class QWidget;

namespace vemlo {

class TVemloScrn1;

class UndoHistory : public QObject {
    Q_OBJECT
public:
    /// Connects Edit > Undo and Edit > Redo, and watches every action of the
    /// window, the arrows and Draw: create it once they all exist.
    explicit UndoHistory(TVemloScrn1& w);

    QUndoStack& Stack() { return *stack_; }
    /// Pushes one step named `what` if the settings differ from those last
    /// recorded. A different mode starts the history anew instead.
    void Record(const QString& what);
    /// Records a zoom: wheel turns within kZoomGestureMs of each other are one step.
    void RecordZoom();
    /// Forgets every step; the settings as they are now are the base.
    void Reset();
    /// Records after each click of a button of these windows (the modeless
    /// colour forms and samples window change the settings at each click).
    void WatchButtons(std::initializer_list<QWidget*> windows);

    void Undo();
    void Redo();

    /// Puts the settings into the graph and shows them (see above).
    void Show(const GraphSettings& s);

    static constexpr int kZoomGestureMs = 600;

private:
    void Push(const QString& what, int id);

    TVemloScrn1& w_;
    QUndoStack* stack_;
    GraphSettings last_;
    QElapsedTimer sinceZoom_;
    int zoomGesture_ = 0;
};

}  // namespace vemlo
