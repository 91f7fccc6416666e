/*
 * Replays a drawing part's dimension values through the ga dimension objects, in the order the job
 * wrote them. Those objects are built from the state of the unit just designed. Each value's
 * verdict passes through DimensionCheck::take, which keeps the refusal and collects accepted
 * values' messages as notes. Both loops stop at the first refusal, so the notes cover only the
 * values before it.
 */
#include "cli/GaDimensionChecks.h"

#include "engine/ga/Horseshoe.h"
#include "engine/ga/HorseshoeGaDimensions.h"
#include "engine/ga/StraightGaDimensions.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

namespace vexa::cli {

// Both checks below stop at the first false, so each check records at most one refusal.
bool DimensionCheck::take(const std::string& at, const ga::dims::Verdict& verdict)
{
    if (!verdict.accepted) {
        refusal = Said{at, verdict.message};
        return false;
    }
    if (!verdict.message.empty()) {
        notes.push_back({at, verdict.message});
    }
    return true;
}

std::optional<int32_t> dimensionOf(const Json& value)
{
    return ga::dims::wholeNumberOf(toDouble(value));
}

DimensionCheck checkStraight(const Json& lets)
{
    const DesignState& ds = designState();
    // An empty costing orientation counts as horizontal, as in the costing.
    ga::StraightGaDimensions dims(
        {.finnedWidth = ds.finnedWidth_mm,
         .tubesHigh = ds.tubesHigh,
         .horizontal = costingState().orientation != toText(OrientationType::Vertical),
         .twoSections = false,
         .eliminators = costingState().eliminators});
    DimensionCheck check;
    for (const auto& [name, value] : lets.items()) {
        const std::string at = "Straight." + name;
        ga::dims::Verdict verdict;
        if (name == "Centre_Flange_Width") {
            verdict = dims.setCentreFlange(dimensionOf(value));
        } else if (name == "Overall_Height") {
            verdict = dims.setOverallHeight(dimensionOf(value));
        } else if (name == "Overall_Width") {
            verdict = dims.setOverallWidth(dimensionOf(value));
        } else if (name == "SupplyAir") {
            dims.setSupplyAir(toInt32(value));
        } else if (name == "ExtractAir") {
            dims.setExtractAir(toInt32(value));
        }
        if (!check.take(at, verdict)) {
            break;
        }
    }
    return check;
}

DimensionCheck checkHorseshoe(const Json& lets, Horseshoe& horseshoe)
{
    const DesignState& ds = designState();
    ga::HorseshoeGaDimensions dims({.tubesHigh = ds.tubesHigh,
                                    .finnedLength = ds.finnedLength_mm,
                                    .rows = ds.heatpipeRows,
                                    .twoSections = false});
    DimensionCheck check;
    // Any accepted value that came with a message sets this, not only a baffle, and then both
    // baffles are written back together.
    bool bafflesMoved = false;
    for (const auto& [name, value] : lets.items()) {
        const std::string at = "Horseshoe." + name;
        ga::dims::Verdict verdict;
        if (name == "External_Baffle") {
            verdict = dims.setExternalBaffle(dimensionOf(value));
        } else if (name == "Internal_Baffle") {
            verdict = dims.setInternalBaffle(dimensionOf(value));
        } else if (name == "Internal_Depth") {
            verdict = dims.setInternalDepth(dimensionOf(value));
        } else if (name == "Overall_Height") {
            verdict = dims.setOverallHeight(dimensionOf(value));
        }
        if (!check.take(at, verdict)) {
            // Returning here leaves the Horseshoe object as the job's lets set it: moved baffles
            // are written only when every value was accepted.
            return check;
        }
        bafflesMoved = bafflesMoved || !verdict.message.empty();
    }
    // runDrawing applies the job's Horseshoe lets before the draw step calls this, so the baffles
    // that dims settled on overwrite the ones the job gave.
    if (bafflesMoved) {
        horseshoe.setInternal_Baffle(dims.internalBaffle());
        horseshoe.setExternal_Baffle(dims.externalBaffle());
    }
    return check;
}

} // namespace vexa::cli
