#pragma once
/// The graphs drawn since the screen was last cleared, kept so that a change
/// of the view draws all of them again. Each graph keeps its own settings
/// (mode, formulas, parameters, ranges, grid, colours) and its own kept mesh;
/// the view (eye, window box, fit), the background, the decorations and the
/// axes are the window's, taken from the graph state that is painted into.
///
/// One graph of the scene is the current one: the graph the window's forms
/// edit. A repaint paints it with the settings of the graph state as they
/// are then (a slider, an undo or a new formula shows in it, as a single
/// graph always has) and keeps them as its own; every other graph is painted
/// with the settings it was drawn with.

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawGraph.h"
#include "engine/GraphMesh.h"
#include "engine/GraphSettings.h"
#include "engine/GraphState.h"
#include "engine/Host.h"

namespace vemlo {

struct SceneGraph {
    GraphSettings settings;
    KeptMesh mesh;
    bool visible = true;
};

/// Whether two settings draw the same graph: the same mode, formulas and
/// parameters (a parameter that is not a number equals one that is not).
bool SameGraph(const GraphSettings& a, const GraphSettings& b);

/// The graph of `own` seen as the window sees it: own's mode, formulas,
/// parameters, ranges, grid, step and surface colours, everything else
/// (eye, window box, background, axes, plane, line, contours, movie,
/// title) of `window`.
GraphSettings InView(const GraphSettings& own, const GraphSettings& window);

/// What a graph is called in a list of the scene: its formula, or for the
/// three formulas of a curve or a two-parameter surface all three joined.
std::string SceneName(const GraphSettings& s);

class Scene {
public:
    int size() const { return static_cast<int>(graphs_.size()); }
    bool empty() const { return graphs_.empty(); }
    const SceneGraph& at(int i) const { return *graphs_.at(static_cast<std::size_t>(i)); }
    SceneGraph& at(int i) { return *graphs_.at(static_cast<std::size_t>(i)); }
    /// The index of the current graph, or -1 when the scene holds none.
    int current() const { return current_; }

    /// A Draw of g: the graph of the scene that is the same graph as g's
    /// (SameGraph) takes g's settings, shows and becomes the current one;
    /// without one, g's graph is added at the end. Returns the current graph.
    SceneGraph& Drawn(const GraphState& g);
    /// The current graph's kept mesh: the one of its graph, or while the
    /// scene holds no current graph a mesh kept apart for g's settings.
    KeptMesh& CurrentMesh();
    const KeptMesh& CurrentMesh() const;
    /// Takes graph i out; when it was the current one the scene holds no
    /// current graph until the next Draw.
    void Remove(int i);
    /// No graph at all.
    void Clear();
    /// The graph the forms edit is a new one: the graphs stay, with the
    /// settings they were drawn with, and none is current.
    void Detach();
    /// Adds a graph with the given settings at the end (not current), as a
    /// file holds it.
    void Add(const GraphSettings& s, bool visible);
    /// Makes graph i the current one (-1: none).
    void SetCurrent(int i);
    /// The same graphs, shown or hidden, and the same current one, without
    /// their kept meshes: for a picture drawn apart from the window.
    Scene Unpainted() const;

private:
    std::vector<std::unique_ptr<SceneGraph>> graphs_;
    int current_ = -1;
    KeptMesh spare_;
};

/// Paints the scene into c in the view of g, as DrawGraph paints one graph:
/// the viewing transform (unless r keeps it), every visible graph in the
/// order they were drawn, far to near each, over what is already there,
/// then the decorations r asks for. The current graph is painted from g's
/// settings while g.FunctionCalled (and is added to the scene when it is
/// not in it yet); without FunctionCalled the scene holds no current graph
/// and every graph is painted from its own settings. r.mesh and r.fresh
/// are not used: each graph has its own kept mesh. A cancelled graph ends
/// the painting of the graphs; g's formula flags and listing are those of
/// the current graph when it was painted.
///
/// With ExactHidden (and no movie frame being made) the graphs are put into
/// one scene in space, each as its place in the scene, and painted with the
/// decorations through one depth buffer: every pixel shows the graph
/// nearest the eye whatever order they were drawn in, and ShowIntersections
/// draws where different graphs cross. The current graph keeps r.fresh.
void PaintScene(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r);

/// The things in space PaintScene paints with ExactHidden, as it gathers
/// them (r.transform, the current graph, every visible graph), with the
/// decorations as the last painting set them up (when r.decorations; the
/// box with r.drawBox) and the crossing curves with ShowIntersections.
/// Nothing is painted; c only has its tools set.
SpaceScene SceneInSpace(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r);

/// Paints every visible graph of the scene but the current one, in order,
/// from its own settings in g's view as it stands (no new transform, no
/// decorations): what a Draw onto a cleared picture puts under its graph.
void PaintOthers(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r);

}  // namespace vemlo
