#pragma once
/// Graph files (.vemlo): everything that decides the drawing of a graph, as
/// indented JSON text that a teacher can read, compare and edit.
///
///   {
///       "format": "vemlo-graph",
///       "version": 1,
///       "mode": 1,
///       "formulas": { "f": "Sin(x)*Cos(y)", ... },
///       "parameters": { "a": 0, ... },
///       "domain": { ... }, "window": { ... }, "eye": { ... }, ...
///   }
///
/// Numbers are the values the graph holds, written so that they read back to
/// the same double; formulas are the texts as typed; colours are "#rrggbb".
/// Every entry but "format", "version" and "mode" is one row of the table in
/// GraphFile.cpp (GraphFields): a new setting is one more row there. An entry
/// a file leaves out keeps the default of the file's mode; an entry this
/// version does not know is kept aside, reported, and written back on save.
///
/// Reading and writing are pure: the writer takes the graph and returns the
/// text, the reader takes the bytes and returns the settings to apply or the
/// fault, so a bad file never touches the graph on screen.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "engine/GraphSettings.h"
#include "engine/GraphState.h"

namespace vemlo {

/// The settings of a graph that live in the main window rather than in the
/// graph state: the check mark of Box > "Draw Box", the "3D Contours" box,
/// and whether the contour levels were drawn over the graph.
struct GraphSwitches {
    bool drawBox = false;
    bool contours3D = false;
    bool contoursDrawn = false;
    friend bool operator==(const GraphSwitches& a, const GraphSwitches& b) {
        return a.drawBox == b.drawBox && a.contours3D == b.contours3D && a.contoursDrawn == b.contoursDrawn;
    }
};

/// The file's format name and the version this program writes.
inline constexpr const char* kGraphFormat = "vemlo-graph";
inline constexpr int kGraphFileVersion = 1;
/// Files above this size are refused unread.
inline constexpr qint64 kMaxGraphFileBytes = 4 * 1024 * 1024;

/// One graph of the scene in a file: its settings, whether it is shown, and
/// whether it is the current graph (the one the file's own entries hold).
struct SceneFileGraph {
    GraphSettings settings;
    bool visible = true;
    bool current = false;
};

/// The most graphs a file's scene holds.
inline constexpr int kMaxSceneGraphs = 100;

/// What a file holds, ready to apply.
struct GraphFileContent {
    /// The mode defaults with the file's entries over them.
    std::unique_ptr<GraphState> graph;
    GraphSwitches switches;
    /// Entries this version does not know, by group, and their names ("group/key").
    QJsonObject keptAside;
    QStringList unknownKeys;
    /// The graphs in the picture in the order they were drawn, when the file
    /// holds more than its one graph; empty for a file of one graph.
    std::vector<SceneFileGraph> scene;
};

/// The reader's answer: settings, or the fault ("line 3: ..." or "key eye/rho: ...").
struct GraphFileResult {
    std::unique_ptr<GraphFileContent> settings;
    QString error;
    bool ok() const { return settings != nullptr; }
};

/// The graph file text of g (mode '1' to '4'). Entries kept aside from the
/// file it was read from go back in where the table has no entry of theirs.
/// A scene that holds more than g's graph alone goes in as "scene": a list
/// of { "visible", "current", "graph" } in drawing order, "graph" a whole
/// graph file object, left out for the current graph (the file's own).
QByteArray WriteGraphFile(const GraphState& g, const GraphSwitches& s, const QJsonObject& keptAside = {},
                          const std::vector<SceneFileGraph>& scene = {});

/// Reads graph file text. Checks the size, the JSON, the format name, the
/// version, the mode, every entry's type and range, and that each formula
/// reads; the repairs of the settings dialogs (reversed ranges) are applied.
GraphFileResult ReadGraphFile(const QByteArray& text);

/// Reads a file by name: also refuses a directory, a missing or unreadable
/// file and one above kMaxGraphFileBytes, without reading it whole.
GraphFileResult ReadGraphFileNamed(const QString& fileName);

/// Writes the text whole or not at all (QSaveFile); false with the reason in
/// `error`, and an existing file of that name as it was.
bool SaveGraphFileText(const QString& fileName, const QByteArray& text, QString& error);

/// Copies every setting of the table from `from` to `to`, and sets the
/// parameter copies A..F that the formulas use to the parameters. The rest of
/// `to` (screen geometry, facets, flags of a drawing) stays.
void ApplyGraphSettings(const GraphState& from, GraphState& to);

/// The table's keys in order ("formulas/f", "eye/rho", ...), for tests and help.
QStringList GraphFileKeys();

}  // namespace vemlo
