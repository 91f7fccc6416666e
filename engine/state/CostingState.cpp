/*
 * Serves one file-scope CostingState; a reset assigns a default-constructed record over it.
 */
#include "engine/state/CostingState.h"

namespace vexa {

namespace {
CostingState g_costingState;
}

CostingState& costingState()
{
    return g_costingState;
}

void resetCostingState()
{
    g_costingState = CostingState{};
}

} // namespace vexa
