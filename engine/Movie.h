#pragma once
/// Movies: the surface drawn once for each of NumOfFrames eye angles through a
/// full turn about the z axis, each frame kept as the painter-ordered facets
/// of its drawing (SortIt copies them into Movie[FrameNo] while Framing), and
/// played back by refilling those facets frame after frame. A movie of a
/// whole scene (MovieOfScene) keeps each frame as its pixels instead.

#include <functional>
#include <string>

#include "engine/Canvas.h"
#include "engine/Evaluate.h"
#include "engine/GraphMesh.h"
#include "engine/GraphState.h"
#include "engine/Host.h"
#include "engine/PixelPicture.h"
#include "engine/Scene.h"

namespace vemlo {

/// The frames the movie routines use: NumOfFrames, kept within 1..MaxFrames.
int MovieFrames(const GraphState& g);

/// Frames 1..NumOfFrames become empty: records 1..N of the facet store are
/// cleared and the whole store is copied into each frame; the triangle
/// frames of an implicit surface and the frames of a scene are dropped.
void ClearMovie(GraphState& g);

/// Builds frames 1..NumOfFrames with the fit to the graphing rectangle taken
/// as it is now (Matrix2 is not rebuilt): each frame fills the image with
/// ColorBack, rebuilds Matrix1 and draws the surface through DrawGraph, then
/// Theta steps by 360/NumOfFrames degrees. Afterwards the eye is back at the
/// defaults of a new graph (rho 200, dis 120, theta 30, phi 40 degrees); the
/// transform is left for the next drawing to rebuild. Framing stays set: the
/// caller shows the new angles and its message, then clears Framing and sets
/// the pen width to 2. The surface is evaluated once (into `kept`, or a mesh
/// of the movie's own) and each frame paints it.
void CreateMovie(GraphState& g, Canvas& c, Host& h, EvalPath path = EvalPath::Compiled, KeptMesh* kept = nullptr);

/// Whether Movie > Create turns the whole scene rather than the current
/// graph alone: when more than one graph shows (the visible graphs of the
/// scene, and g's drawn graph when the scene does not hold it yet), or one
/// does with ExactHidden. With none drawn, the movie turns the formula the
/// mode holds, as CreateMovie does.
bool MovieOfScene(const Scene& s, const GraphState& g);

/// Builds frames 1..NumOfFrames of the scene as CreateMovie builds those of
/// one graph (the fit as it is now, Theta stepping by 360/NumOfFrames
/// degrees, the caption, the eye of a new graph afterwards, Framing left
/// set), each frame the image filled with ColorBack and the scene painted
/// on it from the frame's eye through PaintScene with r's settings (the
/// transform kept, no decorations, nothing evaluated again: every graph
/// paints its kept mesh), then the colour bar while it is shown. `keep`
/// returns the image's pixels as they are then: they become the frame, in
/// g.SceneFrames. The facet store's frames are cleared; the image is left
/// showing the last frame.
void CreateSceneMovie(Scene& s, GraphState& g, Canvas& c, Host& h, const std::function<PixelPicture()>& keep,
                      const DrawRequest& r = {});

/// Frame k (1..MaxFrames) onto the image: a frame of a scene's movie is
/// the image filled with ColorBack and the frame's pixels put back (a frame
/// never built leaves the background). Otherwise the facet store becomes the frame,
/// the image is filled with ColorBack and the first n facets are filled in
/// their stored colours, outlined in GridColor unless GridColor equals AColor;
/// then the colour bar of the frames while it is shown. An implicit surface's
/// frame k is its own triangles, all of them, filled as its builder fills
/// them (n is not read).
void DrawMovieFrame(GraphState& g, Canvas& c, int k, int n);

/// Plays frames 1..NumOfFrames over and over, pausing FrameSpeed ms after
/// each, until Drawing is found cleared before a frame (Stop Movie toggles
/// it); then Drawing is set again, Framing cleared, and the last frame shown
/// stays on the image. The caller has set the window up and shows the
/// button that stops the movie.
void PlayMovie(GraphState& g, Canvas& c, Host& h);

/// The frame count typed into the movie dialog, read through Convert from the
/// current count (an empty or failing text keeps it) and rounded.
void ApplyFrames(GraphState& g, const std::string& entry);
/// The repair after the movie dialog, confirmed or not: below 1 becomes 2,
/// above 32 becomes 32.
void RepairFrames(GraphState& g);

/// The pauses between played frames that the speed buttons set, in ms.
constexpr int SlowSpeed = 800, MediumSpeed = 500, FasterSpeed = 150, FastestSpeed = 0;

}  // namespace vemlo
