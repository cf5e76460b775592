#include "ui/commands/DragTurn.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include "engine/Settings.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/commands/UndoHistory.h"
#include "ui/window/ParameterPanel.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

}  // namespace

DragTurn::DragTurn(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("DragTurn"));
    // A click or Tab gives the graph the focus; the arrow keys then turn it.
    w_.Image1->setFocusPolicy(Qt::StrongFocus);
    w_.Image1->installEventFilter(this);
    ShowHand();
    for (QLineEdit* box : {w_.Edit4, w_.Edit5}) {
        connect(box, &QLineEdit::returnPressed, this, &DragTurn::BoxEntered);
        box->installEventFilter(this);
    }
}

bool DragTurn::Free() const { return !w_.Busy() && !QApplication::activeModalWidget(); }

void DragTurn::ShowHand() { w_.Image1->setCursor(dragging_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor); }

bool DragTurn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == w_.Edit4 || watched == w_.Edit5) {
        // Leaving the box for another control of the window enters it;
        // another window or a menu taking the focus does not.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) BoxEntered();
        }
        return false;
    }
    if (watched != w_.Image1) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) return false;
            Press(e->position().toPoint());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!dragging_) return false;
            // The release went elsewhere (the window lost the pointer): the drag is over.
            if (!(e->buttons() & Qt::LeftButton)) {
                Release();
                return true;
            }
            Move(e->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton || !dragging_) return false;
            Release();
            return true;
        }
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(event)->key());
        case QEvent::Wheel:
            Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        default:
            return false;
    }
}

void DragTurn::Press(QPoint at) {
    // A drag may begin while the last one's redraw still runs: its moves
    // join that redraw's loop. It may also begin while a parameter's slider
    // redraws (a parameter that plays): it turns once that redraw is done.
    if (!Free() && !turning_ && !(w_.Params && w_.Params->Redrawing())) return;
    dragging_ = true;
    last_ = at;
    ShowHand();
}

void DragTurn::Move(QPoint at) {
    const QPoint d = at - last_;
    last_ = at;
    if (!turning_) {
        // Another command draws: the graph is not turned meanwhile.
        if (!Free()) return;
        WantEye();
    }
    const EyeAngles eye = DragAngles(wantTheta_, wantPhi_, d.x(), d.y());
    if (eye.Theta == wantTheta_ && eye.Phi == wantPhi_) return;
    wantTheta_ = eye.Theta;
    wantPhi_ = eye.Phi;
    pending_ = true;
    if (!turning_) Turn();
}

void DragTurn::WantEye() {
    const GraphState& G = w_.Graph();
    wantTheta_ = G.Theta;
    wantPhi_ = G.Phi;
    wantRho_ = G.Rho;
}

void DragTurn::Release() {
    dragging_ = false;
    ShowHand();
    if (!turning_) w_.History->Record(vemlo::Tr("Turn"));
}

void DragTurn::Wheel(int eighthsOfDegree) {
    if (dragging_ || eighthsOfDegree == 0) return;
    if (!turning_) {
        if (!Free()) return;
        WantEye();
    }
    const double rho = WheelRho(wantRho_, eighthsOfDegree);
    if (rho == wantRho_) return;
    wantRho_ = rho;
    pending_ = true;
    zooming_ = true;
    if (!turning_) Turn();
}

void DragTurn::BoxEntered() {
    if (!Free() || turning_) return;
    GraphState& G = w_.Graph();
    const double theta = G.Theta, phi = G.Phi;
    ApplyView(G, Ss(w_.Edit4->text()), Ss(w_.Edit5->text()), std::string());
    wantTheta_ = G.Theta;
    wantPhi_ = G.Phi;
    wantRho_ = G.Rho;
    G.Theta = theta;
    G.Phi = phi;
    // An angle that did not read, or was repaired, shows as it is.
    w_.Edit4->setText(AngleText(wantTheta_));
    w_.Edit5->setText(AngleText(wantPhi_));
    // Leaving a box whose angle is the view's own changes nothing.
    if (wantTheta_ == G.Theta && wantPhi_ == G.Phi && wantRho_ == G.Rho) return;
    pending_ = true;
    Turn();
}

bool DragTurn::Key(int key) {
    TArrow* arrow = key == Qt::Key_Left    ? w_.Arrow1
                    : key == Qt::Key_Up    ? w_.Arrow2
                    : key == Qt::Key_Down  ? w_.Arrow3
                    : key == Qt::Key_Right ? w_.Arrow4
                                           : nullptr;
    if (!arrow) return false;
    // The arrow's click runs its command and records the step.
    if (Free()) arrow->click();
    return true;
}

void DragTurn::Turn() {
    turning_ = true;
    {
        CommandLock lock(w_);
        GraphState& G = w_.Graph();
        while (pending_) {
            pending_ = false;
            // Moves there and back during the last redraw leave nothing to do.
            if (G.Theta == wantTheta_ && G.Phi == wantPhi_ && G.Rho == wantRho_) break;
            G.Theta = wantTheta_;
            G.Phi = wantPhi_;
            G.Rho = wantRho_;
            w_.Edit4->setText(AngleText(G.Theta));
            w_.Edit5->setText(AngleText(G.Phi));
            // Moves that arrived while this ran only change the wanted eye:
            // they are taken now, and one more redraw follows for them all.
            w_.RedrawTurned();
            ++redraws_;
            QCoreApplication::processEvents();
        }
    }
    turning_ = false;
    if (dragging_) return;
    if (zooming_)
        w_.History->RecordZoom();
    else
        w_.History->Record(vemlo::Tr("Turn"));
    zooming_ = false;
}

}  // namespace vemlo
