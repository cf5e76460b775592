/*
 * Builds the graph state with its facet store sized for indices 1..MaxQuads.
 */
#include "engine/GraphState.h"

namespace vemlo {

GraphState::GraphState() : Quads(MaxQuads + 1) {}

}  // namespace vemlo
