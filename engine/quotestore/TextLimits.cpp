/*
 * Keeps the most characters the store allows for three quotation text columns, and refuses a
 * longer value. Both public functions look the column up through limitOf, so they agree on which
 * columns have a limit. A column that is not in the table has no limit and passes.
 */
#include "engine/quotestore/TextLimits.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/StoreConnection.h"

#include <array>

namespace vexa::store {

namespace {

struct TextLimit {
    const char* column;
    const char* name; // as a message names the value
    int most;
};

// Mark has its own limit; the note and the delivery address share kMostNoteCharacters.
constexpr std::array<TextLimit, 3> kLimits = {{
    {"Mark", "the mark", kMostMarkCharacters},
    {"QuoteNote", "the quotation note", kMostNoteCharacters},
    {"DeliveryAddress", "the delivery address", kMostNoteCharacters},
}};

const TextLimit* limitOf(const QString& column)
{
    for (const TextLimit& limit : kLimits) {
        // The match ignores case, so "mark" and "MARK" both find the Mark limit.
        if (column.compare(QLatin1String(limit.column), Qt::CaseInsensitive) == 0) {
            return &limit;
        }
    }
    return nullptr;
}

} // namespace

std::optional<int> mostCharacters(const QString& column)
{
    const TextLimit* limit = limitOf(column);
    return limit != nullptr ? std::optional<int>(limit->most) : std::nullopt;
}

void refuseTooLong(const StoreConnection& connection, const QString& column, const QVariant& value)
{
    const TextLimit* limit = limitOf(column);
    // A column without a limit passes unchecked, and so does any value that is not a QString, null
    // included.
    if (limit == nullptr || value.typeId() != QMetaType::QString) {
        return;
    }
    const QString text = value.toString();
    // Characters, not UTF-16 units: an emoji is one character to the user.
    const qsizetype characters = text.toUcs4().size();
    // A mark of 101 characters gives 101 > 100, so fail is called with Refused; a mark of exactly
    // 100 passes.
    if (characters > limit->most) {
        connection.fail(QStringLiteral("%1 has %2 characters; at most %3 are kept (what a quotation "
                                       "document prints)")
                            .arg(QLatin1String(limit->name))
                            .arg(characters)
                            .arg(limit->most),
                        StoreError::Kind::Refused);
    }
}

} // namespace vexa::store
