#include "engine/costing/CostingSequence.h"

#include "engine/costing/BuildSizesText.h"
#include "engine/costing/CalculatePrice.h"
#include "engine/costing/CalculateWeight.h"

namespace vexa {

void calculateCosting(CalculationContext& context)
{
    const ContextScope scope(context);
    Costing::CalculatePrice();
    Costing::CalculateWeight();
    Costing::BuildSizesText();
}

} // namespace vexa
