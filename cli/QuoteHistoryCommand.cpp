/*
 * Implements the quote history command. It checks the order key, loads the change history of that
 * order's quotation from the store named by the settings, and writes it either as indented JSON or
 * as one text line per entry. An empty history is told apart from a missing quotation by a second
 * store query, so only an order with no quotation at all counts as bad input. Engine failures are
 * caught and turned into an exit status by reportFailure.
 */
#include "cli/QuoteHistoryCommand.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "cli/JsonValues.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/QuoteHistory.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <ostream>

namespace vexa::cli {

namespace {

// An absent value becomes JSON null, so a value that was never set reads differently from an empty
// string, which dumps as "".
Json valueJson(const std::optional<std::string>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

// The keys match the fields of the text line one for one, and OldValue and NewValue are null when
// absent.
Json entryJson(const store::HistoryEntry& entry)
{
    return Json{{"Id", entry.id},
                {"ChangedAt", entry.changedAt},
                {"ChangedBy", entry.changedBy},
                {"DatabaseLogin", entry.databaseLogin},
                {"ProgramVersion", entry.programVersion},
                {"UniqueKey", entry.uniqueKey},
                {"QuoteNumber", entry.quoteNumber},
                {"ItemNo", entry.itemNo},
                {"Field", entry.field},
                {"OldValue", valueJson(entry.oldValue)},
                {"NewValue", valueJson(entry.newValue)}};
}

} // namespace

int runQuoteHistory(int32_t key, bool json, std::ostream& out, std::ostream& err)
{
    // isOrderKey writes its own message to err when it refuses the key.
    if (!isOrderKey(key, err)) {
        return kExitBadInput;
    }
    // The Qt application object is kept alive until the function returns; the unique_ptr destroys
    // it on every return, including the catch path.
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    try {
        const store::ConnectionDefinition definition = store::connectionFromSettings();
        const std::vector<store::HistoryEntry> entries = store::loadHistory(definition, key);
        // orderHasQuotation is asked only when no entries came back, so a quotation that exists
        // but was never changed still exits 0, with an empty array or no lines.
        if (entries.empty() && !store::orderHasQuotation(definition, key)) {
            err << "vexa: order " << key << " has no quotation in the store\n";
            return kExitBadInput;
        }
        if (json) {
            // Json::array() makes an empty history dump as [] rather than null.
            Json rows = Json::array();
            for (const store::HistoryEntry& entry : entries) {
                rows.push_back(entryJson(entry));
            }
            out << rows.dump(2) << "\n";
            return 0;
        }
        for (const store::HistoryEntry& entry : entries) {
            // Values as JSON texts: blanks, quotes and line breaks stay visible.
            const std::string login =
                entry.databaseLogin.empty() ? std::string() : " (login " + entry.databaseLogin + ")";
            // itemNo 0 marks a change to the quotation header; any other number names the item, so
            // 3 prints "item 3".
            out << entry.changedAt << "  " << entry.changedBy << login << "  " << entry.programVersion << "  "
                << (entry.itemNo == 0 ? std::string("header") : "item " + std::to_string(entry.itemNo))
                << "  " << entry.field << ": " << valueJson(entry.oldValue).dump() << " -> "
                << valueJson(entry.newValue).dump() << "\n";
        }
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

} // namespace vexa::cli
