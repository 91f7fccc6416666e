#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <cstdint>
#include <vector>

// Reusing units already designed: an item copied within its quotation or from
// another one keeps every property of its design, costing and quantity and gets
// the next free number of the quotation it lands in.
namespace vexa::store {

// The text a duplicate's mark gets after the original's.
inline constexpr const char* kCopyMarkSuffix = " (copy)";

// Adds a copy of live item itemNo of the quotation under its next number, its
// mark followed by " (copy)". Returns the new number. StoreError when the
// quotation has no such live item.
int32_t duplicateItem(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                      int32_t itemNo);

// Copies the live items itemNos of quotation (fromKey, fromNumber) into quotation
// (toKey, toNumber), in the order given, each under the next number of the
// target, all in one transaction: either every item arrives or none does (a
// missing item is a StoreError). Programs adding to the target at the same time
// get numbers distinct from these. Returns the new numbers.
std::vector<int32_t> copyItems(const ConnectionDefinition& definition, int32_t fromKey, int32_t fromNumber,
                               const std::vector<int32_t>& itemNos, int32_t toKey, int32_t toNumber);

} // namespace vexa::store
