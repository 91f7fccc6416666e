#pragma once

#include "engine/quotestore/Item.h"
#include "engine/quotestore/StoreConnection.h"

#include <cstdint>

// Adding and updating an item row inside the caller's transaction: Items::Save,
// the copies of items and the re-pricing of a quotation share these steps.
namespace vexa::store {

// Raises the quotation's item count by one and returns it as the new item's
// number. The raise takes the header row's lock until the transaction ends, so
// programs adding to one quotation at once get distinct numbers. StoreError when
// the quotation is missing or already holds the most items it can.
int32_t allocateItemNumber(StoreConnection& connection, int32_t UK, int32_t QN);

// Inserts the item's row (insert-only and always columns) under its ItemNo.
void insertItemRow(StoreConnection& connection, const Item& item, int32_t UK, int32_t QN);

// Updates the row (UK, QN, ItemNo) with the item's always-written columns if its
// row version is still the item's RowVersion, with a history row per changed
// value. StaleRowError when another program changed the row since; StoreError
// when there is no such row.
void updateItemRow(StoreConnection& connection, const Item& item, int32_t UK, int32_t QN);

} // namespace vexa::store
