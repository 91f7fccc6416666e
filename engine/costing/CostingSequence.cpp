/*
 * Runs the costing passes in a fixed order (price, then weight, then sizes text), each reading the
 * design record and writing the costing record.
 */
#include "engine/costing/CostingSequence.h"

#include "engine/costing/BuildSizesText.h"
#include "engine/costing/CalculatePrice.h"
#include "engine/costing/CalculateWeight.h"

namespace vexa {

void calculateCosting(CalculationContext& context)
{
    Costing::CalculatePrice(context.design, context.costing);
    Costing::CalculateWeight(context.design, context.costing);
    Costing::BuildSizesText(context.design, context.costing);
}

} // namespace vexa
