/*
 * Runs the design steps in order on the context's design record, running the cooling coil only
 * when one is fitted.
 */
#include "engine/design/DesignSequence.h"

#include "engine/design/AirStates.h"
#include "engine/design/CoolingCoilSelections.h"
#include "engine/design/HeatpipeSelection.h"
#include "engine/engineering/FaceGeometry.h"

namespace vexa {

void calculateDesign(CalculationContext& context)
{
    DesignState& ds = context.design;
    CalculateFaceGeometry(ds);
    if (ds.selectionMode) {
        HeatpipeSelection::SelectHeatpipe(ds);
    } else {
        HeatpipeRating::RateHeatpipe(ds);
    }
    // The coil comes after the air states because it reads the enthalpies of states 1 and 3.
    Psycrometric::CalculateAirStates(ds);
    if (!ds.heatPipeOnly) {
        CoolingCoilSelections::SelectCoolingCoil(ds);
    }
}

} // namespace vexa
