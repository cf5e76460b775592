#pragma once
/// Headless drawing of a whole graph into a new image, the way the Draw
/// command draws it: viewing transform, background, surface or curve, axes.
/// Used for the start menu's picture, the program's icon and the render tool.

#include <QImage>
#include <functional>
#include <vector>

#include "engine/Canvas.h"

#include "engine/Evaluate.h"
#include "engine/GraphMesh.h"
#include "engine/GraphState.h"
#include "engine/Listing.h"
#include "engine/PinnedPoints.h"
#include "engine/Scene.h"
#include "output/DisplayList.h"

namespace vemlo {

/// Sets g's graphing rectangle so that a w x h image fills it.
void FitGraphToImage(GraphState& g, int w, int h);

/// Draws g's graph into a w x h image; the graphing rectangle of g is set so
/// that the image fills it. The plane and the line are drawn as far as they
/// are switched on, the box when `drawBox`. FuncError tells whether a formula
/// failed. With `record`, every step drawn is also kept there, the ground first;
/// with `listing`, the value listing of the drawing is kept there.
/// `penWidth` is the pen the drawing starts with: the main window's layout
/// leaves 2 (the width its axes end with), which a space curve, and a line or
/// box drawn without the plane, take over. With a `scale` n above 1 the
/// caller passes w and h n times the size: pens and fonts are drawn n times
/// as large, so the graph looks as at size w/n x h/n.
/// With `mesh`, the graph's mesh is kept there: a second picture of the same
/// settings only paints it. With `pins`, the pinned points are marked on it.
/// With `under`, that is drawn first on the ground, with g's graphing
/// rectangle set (the graphs drawn before g's, as Draw paints over them).
/// With `scene`, g's graph is painted as the current graph of that scene
/// with all its other graphs (PaintScene), each graph with its own mesh.
QImage DrawGraphPicture(GraphState& g, int w, int h, EvalPath path = EvalPath::Compiled, bool drawBox = false,
                        DisplayList* record = nullptr, ValueListing* listing = nullptr, int penWidth = 1,
                        int scale = 1, KeptMesh* mesh = nullptr, const std::vector<PinnedPoint>* pins = nullptr,
                        const std::function<void(Canvas&)>& under = {}, Scene* scene = nullptr);

/// The start menu's picture: a shaded sample surface with its labelled axes.
QImage StartMenuPicture();

/// The program's icon, size x size: a shaded sample surface without axes on
/// a transparent ground.
QImage IconPicture(int size);

}  // namespace vemlo
