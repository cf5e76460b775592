/*
 * Guards the main window while it draws. lock takes a snapshot of the other open windows and
 * installs an application-wide event filter. Until disable runs, that filter drops the user's
 * presses, keys, wheel turns and shortcuts aimed at the window's own actions, its controls and
 * those windows. disable runs after delayMs_, or at once if the delay is 0 or less; it greys
 * whatever was enabled and records it. unlock reverses this: it re-enables only what was recorded,
 * restores the focus and clears the snapshot, allowed_ and shown_.
 */
#include "ui/commands/CommandGuard.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>

#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

namespace {

// Only events that begin a user action are dropped; releases, moves and paint events pass through.
bool IsUserCommand(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return true;
        default:
            return false;
    }
}

// True when outer is w itself or one of w's parent widgets; a null w gives false.
bool Within(const QWidget* w, const QWidget* outer) {
    for (; w; w = w->parentWidget())
        if (w == outer) return true;
    return false;
}

}  // namespace

CommandGuard::CommandGuard(TVemloScrn1& w) : QObject(&w), w_(w) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &CommandGuard::disable);
}

void CommandGuard::lock() {
    windows_.clear();
    for (QWidget* top : ShownWindows())
        if (top != &w_) windows_.emplace_back(top);
    qApp->installEventFilter(this);
    // A drawing that ends before the single-shot timer fires is unlocked before anything greys.
    if (delayMs_ <= 0)
        disable();
    else
        timer_.start(delayMs_);
}

void CommandGuard::unlock() {
    timer_.stop();
    qApp->removeEventFilter(this);
    // A recorded object destroyed meanwhile reads as null, fails both casts and is skipped.
    for (const QPointer<QObject>& o : disabled_) {
        if (auto* a = qobject_cast<QAction*>(o.data()))
            a->setEnabled(true);
        else if (auto* w = qobject_cast<QWidget*>(o.data()))
            w->setEnabled(true);
    }
    disabled_.clear();
    // The focus goes back only to a control that is still enabled and visible.
    if (focus_ && focus_->isEnabled() && focus_->isVisible()) focus_->setFocus(Qt::OtherFocusReason);
    focus_ = nullptr;
    windows_.clear();
    allowed_ = nullptr;
    shown_ = false;
}

// Walks up a's parents. Reaching the main window makes a its own action, while a dialog met first
// makes a belong to the dialog. An action with no parent is not owned.
bool CommandGuard::ownAction(const QAction* a) const {
    for (const QObject* p = a->parent(); p; p = p->parent()) {
        // Cancel Draw's key stays usable while a drawing runs, as the button does.
        if (p == w_.DrawBtn) return false;
        if (p == &w_) return true;
        if (qobject_cast<const QDialog*>(p)) return false;
    }
    return false;
}

void CommandGuard::disable() {
    // Keeps a second call from recording the same items twice.
    if (shown_) return;
    shown_ = true;
    // A hidden item reports itself disabled; its own switch shows once it is shown.
    auto ownEnabled = [](QAction* a) {
        if (a->isVisible()) return a->isEnabled();
        a->setVisible(true);
        const bool enabled = a->isEnabled();
        a->setVisible(false);
        return enabled;
    };
    // Only items enabled now are recorded, so unlock leaves greyed the items that were disabled
    // for other reasons.
    for (QAction* a : w_.findChildren<QAction*>())
        if (ownAction(a) && ownEnabled(a)) disabled_.emplace_back(a);
    for (QWidget* b :
         std::initializer_list<QWidget*>{w_.DrawButn2, w_.Arrow1, w_.Arrow2, w_.Arrow3, w_.Arrow4})
        if (b->isEnabled()) disabled_.emplace_back(b);
    // The start menu, the help and the listing must not act on the graph
    // while it is drawn either.
    for (const QPointer<QWidget>& top : windows_)
        if (top && top != allowed_ && top->isVisible() && top->isEnabled()) disabled_.emplace_back(top.data());
    // The focused control is noted before anything is disabled, because disabling it moves the
    // focus away.
    QWidget* focus = QApplication::focusWidget();
    for (const QPointer<QObject>& o : disabled_)
        if (focus && o == focus) focus_ = focus;
    for (const QPointer<QObject>& o : disabled_) {
        if (auto* a = qobject_cast<QAction*>(o.data()))
            a->setEnabled(false);
        else if (auto* w = qobject_cast<QWidget*>(o.data()))
            w->setEnabled(false);
    }
}

// Actions are judged by ownAction. Widgets inside the Draw button, the image or allowed_ always
// pass. Any other widget is blocked only when its window is the main window or a snapshot window.
// Objects that are neither an action nor a widget pass.
bool CommandGuard::blocks(QObject* o) const {
    if (auto* a = qobject_cast<QAction*>(o)) return ownAction(a);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (Within(w, w_.DrawBtn) || Within(w, w_.Image1)) return false;
    if (allowed_ && Within(w, allowed_)) return false;
    const QWidget* top = w->window();
    if (top == &w_) return true;
    for (const QPointer<QWidget>& locked : windows_)
        if (locked == top) return true;
    return false;
}

bool CommandGuard::eventFilter(QObject* o, QEvent* e) {
    // Blocks only before disable has run; after that, disabled widgets receive no input anyway.
    if (!shown_ && IsUserCommand(e->type()) && blocks(o)) return true;
    return QObject::eventFilter(o, e);
}

}  // namespace vemlo
