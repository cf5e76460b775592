/*
 * Connects the graphing image's pointer and keys to a GraphReadout. An event filter on the image
 * reads the point under the pointer into the status bar and a ReadoutMarker ring. It pins the
 * point of a left click that did not move past the drag distance, and Shift with the arrows drives
 * a cursor over grid nodes. Pins live in pins_ with the SurfaceKey of the graph they were taken
 * on, and PinsFor drops them once the window's graph has another key. Took is to follow each
 * drawing so readings and the cursor match the new picture. The text last shown is kept in shown_,
 * so only the readout's own status message is ever cleared.
 */
#include "ui/commands/ReadoutCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>
#include <set>

#include "engine/Settings.h"
#include "ui/forms/PinsDlg.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

namespace {

// Pins, and the Pinned Points command, apply only to choices '1' to '4'.
bool HasParameters(char choice) { return choice >= '1' && choice <= '4'; }

}  // namespace

ReadoutMarker::ReadoutMarker(QWidget* image) : QWidget(image) {
    setObjectName(QStringLiteral("ReadoutMarker"));
    setAccessibleName(vemlo::Tr("Point read"));
    // The ring lets the mouse through, so the image and this object's filter still get every
    // pointer event.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ReadoutMarker::setPoint(const std::optional<QPoint>& at) {
    at_ = at;
    if (!at_) {
        hide();
        return;
    }
    // The marker covers the whole image each time it is shown, so a ring at any pixel lies inside
    // it even after the image was resized.
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
}

void ReadoutMarker::paintEvent(QPaintEvent*) {
    if (!at_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Faint, and readable over dark and light facets alike.
    p.setBrush(Qt::NoBrush);
    // A wide white pen is laid down first and a thin black one over it.
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    p.drawEllipse(QPointF(*at_), 6, 6);
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    p.drawEllipse(QPointF(*at_), 6, 6);
}

ReadoutCommands::ReadoutCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("ReadoutCommands"));
    PinnedPoints1 = w.Function2->addAction(vemlo::Tr("&Pinned Points..."));
    PinnedPoints1->setObjectName(QStringLiteral("PinnedPoints1"));
    PinnedPoints1->setToolTip(vemlo::Tr("Lists the points pinned on the graph"));
    connect(PinnedPoints1, &QAction::triggered, this, &ReadoutCommands::PinnedPoints1Click);
    connect(w.Function2, &QMenu::aboutToShow, this,
            [this] { PinnedPoints1->setEnabled(HasParameters(w_.Graph().Choice)); });
    connect(w.ClearScreen1, &QAction::triggered, this, &ReadoutCommands::DropPins);
    Dialog = new TPinsDlg(&w);
    AddDialog = new TPinAddDlg(Dialog);
    connect(Dialog->AddBtn, &QPushButton::clicked, this, &ReadoutCommands::AddClick);
    connect(Dialog->CopyBtn, &QPushButton::clicked, this, &ReadoutCommands::CopyClick);
    connect(Dialog->RemoveBtn, &QPushButton::clicked, this, &ReadoutCommands::RemoveClick);
    Marker = new ReadoutMarker(w.Image1);
    w.Image1->setMouseTracking(true);
    // Installed after the drags' filter, so it sees the events first.
    w.Image1->installEventFilter(this);
}

void ReadoutCommands::Took() {
    // The readout takes the new drawing. An open cursor is shown again at its node's new pixel;
    // otherwise the old reading is hidden, since its pixel no longer matches.
    Readout.Take(w_.Graph(), w_.CurrentMesh());
    if (cursor_) {
        // The cursor stays on its node as the view turns.
        Show(Readout.AtNode(*cursor_), true);
    } else {
        Hide();
    }
}

const std::vector<PinnedPoint>* ReadoutCommands::PinsFor(const GraphState& g) {
    // Returns null when there are no pins. Pins whose key differs from g's are cleared for good,
    // not just left out.
    if (pins_.empty()) return nullptr;
    if (!pinsFor_ || !(SurfaceKey::Of(g) == *pinsFor_)) {
        pins_.clear();
        pinsFor_.reset();
        return nullptr;
    }
    return &pins_;
}

