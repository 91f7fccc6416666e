#pragma once

#include "engine/quotestore/Item.h"

#include <cstdint>
#include <string>

namespace vexa {
struct CalculationContext;
} // namespace vexa

namespace vexa::store {

// The quotation item of the unit a context has just designed and costed, built as
// the quantity dialog builds it from the design and costing windows: the shown
// values (as their text reads back), the heat pipe and cooling coil codes, the fin
// lines, handing L and refrigerant R22, with this program's version and the
// engine inputs the unit was calculated from.
Item itemFromEngine(const CalculationContext& context, const std::string& mark, int32_t qty,
                    bool usedBinData);
// The same for the calling thread's context.
Item itemFromEngine(const std::string& mark, int32_t qty, bool usedBinData);

} // namespace vexa::store
