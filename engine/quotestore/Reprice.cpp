/*
 * Re-runs stored quotation items through the engine and reports what each one would become.
 * repriceItem takes the item's kept engine inputs, or inputs built from its stored design values,
 * and calculates them on a fresh CalculationContext. It then builds the new item with the stored
 * item's identity and lists the history-kept columns whose text differs. repriceItems handles
 * items in order, sums quantity-weighted prices before and after, and asks the progress callback
 * before the first item and after each one. acceptReprice writes, in one transaction, only the
 * items that were recalculated and differ.
 */
#include "engine/quotestore/Reprice.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/EngineInputs.h"
#include "engine/quotestore/EngineInputsRun.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/ItemInsert.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/state/CalculationContext.h"

#include <QSqlQuery>

#include <algorithm>
#include <charconv>

namespace vexa::store {

namespace {

// A value that historyText gives no text for becomes the empty string, so a missing value and an
// empty one compare equal.
std::string valueText(const QVariant& value)
{
    return historyText(value).value_or(std::string());
}

// Compared as the history writes values, so that a number read back from either
// database compares equal to the one computed; what the item was calculated from
// (its bookkeeping columns) is no change of its own.
std::vector<ChangedValue> changedColumns(const Item& before, const Item& after)
{
    const std::vector<Column> old = alwaysColumns(before);
    const std::vector<Column> now = alwaysColumns(after);
    std::vector<ChangedValue> changed;
    for (const auto& [name, value] : now) {
        // Only columns that keptInHistory accepts are compared.
        if (!keptInHistory(name)) {
            continue;
        }
        const auto was =
            std::find_if(old.begin(), old.end(), [&](const Column& c) { return c.first == name; });
        // Columns are matched by name with a linear search, so column order does not matter.
        const std::string oldText = was == old.end() ? std::string() : valueText(was->second);
        const std::string newText = valueText(value);
        // A column the old item lacks counts as changed even when its new text is empty.
        if (was == old.end() || oldText != newText) {
            changed.push_back({name.toStdString(), oldText, newText});
        }
    }
    return changed;
}

std::optional<double> keptForeignPrice(const EngineInputs& inputs)
{
    const std::string* kept = findInput(inputs, "Result.ExWorksPriceForeign");
    double price = 0;
    // A missing input, or text from_chars cannot read as a double from its first character (for
    // example leading whitespace), gives nullopt, so no foreign-price comparison is made.
    if (kept == nullptr ||
        std::from_chars(kept->data(), kept->data() + kept->size(), price).ec != std::errc()) {
        return std::nullopt;
    }
    return price;
}

// The item the quantity dialog builds from the records as they are now, in the
// stored item's place.
Item newItemFor(const CalculationContext& context, const Item& stored, bool usedBinData)
{
    Item item = itemFromEngine(context, stored.Mark(), stored.Qty(), usedBinData);
    // The stored identity is copied over the engine-built item so that the update writes the same
    // row and carries the row version it was loaded with.
    item.setItemNo(stored.ItemNo());
    item.setID(stored.ID());
    item.setRowVersion(stored.RowVersion());
    item.setDeleted(stored.Deleted());
    // Rows saved without a handing or refrigerant keep none: the update never
    // writes those two columns.
    try {
        item.setHanding(stored.Handing());
    } catch (const EngineError&) {
    }
    try {
        item.setRefrigerant(stored.Refrigerant());
    } catch (const EngineError&) {
    }
    return item;
}

} // namespace

bool RepricedItem::changes(const std::string& column) const
{
    return std::any_of(changed.begin(), changed.end(),
                       [&column](const ChangedValue& value) { return value.column == column; });
}

bool RepriceReport::anyDifference() const
{
    return std::any_of(items.begin(), items.end(), [](const RepricedItem& item) { return item.differs(); });
}

bool RepriceReport::anyRefused() const
{
    return std::any_of(items.begin(), items.end(), [](const RepricedItem& item) { return !item.after; });
}

int32_t RepriceReport::changedCount() const
{
    return static_cast<int32_t>(
        std::count_if(items.begin(), items.end(), [](const RepricedItem& item) { return item.differs(); }));
}

RepricedItem repriceItem(const Item& stored)
{
    // Worked out on a context of its own: the calling thread's records stay as they are.
    CalculationContext work;
    RepricedItem result;
    result.before = stored;
    // Only the kept-inputs path can supply the earlier foreign price; a stored item with empty
    // inputs leaves beforePriceForeign empty.
    result.fromInputs = !stored.EngineInputs().empty();
    try {
        const EngineInputs inputs =
            result.fromInputs ? parseEngineInputs(stored.EngineInputs()) : inputsFromStoredItem(stored);
        if (result.fromInputs) {
            result.beforePriceForeign = keptForeignPrice(inputs);
        }
        calculateFromInputs(work, inputs);
        // Bin data counts as used only when the input is exactly "1"; absence or any other text
        // gives false.
        const std::string* usedBin = findInput(inputs, "Bin.UseBinData");
        result.after = newItemFor(work, stored, usedBin != nullptr && *usedBin == "1");
    } catch (const EngineError& e) {
        // An EngineError from parsing, calculating or building returns early with after empty and
        // changed empty, so a refused item never counts as differing.
        result.problem = e.what();
        return result;
    }
    result.changed = changedColumns(stored, *result.after);
    // The foreign price is compared as doubles, not as history text, and its entry is appended
    // after all column entries.
    if (result.beforePriceForeign && *result.beforePriceForeign != result.after->ExWorksPrice_Foreign()) {
        result.changed.push_back({"ExWorksPriceForeign", num::shortestText(*result.beforePriceForeign),
                                  num::shortestText(result.after->ExWorksPrice_Foreign())});
    }
    return result;
}

RepriceReport repriceItems(const std::vector<Item>& items)
{
    // This callback never stops, so the optional is always filled and the dereference holds.
    return *repriceItems(items, [](int32_t, int32_t) { return true; });
}

std::optional<RepriceReport> repriceItems(const std::vector<Item>& items, const RepriceProgress& progress)
{
    const auto total = static_cast<int32_t>(items.size());
    // Returning false here stops before any item is re-priced.
    if (!progress(0, total)) {
        return std::nullopt;
    }
    RepriceReport report;
    for (const Item& item : items) {
        RepricedItem repriced = repriceItem(item);
        // Quantity weights every total: quantity 3 with a stored UK price of 100 and a new one of
        // 110 adds 300 before and 330 after.
        const double qty = item.Qty();
        report.before.priceUK += item.ExWorksPrice_UK() * qty;
        report.before.priceForeign += repriced.beforePriceForeign.value_or(0) * qty;
        // A refused item has no new item, so its stored UK price and its kept foreign price (or 0)
        // count again on the after side.
        const Item& now = repriced.after ? *repriced.after : item;
        report.after.priceUK += now.ExWorksPrice_UK() * qty;
        report.after.priceForeign +=
            (repriced.after ? now.ExWorksPrice_Foreign() : repriced.beforePriceForeign.value_or(0)) * qty;
        report.items.push_back(std::move(repriced));
        // Progress is reported after the push so `done` equals the items finished; a false return
        // discards the partial report.
        if (!progress(static_cast<int32_t>(report.items.size()), total)) {
            return std::nullopt;
        }
    }
    return report;
}

std::optional<int32_t> quoteNumberOfOrder(const ConnectionDefinition& definition, int32_t uniqueKey)
{
    StoreConnection connection(definition, QStringLiteral("Reading order %1").arg(uniqueKey));
    QSqlQuery order = connection.run(
        QStringLiteral("SELECT QUOTENUM FROM ArdelQuoteProg..quoteord WHERE uniquekey = ?"), {uniqueKey});
    // Only the first row is read; an order with no row gives nullopt.
    if (!order.next()) {
        return std::nullopt;
    }
    return num::toInt32(num::leadingNumber(order.value(0).toString().toStdString()));
}

RepriceReport repriceQuotation(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber)
{
    return repriceItems(loadLiveItems(definition, uniqueKey, quoteNumber));
}

std::optional<RepriceReport> repriceQuotation(const ConnectionDefinition& definition, int32_t uniqueKey,
                                              int32_t quoteNumber, const RepriceProgress& progress)
{
    return repriceItems(loadLiveItems(definition, uniqueKey, quoteNumber), progress);
}

int32_t acceptReprice(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                      const RepriceReport& report)
{
    StoreConnection connection(definition,
                               QStringLiteral("Saving the re-priced items of quotation %1").arg(quoteNumber));
    // An exception from any update leaves commit unreached, so none of the writes is kept.
    Transaction transaction(connection);
    int32_t saved = 0;
    for (const RepricedItem& item : report.items) {
        // Refused items and items without differences are skipped, so the count covers only rows
        // written.
        if (item.after && item.differs()) {
            updateItemRow(connection, *item.after, uniqueKey, quoteNumber);
            ++saved;
        }
    }
    transaction.commit();
    return saved;
}

} // namespace vexa::store