void ReadoutCommands::SetPins(std::vector<PinnedPoint> pins) {
    pins_ = std::move(pins);
    pinsFor_ = SurfaceKey::Of(w_.Graph());
}

void ReadoutCommands::DropPins() {
    pins_.clear();
    pinsFor_.reset();
    cursor_.reset();
    Readout.Clear();
    Hide();
}

void ReadoutCommands::Show(const std::optional<Reading>& r, bool cursor) {
    last_ = r;
    // A reading whose point has no pixel is hidden, like no reading at all.
    const std::optional<PointType> at = r ? Readout.PixelOf(r->at) : std::nullopt;
    if (!r || !at) {
        Hide();
        return;
    }
    const QString text = QString::fromStdString(ReadingText(*r));
    shown_ = cursor ? vemlo::Tr("Cursor: %1").arg(text) : vemlo::Tr("Point: %1").arg(text);
    w_.statusBar()->showMessage(shown_);
    Marker->setPoint(QPoint(at->x, at->y));
}

void ReadoutCommands::Hide() {
    last_.reset();
    Marker->setPoint(std::nullopt);
    // A note the window shows meanwhile stays.
    if (!shown_.isEmpty() && w_.statusBar()->currentMessage() == shown_) w_.statusBar()->clearMessage();
    shown_.clear();
}

void ReadoutCommands::ReadAt(QPoint at) {
    // While the window is busy, the pointer reads nothing.
    if (w_.Busy()) {
        Hide();
        return;
    }
    // Moving the pointer puts the keyboard cursor away.
    cursor_.reset();
    Show(Readout.At(at.x(), at.y()), false);
}

bool ReadoutCommands::PinAt(QPoint at) {
    if (w_.Busy()) return false;
    const std::optional<Reading> r = Readout.At(at.x(), at.y());
    if (!r) return false;
    AddPin(*r);
    return true;
}

void ReadoutCommands::AddPin(const PinnedPoint& p) {
    GraphState& G = w_.Graph();
    // With no valid pins (none, or stale ones PinsFor just cleared), the pin list starts over for
    // the current graph.
    if (!PinsFor(G)) pinsFor_ = SurfaceKey::Of(G);
    pins_.push_back(p);
    w_.ComposePictures();
    DrawPinnedPoints(G, w_.Image1->canvas(), {p});
    w_.ComposePictures();
    // The table is refreshed only while the pins dialog is open.
    if (Dialog->isVisible()) Dialog->Show(pins_, G.Choice);
}

bool ReadoutCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != w_.Image1) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            // The press becomes a drag once the pointer travels the drag distance. With a distance
            // of 10, a move from (100,100) to (104,107) measures 4+7=11 and counts.
            if (pressed_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) moved_ = true;
            // With the left button held, the readout is hidden. Every case returns false, so the
            // drags' handling still gets the event.
            if (e->buttons() & Qt::LeftButton) {
                Hide();
                return false;
            }
            ReadAt(at);
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) {
                pressed_ = true;
                moved_ = false;
                pressAt_ = e->position().toPoint();
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Only a left release after a press that never moved pins, and at the press point, not
            // the release point.
            if (e->button() == Qt::LeftButton && pressed_ && !moved_) PinAt(pressAt_);
            pressed_ = false;
            return false;
        }
        case QEvent::Leave:
            // A readout of the keyboard cursor survives the pointer leaving the image.
            if (!cursor_) Hide();
            return false;
        case QEvent::ShortcutOverride: {
            // While the cursor is out, its keys are its own, Esc included
            // (which Cancel Draw would take otherwise).
            auto* e = static_cast<QKeyEvent*>(event);
            const int k = e->key();
            // Accepting the override makes Qt deliver the key as a KeyPress to the image instead
            // of firing a shortcut.
            if (cursor_ && (k == Qt::Key_Escape || k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter))
                e->accept();
            return false;
        }
        case QEvent::KeyPress: {
            const auto* e = static_cast<QKeyEvent*>(event);
            // The key is consumed only when Key handled it.
            return Key(e->key(), e->modifiers());
        }
        default:
            return false;
    }
}

