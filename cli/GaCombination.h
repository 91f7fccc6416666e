#pragma once

#include "cli/GaDimensionChecks.h"
#include "cli/JsonValues.h"

#include "engine/ga/GaDocument.h"

#include <string>
#include <utility>
#include <vector>

// The "Combination" part of vexa ga: the drawing of a unit with its chilled water or
// refrigerant cooling coil, made as the combination dimension dialog makes it.
namespace vexa::cli {

// The values of a "Combination" part: the dimensions in the order written, the hand
// and the references.
struct CombinationValues {
    std::vector<std::pair<std::string, Json>> dimensions;
    std::string airFlowDirection = "L"; // "L" left hand, any other text right hand
    std::string customerRef;
    std::string projectRef;
};

// Reads the part's values. Throws InputError ("Combination.Name: why") for a name it
// does not know or a value of the wrong type.
CombinationValues readCombinationValues(const Json& part);

// Draws the unit of the last calculation and costing: the dialog's defaults for it,
// then the dimensions given, each checked in the order written. A refused value, or
// a unit without a cooling coil, makes no document: check says why. Throws the
// engine's errors when no document can be made at all.
ga::GaResult drawCombination(const CombinationValues& values, DimensionCheck& check);

} // namespace vexa::cli
