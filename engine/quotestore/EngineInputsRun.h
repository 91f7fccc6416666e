#pragma once

#include "engine/quotestore/EngineInputs.h"
#include "engine/quotestore/Item.h"

namespace vexa {
struct CalculationContext;
} // namespace vexa

// Running kept inputs through the engine as it is now.
namespace vexa::store {

// Starts the context afresh, with the bin windows off, and runs the inputs on it
// as the windows do: a new Main given its inputs and calculated, its Cost given
// its inputs and costed, then, when the inputs say so, the bin payback of their
// city. The context's records then hold the results. Throws EngineError when the
// engine refuses a value or a calculation fails, and when an input is unknown or
// its value cannot be read.
void calculateFromInputs(CalculationContext& context, const EngineInputs& inputs);

// The inputs of an item saved without them, from its stored design and costing
// values, the ones the quote manager's Edit loads into the windows: the UK
// range, the windows' defaults for what the item does not keep.
EngineInputs inputsFromStoredItem(const Item& item);

} // namespace vexa::store
