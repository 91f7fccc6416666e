#pragma once

#include "engine/state/CalculationContext.h"

namespace vexa {

// The design calculation, written once: the face geometry, the heat pipe (selected
// or rated), the four air states and, with a cooling coil, the coil; on the design
// record of `context`. Main::InitiateMainCalculations, the alternatives table and
// vexa all run it.
void calculateDesign(CalculationContext& context);

} // namespace vexa
