/*
 * Wires the Movie menu's Create, Play and Edit actions of the main window to the movie engine.
 * Create and Play each return at once when the window is busy, and otherwise hold it with a
 * CommandLock for their whole run. Create shows a "Building Frames" label while frames are built,
 * using the scene movie when MovieOfScene accepts the scene and the single-graph compiled path
 * otherwise. Play sets the graph's Framing flag and turns the Draw button into Stop Movie while
 * the frames play, then puts both back.
 */
#include "ui/commands/MovieCommands.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/Movie.h"
#include "output/MovieFile.h"
#include "output/QImageCanvas.h"
#include "ui/kit/Kit.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/forms/Moviefm.h"
#include "ui/window/ScenePanel.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

MovieCommands::MovieCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("MovieCommands"));
    connect(w.Create1, &QAction::triggered, this, &MovieCommands::Create1Click);
    connect(w.Play1, &QAction::triggered, this, &MovieCommands::Play1Click);
    connect(w.Edit7, &QAction::triggered, this, &MovieCommands::Edit7Click);
    // All three actions are enabled here; each handler checks Busy itself instead.
    for (QAction* a : {w.Create1, w.Play1, w.Edit7}) a->setEnabled(true);

    // Text written on the window itself lies under its panels and buttons.
    caption_ = new QLabel(vemlo::Tr("Building Frames"), w.Client);
    caption_->setObjectName(QStringLiteral("BuildingFrames"));
    caption_->setFont(QImageCanvas::font(18));
    caption_->adjustSize();
    caption_->move(100, 25);
    caption_->lower();
    caption_->hide();
}

void MovieCommands::Create1Click() {
    if (w_.Busy()) return;
    CommandLock lock(w_);
    GraphState& G = w_.Graph();
    w_.ComposePictures();
    // The caption takes the canvas font size, or 18 when that size is zero or less; adjustSize
    // after the font change keeps the label as large as its text.
    caption_->setFont(QImageCanvas::font(w_.CanvasFontSize > 0 ? w_.CanvasFontSize : 18));
    caption_->adjustSize();
    caption_->show();
    // Pending events are handled so the caption just shown can appear before the building starts;
    // listings stay held until the build ends.
    w_.Host1.processMessages();
    w_.Host1.holdListings(true);
    if (MovieOfScene(w_.Scene1, G)) {
        // Every graph of the picture turns; each frame is kept as its pixels.
        const auto keep = [this] { return PixelsOf(w_.Image1->picture()); };
        // Each frame is kept through the keep callback as the pixels of the composed picture.
        CreateSceneMovie(w_.Scene1, G, w_.Image1->canvas(), w_.Host1, keep, w_.GraphRequest());
        if (w_.ScenePanel1) w_.ScenePanel1->Refresh();
    } else {
        CreateMovie(G, w_.Image1->canvas(), w_.Host1, EvalPath::Compiled, &w_.CurrentMesh());
    }
    w_.Host1.holdListings(false);
    caption_->hide();
    // Once the frames are built, the two angle boxes are set back to 30 and 40.
    w_.Edit4->setText(QStringLiteral("30"));
    w_.Edit5->setText(QStringLiteral("40"));
    w_.Host1.message(QT_TRANSLATE_NOOP("vemlo", "Movie Created..Click on Movie/Play"));
    // Framing is cleared and the pen width set to 2 after building, whichever path built the
    // frames.
    G.Framing = false;
    w_.Image1->canvas().setPenWidth(2);
}

void MovieCommands::Play1Click() {
    if (w_.Busy()) return;
    CommandLock lock(w_);
    GraphState& G = w_.Graph();
    G.Framing = true;
    w_.ScreenSetup();
    // The Draw button reads Stop Movie only while PlayMovie runs; afterwards it is hidden and gets
    // its Cancel Draw text back.
    w_.DrawBtn->setText(vemlo::Tr("Stop Movie"));
    w_.DrawBtn->show();
    PlayMovie(G, w_.Image1->canvas(), w_.Host1);
    w_.DrawBtn->hide();
    w_.DrawBtn->setText(vemlo::Tr("Cancel Draw"));
    G.Framing = false;
}

void MovieCommands::Edit7Click() {
    // Nothing happens when the window is busy or no movie dialog exists.
    if (w_.Busy() || !w_.Forms.MovieDlg) return;
    w_.ComposePictures();
    ChangeFrames(w_.Graph(), *w_.Forms.MovieDlg);
}

}  // namespace vemlo
