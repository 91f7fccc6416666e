#pragma once

namespace vexa {
struct DesignState;
}

namespace vexa::Psycrometric {

// Completes the four air states (on the precool section, off it, off the cooling
// coil, off the reheat section) and works out the precool and reheat savings and
// the cooling duty. Throws CalculationError when a state cannot be worked out.
void CalculateAirStates(DesignState& ds);

} // namespace vexa::Psycrometric
