#include "engine/common/EngineError.h"
#include "engine/design/Main.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/state/DesignState.h"

namespace vexa {

namespace {

bool pressureAccepted(float kPa)
{
    // Written so that NaN is refused too.
    return kPa >= StandardAtmosphere::kLowestPressure_kPa && kPa <= StandardAtmosphere::kHighestPressure_kPa;
}

} // namespace

void Main::setBarometricPressure(float kPa)
{
    if (!pressureAccepted(kPa)) {
        throw EngineError("The barometric pressure must be between the values 60 and 110 kPa");
    }
    ds().barometricPressure_kPa = kPa;
}

float Main::BarometricPressure() const
{
    return ds().barometricPressure_kPa;
}

void Main::setSiteAltitude(float metres)
{
    // The altitudes whose standard pressure lies within the accepted pressures.
    if (!(metres >= -690 && metres <= 4200)) {
        throw EngineError("The site altitude must be between the values -690 and 4200 m");
    }
    ds().barometricPressure_kPa = StandardAtmosphere::pressureAtAltitude_kPa(metres);
}

} // namespace vexa
