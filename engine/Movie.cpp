/*
 * Builds and plays movies that turn the eye through a full circle about the z axis. CreateMovie
 * and CreateSceneMovie both clear the old frames with ClearMovie and then step Theta through
 * TurnFrames. CreateMovie paints each frame with DrawGraph while Framing is set, and
 * CreateSceneMovie keeps each frame as pixels in SceneFrames. DrawMovieFrame chooses the store to
 * show: scene pixels if there are any, then an implicit surface's triangle frames, then the facet
 * records of frame k. PlayMovie cycles DrawMovieFrame until Drawing is cleared, with Framing,
 * Drawing, FrameNo and Theta as the state these calls share.
 */
#include "engine/Movie.h"

#include <algorithm>
#include <memory>

#include "engine/ColorBar.h"
#include "engine/DrawGraph.h"
#include "engine/Facets.h"
#include "engine/Modes.h"
#include "engine/Numeric.h"
#include "engine/Settings.h"
#include "engine/View.h"

namespace vemlo {

namespace {

const char* const kBuilding = "Building Frames";
constexpr Color kWhite = 0xFFFFFF;

void FillWithBackground(const GraphState& g, Canvas& c) {
    c.setBrushStyle(TBrushStyle::Solid);
    c.setBrushColor(g.ColorBack);
    c.rectangle(0, 0, c.width(), c.height());
}

void DrawTriangleFrame(GraphState& g, Canvas& c, int k) {
    FillWithBackground(g, c);
    // Frame k is entry k of TriangleFrames; a k at or past the end leaves only the background.
    if (static_cast<std::size_t>(k) < g.TriangleFrames.size()) {
        const QuadList& frame = g.TriangleFrames[static_cast<std::size_t>(k)];
        FillFacets(g, c, frame, static_cast<int>(frame.size()) - 1, FacetEdges::Triangle);
    }
    if (ColorBarShown(g)) DrawColorBar(g, c);
}

}  // namespace

// For example, a NumOfFrames of 0 gives 1, and one above MaxFrames gives MaxFrames.
int MovieFrames(const GraphState& g) { return std::clamp(g.NumOfFrames, 1, MaxFrames); }

void ClearMovie(GraphState& g) {
    ClearQuads(g);
    g.TriangleFrames.clear();
    g.SceneFrames.reset();
    // Only frames 1..MovieFrames(g) get the cleared store, copied from facet record 1 for MaxQuads
    // records into row k starting at record 1.
    for (int i = 1; i <= MovieFrames(g); ++i)
        std::copy(g.Quads.begin() + 1, g.Quads.begin() + 1 + MaxQuads, &g.movieAt(i, 1));
}

namespace {

/// The eye of a new graph: rho 200, dis 120, theta 30 and phi 40 degrees.
void DefaultEye(GraphState& g) {
    g.Rho = 200;
    g.Dis = 120;
    g.Theta = static_cast<double>(PiL * 30 / 180);
    g.Phi = static_cast<double>(PiL * 40 / 180);
}

/// Frames 1..NumOfFrames: for each, the image filled with ColorBack, the
/// caption, FrameNo and Matrix1 set, `paint` draws the frame; then Theta
/// steps by 360/NumOfFrames degrees. A frame kept as its pixels
/// (`captionOver`) has the caption written over it once it is kept, not
/// under it.
template <typename Paint>
void TurnFrames(GraphState& g, Canvas& c, Host& h, bool captionOver, const Paint& paint) {
    const int n = MovieFrames(g);
    // For example, 16 frames step the eye by 22.5 degrees, which is π/8 radians.
    const long double step = (360.0L / n) * PiL / 180.0L;
    for (int k = 1; k <= n; ++k) {
        FillWithBackground(g, c);
        // When the caption goes under the frame, the painting that follows draws over it.
        if (!captionOver) c.textOut(10, 10, kBuilding);
        // FrameNo is set before painting so the drawing knows which frame record it fills.
        g.FrameNo = k;
        h.processMessages();
        Matrix1(g, g.Dis, g.Rho, g.Theta, g.Phi);
        paint();
        if (captionOver) c.textOut(10, 10, kBuilding);
        // After n steps Theta has turned a full 2π; callers then reset the eye with DefaultEye
        // rather than relying on this.
        g.Theta = static_cast<double>(g.Theta + step);
        h.processMessages();
    }
    h.processMessages();
}

/// Puts a kept picture onto the image at its top-left corner.
void PutPicture(const PixelPicture& p, Canvas& c) {
    // A mask of all ones puts every pixel of the kept picture.
    const std::vector<std::uint8_t> all(p.colours.size(), 1);
    c.pixelBlock(0, 0, p.width, p.height, p.colours.data(), all.data());
}

}  // namespace

void CreateMovie(GraphState& g, Canvas& c, Host& h, EvalPath path, KeptMesh* kept) {
    c.textOut(10, 10, kBuilding);
    ClearMovie(g);
    g.Framing = true;
    g.Drawing = true;

    DrawRequest frame;
    frame.transform = false;
    frame.decorations = false;
    frame.evenUncalled = true;
    frame.path = path;
    KeptMesh own;
    // The surface is evaluated at most once into this mesh, and every later frame only repaints
    // it.
    frame.mesh = kept ? kept : &own;
    // transform false keeps the current fit instead of rebuilding it per frame; evenUncalled lets
    // a graph whose function was never entered still produce frames.
    TurnFrames(g, c, h, false, [&] { DrawGraph(g, c, h, frame); });

    // Writing the caption again in the background colour erases it from the image.
    c.setFontColor(g.ColorBack);
    c.setBrushColor(g.ColorBack);
    c.textOut(10, 10, kBuilding);
    DefaultEye(g);
}

bool MovieOfScene(const Scene& s, const GraphState& g) {
    if (!IsGraphMode(g.Choice)) return false;
    int shown = 0;
    bool drawnShown = false;
    for (int i = 0; i < s.size(); ++i) {
        if (!s.at(i).visible) continue;
        ++shown;
        // A visible scene graph whose settings match g counts as g's drawn graph, so that graph is
        // not counted a second time below.
        drawnShown = drawnShown || SameGraph(s.at(i).settings, GraphSettings::Take(g));
    }
    // A drawn graph the scene does not hold yet joins it when it is painted.
    if (g.FunctionCalled && s.current() < 0 && !drawnShown) ++shown;
    // For example, one visible graph equal to g with ExactHidden off gives 1 shown and false: a
    // single-graph movie.
    return shown > 1 || (shown == 1 && g.ExactHidden);
}

void CreateSceneMovie(Scene& s, GraphState& g, Canvas& c, Host& h, const std::function<PixelPicture()>& keep,
                      const DrawRequest& r) {
    c.textOut(10, 10, kBuilding);
    ClearMovie(g);
    // Painted as a view change paints them: with exact hidden surfaces and
    // the crossing curves, not into the facet store.
    g.Framing = false;
    g.Drawing = true;

    DrawRequest frame = r;
    frame.transform = false;
    frame.decorations = false;
    frame.fresh = false;
    // Frames go into a fresh store, and g.SceneFrames is replaced only once all of them are built.
    auto frames = std::make_shared<PictureFrames>();
    TurnFrames(g, c, h, true, [&] {
        PaintScene(s, g, c, h, frame);
        if (ColorBarShown(g)) DrawColorBar(g, c);
        // keep() runs after the colour bar but before TurnFrames writes the caption, so kept
        // frames carry no caption.
        frames->push_back(keep());
    });

    // The last frame as it was kept, without the caption.
    if (!frames->empty()) PutPicture(frames->back(), c);
    g.SceneFrames = std::move(frames);
    // Framing is set again only now, so the scene frames above were not copied into the facet
    // store.
    g.Framing = true;
    DefaultEye(g);
}

void DrawMovieFrame(GraphState& g, Canvas& c, int k, int n) {
    // A k outside 1..MaxFrames draws nothing, not even the background.
    if (k < 1 || k > MaxFrames) return;
    if (g.SceneFrames) {
        FillWithBackground(g, c);
        // Scene frame k is stored at index k - 1.
        if (static_cast<std::size_t>(k) <= g.SceneFrames->size())
            PutPicture((*g.SceneFrames)[static_cast<std::size_t>(k) - 1], c);
        return;
    }
    if (g.Choice == ImplicitChoice) {
        DrawTriangleFrame(g, c, k);
        return;
    }
    n = std::clamp(n, 0, MaxQuads);
    // Frame k's records are copied into the facet store starting at record 1, so g.Quads holds
    // that frame afterwards.
    std::copy(&g.movieAt(k, 1), &g.movieAt(k, 1) + MaxQuads, g.Quads.begin() + 1);
    FillWithBackground(g, c);
    // With GridColor equal to AColor the facet outlines are dropped by using a clear pen.
    const TPenStyle outline = g.GridColor == g.AColor ? TPenStyle::Clear : TPenStyle::Solid;
    for (int j = 1; j <= n; ++j) {
        g.Polys = g.Quads[j];
        g.Polys.PenStyle = outline;
        c.setPenColor(g.GridColor);
        c.setPenStyle(outline);
        c.setPenWidth(1);
        c.setBrushColor(g.Polys.FillColor);
        c.polygon(&g.Polys.Corners[1], 4);
        // The pen is made solid again after each facet, so the pen state left behind does not
        // depend on outline.
        c.setPenStyle(TPenStyle::Solid);
    }
    if (ColorBarShown(g)) DrawColorBar(g, c);
}

void PlayMovie(GraphState& g, Canvas& c, Host& h) {
    g.Framing = true;
    c.setBrushStyle(TBrushStyle::Solid);
    c.setBrushColor(kWhite);
    // The image is cleared to kWhite once; each frame then fills itself with ColorBack.
    c.fillRect(0, 0, c.width(), c.height());
    g.Drawing = true;

    // The facet count is read once and used for every frame of the playback.
    const int facets = FacetCount(g);
    int k = 0;
    for (;;) {
        // k cycles through 1..N: with 3 frames it runs 1, 2, 3, 1, 2 and so on, and it rereads
        // MovieFrames each time.
        k = k % MovieFrames(g) + 1;
        h.processMessages();
        // The flag is checked right after messages are processed, so a stop request takes effect
        // before the next frame is drawn.
        if (!g.Drawing) {
            g.Drawing = true;
            g.Framing = false;
            return;
        }
        DrawMovieFrame(g, c, k, facets);
        // A negative FrameSpeed is treated as no pause.
        h.pause(std::max(0, g.FrameSpeed), g.Drawing);
    }
}

void ApplyFrames(GraphState& g, const std::string& entry) {
    // Starting from the current count is what lets an empty or failing entry leave the count
    // unchanged.
    double frames = g.NumOfFrames;
    ConvertEntry(g, entry, frames);
    g.NumOfFrames = Round32(frames);
}

void RepairFrames(GraphState& g) {
    // For example, 0 becomes 2 and 40 becomes 32.
    if (g.NumOfFrames < 1) g.NumOfFrames = 2;
    if (g.NumOfFrames > 32) g.NumOfFrames = 32;
}

}  // namespace vemlo
