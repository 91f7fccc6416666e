/*
 * Resets the design, costing and bin records in turn, each to a default-constructed value.
 */
#include "engine/state/EngineState.h"

#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

namespace vexa {

void resetEngineState()
{
    resetDesignState();
    resetCostingState();
    resetBinState();
}

} // namespace vexa
