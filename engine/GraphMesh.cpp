/*
 * Builds a graph's mesh through its mode's table row and keeps it between drawings. Before each
 * build, KeptMesh takes a snapshot of the inputs as MeshInputs, and it reuses the mesh while a new
 * snapshot compares equal. It counts builds and clears in builds_, so readers can tell that the
 * mesh changed.
 */
#include "engine/GraphMesh.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "engine/Modes.h"

namespace vemlo {

GraphMesh BuildMesh(GraphState& g, const MeshBuild& b) {
    if (!IsGraphMode(g.Choice)) return {};
    return ModeOf(g.Choice).mesh(g, b);
}

MeshInputs MeshInputs::Of(const GraphState& g, EvalPath path) {
    MeshInputs in;
    in.Choice = g.Choice;
    in.SFunc = g.SFunc;
    in.XFunc = g.XFunc;
    in.YFunc = g.YFunc;
    in.ZFunc = g.ZFunc;
    in.numbers = {g.A, g.B, g.C, g.D, g.E, g.F};
    // Null entries of the mode's meshReads are skipped, so only the numbers the mode names join
    // the comparison.
    if (IsGraphMode(g.Choice))
        for (double GraphState::*read : ModeOf(g.Choice).meshReads)
            if (read) in.numbers.push_back(g.*read);
    in.ImplicitGrid = g.ImplicitGrid;
    in.path = path;
    return in;
}

bool operator==(const MeshInputs& a, const MeshInputs& b) {
    return a.Choice == b.Choice && a.SFunc == b.SFunc && a.XFunc == b.XFunc && a.YFunc == b.YFunc &&
           a.ZFunc == b.ZFunc && a.ImplicitGrid == b.ImplicitGrid && a.path == b.path &&
           a.numbers.size() == b.numbers.size() &&
           std::memcmp(a.numbers.data(), b.numbers.data(), a.numbers.size() * sizeof(double)) == 0;
}

bool KeptMesh::current(const GraphState& g, EvalPath path) const {
    return inputs_ && !stale_ && mesh_.whole && mesh_.finish != MeshFinish::Cancelled &&
           *inputs_ == MeshInputs::Of(g, path);
}

const GraphMesh& KeptMesh::of(GraphState& g, const MeshBuild& b, bool fresh) {
    MeshInputs now = MeshInputs::Of(g, b.path);
    const bool same = inputs_ && *inputs_ == now;
    // A change of inputs drops any limit that widen raised.
    if (!same) keepLimit_ = 0;
    if (same && !fresh && !stale_ && mesh_.whole && mesh_.finish != MeshFinish::Cancelled) return mesh_;
    MeshBuild with = b;
    with.keepLimit = std::max(b.keepLimit, keepLimit_);
    mesh_ = GraphMesh{};  // the old one's memory goes first
    ++builds_;
    inputs_ = std::move(now);
    stale_ = false;
    mesh_ = BuildMesh(g, with);
    return mesh_;
}

// Starting from 0, the first call gives 2*MaxQuads and each later call doubles again, stopping at
// INT_MAX. stale_ makes the next call to of build even with the same inputs.
void KeptMesh::widen() {
    const int now = std::max(keepLimit_, MaxQuads);
    keepLimit_ = now > INT_MAX / 2 ? INT_MAX : now * 2;
    stale_ = true;
}

void KeptMesh::clear() {
    inputs_.reset();
    mesh_ = GraphMesh{};
    // Counted like a build, so a reader that holds the old count sees its mesh gone.
    ++builds_;
    keepLimit_ = 0;
    stale_ = false;
}

}  // namespace vemlo
