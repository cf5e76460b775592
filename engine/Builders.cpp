/*
 * Calls DrawMesh with a fresh KeptMesh, so nothing stays kept afterwards.
 */
#include "engine/Builders.h"

namespace vemlo {

void EvaluateF(GraphState& g, Canvas& c, Host& h, EvalPath path) {
    KeptMesh once;
    DrawMesh(g, c, h, once, true, path);
}

}  // namespace vemlo
