#pragma once

#include "cli/JsonValues.h"
#include "engine/quotestore/Item.h"

namespace vexa::cli {

// An item as a JSON object keyed by its property names, in the order of their
// places in the item's column table; enumerations as their whole-number values.
Json itemJson(const Item& item);

} // namespace vexa::cli
