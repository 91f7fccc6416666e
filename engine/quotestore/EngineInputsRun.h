#pragma once

#include "engine/quotestore/EngineInputs.h"
#include "engine/quotestore/Item.h"

// Running kept inputs through the engine as it is now.
namespace vexa::store {

// Starts the engine's shared records afresh and runs the inputs as the windows
// do: a new Main given its inputs and calculated, its Cost given its inputs and
// costed, then, when the inputs say so, the bin payback of their city (without
// the bin windows). The records then hold the results. Throws EngineError when
// the engine refuses a value or a calculation fails, and when an input is unknown
// or its value cannot be read. The caller keeps and restores the records.
void calculateFromInputs(const EngineInputs& inputs);

// The inputs of an item saved without them, from its stored design and costing
// values, the ones the quote manager's Edit loads into the windows: the UK
// range, the windows' defaults for what the item does not keep.
EngineInputs inputsFromStoredItem(const Item& item);

} // namespace vexa::store
