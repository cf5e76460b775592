/*
 * Turns graph files into what the render tool needs to draw several of them one over the other,
 * and to save them as one scene. ReadFileGraph loads one file into a new GraphState. DrawnUnder
 * returns a painter, run later on the picture's canvas, that redraws each earlier file and then
 * the last file's other scene graphs beneath the last graph. SceneOfFiles flattens all the files
 * into one list in which only the last graph is marked current, and SceneOf turns such a list into
 * a Scene.
 */
#include "tools/render/SceneFiles.h"

#include "engine/Axes.h"
#include "engine/DrawGraph.h"
#include "engine/Host.h"
#include "engine/Modes.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "output/GraphPicture.h"

namespace vemlo {

Scene SceneOf(const std::vector<SceneFileGraph>& graphs) {
    Scene s;
    for (const SceneFileGraph& e : graphs) {
        s.Add(e.settings, e.visible);
        // SetCurrent is called for each marked entry, with the index of the entry just added.
        if (e.current) s.SetCurrent(s.size() - 1);
    }
    return s;
}

namespace {

/// The file's scene as graphs that are not current, its own graph among them.
void AppendOthers(std::vector<SceneFileGraph>& to, const std::vector<SceneFileGraph>& scene, const GraphState& own) {
    // A file with no scene still contributes its own graph, visible and not current.
    if (scene.empty()) to.push_back({GraphSettings::Take(own), true, false});
    for (SceneFileGraph e : scene) {
        e.current = false;
        to.push_back(e);
    }
}

}  // namespace

std::unique_ptr<FileGraph> ReadFileGraph(const QString& name, QString& error, QStringList& unknownKeys) {
    const GraphFileResult read = ReadGraphFileNamed(name);
    if (!read.ok()) {
        error = read.error;
        return nullptr;
    }
    auto f = std::make_unique<FileGraph>();
    f->graph = std::make_unique<GraphState>();
    GraphState& g = *f->graph;
    // Choice is set before the mode defaults are applied, and the file's settings are then laid
    // over those defaults.
    g.Choice = read.settings->graph->Choice;
    ApplyModeDefaults(g, 1440, 900);
    ApplyGraphSettings(*read.settings->graph, g);
    f->switches = read.settings->switches;
    f->scene = read.settings->scene;
    f->keptAside = read.settings->keptAside;
    unknownKeys = read.settings->unknownKeys;
    return f;
}

std::function<void(Canvas&)> DrawnUnder(std::vector<FileGraph>& earlier, const std::vector<SceneFileGraph>& lastScene,
                                        GraphState& last, int w, int h, EvalPath path) {
    // The painter keeps references to earlier, lastScene and last, so all three must outlive every
    // call of the returned function.
    return [&earlier, &lastScene, &last, w, h, path](Canvas& c) {
        NullHost host;
        DrawRequest r;
        r.path = path;
        for (FileGraph& f : earlier) {
            GraphState& g = *f.graph;
            // Each earlier graph is fitted to the picture and drawn in file order with its own
            // scene, box switch and axes, so that later files paint over earlier ones.
            FitGraphToImage(g, w, h);
            g.FunctionCalled = true;
            UpdateView(g);
            Scene scene = SceneOf(f.scene);
            PaintOthers(scene, g, c, host, r);
            c.setPenWidth(2);
            DrawRequest own = r;
            own.drawBox = f.switches.drawBox;
            DrawGraph(g, c, host, own);
            Axes(g, c);
        }
        Scene scene = SceneOf(lastScene);
        UpdateView(last);
        PaintOthers(scene, last, c, host, r);
    };
}

std::vector<SceneFileGraph> SceneOfFiles(const std::vector<FileGraph>& earlier,
                                         const std::vector<SceneFileGraph>& lastScene, const GraphState& last) {
    std::vector<SceneFileGraph> scene;
    for (const FileGraph& f : earlier) AppendOthers(scene, f.scene, *f.graph);
    bool current = false;
    // The current entry of the last file's scene takes last's present settings, so options applied
    // after the file was read are saved. Without a current entry, last is appended as the current
    // graph.
    for (SceneFileGraph e : lastScene) {
        if (e.current) {
            e.settings = GraphSettings::Take(last);
            current = true;
        }
        scene.push_back(e);
    }
    if (!current) scene.push_back({GraphSettings::Take(last), true, true});
    return scene;
}

}  // namespace vemlo
