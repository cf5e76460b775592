/*
 * Keeps undo and redo for the graph settings by comparing snapshots rather than having each
 * command report its change. The constructor connects Undo and Redo to the stack and connects most
 * of the window's actions, the four arrows and Draw to Record, which goes through Push. Push
 * compares a snapshot of the graph with last_ and pushes a SettingsStep holding the before and
 * after settings. Undoing or redoing a step calls Show, which writes the settings back and
 * redraws. Show also sets last_, so a Record that follows an undo finds nothing new to push.
 */
#include "ui/commands/UndoHistory.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoCommand>
#include <QUndoStack>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "engine/DrawGraph.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// Zoom ids are this plus the gesture counter, so they are always at least 2. Record passes -1, and
// QUndoStack never merges a command whose id is -1.
constexpr int kZoomId = 1;  // and up, one id per wheel gesture

/// One step: the settings before and after. Pushed once the change is made,
/// so its first redo has nothing to do.
class SettingsStep : public QUndoCommand {
public:
    SettingsStep(UndoHistory& h, const QString& what, int id, GraphSettings before, GraphSettings after)
        : QUndoCommand(what), h_(h), id_(id), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { h_.Show(before_); }
    // QUndoStack::push calls redo at once, but the change has already been made. made_ lets that
    // first call pass without touching the graph, and every later redo shows after_.
    void redo() override {
        if (made_) h_.Show(after_);
        made_ = true;
    }
    int id() const override { return id_; }
    /// Wheel turns of one gesture: the later one's after becomes this one's.
    bool mergeWith(const QUndoCommand* other) override {
        // A negative id never merges, even with an equal one.
        if (other->id() != id_ || id_ < 0) return false;
        const auto* o = static_cast<const SettingsStep*>(other);
        after_ = o->after_;
        // A gesture whose net change is zero, such as two turns in and two turns back, leaves
        // after_ equal to before_. The step is then marked obsolete, and the stack drops it.
        setObsolete(after_ == before_);
        return true;
    }

private:
    // The stack that holds the commands is a child of the history, so the commands cannot outlive
    // it.
    UndoHistory& h_;
    int id_;
    GraphSettings before_, after_;
    bool made_ = false;
};

}  // namespace

UndoHistory::UndoHistory(TVemloScrn1& w) : QObject(&w), w_(w), stack_(new QUndoStack(this)) {
    setObjectName(QStringLiteral("UndoHistory"));
    stack_->setObjectName(QStringLiteral("UndoStack"));
    // The settings as they are at creation become the base that the first Record compares against.
    last_ = GraphSettings::Take(w_.Graph());

    w.Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    w.Redo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(w.Undo1, &QAction::triggered, this, &UndoHistory::Undo);
    connect(w.Redo1, &QAction::triggered, this, &UndoHistory::Redo);
    connect(stack_, &QUndoStack::canUndoChanged, w.Undo1, &QAction::setEnabled);
    connect(stack_, &QUndoStack::canRedoChanged, w.Redo1, &QAction::setEnabled);
    // Each status tip follows the text of the next step. An empty text, when there is no step,
    // clears the tip.
    connect(stack_, &QUndoStack::undoTextChanged, w.Undo1,
            [a = w.Undo1](const QString& t) { a->setStatusTip(t.isEmpty() ? QString() : vemlo::Tr("Undo %1").arg(t)); });
    connect(stack_, &QUndoStack::redoTextChanged, w.Redo1,
            [a = w.Redo1](const QString& t) { a->setStatusTip(t.isEmpty() ? QString() : vemlo::Tr("Redo %1").arg(t)); });

    // Connected after the commands' own handlers, so each records once it is done.
    for (QAction* a : w.findChildren<QAction*>()) {
        // Undo and Redo are not recorded, and neither is any action that carries a submenu.
        // Actions are collected only once, here, so actions created later are not watched.
        if (a == w.Undo1 || a == w.Redo1 || a->menu()) continue;
        connect(a, &QAction::triggered, this, [this, a] { Record(a->text()); });
    }
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{w.Arrow1, w.Arrow2, w.Arrow3, w.Arrow4})
        connect(b, &QAbstractButton::clicked, this, [this] { Record(vemlo::Tr("Turn")); });
    connect(w.DrawButn2, &QAbstractButton::clicked, this, [this] { Record(vemlo::Tr("Draw")); });
}

