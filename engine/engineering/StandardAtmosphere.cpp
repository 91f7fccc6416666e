#include "engine/engineering/StandardAtmosphere.h"

#include "engine/common/NumberText.h"

#include <cmath>

namespace vexa::StandardAtmosphere {

float pressureAtAltitude_kPa(double altitude_m)
{
    const double pressure_kPa = 101.325 * std::pow(1 - 2.25577e-5 * altitude_m, 5.2559);
    // 1 Pa is finer than any barometer a site is measured with, and a rounded
    // value reads back the same from a box, a stored item and the inputs text.
    return static_cast<float>(num::roundHalfAway(pressure_kPa, 3));
}

} // namespace vexa::StandardAtmosphere
