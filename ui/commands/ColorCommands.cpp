/*
 * Wires the colour and samples items of the main window to three handlers. Each handler does
 * nothing while the window is busy, composes the pictures, and then shows its form without
 * blocking and on top of other windows. The samples handler also places its window under the
 * compass panel and, in modes that IsGraphMode accepts, rewrites the formula labels.
 */
#include "ui/commands/ColorCommands.h"

#include <QAction>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "ui/forms/ColorFm.h"
#include "ui/forms/ColorFm2.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/forms/SampleList.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

namespace {

// Shows the form non-modally, raises it above other windows and gives it the keyboard focus, so a
// form that is already open is brought forward.
void ShowBeside(QWidget* form) {
    form->show();
    form->raise();
    form->activateWindow();
}

}  // namespace

ColorCommands::ColorCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("ColorCommands"));
    connect(w.Colors1, &QAction::triggered, this, &ColorCommands::Colors1Click);
    connect(w.Colors2, &QAction::triggered, this, &ColorCommands::Colors2Click);
    connect(w.Samples1, &QAction::triggered, this, &ColorCommands::Samples1Click);
    // The items are enabled only here, after their handlers are connected.
    for (QAction* a : {w.Colors1, w.Colors2, w.Samples1}) a->setEnabled(true);
}

void ColorCommands::Colors1Click() {
    // A click during a drawing is ignored, so no picture is composed over a drawing that is still
    // running.
    if (w_.Busy()) return;
    w_.ComposePictures();
    if (w_.Forms.ColorForm) ShowBeside(w_.Forms.ColorForm);
}

void ColorCommands::Colors2Click() {
    if (w_.Busy()) return;
    w_.ComposePictures();
    if (w_.Forms.ColorForm2) ShowBeside(w_.Forms.ColorForm2);
}

void ColorCommands::Samples1Click() {
    if (w_.Busy()) return;
    w_.ComposePictures();
    if (w_.Forms.SampleFm) {
        // Its left edge under the compass panel's, 35 pixels below the panel.
        w_.Forms.SampleFm->move(w_.Panel3->mapToGlobal(QPoint(0, w_.Panel3->height() + 35)));
        ShowBeside(w_.Forms.SampleFm);
    }
    // The labels are rewritten only in graph modes; FunctionLabels is passed false for its second
    // argument.
    const GraphState& G = w_.Graph();
    if (IsGraphMode(G.Choice)) w_.WriteFormulaLabels(FunctionLabels(G, false));
}

}  // namespace vemlo
