/*
 * Connects Contours > Draw and Contours > Edit of the main window. Draw and Redraw share
 * DrawLevels, which draws the current graph's contours onto the image canvas and sets Shown. Draw
 * takes a CommandLock for its drawing, while Redraw takes no lock of its own.
 */
#include "ui/commands/ContourCommands.h"

#include <QAction>
#include <QCheckBox>

#include "engine/Contours.h"
#include "ui/forms/Contour1.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/forms/Zlevels.h"

namespace vemlo {

ContourCommands::ContourCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    connect(w.Draw4, &QAction::triggered, this, &ContourCommands::Draw4Click);
    connect(w.Edit6, &QAction::triggered, this, &ContourCommands::Edit6Click);
    w.Draw4->setEnabled(true);
    w.Edit6->setEnabled(true);
}

void ContourCommands::Draw4Click() {
    if (w_.Busy()) return;
    CommandLock lock(w_);
    DrawLevels();
    // Closing and then showing makes a levels window that is already open go through its showing
    // again with the new levels.
    if (w_.Forms.ZlevelsFm) {
        w_.Forms.ZlevelsFm->close();
        w_.Forms.ZlevelsFm->show();
    }
    w_.ComposePictures();
}

void ContourCommands::Redraw() {
    DrawLevels();
    // A levels window that is not open stays shut; an open one is refreshed in place.
    if (w_.Forms.ZlevelsFm && w_.Forms.ZlevelsFm->isVisible()) w_.Forms.ZlevelsFm->FormShow();
    w_.ComposePictures();
}

void ContourCommands::DrawLevels() {
    GraphState& G = w_.Graph();
    // Without the contour dialog, threeD is false.
    const bool threeD = w_.Forms.ContourDlg && w_.Forms.ContourDlg->CheckBox1->isChecked();
    DrawContours(G, w_.Image1->canvas(), w_.Host1, G.IUB, G.JUB, G.NC, threeD);
    Shown = true;
}

void ContourCommands::Edit6Click() {
    if (w_.Busy()) return;
    w_.ComposePictures();
    if (w_.Forms.ContourDlg) ChangeContours(w_.Graph(), *w_.Forms.ContourDlg);
}

}  // namespace vemlo
