#include "ui/commands/LiveRedraw.h"

#include <QApplication>

#include "engine/DrawGraph.h"
#include "engine/Parameters.h"
#include "ui/commands/CommandGuard.h"
#include "ui/commands/ContourCommands.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

LiveRedraw::LiveRedraw(TVemloScrn1& w, QWidget* panel) : QObject(panel), w_(w), panel_(panel) {
    setObjectName(QStringLiteral("LiveRedraw"));
    // While another command draws, the kept value is tried again shortly.
    retry_.setSingleShot(true);
    retry_.setInterval(10);
    connect(&retry_, &QTimer::timeout, this, &LiveRedraw::TryRun);
}

void LiveRedraw::Request(int k, double value) {
    if (k < 1 || k > 6) return;
    want_[static_cast<std::size_t>(k)] = value;
    wanted_[static_cast<std::size_t>(k)] = true;
    pending_ = true;
    if (running_) {
        // The running drawing stops at its next cell and the loop draws this
        // value; unless the picture has stood too long, then it finishes first.
        if (shown_.elapsed() < frameMs_) {
            abandon_ = true;
            w_.Graph().Drawing = false;
        }
        return;
    }
    TryRun();
}

void LiveRedraw::TryRun() {
    if (!pending_ || running_) return;
    if (w_.Busy() || QApplication::activeModalWidget()) {
        retry_.start();
        return;
    }
    Run();
}

void LiveRedraw::ApplyWanted() {
    GraphState& G = w_.Graph();
    ParamLabels labels;
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!wanted_[i]) continue;
        wanted_[i] = false;
        labels[i] = SetParameter(G, k, want_[i]);
    }
    w_.WriteParameterLabels(labels);
}

void LiveRedraw::Run() {
    running_ = true;
    shown_.start();
    if (panel_) w_.Guard->allow(panel_);
    {
        CommandLock lock(w_);
        GraphState& G = w_.Graph();
        // Each redraw clears the picture, the contours with it: whether they
        // are drawn again is decided once, before the first.
        const bool contours = w_.Contours && w_.Contours->Shown;
        while (pending_) {
            pending_ = false;
            abandon_ = false;
            ApplyWanted();
            if (!IsGraphMode(G.Choice) || !w_.isVisible()) continue;
            // The parameters change the graph as a Draw with them would.
            G.FunctionCalled = true;
            w_.Image1->update();
            if (!w_.RedrawTurned([this] { return !abandon_; })) {
                ++abandoned_;
                continue;
            }
            if (contours) w_.Contours->Redraw();
            ++redraws_;
            shown_.start();
        }
    }
    running_ = false;
}

}  // namespace vemlo
