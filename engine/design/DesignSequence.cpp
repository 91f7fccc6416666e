#include "engine/design/DesignSequence.h"

#include "engine/design/AirStates.h"
#include "engine/design/CoolingCoilSelections.h"
#include "engine/design/HeatpipeSelection.h"
#include "engine/engineering/FaceGeometry.h"

namespace vexa {

void calculateDesign(CalculationContext& context)
{
    const ContextScope scope(context);
    CalculateFaceGeometry();
    if (context.design.selectionMode) {
        HeatpipeSelection::SelectHeatpipe();
    } else {
        HeatpipeRating::RateHeatpipe();
    }
    Psycrometric::CalculateAirStates();
    if (!context.design.heatPipeOnly) {
        CoolingCoilSelections::SelectCoolingCoil();
    }
}

} // namespace vexa
