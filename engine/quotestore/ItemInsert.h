#pragma once

#include "engine/quotestore/Item.h"
#include "engine/quotestore/StoreConnection.h"

#include <cstdint>

// Adding an item row inside the caller's transaction: Items::Save and the copies
// of items share these two steps.
namespace vexa::store {

// Raises the quotation's item count by one and returns it as the new item's
// number. The raise takes the header row's lock until the transaction ends, so
// programs adding to one quotation at once get distinct numbers. StoreError when
// the quotation is missing or already holds the most items it can.
int32_t allocateItemNumber(StoreConnection& connection, int32_t UK, int32_t QN);

// Inserts the item's row (insert-only and always columns) under its ItemNo.
void insertItemRow(StoreConnection& connection, const Item& item, int32_t UK, int32_t QN);

} // namespace vexa::store
