#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Item.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Re-pricing a quotation: every live item run again through the engine and price
// tables of this program, and what that changes.
namespace vexa::store {

// One stored value that a re-price changes, as the history writes values.
struct ChangedValue {
    std::string column; // the item table's column; "ExWorksPriceForeign" for the kept foreign price
    std::string before;
    std::string after;
};

// One item before and after.
struct RepricedItem {
    Item before;
    // The item the quantity dialog would save now: the same number, mark,
    // quantity, handing, refrigerant and row version, the new design, costing
    // and program version. Empty when the engine refused the item.
    std::optional<Item> after;
    bool fromInputs = false; // from its kept inputs; else from its stored design values
    std::string problem;     // the engine's message when it refused the item
    // The stored values that differ after, in column order; what the item was
    // calculated from is not counted.
    std::vector<ChangedValue> changed;
    // The foreign price the item had, when its kept inputs recorded it.
    std::optional<double> beforePriceForeign;

    bool differs() const { return !changed.empty(); }
    bool changes(const std::string& column) const;
};

// Price x quantity summed over the items, pounds and the customer's currency.
// The foreign total before counts only items whose foreign price was kept.
struct RepriceTotals {
    double priceUK = 0;
    double priceForeign = 0;
};

struct RepriceReport {
    std::vector<RepricedItem> items;
    RepriceTotals before;
    // Items the engine refused count at their old price.
    RepriceTotals after;

    bool anyDifference() const;
    bool anyRefused() const;
    int32_t changedCount() const;
};

// Runs one stored item again: from its kept inputs, or (saved before inputs were
// kept) from its stored design values. The engine's shared records are exactly
// as before when this returns or throws; an engine refusal is kept in the result.
RepricedItem repriceItem(const Item& stored);

// Told how far a re-price is: 0 of the total before the first item, then after
// each item the items done. Returning false stops the re-price before the next
// item. Called on the thread that re-prices.
using RepriceProgress = std::function<bool(int32_t done, int32_t total)>;

// Re-prices items in order and sums them.
RepriceReport repriceItems(const std::vector<Item>& items);
// The same, telling progress; nullopt when progress stopped it.
std::optional<RepriceReport> repriceItems(const std::vector<Item>& items, const RepriceProgress& progress);

// The quotation number of order uniqueKey, read only; nullopt when there is no
// such order. Throws StoreError.
std::optional<int32_t> quoteNumberOfOrder(const ConnectionDefinition& definition, int32_t uniqueKey);

// Loads the live items of the quotation and re-prices them. Throws StoreError.
RepriceReport repriceQuotation(const ConnectionDefinition& definition, int32_t uniqueKey,
                               int32_t quoteNumber);
// The same, telling progress; nullopt when progress stopped it. A worker thread
// may run it: the store connection is its own, and the items are worked out on
// copies of the calling thread's records.
std::optional<RepriceReport> repriceQuotation(const ConnectionDefinition& definition, int32_t uniqueKey,
                                              int32_t quoteNumber, const RepriceProgress& progress);

// Saves the new values of every changed, recalculated item of the report in one
// transaction, with their history rows; returns how many. A row another program
// changed since it was loaded throws StaleRowError and nothing is saved.
int32_t acceptReprice(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                      const RepriceReport& report);

} // namespace vexa::store
