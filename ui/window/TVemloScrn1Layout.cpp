#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Axes.h"
#include "engine/DrawGraph.h"
#include "engine/View.h"
#include "ui/forms/ColorFm.h"
#include "ui/commands/ContourCommands.h"
#include "ui/window/ParameterPanel.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/window/ScenePanel.h"
#include "ui/forms/Zlevels.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

std::int32_t RoundEven(long double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// How much wider and higher the window must grow for its parts (those shown,
// and Cancel Draw, which shows while a drawing runs) to lie inside its client
// area without overlapping one another and with a graphing image to draw on;
// nothing (0 x 0) when they already do. `area` is the client area's size.
QSize Shortfall(const QWidget* client, QSize area, const QWidget* image, const QWidget* cancel) {
    std::vector<QRect> parts;
    for (const QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(client) || w == cancel) parts.push_back(w->geometry());
    int wider = 0, higher = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        wider = std::max(wider, parts[i].x() + parts[i].width() - area.width());
        higher = std::max(higher, parts[i].y() + parts[i].height() - area.height());
        if (parts[i].x() < 0) wider = std::max(wider, 1);
        if (parts[i].y() < 0) higher = std::max(higher, 1);
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].intersects(parts[j])) wider = higher = std::max({wider, higher, 1});
    }
    if (image->width() < 1) wider = std::max(wider, 1);
    if (image->height() < 1) higher = std::max(higher, 1);
    return QSize(wider, higher);
}

}  // namespace

void TVemloScrn1::Second() {
    GraphState& G = Graph();
    const int W = LayoutWidth(), H = height();
    G.FLeft = RoundEven(W * 0.12L);
    G.FHi = RoundEven(H * 0.1L);
    if (ModeOf(G.Choice).square) {
        G.FLo = G.FHi + RoundEven(H * 0.65L);
        G.FRight = G.FLeft + (G.FLo - G.FHi);
    } else {
        G.FRight = G.FLeft + RoundEven(W * 0.6);
        G.FLo = G.FHi + RoundEven(H * 0.65);
    }

    Image1->removePicture();
    // A window too small for its graphing rectangle gives an empty image, not a negative one.
    Image1->setGeometry(G.FLeft + 1, G.FHi + 1, std::max(0, G.FRight - G.FLeft - 2),
                        std::max(0, G.FLo - G.FHi - 2));
    QImageCanvas& c = Image1->canvasToCover();
    c.setBrushStyle(TBrushStyle::Solid);
    c.setBrushColor(G.BColor);
    c.setPenWidth(2);
    c.rectangle(0, 0, Image1->width(), Image1->height());

    PRect = QRect(0, 0, Image1->width(), Image1->height());
    PicMap.replace(PRect.width(), PRect.height());
    LMap.replace(Image1->width() + G.LMapX, Image1->height() + G.LMapY);
    G.ILeft = 95;

    UpdateView(G);
}

void TVemloScrn1::Frame() {
    const GraphState& G = Graph();
    Client->setFrame(QRect(QPoint(G.FLeft, G.FHi), QPoint(G.FRight, G.FLo)), G.DColor);
}

void TVemloScrn1::ScreenSetup() {
    GraphState& G = Graph();
    sceneShown_ = false;
    Frame();
    if (Contours) Contours->Shown = false;

    Image1->removePicture();
    Image1->setGeometry(G.FLeft + 1, G.FHi + 1, std::max(0, G.FRight - G.FLeft - 2), Image1->height());
    QImageCanvas& c = Image1->canvasToCover();
    c.setBrushStyle(TBrushStyle::Solid);
    c.setBrushColor(G.BColor);
    c.rectangle(0, 0, Image1->width(), Image1->height());

    PicMap.replace(PRect.width(), PRect.height());
    LMap.replace(Image1->width() + G.LMapX, Image1->height() + G.LMapY);

    Panel1->move(Panel1->x(), G.FLo + 40);
    Label1->resize(Label1->width(), 30);
    Panel4->move(Panel4->x(), G.FLo + 110);
    Panel3->move(G.FRight + 25, Image1->y());
    Panel2->setGeometry(Image1->x(), Image1->y() - 30, Image1->width(), Panel2->height());
    DrawBtn->move(G.FRight + 25, G.FLo - 30);

    // The levels window stands beside the graphing rectangle, under Cancel Draw.
    if (Forms.ZlevelsFm)
        PlaceWindow(Forms.ZlevelsFm, Client->mapToGlobal(QPoint(G.FRight + 30, DrawBtn->y() + DrawBtn->height() + 10)));

    // Ticks and axes, once: on the empty image, drawing them again (or
    // erasing them first) would give the same pixels.
    Axes(G, Image1->canvas());
}

void TVemloScrn1::FormShow() {
    GraphState& G = Graph();
    if (Forms.ColorForm) Forms.ColorForm->SelectStartChoices();
    UpdateView(G);
    if (!IsGraphMode(G.Choice)) return;
    Second();
    setWindowTitle(vemlo::Tr(ModeOf(G.Choice).caption));
    ClearLabels();
    // A graph begun from the start menu begins a new picture.
    Scene1.Clear();
    if (ScenePanel1) ScenePanel1->Refresh();
    Panel2->resize(Image1->width(), Panel2->height());
    Label2->clear();
    SetModeItems();
    ScreenSetup();
    // A window too small for its parts (on a tiny screen) grows until they
    // fit; on a screen that holds them, the window keeps its size.
    for (int tries = 0; tries < 40; ++tries) {
        const QSize more =
            Shortfall(Client, QSize(LayoutWidth(), height() - menuBar()->sizeHint().height()), Image1, DrawBtn);
        if (more.width() <= 0 && more.height() <= 0) break;
        resize(width() + (more.width() > 0 ? std::max(more.width(), width() / 20 + 1) : 0),
               height() + (more.height() > 0 ? std::max(more.height(), height() / 20 + 1) : 0));
        Second();
        Panel2->resize(Image1->width(), Panel2->height());
        ScreenSetup();
    }
    Frame();
    if (GraphFiles) GraphFiles->NewGraph();
    if (Params) Params->Refresh();
    QCoreApplication::processEvents();
}

void TVemloScrn1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Restoring a minimised window is not a new showing of the window.
    if (!event->spontaneous()) FormShow();
}

}  // namespace vemlo
