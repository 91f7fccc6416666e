/*
 * Builds the Cost table once, from the engine's property list.
 */
#include "cli/CostProperties.h"

namespace vexa::cli {

const PropertyTable<Cost>& costProperties()
{
    static const PropertyTable<Cost> table = viewOf(properties::ofCost());
    return table;
}

} // namespace vexa::cli