// The step takes the window's title as its name. A null window is skipped, and only buttons that
// exist at the time of the call are connected.
void UndoHistory::WatchButtons(std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows) {
        if (!window) continue;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [this, window] { Record(window->windowTitle()); });
    }
}

void UndoHistory::Reset() {
    stack_->clear();
    last_ = GraphSettings::Take(w_.Graph());
}

// Unchanged settings push nothing. A change of mode clears the history and makes the current
// settings the new base. For example, if a user turns the view and then picks another mode,
// neither step can be undone. Otherwise last_ moves to now before the push.
void UndoHistory::Push(const QString& what, int id) {
    const GraphSettings now = GraphSettings::Take(w_.Graph());
    if (now == last_) return;
    if (now.Choice != last_.Choice) {
        Reset();
        return;
    }
    GraphSettings before = last_;
    last_ = now;
    stack_->push(new SettingsStep(*this, what, id, std::move(before), now));
}

void UndoHistory::Record(const QString& what) {
    // "&Draw" becomes "Draw" because the mnemonic ampersands are removed. The id -1 keeps each
    // step separate.
    Push(QString(what).remove(QLatin1Char('&')), -1);
}

void UndoHistory::RecordZoom() {
    // Each gesture has an id of its own, so its turns merge with each other
    // and never with the gesture before; a pause ends the gesture.
    if (!sinceZoom_.isValid() || sinceZoom_.elapsed() > kZoomGestureMs) ++zoomGesture_;
    sinceZoom_.start();
    Push(vemlo::Tr("Zoom"), kZoomId + zoomGesture_);
}

void UndoHistory::Undo() {
    // While the window is busy, Undo and Redo do nothing.
    if (w_.Busy()) return;
    stack_->undo();
}

void UndoHistory::Redo() {
    if (w_.Busy()) return;
    stack_->redo();
}

void UndoHistory::Show(const GraphSettings& s) {
    GraphState& G = w_.Graph();
    // old holds the settings shown before, so only the boxes and labels whose values differ are
    // rewritten.
    const GraphSettings old = GraphSettings::Take(G);
    s.Put(G);
    // This makes the restored settings the new base, so the next Record does not record the undo
    // itself as a step.
    last_ = s;
    if (s.Theta != old.Theta) w_.Edit4->setText(AngleText(G.Theta));
    if (s.Phi != old.Phi) w_.Edit5->setText(AngleText(G.Phi));
    // When only the eye angles differ, the view is turned as the arrows turn it, and no full
    // redraw happens.
    if (s.SameButEye(old)) {
        CommandLock lock(w_);
        w_.RedrawTurned();
        return;
    }
    if (IsGraphMode(G.Choice) &&
        (s.SFunc != old.SFunc || s.XFunc != old.XFunc || s.YFunc != old.YFunc || s.ZFunc != old.ZFunc))
        w_.WriteFormulaLabels(FunctionLabels(G, false));
    // Slot 0 is null so that params[k] lines up with Par[k] for k from 1 to 6.
    QLabel* const params[7] = {nullptr, w_.Label3, w_.Label4, w_.Label5, w_.Label6, w_.Label7, w_.Label8};
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!(s.Par[i] == old.Par[i])) params[k]->setText(Qs(ParamPrefix(k) + ParamValueText(s.Par[i])));
    }
    if (s.ColorFont != old.ColorFont) SetTextColor(w_.Panel2, G.ColorFont);
    if (s.Title != old.Title) w_.Panel2->setText(Qs(G.Title));
    // As Clear Screen and Draw would, in the restored box and colours.
    UpdateView(G);
    w_.ScreenSetup();
    // The graph is drawn again only if it had been drawn before. Otherwise the screen is set up
    // empty.
    if (G.FunctionCalled) w_.RedrawGraph();
}

}  // namespace vemlo
