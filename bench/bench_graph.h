#pragma once
// The graph the engine benchmarks draw: a mode's defaults for a 1440 x 900
// screen, fitted to the graphing rectangle of the window's 776 x 466 image
// (the viewing transform made for it), as the main window lays it out.

#include "engine/DrawGraph.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"

namespace vemlo::bench {

constexpr int kWidth = 776, kHeight = 466;

inline void GraphOnImage(GraphState& g, char choice) {
    g.Choice = choice;
    ApplyModeDefaults(g, 1440, 900);
    g.FLeft = 156;
    g.FHi = 72;
    g.FRight = g.FLeft + kWidth + 2;
    g.FLo = g.FHi + kHeight + 2;
    UpdateView(g);
}

}  // namespace vemlo::bench
