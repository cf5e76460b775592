#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Intersections.h"
#include "engine/Modes.h"
#include "engine/ScenePolygons.h"

namespace vemlo {

namespace {

bool SameNumber(double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }

/// The window's host for a graph that is not the current one: the listing
/// stays the current graph's.
class KeepListing : public Host {
public:
    explicit KeepListing(Host& h) : h_(h) {}
    void processMessages() override { h_.processMessages(); }
    void pause(int ms, const bool& going) override { h_.pause(ms, going); }
    void setCursor(CursorKind kind) override { h_.setCursor(kind); }
    void setListing(ValueListing) override {}
    void message(const std::string& text) override { h_.message(text); }
    void progress(const std::string& what, double done) override { h_.progress(what, done); }

private:
    Host& h_;
};

/// Paints a graph of the scene from its own settings into g's view; g's
/// settings, formula state and colour span are as before afterwards.
/// Returns whether the painting ran to its end (not cancelled).
bool PaintKept(SceneGraph& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    const GraphSettings window = GraphSettings::Take(g);
    const FormulaState formulas = g;
    const HeightSpan span = g.ColorSpan;
    const bool called = g.FunctionCalled;
    InView(s.settings, window).Put(g);
    g.FunctionCalled = true;
    KeepListing quiet(h);
    DrawRequest one = r;
    one.mesh = &s.mesh;
    DrawGraph(g, c, quiet, one);
    const bool done = !s.mesh.cancelled();
    window.Put(g);
    static_cast<FormulaState&>(g) = formulas;
    g.ColorSpan = span;
    g.FunctionCalled = called;
    return done;
}

}  // namespace

bool SameGraph(const GraphSettings& a, const GraphSettings& b) {
    if (a.Choice != b.Choice || a.SFunc != b.SFunc || a.XFunc != b.XFunc || a.YFunc != b.YFunc || a.ZFunc != b.ZFunc)
        return false;
    for (std::size_t i = 0; i < a.Par.size(); ++i)
        if (!SameNumber(a.Par[i], b.Par[i])) return false;
    return true;
}

GraphSettings InView(const GraphSettings& own, const GraphSettings& window) {
    GraphSettings s = window;
    s.Choice = own.Choice;
    s.SFunc = own.SFunc, s.XFunc = own.XFunc, s.YFunc = own.YFunc, s.ZFunc = own.ZFunc;
    s.Par = own.Par;
    s.A = own.A, s.B = own.B, s.C = own.C, s.D = own.D, s.E = own.E, s.F = own.F;
    s.MinX = own.MinX, s.MaxX = own.MaxX, s.MinY = own.MinY, s.MaxY = own.MaxY;
    s.MinR = own.MinR, s.MaxR = own.MaxR, s.MinT = own.MinT, s.MaxT = own.MaxT;
    s.MinU = own.MinU, s.MaxU = own.MaxU, s.MinV = own.MinV, s.MaxV = own.MaxV;
    s.DeltaX = own.DeltaX, s.DeltaY = own.DeltaY, s.Step = own.Step;
    s.DColor = own.DColor, s.AColor = own.AColor, s.UColor = own.UColor, s.GridColor = own.GridColor;
    s.DrawColor = own.DrawColor, s.Shading = own.Shading;
    s.ImplicitGrid = own.ImplicitGrid;
    s.ColorByHeight = own.ColorByHeight, s.ColorMap = own.ColorMap, s.ColorRange = own.ColorRange;
    return s;
}

std::string SceneName(const GraphSettings& s) {
    if (!IsGraphMode(s.Choice)) return {};
    if (ModeOf(s.Choice).threeFormulas) return s.XFunc + "; " + s.YFunc + "; " + s.ZFunc;
    return s.SFunc;
}

SceneGraph& Scene::Drawn(const GraphState& g) {
    const GraphSettings now = GraphSettings::Take(g);
    int found = -1;
    if (current_ >= 0 && SameGraph(at(current_).settings, now)) found = current_;
    for (int i = 0; found < 0 && i < size(); ++i)
        if (SameGraph(at(i).settings, now)) found = i;
    if (found < 0) {
        auto added = std::make_unique<SceneGraph>();
        // A graph that was current before it came into the scene keeps the
        // mesh that was kept for it.
        if (current_ < 0) std::swap(added->mesh, spare_);
        graphs_.push_back(std::move(added));
        found = size() - 1;
    }
    SceneGraph& s = at(found);
    s.settings = now;
    s.visible = true;
    current_ = found;
    return s;
}

KeptMesh& Scene::CurrentMesh() { return current_ >= 0 ? at(current_).mesh : spare_; }

const KeptMesh& Scene::CurrentMesh() const { return current_ >= 0 ? at(current_).mesh : spare_; }

void Scene::Remove(int i) {
    if (i < 0 || i >= size()) return;
    graphs_.erase(graphs_.begin() + i);
    if (current_ == i)
        current_ = -1;
    else if (current_ > i)
        --current_;
}

void Scene::Clear() {
    // The current graph's mesh stays kept for it: drawing it again paints it.
    if (current_ >= 0) std::swap(spare_, at(current_).mesh);
    graphs_.clear();
    current_ = -1;
}

void Scene::Detach() { current_ = -1; }

void Scene::Add(const GraphSettings& s, bool visible) {
    auto added = std::make_unique<SceneGraph>();
    added->settings = s;
    added->visible = visible;
    graphs_.push_back(std::move(added));
}

void Scene::SetCurrent(int i) { current_ = i >= 0 && i < size() ? i : -1; }

Scene Scene::Unpainted() const {
    Scene s;
    for (const auto& g : graphs_) s.Add(g->settings, g->visible);
    s.current_ = current_;
    return s;
}

namespace {

/// The order graphs are painted in: the order they were drawn in, or when
/// they go into space (where what is nearest shows, and only exact ties of
/// depth would tell the order) one that does not depend on it: by name,
/// then mode, then their place.
std::vector<int> PaintOrder(const Scene& s, bool inSpace) {
    std::vector<int> order(static_cast<std::size_t>(s.size()));
    for (int i = 0; i < s.size(); ++i) order[static_cast<std::size_t>(i)] = i;
    if (!inSpace) return order;
    std::vector<std::string> names;
    for (int i = 0; i < s.size(); ++i) names.push_back(SceneName(s.at(i).settings));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const std::string& na = names[static_cast<std::size_t>(a)];
        const std::string& nb = names[static_cast<std::size_t>(b)];
        if (na != nb) return na < nb;
        return s.at(a).settings.Choice < s.at(b).settings.Choice;
    });
    return order;
}

