#pragma once

#include "cli/PropertyTable.h"

#include "engine/costing/Cost.h"

namespace vexa::cli {

// Every property of Cost, in the order of its interface (the objects it hands out
// are not properties here): the view of the engine's list of its properties.
const PropertyTable<Cost>& costProperties();

} // namespace vexa::cli
