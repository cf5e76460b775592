/*
 * Connects the Plane, Line and Box menu items to handlers that work on the graph state and the
 * image canvas. The Draw handlers set their element's draw flag and clear its edit flag before
 * calling EditPlane or EditLine, then compose the pictures again. The Edit handlers do the reverse
 * and do not compose afterwards. Opening the Box menu calls BoxIt with the current Draw Box check
 * state.
 */
#include "ui/commands/DecorationCommands.h"

#include <QAction>
#include <QMenu>

#include "engine/Decorations.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/forms/LineDlg.h"
#include "ui/forms/PlaneDlg.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

DecorationCommands::DecorationCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    connect(w.Draw2, &QAction::triggered, this, &DecorationCommands::Draw2Click);
    connect(w.Edit2, &QAction::triggered, this, &DecorationCommands::Edit2Click);
    connect(w.Draw3, &QAction::triggered, this, &DecorationCommands::Draw3Click);
    connect(w.Edit3, &QAction::triggered, this, &DecorationCommands::Edit3Click);
    connect(w.Box1, &QMenu::aboutToShow, this, &DecorationCommands::Box1Click);
    // Draw Box (DrawBox1Click) only toggles its check mark, which the
    // checkable item does by itself; nothing is drawn until the Box menu is
    // opened again or the graph is drawn.
    for (QAction* a : {w.Draw2, w.Edit2, w.Draw3, w.Edit3, w.DrawBox1}) a->setEnabled(true);
}

void DecorationCommands::Draw2Click() {
    // Each handler returns early while a command is busy or when its dialog was never created.
    if (w_.Busy() || !w_.Forms.PlaneDlg) return;
    GraphState& G = w_.Graph();
    w_.ComposePictures();
    // These two flags are the only difference between the Draw and Edit calls, so they choose what
    // EditPlane does with G.
    G.PlaneEdit = false;
    G.PlaneDraw = true;
    EditPlane(G, *w_.Forms.PlaneDlg, w_.Image1->canvas(), w_.Host1);
    // Composed again so that the plane just drawn on the canvas shows.
    w_.ComposePictures();
}

void DecorationCommands::Edit2Click() {
    if (w_.Busy() || !w_.Forms.PlaneDlg) return;
    GraphState& G = w_.Graph();
    w_.ComposePictures();
    G.PlaneEdit = true;
    G.PlaneDraw = false;
    EditPlane(G, *w_.Forms.PlaneDlg, w_.Image1->canvas(), w_.Host1);
}

void DecorationCommands::Draw3Click() {
    if (w_.Busy() || !w_.Forms.LineDlg) return;
    GraphState& G = w_.Graph();
    w_.ComposePictures();
    // As with the plane, the Line flags decide whether EditLine draws or edits.
    G.LineEdit = false;
    G.LineDraw = true;
    EditLine(G, *w_.Forms.LineDlg, w_.Image1->canvas(), w_.Host1);
    w_.ComposePictures();
}

void DecorationCommands::Edit3Click() {
    if (w_.Busy() || !w_.Forms.LineDlg) return;
    GraphState& G = w_.Graph();
    w_.ComposePictures();
    G.LineEdit = true;
    G.LineDraw = false;
    EditLine(G, *w_.Forms.LineDlg, w_.Image1->canvas(), w_.Host1);
}

// Runs on aboutToShow, before the menu appears, so every opening of the Box menu measures the
// graph once.
void DecorationCommands::Box1Click() {
    if (w_.Busy()) return;
    // The check state is read at each opening, so a change to Draw Box takes effect the next time
    // the menu opens.
    BoxIt(w_.Graph(), w_.Image1->canvas(), w_.DrawBox1->isChecked());
    w_.ComposePictures();
}

}  // namespace vemlo
