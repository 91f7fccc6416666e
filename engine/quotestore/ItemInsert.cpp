/*
 * Adds and updates item rows of NewItem inside a transaction the caller holds. allocateItemNumber
 * takes the next item number from the quotation header and insertItemRow writes a new row under
 * it. updateItemRow rewrites the always-written columns behind a RowVersion check and records the
 * changed values in the history. Each column value passes refuseTooLong before the statement that
 * writes it runs.
 */
#include "engine/quotestore/ItemInsert.h"

#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/RowVersions.h"
#include "engine/quotestore/TextLimits.h"

#include <QSqlQuery>
#include <QStringList>

namespace vexa::store {

namespace {

// One "?" per column, joined by commas: a count of 3 gives "?, ?, ?", and a count of 0 gives an
// empty string.
QString placeholders(size_t count)
{
    QStringList marks;
    for (size_t index = 0; index < count; ++index) {
        marks << QStringLiteral("?");
    }
    return marks.join(QStringLiteral(", "));
}

// NoOfItems is a 16-bit count.
constexpr int32_t kMostItems = 32767;

} // namespace

int32_t allocateItemNumber(StoreConnection& connection, int32_t UK, int32_t QN)
{
    // The limit sits in the WHERE, so the raise and the check are one statement, and a header
    // already at 32767 matches no row and returns nothing. A NULL count starts from 0, so the
    // first item gets number 1.
    QSqlQuery raised = connection.run(
        QStringLiteral("UPDATE Quotation SET NoOfItems = COALESCE(NoOfItems, 0) + 1 WHERE PrimaryKey = ? "
                       "AND QuotationNumber = ? AND COALESCE(NoOfItems, 0) < ? RETURNING NoOfItems"),
        {UK, QN, kMostItems});
    if (raised.next()) {
        const int32_t number = raised.value(0).toInt();
        raised.finish();
        return number;
    }
    // Nothing came back, so a second read tells a missing quotation apart from a full one.
    raised.finish();
    QSqlQuery header = connection.run(
        QStringLiteral("SELECT NoOfItems FROM Quotation WHERE PrimaryKey = ? AND QuotationNumber = ?"),
        {UK, QN});
    if (!header.next()) {
        connection.fail(QStringLiteral("there is no quotation %1 for order %2").arg(QN).arg(UK),
                        StoreError::Kind::NotFound);
    }
    // Reached only when the header row exists, so its count had already reached kMostItems.
    connection.fail(QStringLiteral("quotation %1 already holds %2 items, the most a quotation can hold")
                        .arg(QN)
                        .arg(kMostItems),
                    StoreError::Kind::Refused);
}

void insertItemRow(StoreConnection& connection, const Item& item, int32_t UK, int32_t QN)
{
    // Insert-only columns come first, then the always columns. Names and values are built in step,
    // so each placeholder binds the value of its own column.
    std::vector<Column> columns = insertOnlyColumns(item, UK, QN);
    const std::vector<Column> always = alwaysColumns(item);
    columns.insert(columns.end(), always.begin(), always.end());
    QStringList names;
    QVariantList values;
    for (const auto& [name, value] : columns) {
        refuseTooLong(connection, name, value);
        names << name;
        values << value;
    }
    connection.run(QStringLiteral("INSERT INTO NewItem (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), placeholders(columns.size())),
                   values);
}

void updateItemRow(StoreConnection& connection, const Item& item, int32_t UK, int32_t QN)
{
    QStringList assignments;
    QStringList names;
    QVariantList values;
    for (const auto& [name, value] : alwaysColumns(item)) {
        refuseTooLong(connection, name, value);
        assignments << name + QStringLiteral(" = ?");
        names << name;
        values << value;
    }
    const HistoryTarget target{UK, QN, item.ItemNo()};
    const std::optional<QVariantList> before = currentValues(connection, target, names);
    // Copied before the key and version are appended, so newValues lines up index by index with
    // names and with before.
    const QVariantList newValues = values;
    values << UK << QN << item.ItemNo() << item.RowVersion();
    const QSqlQuery query = connection.run(
        QStringLiteral("UPDATE NewItem SET %1, RowVersion = RowVersion + 1 WHERE PrimaryKey = ? AND "
                       "QuotationNumber = ? AND Item = ? AND RowVersion = ?")
            .arg(assignments.join(QStringLiteral(", "))),
        values);
    // Values were read for the row, but the version condition matched nothing, so another save has
    // bumped RowVersion since this item was loaded.
    if (query.numRowsAffected() == 0 && before) {
        refuseStaleSave(connection, target);
    }
    if (query.numRowsAffected() == 0) {
        connection.fail(
            QStringLiteral("quotation %1 of order %2 has no item %3").arg(QN).arg(UK).arg(item.ItemNo()));
    }
    // Only the columns that keptInHistory allows go to the history, so bookkeeping columns change
    // without a history row.
    if (before) {
        QStringList historyNames;
        QVariantList historyBefore;
        QVariantList historyAfter;
        for (qsizetype index = 0; index < names.size(); ++index) {
            if (keptInHistory(names.at(index))) {
                historyNames << names.at(index);
                historyBefore << before->at(index);
                historyAfter << newValues.at(index);
            }
        }
        recordChanges(connection, target, historyNames, historyBefore, historyAfter);
    }
}

} // namespace vexa::store