/// The graphs of the scene in order, the current one (when `current`) from
/// g's settings; stops at a cancelled one.
void PaintGraphs(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r, bool current) {
    DrawRequest one = r;
    one.transform = false;
    one.decorations = false;
    for (const int i : PaintOrder(s, r.gather != nullptr)) {
        SceneGraph& graph = s.at(i);
        if (!graph.visible) continue;
        one.graph = i;
        one.fresh = false;
        if (i != s.current()) {
            if (!PaintKept(graph, g, c, h, one)) return;
            continue;
        }
        if (!current) continue;
        // The current graph, from the settings the forms have now.
        one.mesh = &graph.mesh;
        one.fresh = r.fresh;
        DrawGraph(g, c, h, one);
        graph.settings = GraphSettings::Take(g);
        if (graph.mesh.cancelled()) return;
    }
}

}  // namespace

void PaintOthers(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    if (IsGraphMode(g.Choice)) PaintGraphs(s, g, c, h, r, false);
}

namespace {

/// Exact hidden surfaces: whether graphs are put into space, not painted.
bool InSpace(const GraphState& g) { return g.ExactHidden && !g.Framing; }

/// Starts a painting of the scene: the view, and the current graph.
void BeginScene(Scene& s, GraphState& g, const DrawRequest& r) {
    if (r.transform) UpdateView(g);
    if (!g.FunctionCalled)
        s.Detach();
    else if (s.current() < 0)
        s.Drawn(g);
}

/// Every visible graph of the scene in space, each as its place in it.
SpaceScene GatherGraphs(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    SpaceScene all;
    DrawRequest gather = r;
    gather.gather = &all;
    gather.gathered = nullptr;
    PaintGraphs(s, g, c, h, gather, true);
    return all;
}

}  // namespace

void PaintScene(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    if (!IsGraphMode(g.Choice)) return;
    BeginScene(s, g, r);
    DrawRequest decorations = r;
    decorations.transform = false;
    decorations.surface = false;
    if (InSpace(g)) {
        // Every graph through one depth buffer, with the decorations.
        SpaceScene all = GatherGraphs(s, g, c, h, r);
        decorations.gather = nullptr;
        decorations.gathered = &all;
        DrawGraph(g, c, h, decorations);
        return;
    }
    PaintGraphs(s, g, c, h, r, true);
    DrawGraph(g, c, h, decorations);
}

SpaceScene SceneInSpace(Scene& s, GraphState& g, Canvas& c, Host& h, const DrawRequest& r) {
    if (!IsGraphMode(g.Choice)) return {};
    BeginScene(s, g, r);
    SpaceScene all = GatherGraphs(s, g, c, h, r);
    if (r.decorations) AddDecorationsToScene(all, g, r.drawBox);
    if (g.ShowIntersections) AddIntersectionsToScene(all);
    return all;
}

}  // namespace vemlo
