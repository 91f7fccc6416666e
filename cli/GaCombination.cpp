/*
 * Reads a job's "Combination" part, then draws a general arrangement from the engine's current
 * design and costing records. Reading checks only names and value types; the size rules are
 * applied while drawing. Drawing first refuses a unit without a cooling coil. It then builds the
 * dimension rules from the design and passes each given dimension through the rules in the order
 * read, stopping at the first refusal. It fills the drawing and its document from the checked
 * dimensions.
 */
#include "cli/GaCombination.h"

#include "engine/ga/CombinationDrawing.h"
#include "engine/ga/CombinationGaDimensions.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vexa::cli {

namespace {

// The dimensions a user may change in the combination dialog, by their job names.
constexpr std::array<std::string_view, 4> kDimensionNames = {"Overall_Height", "Return_Baffle",
                                                             "Front_Baffle", "Connection_Length"};

std::string_view trimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // Only spaces are trimmed: for " L " the first and last non-blanks are at index 1, giving "L".
    // An all-blank text gives an empty view, which draws right hand.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

ga::dims::Verdict set(ga::CombinationGaDimensions& dims, const std::string& name, const Json& value)
{
    const std::optional<int32_t> mm = dimensionOf(value);
    if (name == "Overall_Height") {
        return dims.setOverallHeight(mm);
    }
    if (name == "Return_Baffle") {
        return dims.setReturnBaffle(mm);
    }
    if (name == "Front_Baffle") {
        return dims.setFrontBaffle(mm);
    }
    // Any name other than the first three is taken as Connection_Length, so callers pass only
    // names from kDimensionNames.
    return dims.setConnectionLength(mm);
}

} // namespace

CombinationValues readCombinationValues(const Json& part)
{
    if (!part.is_object()) {
        throw InputError("Combination: expected an object of property values");
    }
    CombinationValues values;
    // Dimensions are stored in the order the object yields them, and drawCombination checks them
    // in that order.
    for (const auto& [name, value] : part.items()) {
        const std::string at = "Combination." + name;
        try {
            if (std::find(kDimensionNames.begin(), kDimensionNames.end(), name) != kDimensionNames.end()) {
                // The converted number is discarded: the call only makes a non-number throw, and
                // the raw Json is kept for the dimension rules.
                toDouble(value); // a number; its size is the dimension rules' to judge
                values.dimensions.emplace_back(name, value);
            } else if (name == "AirFlowDirection") {
                values.airFlowDirection = toText(value);
            } else if (name == "Customer_Ref") {
                values.customerRef = toText(value);
            } else if (name == "Project_Ref") {
                values.projectRef = toText(value);
            } else {
                throw InputError("no such property");
            }
        } catch (const InputError& e) {
            // Only InputError gets the path prefix, for example "Combination.Front_Baffle: no such
            // property"; other exceptions pass unchanged.
            throw InputError(at + ": " + e.what());
        }
    }
    return values;
}

ga::GaResult drawCombination(const CombinationValues& values, DimensionCheck& check)
{
    const DesignState& ds = designState();
    // Both of these cases are reported through check with an empty result, not by throwing.
    if (ds.heatPipeOnly || (!ds.chilledWater && !ds.refrigerant)) {
        check.refusal = DimensionCheck::Said{
            "Combination",
            "the unit has no cooling coil: design it with a chilled water or refrigerant coil"};
        return {};
    }
    // Refrigerant is chosen when both coil flags are set.
    const ga::CoilKind coil = ds.refrigerant ? ga::CoilKind::Refrigerant : ga::CoilKind::ChilledWater;
    const bool twoSections = ga::isTwoSections(ds.finnedHeight_mm);
    ga::CombinationGaDimensions dims({.tubesHigh = ds.tubesHigh,
                                      .finnedLength = ds.finnedLength_mm,
                                      .coolingCoilRows = ds.coilRows,
                                      .drainpan = ga::hasDrainpan(costingState().drainpanType),
                                      .twoSections = twoSections,
                                      .connectionSize = ga::drawnConnectionSize(ds, coil)});
    for (const auto& [name, value] : values.dimensions) {
        // The first refused value ends the drawing, and later dimensions are never applied.
        if (!check.take("Combination." + name, set(dims, name, value))) {
            return {};
        }
    }

    ga::CombinationDrawing drawing;
    // Read back from dims after every given value is applied, so dimensions not given keep the
    // defaults built from the design.
    drawing.drainpan = dims.drainpan();
    drawing.coil = coil;
    // After trimming, any text but exactly "L", empty included, is right hand.
    drawing.hand = trimBlanks(values.airFlowDirection) == "L" ? ga::Hand::Left : ga::Hand::Right;
    drawing.overallHeight = dims.overallHeight();
    drawing.flangeDepth = dims.flangeDepth();
    drawing.returnBaffle = dims.returnBaffle();
    drawing.finnedLength = dims.finnedLength();
    drawing.frontBaffle = dims.frontBaffle();
    drawing.connectionLength = dims.connectionLength();
    drawing.connectionSize = ga::drawnConnectionSize(ds, coil);
    // A unit in one section has its Stacked note emptied.
    const std::string stacked =
        twoSections ? ga::twoSectionNote(true, dims.overallHeight(), dims.section().heightDifference_mm) : "";
    ga::GaDocument document = ga::startCombinationDrawing(drawing, stacked);
    // The heat pipe code of a combination unit carries the cooling coil's fins and rows.
    document.writeReferences(
        values.customerRef, values.projectRef,
        ga::heatpipeCode("12HP", ds.coilFinsPerInch, ds.coilRows, ds.tubesHigh, ds.finnedLength_mm),
        costingState().approximateWeight_kg);
    return document.finish();
}

} // namespace vexa::cli
