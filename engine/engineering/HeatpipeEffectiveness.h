#pragma once

namespace vexa {
struct DesignState;
}

namespace vexa::HeatpipeSelection {

// Effectiveness of the whole wrap-around heat pipe (equal air flows on both
// sections) as a fraction, for the rows, fins per inch, fin type and face velocity
// of a design record. The selection, the rating and the bin savings all use it.
float HeatpipeEffectiveness(const DesignState& ds);

} // namespace vexa::HeatpipeSelection
