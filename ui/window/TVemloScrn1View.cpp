#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "engine/Axes.h"
#include "engine/ColorBar.h"
#include "engine/DrawGraph.h"
#include "engine/Settings.h"
#include "engine/View.h"
#include "ui/forms/ColorFm.h"
#include "ui/commands/CommandGuard.h"
#include "ui/commands/ReadoutCommands.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "engine/Scene.h"
#include "ui/window/ScenePanel.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/forms/HeightDlg.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/forms/ViewDlg.h"

namespace vemlo {

namespace {

QString CompassText(double angle) { return QString::fromStdString(DegreesText(angle, 5, 1)); }

}  // namespace

void TVemloScrn1::View1Click() {
    if (!Forms.ViewDlg) return;
    GraphState& G = Graph();
    const CompassTexts texts = ChangeView(G, *Forms.ViewDlg);
    Edit4->setText(texts.Edit4);
    Edit5->setText(texts.Edit5);
    if (!G.ViewChanged) return;
    G.PlaneDraw = false;
    G.LineDraw = false;
    UpdateView(G);
    ScreenSetup();
}

void TVemloScrn1::ColorByHeight1Click() {
    if (Busy() || !Forms.ColorForm) return;
    GraphState& G = Graph();
    const bool bar = ColorBarShown(G);
    if (ChangeHeightColors(G, *Forms.ColorForm->HeightDlg) && ColorBarShown(G) != bar) RefitView();
}

void TVemloScrn1::TrueProportions1Click() {
    Graph().TrueProportions = TrueProportions1->isChecked();
    RefitView();
}

void TVemloScrn1::ExactHidden1Click() {
    Graph().ExactHidden = ExactHidden1->isChecked();
    RedrawSwitched();
}

void TVemloScrn1::ShowIntersections1Click() {
    Graph().ShowIntersections = ShowIntersections1->isChecked();
    RedrawSwitched();
}

void TVemloScrn1::RedrawSwitched() {
    if (Busy() || !Graph().FunctionCalled) return;
    CommandLock lock(*this);
    RedrawTurned();
}

void TVemloScrn1::RefitView() {
    // Graphs kept in the picture are painted again in the new layout from
    // their kept meshes, as a change of the view paints them.
    if (!Scene1.empty() && !Busy()) {
        RepaintScene();
        return;
    }
    UpdateView(Graph());
    ScreenSetup();
}

void TVemloScrn1::Arrow1Click() {
    if (Busy()) return;
    CommandLock lock(*this);
    GraphState& G = Graph();
    G.Theta = TurnLeft(G.Theta);
    Edit4->setText(CompassText(G.Theta));
    RedrawTurned();
}

void TVemloScrn1::Arrow4Click() {
    if (Busy()) return;
    CommandLock lock(*this);
    GraphState& G = Graph();
    G.Theta = TurnRight(G.Theta);
    Edit4->setText(CompassText(G.Theta));
    RedrawTurned();
}

void TVemloScrn1::Arrow2Click() {
    if (Busy()) return;
    CommandLock lock(*this);
    GraphState& G = Graph();
    G.Phi = TurnUp(G.Phi);
    Edit5->setText(CompassText(G.Phi));
    RedrawTurned();
}

void TVemloScrn1::Arrow3Click() {
    if (Busy()) return;
    CommandLock lock(*this);
    GraphState& G = Graph();
    G.Phi = TurnDown(G.Phi);
    Edit5->setText(CompassText(G.Phi));
    RedrawTurned();
}

bool TVemloScrn1::RedrawTurned(const std::function<bool()>& carryOn) {
    GraphState& G = Graph();
    // The last complete picture stays on show until the new one is done, and
    // the image is painted once, when it is: the drawing asks for no repaint.
    Image1->holdShown();
    Host1.setRepaintTarget(nullptr);
    const auto repaintAgain = qScopeGuard([this] { Host1.setRepaintTarget(Image1); });
    UpdateView(G);
    ScreenSetup();
    if (carryOn && !carryOn()) return false;
    G.Drawing = true;
    // Cancel Draw shows once the redraw lasts as long as the commands take
    // to show disabled: at each step of a drag it would only flash.
    QTimer cancelShown;
    cancelShown.setSingleShot(true);
    connect(&cancelShown, &QTimer::timeout, DrawBtn, &QWidget::show);
    cancelShown.start(Guard->delay());
    DrawRequest request = GraphRequest();
    request.transform = false;
    PaintScene(Scene1, G, Image1->canvas(), Host1, request);
    if (Readout) Readout->Took();
    cancelShown.stop();
    DrawBtn->hide();
    if (ScenePanel1) ScenePanel1->Refresh();
    if (carryOn && !carryOn()) return false;
    sceneShown_ = true;
    ComposePictures();
    Axes(G, Image1->canvas());
    Image1->showDrawn();
    return true;
}

void TVemloScrn1::RepaintScene() {
    if (Busy()) return;
    CommandLock lock(*this);
    RedrawTurned();
}

}  // namespace vemlo