bool ReadoutCommands::Key(int key, Qt::KeyboardModifiers mods) {
    if (w_.Busy()) return false;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && (mods & Qt::ShiftModifier)) {
        // The first Shift+arrow puts the cursor at the node near the last reading, and it is
        // consumed even when no node is found. Later presses step it: Right and Left change i by
        // +1 and -1, Up and Down change j by +1 and -1, as Readout.Moved allows.
        if (!cursor_) {
            cursor_ = Readout.NodeNear(last_);
            if (!cursor_) return true;
        } else {
            const int di = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
            const int dj = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
            cursor_ = Readout.Moved(*cursor_, di, dj);
        }
        Show(Readout.AtNode(*cursor_), true);
        // Show leaves last_ empty when the node has no reading.
        if (!last_) {
            // A node the drawing left out: said so, and the cursor stays there.
            shown_ = vemlo::Tr("Cursor: no point of the graph at this node");
            w_.statusBar()->showMessage(shown_);
        }
        return true;
    }
    // Without a cursor, other keys pass on to the window.
    if (!cursor_) return false;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Space or Enter is consumed even when the cursor's node has nothing to pin.
        if (last_) AddPin(*last_);
        return true;
    }
    if (key == Qt::Key_Escape) {
        cursor_.reset();
        Hide();
        return true;
    }
    return false;
}

void ReadoutCommands::PinnedPoints1Click() {
    if (w_.Busy()) return;
    GraphState& G = w_.Graph();
    // Called only to drop pins of another graph before the table lists them.
    PinsFor(G);
    Dialog->Show(pins_, G.Choice);
    Dialog->exec();
}

void ReadoutCommands::AddClick() {
    GraphState& G = w_.Graph();
    if (!HasParameters(G.Choice)) return;
    AddDialog->Prepare(G.Choice);
    if (AddDialog->exec() != QDialog::Accepted) return;
    double u = 0, v = 0;
    // A curve ('3') takes one parameter, so v stays 0 and the second entry is not read.
    const bool curve = G.Choice == '3';
    if (!ConvertEntry(G, Ss(AddDialog->Edit1->text()), u) || (!curve && !ConvertEntry(G, Ss(AddDialog->Edit2->text()), v))) {
        QMessageBox::warning(Dialog, vemlo::Tr("Pin a Point"), vemlo::Tr("The parameters must be numbers or formulas that give numbers."));
        return;
    }
    const std::optional<PinnedPoint> p = PointAtParameters(G, u, v);
    if (!p) {
        QMessageBox::warning(Dialog, vemlo::Tr("Pin a Point"), vemlo::Tr("The graph has no point at these parameters."));
        return;
    }
    AddPin(*p);
    Dialog->Show(pins_, G.Choice);
}

void ReadoutCommands::CopyClick() { QGuiApplication::clipboard()->setText(Dialog->TableText()); }

void ReadoutCommands::RemoveClick() {
    std::set<int> rows;
    // Selected rows are gathered sorted and unique, with the current row used when none is
    // selected. Erasing from the highest keeps the lower indices right: for rows {1,3}, erasing 3
    // first leaves 1 on the same pin. Rows past the end are skipped.
    for (const QModelIndex& i : Dialog->Table->selectionModel()->selectedRows()) rows.insert(i.row());
    if (rows.empty() && Dialog->Table->currentRow() >= 0) rows.insert(Dialog->Table->currentRow());
    if (rows.empty()) return;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it < static_cast<int>(pins_.size())) pins_.erase(pins_.begin() + *it);
    Dialog->Show(pins_, w_.Graph().Choice);
    // The dots go with a drawing of the graph without them.
    w_.RedrawTurned();
}

}  // namespace vemlo
