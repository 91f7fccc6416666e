/*
 * Implements quote recheck. It finds the quote number of an order, asks the engine to re-price
 * every item of that quotation without saving, and reports the result as text or as one JSON
 * object. Each report item carries the stored item (before), the recomputed one when re-pricing
 * succeeded (after), the changed columns, and otherwise a problem text; the report totals hold the
 * old and new sums. Items that could not be recalculated are also listed on err after the main
 * output. The exit status is chosen from the report on this command's own scale rather than the
 * shared one.
 */
#include "cli/QuoteRecheckCommand.h"

#include "cli/CoreApplication.h"
#include "cli/JsonValues.h"
#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/Reprice.h"

#include <QCoreApplication>

#include <memory>
#include <ostream>

namespace vexa::cli {

namespace {

// The figures an engineer compares first.
Json figuresJson(const Item& item, const Json& foreignPrice)
{
    // The foreign price is passed in rather than read from the item because the Before side takes
    // it from the report's optional beforePriceForeign, which may be absent.
    return Json{{"ExWorksPrice_UK", item.ExWorksPrice_UK()},
                {"ExWorksPrice_Foreign", foreignPrice},
                {"Weight", item.Weight()},
                {"AnnualEnergySaving", item.AnnualEnergySaving()},
                {"PreCoolSaving", item.PreCoolSaving()},
                {"ReHeatSaving", item.ReHeatSaving()}};
}

Json itemJson(const store::RepricedItem& item)
{
    // Without beforePriceForeign, the Before figures carry null for ExWorksPrice_Foreign.
    const Json oldForeign = item.beforePriceForeign ? Json(*item.beforePriceForeign) : Json(nullptr);
    Json changed = Json::array();
    for (const store::ChangedValue& value : item.changed) {
        changed.push_back(Json{{"Field", value.column}, {"Old", value.before}, {"New", value.after}});
    }
    // Recalculated mirrors whether after exists, and After is null when it does not.
    return Json{
        {"ItemNo", item.before.ItemNo()},
        {"Mark", item.before.Mark()},
        {"Qty", item.before.Qty()},
        {"FromInputs", item.fromInputs},
        {"Recalculated", item.after.has_value()},
        {"Problem", item.problem},
        {"Before", figuresJson(item.before, oldForeign)},
        {"After", item.after ? figuresJson(*item.after, item.after->ExWorksPrice_Foreign()) : Json(nullptr)},
        {"Changed", changed}};
}

Json totalsJson(const store::RepriceTotals& totals)
{
    return Json{{"PriceUK", totals.priceUK}, {"PriceForeign", totals.priceForeign}};
}

Json reportJson(int32_t key, int32_t quoteNumber, const store::RepriceReport& report)
{
    Json items = Json::array();
    for (const store::RepricedItem& item : report.items) {
        items.push_back(itemJson(item));
    }
    return Json{{"UniqueKey", key},
                {"QuoteNumber", quoteNumber},
                {"Items", items},
                {"Totals", Json{{"Before", totalsJson(report.before)}, {"After", totalsJson(report.after)}}},
                {"Differs", report.anyDifference()},
                {"Refused", report.anyRefused()}};
}

void printReport(const store::RepriceReport& report, std::ostream& out)
{
    for (const store::RepricedItem& item : report.items) {
        // Items not built from their inputs are marked as priced from their stored design values.
        out << "item " << item.before.ItemNo() << " \"" << item.before.Mark() << "\" x" << item.before.Qty()
            << (item.fromInputs ? "" : " (from its stored design values)") << ": ";
        // A refused item prints its problem and none of its changed values.
        if (!item.after) {
            out << "cannot be recalculated: " << item.problem << "\n";
            continue;
        }
        out << (item.differs() ? "changed" : "no change") << "\n";
        for (const store::ChangedValue& value : item.changed) {
            out << "  " << value.column << ": " << value.before << " -> " << value.after << "\n";
        }
    }
    // The total lines are printed in every case, even when no item changed.
    out << "total ex-works price UK: " << num::shortestText(report.before.priceUK) << " -> "
        << num::shortestText(report.after.priceUK) << "\n";
    out << "total ex-works price foreign: " << num::shortestText(report.before.priceForeign) << " -> "
        << num::shortestText(report.after.priceForeign) << "\n";
}

} // namespace

int runQuoteRecheck(int32_t key, bool json, std::ostream& out, std::ostream& err)
{
    // Key 0 is refused before any store connection, with status 2. Other keys are checked by the
    // store lookup below.
    if (key == 0) {
        err << "vexa: 0 is not an order key\n";
        return kRecheckBadInput;
    }
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    try {
        const store::ConnectionDefinition definition = store::connectionFromSettings();
        const std::optional<int32_t> quoteNumber = store::quoteNumberOfOrder(definition, key);
        // An order unknown to the store is bad input (2), not a store failure (3).
        if (!quoteNumber) {
            err << "vexa: there is no order with the key " << key << "\n";
            return kRecheckBadInput;
        }
        const store::RepriceReport report = store::repriceQuotation(definition, key, *quoteNumber);
        if (json) {
            out << reportJson(key, *quoteNumber, report).dump(2) << "\n";
        } else {
            printReport(report, out);
        }
        // The refusal messages go to err after the report, so standard output holds only the text
        // or JSON report.
        for (const store::RepricedItem& item : report.items) {
            if (!item.after) {
                err << "vexa: item " << item.before.ItemNo() << " cannot be recalculated: " << item.problem
                    << "\n";
            }
        }
        // Refusal outranks difference. A report with one refused item and other changed items
        // exits 3, not 1; only a report with neither exits 0.
        return report.anyRefused() ? kRecheckFailed : report.anyDifference() ? kRecheckDiffers : kRecheckSame;
    } catch (const EngineError& e) {
        // Store errors print e.what() directly and map to kRecheckFailed (3) instead of going
        // through reportFailure, which keeps this command on its own status scale.
        err << "vexa: " << e.what() << "\n";
        return kRecheckFailed;
    }
}

} // namespace vexa::cli
