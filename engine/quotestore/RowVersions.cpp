/*
 * Builds and throws the error that refuses a save over a header or item row changed elsewhere
 * since it was loaded. It reads the newest QuoteHistory entry for the row's order key, quotation
 * number and item, and puts into the message who changed which field, when, and from what to what.
 * When no history row exists, the message names no one and the error's changedBy stays empty.
 */
#include "engine/quotestore/RowVersions.h"

#include "engine/quotestore/StoreConnection.h"

#include <QSqlQuery>

namespace vexa::store {

namespace {

// Renders a history value for the message. NULL shows as (none) and anything else is put in double
// quotes, so an empty text shows as "" instead of vanishing.
QString quoted(const QVariant& value)
{
    if (value.isNull()) {
        return QStringLiteral("(none)");
    }
    return QLatin1Char('"') + value.toString() + QLatin1Char('"');
}

} // namespace

void refuseStaleSave(StoreConnection& connection, const HistoryTarget& target)
{
    // An itemNo of 0 selects the header's wording; item 3 of quotation 1205 reads "item 3 of
    // quotation 1205".
    const QString row =
        target.itemNo == 0
            ? QStringLiteral("the header of quotation %1").arg(target.quoteNumber)
            : QStringLiteral("item %1 of quotation %2").arg(target.itemNo).arg(target.quoteNumber);
    // Descending Id with LIMIT 1 picks the history row with the highest Id for exactly this row.
    QSqlQuery latest = connection.run(
        QStringLiteral("SELECT ChangedBy, ChangedAt, Field, OldValue, NewValue FROM QuoteHistory WHERE "
                       "PrimaryKey = ? AND QuotationNumber = ? AND Item = ? ORDER BY Id DESC LIMIT 1"),
        {target.uniqueKey, target.quoteNumber, target.itemNo});
    QString reason;
    QString changedBy;
    // changedBy is only filled here, so without a history row the thrown error carries an empty
    // name.
    if (latest.next()) {
        changedBy = latest.value(0).toString();
        reason = QStringLiteral("%1 was changed by %2 at %3 (%4: %5 -> %6) since it was loaded; load it "
                                "again before saving")
                     .arg(row, changedBy, latest.value(1).toString(), latest.value(2).toString(),
                          quoted(latest.value(3)), quoted(latest.value(4)));
    } else {
        reason = QStringLiteral("%1 was changed by another program since it was loaded; load it again before "
                                "saving")
                     .arg(row);
    }
    // Releases the result set before the throw leaves this function.
    latest.finish();
    throw StaleRowError(connection.operation().toStdString(),
                        connection.definition().describe().toStdString(), reason.toStdString(),
                        changedBy.toStdString());
}

} // namespace vexa::store
