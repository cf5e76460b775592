/*
 * Wires the main window's drawing commands: the buttons and their window-wide keys, the nested
 * command lock, the close check and the draw path. A draw runs from DrawBtn2Click through
 * RedrawGraph to DrawOnce. DrawOnce locks the commands and builds a DrawRequest from GraphRequest.
 * It then paints either the whole scene or the new graph over the others, and refreshes readouts,
 * labels, pictures and axes. ScreenSetup clears sceneShown_ and DrawOnce sets it, so other graphs
 * are painted under a new one only once after each clearing. DrawBtn is Cancel Draw: it is shown
 * only while DrawOnce runs, and its click flips G.Drawing.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/Axes.h"
#include "engine/Description.h"
#include "engine/DrawGraph.h"
#include "engine/Settings.h"
#include "engine/View.h"
#include "output/Pictures.h"
#include "ui/forms/Axes1.h"
#include "ui/commands/CommandGuard.h"
#include "ui/commands/CriticalPointsCommands.h"
#include "ui/commands/ReadoutCommands.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/FuncVals.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/kit/Kit.h"
#include "ui/kit/StatusNotes.h"
#include "ui/window/ParameterPanel.h"
#include "ui/window/ScenePanel.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

void TVemloScrn1::ConnectButtons() {
    connect(DrawButn2, &QPushButton::clicked, this, &TVemloScrn1::DrawBtn2Click);
    connect(DrawBtn, &QPushButton::clicked, this, &TVemloScrn1::DrawBtnClick);
    connect(Arrow1, &TArrow::clicked, this, &TVemloScrn1::Arrow1Click);
    connect(Arrow2, &TArrow::clicked, this, &TVemloScrn1::Arrow2Click);
    connect(Arrow3, &TArrow::clicked, this, &TVemloScrn1::Arrow3Click);
    connect(Arrow4, &TArrow::clicked, this, &TVemloScrn1::Arrow4Click);
    // The compass and Draw from the keyboard, wherever the focus is in the window.
    const struct {
        const char* name;
        const char* spoken;
        QKeySequence keys;
        QAbstractButton* button;
    } keys[] = {{"DrawKey1", QT_TRANSLATE_NOOP("vemlo", "Draw"), QKeySequence(Qt::Key_F5), DrawButn2},
                {"CancelDrawKey1", QT_TRANSLATE_NOOP("vemlo", "Cancel Draw"), QKeySequence(Qt::Key_Escape), DrawBtn},
                {"TurnLeftKey1", QT_TRANSLATE_NOOP("vemlo", "Turn left"), QKeySequence(Qt::CTRL | Qt::Key_Left), Arrow1},
                {"TurnUpKey1", QT_TRANSLATE_NOOP("vemlo", "Turn up"), QKeySequence(Qt::CTRL | Qt::Key_Up), Arrow2},
                {"TurnDownKey1", QT_TRANSLATE_NOOP("vemlo", "Turn down"), QKeySequence(Qt::CTRL | Qt::Key_Down), Arrow3},
                {"TurnRightKey1", QT_TRANSLATE_NOOP("vemlo", "Turn right"), QKeySequence(Qt::CTRL | Qt::Key_Right), Arrow4}};
    // Each row becomes a QAction owned by its button, so one table entry gives a key, a spoken
    // name and an object name.
    for (const auto& k : keys) {
        // Each key belongs to its button, so it is locked and freed with it.
        auto* a = new QAction(vemlo::Tr(k.spoken), k.button);
        a->setObjectName(QString::fromLatin1(k.name));
        a->setShortcut(k.keys);
        a->setShortcutContext(Qt::WindowShortcut);
        QAbstractButton* button = k.button;
        connect(a, &QAction::triggered, button, [button] {
            // The key clicks only a button the user could click, so Esc does nothing once Cancel
            // Draw is hidden after a draw.
            if (button->isVisible() && button->isEnabled()) button->click();
        });
        addAction(a);
    }
}

void TVemloScrn1::LockCommands() {
    // The depth counts nested locks, so only the first lock and the matching last unlock reach
    // Guard. For example, lock, lock, unlock leaves depth 1 with the guard still locked. Calls
    // must pair, or the guard stays locked.
    if (lockDepth_++ == 0) Guard->lock();
}

void TVemloScrn1::UnlockCommands() {
    if (--lockDepth_ == 0) Guard->unlock();
}

void TVemloScrn1::closeEvent(QCloseEvent* event) {
    // The window stays open while a draw runs, or when the graph files refuse to be left.
    if (Busy() || (GraphFiles && !GraphFiles->MayLeave())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TVemloScrn1::ComposePictures() { vemlo::ComposePictures(Graph(), Image1->picture(), PicMap, LMap); }

void TVemloScrn1::WriteFormulaLabels(const FormulaLabels& labels) {
    Label1->setText(QString::fromStdString(labels.Label1));
    // Label2 changes only when the labels carry a second text; otherwise its old text stays.
    if (labels.Label2) Label2->setText(QString::fromStdString(*labels.Label2));
}

void TVemloScrn1::DrawBtn2Click() { RedrawGraph(true); }

void TVemloScrn1::RedrawGraph(bool fresh) {
    if (Busy()) return;
    DrawOnce(fresh);
    // With fitOnDraw, the box may be fitted and the graph drawn a second time, but only when the
    // fitted box differs from the current one.
    if (Prefs.fitOnDraw) FitAndRedraw();
}

void TVemloScrn1::DrawOnce(bool fresh) {
    CommandLock lock(*this);
    GraphState& G = Graph();
    G.FunctionCalled = true;
    G.Drawing = true;
    DrawBtn->show();
    DrawRequest request = GraphRequest();
    // fresh comes from the caller; FitAndRedraw passes false after changing only the box.
    request.fresh = fresh;
    // The graph joins the scene (or takes the place of the same graph in it).
    request.mesh = &Scene1.Drawn(G).mesh;
    if (G.ExactHidden) {
        // The whole scene on a cleared picture, as a change of the view
        // paints it: the new graph among the others, each pixel showing the
        // nearest, whatever order they were drawn in.
        UpdateView(G);
        ScreenSetup();
        PaintScene(Scene1, G, Image1->canvas(), Host1, request);
    } else {
        if (!sceneShown_) {
            // The picture was cleared since the scene was painted: the scene's
            // other graphs go under the new one.
            UpdateView(G);
            PaintOthers(Scene1, G, Image1->canvas(), Host1, request);
        }
        DrawGraph(G, Image1->canvas(), Host1, request);
    }
    // Set after either branch, so the next draw skips repainting the other graphs until
    // ScreenSetup clears the picture.
    sceneShown_ = true;
    if (Readout) Readout->Took();
    DrawBtn->hide();
    if (ScenePanel1) ScenePanel1->Refresh();
    if (IsGraphMode(G.Choice)) WriteFormulaLabels(FunctionLabels(G, false));
    ComposePictures();
    // After a function error, the caret preference is passed to the equation dialog first. The
    // labels are rewritten only when FixTheFunction returns new ones.
    if (G.FuncError && Forms.EqnDlg) {
        Forms.EqnDlg->CaretAtFault = Prefs.caretAtFault;
        if (const auto labels = FixTheFunction(G, *Forms.EqnDlg)) WriteFormulaLabels(*labels);
    }
    // Axes come last so they lie over the graph just drawn.
    Axes(G, Image1->canvas());
    // A sample or a pasted graph may have brought other formulas.
    if (Params) Params->Refresh();
}

// Builds the request that every draw starts from: the box switch, critical-point marks when a
// child named CriticalPointsCommands exists, and pins when there is a Readout. The mesh defaults
// to CurrentMesh, which DrawOnce replaces with the scene entry's mesh.
DrawRequest TVemloScrn1::GraphRequest() {
    DrawRequest request;
    request.drawBox = DrawBox1->isChecked();
    if (const auto* critical = findChild<CriticalPointsCommands*>(QStringLiteral("CriticalPointsCommands")))
        request.critical = critical->MarksFor(Graph());
    if (Readout) request.pinned = Readout->PinsFor(Graph());
    request.mesh = &CurrentMesh();
    return request;
}

void TVemloScrn1::DrawBtnClick() {
    GraphState& G = Graph();
    // DrawOnce sets Drawing true before drawing, so a click during a draw turns it false.
    G.Drawing = !G.Drawing;
}

void TVemloScrn1::DrawAxes1Click() {
    ComposePictures();
    Axes(Graph(), Image1->canvas());
}

void TVemloScrn1::ChangeAxes1Click() {
    if (!Forms.AxesDlg) return;
    GraphState& G = Graph();
    if (ChangeAxes(G, *Forms.AxesDlg)) {
        const double box[6] = {G.WMinX, G.WMaxX, G.WMinY, G.WMaxY, G.WMinZ, G.WMaxZ};
        std::vector<TypedEntry> typed;
        // The dialog's labels and edits are numbered from 1 while box is 0-based. Entry k thus
        // pairs with box[k-1]; for example, k = 3 gives WMinY.
        for (int k = 1; k <= 6; ++k) typed.push_back({Forms.AxesDlg->label(k)->text(), Forms.AxesDlg->edit(k)->entry(), box[k - 1]});
        ReportRepairs(RepairNotes(G, typed));
    }
    // A new box clears the image to frame and axes; else the axes go over the graph.
    if (G.AxesChanged) {
        UpdateView(G);
        ScreenSetup();
    } else {
        Axes(G, Image1->canvas());
    }
}

QString TVemloScrn1::GraphDescription() const {
    // The description uses the current graph, the function listing and whether the box is switched
    // on.
    return QString::fromStdString(DescribeGraph(Graph(), *Listing, DrawBox1->isChecked(), TrText));
}

void TVemloScrn1::CopyGraphDescription1Click() { QGuiApplication::clipboard()->setText(GraphDescription()); }

void TVemloScrn1::ListFunctionValues1Click() {
    ComposePictures();
    if (Forms.FuncList) Forms.FuncList->ShowListing();
}

}  // namespace vemlo
