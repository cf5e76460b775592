#pragma once
/// Several graph files drawn as one picture by the render tool: each file as
/// the program's Draw draws it after opening it, over what the files before
/// it drew, the graphs of a file's own scene under its graph.

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Evaluate.h"
#include "engine/GraphState.h"
#include "engine/Scene.h"
#include "output/GraphFile.h"

namespace vemlo {

/// A graph file as the render tool draws it.
struct FileGraph {
    std::unique_ptr<GraphState> graph;
    GraphSwitches switches;
    std::vector<SceneFileGraph> scene;
    QJsonObject keptAside;
};

/// Reads a file into the mode defaults (at a 1440 x 900 screen); the
/// reader's fault in `error` and nothing when it cannot be read.
std::unique_ptr<FileGraph> ReadFileGraph(const QString& name, QString& error, QStringList& unknownKeys);

/// What goes under the last file's graph in a w x h picture: every earlier
/// file's scene and graph with its axes (and box), then the last file's
/// other scene graphs in its view.
std::function<void(Canvas&)> DrawnUnder(std::vector<FileGraph>& earlier, const std::vector<SceneFileGraph>& lastScene,
                                        GraphState& last, int w, int h, EvalPath path);

/// The scene a graph file written from these files holds: the earlier files'
/// graphs in order, then the last one's scene, `last` its current graph.
std::vector<SceneFileGraph> SceneOfFiles(const std::vector<FileGraph>& earlier,
                                         const std::vector<SceneFileGraph>& lastScene, const GraphState& last);

}  // namespace vemlo

namespace vemlo {

/// The graphs of a scene as a file lists them, the current one marked.
Scene SceneOf(const std::vector<SceneFileGraph>& graphs);

}  // namespace vemlo
