/*
 * Forms a transfer figure u from fins per inch, rows, face velocity, fin type and fin resistance,
 * and returns u / (1 + u), which lies between 0 and 1 for any positive u.
 */
#include "engine/engineering/HeatpipeEffectiveness.h"

#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

#include <cmath>
#include <cstdint>

namespace vexa::HeatpipeSelection {

float HeatpipeEffectiveness(const DesignState& ds)
{
    // The fin type is compared as text: Louvre gives 68, any other type 39.
    const double k = ds.finTypeHeatpipe == toText(FinType::Louvre) ? 68 : 39;
    const int32_t finsPerInch = ds.heatpipeFinsPerInch;
    // Only 6 fins per inch gets 0.0048; every other count gets 0.0077.
    const float resistance = finsPerInch == 6 ? 0.0048F : 0.0077F;
    const double velocity = ds.faceVelocity_mps;
    const double u = 0.0016 * finsPerInch * ds.heatpipeRows /
                     ((2 / (std::pow(velocity, 0.53) * k) + 2 * static_cast<double>(resistance)) * velocity);
    return static_cast<float>(u / (1 + u));
}

} // namespace vexa::HeatpipeSelection
