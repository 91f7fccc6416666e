#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Item.h"

#include <cstdint>
#include <string>
#include <vector>

// The quote manager's own statements on item rows. Each names the item by the
// whole key of its quotation (order key, quotation number, item number), so that
// an item of another quotation with the same numbers is never touched.
namespace vexa::store {

// The live items of a quotation in item-number order.
std::vector<Item> loadLiveItems(const ConnectionDefinition& definition, int32_t uniqueKey,
                                int32_t quoteNumber);

// One item of a quotation, live or deleted. Throws StoreError when there is none.
Item loadItem(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber, int32_t itemNo);

// The numbers of the quotation's deleted items, in order.
std::vector<int32_t> deletedItemNumbers(const ConnectionDefinition& definition, int32_t uniqueKey,
                                        int32_t quoteNumber);

// Marks an item deleted or live again. False when the quotation has no such item.
bool markItemDeleted(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                     int32_t itemNo);
bool restoreItem(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                 int32_t itemNo);

// Write one item's handing ("LHS"/"RHS"), refrigerant ("R22"/"R134a") or mark and
// return the row's new version. Throws StoreError when the quotation has no such item.
int32_t writeHanding(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                     int32_t itemNo, AirFlowDirection handing);
int32_t writeRefrigerant(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                         int32_t itemNo, Ref refrigerant);
int32_t writeMark(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                  int32_t itemNo, const std::string& mark);

} // namespace vexa::store
