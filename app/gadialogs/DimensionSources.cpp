/*
 * Reads a dimension dialog's starting values out of a design session: the named values of the last
 * calculation and costing, each with its own fallback when the name is absent, and the engine
 * object's counts when the session has one.
 */
#include "app/gadialogs/DimensionSources.h"

#include "app/common/EnumText.h"
#include "app/designsession/DesignSession.h"
#include "engine/design/Main.h"
#include "engine/ga/GaDocument.h"

#include <variant>

namespace vexa::app {

namespace {

// Returns the fallback when the name is absent. Enums are stored as int32_t and cast back; any
// other type must match the stored alternative exactly, or std::get throws
// std::bad_variant_access.
template <typename T>
T given(const DesignValues& values, const char* name, T otherwise)
{
    const properties::Value* value = findValue(values, name);
    if (value == nullptr) {
        return otherwise;
    }
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(std::get<int32_t>(*value));
    } else {
        return std::get<T>(*value);
    }
}

} // namespace

bool DimensionSources::twoSections() const
{
    return ga::isTwoSections(finnedHeight);
}

DimensionSources dimensionSourcesOf(DesignSession& session, QWidget* costingWindow)
{
    DimensionSources sources;
    sources.costingWindow = costingWindow;
    const DesignValues& design = session.designValues();
    const DesignValues& costing = session.costValues();
    sources.finnedWidth = given<int32_t>(design, "Finned_Width", 0);
    sources.finnedHeight = given<int32_t>(design, "Finned_Height", 0);
    sources.finnedLength = sources.finnedWidth;
    // With no HeatpipeType the unit counts as heat pipe only, and with no HeatpipeStyle as
    // horseshoe.
    const Heatpipe unit = given(design, "HeatpipeType", Heatpipe::Heat_Pipe_Only);
    sources.heatPipeOnly = unit == Heatpipe::Heat_Pipe_Only;
    sources.refrigerant = unit == Heatpipe::Refrigerant;
    sources.horseshoe = given(costing, "HeatpipeStyle", HeatpipeStyling::Horseshoe_Heatpipe) ==
                        HeatpipeStyling::Horseshoe_Heatpipe;
    sources.horizontal =
        given(costing, "Orienitation", OrientationType::Vertical) == OrientationType::Horizontal;
    sources.eliminators = given<bool>(costing, "OptEliminators", false);
    sources.drainpanType = qText(given(costing, "DrainpanType", Drainpan::None));
    if (Main* engine = session.engineMain()) {
        sources.engine = engine;
        sources.tubesHigh = engine->TubesHigh();
        sources.heatpipeRows = engine->NoOfRowsHeatpipe();
        sources.heatpipeFinsPerInch = engine->FPI_Heatpipe();
        // Cooling coil rows and fins per inch stay 0 for a heat-pipe-only unit. Without an engine
        // object, every engine count stays 0.
        if (!sources.heatPipeOnly) {
            sources.coolingCoilRows = engine->NoOfRowsCoolingCoil();
            sources.coolingCoilFinsPerInch = engine->FPI_CoolingCoil();
        }
    }
    return sources;
}

} // namespace vexa::app
