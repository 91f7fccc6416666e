#pragma once

#include "engine/state/CalculationContext.h"

namespace vexa {

// The costing, written once: the price, the weight and the sizes text of the unit
// `context`'s design record holds, into its costing record. Cost's
// InitiateCostingCalculations and the alternatives table run it.
void calculateCosting(CalculationContext& context);

} // namespace vexa
