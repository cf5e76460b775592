/*
 * Connects the Draw4 and Edit6 actions of the main window to contour drawing and contour editing.
 * Both clicks do nothing while the window is busy, and each draw marks the contours as shown and
 * recomposes the window's pictures.
 */
#include "ui/ContourCommands.h"

#include <QAction>
#include <QCheckBox>

#include "engine/Contours.h"
#include "ui/Contour1.h"
#include "ui/Globals.h"
#include "ui/TImage.h"
#include "ui/TVemloScrn1.h"
#include "ui/Zlevels.h"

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
    if (ZlevelsFm) {
        ZlevelsFm->close();
        ZlevelsFm->show();
    }
    w_.ComposePictures();
}

void ContourCommands::Redraw() {
    DrawLevels();
    // Unlike Draw4Click, this takes no command lock and refreshes the levels window only when it
    // is visible.
    if (ZlevelsFm && ZlevelsFm->isVisible()) ZlevelsFm->FormShow();
    w_.ComposePictures();
}

void ContourCommands::DrawLevels() {
    GraphState& G = TheGraph();
    // Without the contour dialog, threeD is false.
    const bool threeD = ContourDlg && ContourDlg->CheckBox1->isChecked();
    DrawContours(G, w_.Image1->canvas(), w_.Host1, G.IUB, G.JUB, G.NC, threeD);
    Shown = true;
}

void ContourCommands::Edit6Click() {
    if (w_.Busy()) return;
    w_.ComposePictures();
    if (ContourDlg) ChangeContours(TheGraph(), *ContourDlg);
}

}  // namespace vemlo
