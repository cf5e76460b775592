/*
 * Implements the main window's drawing commands: the Draw and compass buttons with their keyboard
 * shortcuts, a nestable command lock, and the draw path. That path renders the graph, writes the
 * formula labels, composes the picture maps and offers to fix a faulty function. Axis changes and
 * the graph description also live here.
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
#include "ui/Axes1.h"
#include "ui/CommandGuard.h"
#include "ui/Eqn1Dlg.h"
#include "ui/FuncVals.h"
#include "ui/Globals.h"
#include "ui/GraphFileCommands.h"
#include "ui/Kit.h"
#include "ui/StatusNotes.h"
#include "ui/ParameterPanel.h"
#include "ui/TImage.h"
#include "ui/TVemloScrn1.h"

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
    } keys[] = {{"DrawKey1", "Draw", QKeySequence(Qt::Key_F5), DrawButn2},
                {"TurnLeftKey1", "Turn left", QKeySequence(Qt::CTRL | Qt::Key_Left), Arrow1},
                {"TurnUpKey1", "Turn up", QKeySequence(Qt::CTRL | Qt::Key_Up), Arrow2},
                {"TurnDownKey1", "Turn down", QKeySequence(Qt::CTRL | Qt::Key_Down), Arrow3},
                {"TurnRightKey1", "Turn right", QKeySequence(Qt::CTRL | Qt::Key_Right), Arrow4}};
    for (const auto& k : keys) {
        auto* a = new QAction(QString::fromLatin1(k.spoken), this);
        a->setObjectName(QString::fromLatin1(k.name));
        a->setShortcut(k.keys);
        a->setShortcutContext(Qt::WindowShortcut);
        QAbstractButton* button = k.button;
        // A hidden or disabled button ignores its shortcut.
        connect(a, &QAction::triggered, button, [button] {
            if (button->isVisible() && button->isEnabled()) button->click();
        });
        addAction(a);
    }
}

void TVemloScrn1::LockCommands() {
    // Locks nest. Only the first LockCommands locks the guard, and only the matching last
    // UnlockCommands unlocks it, so a command run inside another keeps the outer lock.
    if (lockDepth_++ == 0) Guard->lock();
}

void TVemloScrn1::UnlockCommands() {
    if (--lockDepth_ == 0) Guard->unlock();
}

void TVemloScrn1::closeEvent(QCloseEvent* event) {
    // Closing is refused while a command runs or while GraphFiles does not allow leaving.
    if (Busy() || (GraphFiles && !GraphFiles->MayLeave())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TVemloScrn1::ComposePictures() {
    QImage picMap, lMap;
    // SaveTheGraph fills two fresh images from the current picture, which are then assigned to
    // PicMap and LMap.
    SaveTheGraph(TheGraph(), Image1->picture(), picMap, lMap);
    PicMap.assign(picMap);
    LMap.assign(lMap);
    QCoreApplication::processEvents();
    update();
}

void TVemloScrn1::WriteFormulaLabels(const FormulaLabels& labels) {
    Label1->setText(QString::fromStdString(labels.Label1));
    // Label2 is left unchanged when the labels carry no second text.
    if (labels.Label2) Label2->setText(QString::fromStdString(*labels.Label2));
}

void TVemloScrn1::DrawBtn2Click() { RedrawGraph(true); }

// fresh is passed through to the draw request. With the fitOnDraw preference set, FitAndRedraw
// follows the first draw.
void TVemloScrn1::RedrawGraph(bool fresh) {
    if (Busy()) return;
    DrawOnce(fresh);
    if (Prefs.fitOnDraw) FitAndRedraw();
}

void TVemloScrn1::DrawOnce(bool fresh) {
    CommandLock lock(*this);
    GraphState& G = TheGraph();
    G.FunctionCalled = true;
    // Drawing is set true before each draw, and DrawBtnClick flips it. DrawBtn is shown only while
    // DrawGraph runs.
    G.Drawing = true;
    DrawBtn->show();
    DrawRequest request = GraphRequest();
    request.fresh = fresh;
    DrawGraph(G, Image1->canvas(), Host1, request);
    DrawBtn->hide();
    if (IsGraphMode(G.Choice)) WriteFormulaLabels(FunctionLabels(G, false));
    ComposePictures();
    // After a function error the equation dialog opens for correction, and the labels are
    // rewritten only if the user accepts it.
    if (G.FuncError && EqnDlg) {
        if (const auto labels = FixTheFunction(G, *EqnDlg)) WriteFormulaLabels(*labels);
    }
    QCoreApplication::processEvents();
    Axes(G, Image1->canvas());
    // A sample or a pasted graph may have brought other formulas.
    if (Params) Params->Refresh();
}

DrawRequest TVemloScrn1::GraphRequest() {
    DrawRequest request;
    request.drawBox = DrawBox1->isChecked();
    request.mesh = &Mesh1;
    return request;
}

void TVemloScrn1::DrawBtnClick() {
    GraphState& G = TheGraph();
    // Each click flips G.Drawing, the flag DrawOnce sets true before drawing.
    G.Drawing = !G.Drawing;
}

void TVemloScrn1::DrawAxes1Click() {
    ComposePictures();
    QCoreApplication::processEvents();
    Axes(TheGraph(), Image1->canvas());
    update();
}

void TVemloScrn1::ChangeAxes1Click() {
    if (!AxesDlg) return;
    GraphState& G = TheGraph();
    if (ChangeAxes(G, *AxesDlg)) {
        // The six window bounds follow the order of the dialog's label and edit pairs 1 to 6, so
        // box[k-1] is the value that entry k ended up as.
        const double box[6] = {G.WMinX, G.WMaxX, G.WMinY, G.WMaxY, G.WMinZ, G.WMaxZ};
        std::vector<TypedEntry> typed;
        for (int k = 1; k <= 6; ++k) typed.push_back({AxesDlg->label(k)->text(), AxesDlg->edit(k)->entry(), box[k - 1]});
        ReportRepairs(RepairNotes(G, typed));
    }
    // When the axes changed, the view and screen are rebuilt and the axes drawn; Axes then runs
    // once more in every case.
    if (G.AxesChanged) {
        UpdateView(G);
        ScreenSetup();
        Axes(G, Image1->canvas());
    }
    Axes(G, Image1->canvas());
    QCoreApplication::processEvents();
    update();
}

QString TVemloScrn1::GraphDescription() const {
    // Listing is dereferenced, so it must exist whenever a description is made.
    return QString::fromStdString(DescribeGraph(TheGraph(), *Listing, DrawBox1->isChecked()));
}

void TVemloScrn1::CopyGraphDescription1Click() { QGuiApplication::clipboard()->setText(GraphDescription()); }

void TVemloScrn1::ListFunctionValues1Click() {
    ComposePictures();
    if (FuncList) FuncList->ShowListing();
}

}  // namespace vemlo
