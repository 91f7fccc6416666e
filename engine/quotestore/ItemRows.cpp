/*
 * Reads item rows of NewItem and changes them one call at a time, each call opening its own
 * StoreConnection. Loads select itemSelectList and turn each row into an Item with itemFromRow.
 * The single-column writes (the deleted flag, handing, refrigerant and mark) share setColumn,
 * which updates one column in its own transaction, bumps RowVersion and records a history row. The
 * write* calls turn a missing item into a NotFound StoreError, while markItemDeleted and
 * restoreItem return false for it.
 */
#include "engine/quotestore/ItemRows.h"

#include "engine/state/EnumerationText.h"

#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/TextLimits.h"

#include <QSqlQuery>

#include <optional>

namespace vexa::store {

namespace {

// Starts with a space so it can be appended straight after a SELECT list or a SET clause.
const QString kWholeKey = QStringLiteral(" WHERE PrimaryKey = ? AND QuotationNumber = ? AND Item = ?");

// The row's new version, or nothing when the quotation has no such item.
std::optional<int32_t> setColumn(const ConnectionDefinition& definition, const QString& operation,
                                 const QString& column, const QVariant& value, int32_t uniqueKey,
                                 int32_t quoteNumber, int32_t itemNo)
{
    // Each call opens its own connection and transaction, unlike the steps in ItemInsert, which
    // run in the caller's transaction.
    StoreConnection connection(definition, operation);
    // Checked before the transaction starts.
    refuseTooLong(connection, column, value);
    Transaction transaction(connection);
    const HistoryTarget target{uniqueKey, quoteNumber, itemNo};
    // Read inside the transaction and before the update, so the history gets the value the update
    // replaces.
    const std::optional<QVariantList> before = currentValues(connection, target, {column});
    // The column name is put into the SQL text, while the value and the key are bound.
    QSqlQuery query =
        connection.run(QStringLiteral("UPDATE NewItem SET %1 = ?, RowVersion = RowVersion + 1").arg(column) +
                           kWholeKey + QStringLiteral(" RETURNING RowVersion"),
                       {value, uniqueKey, quoteNumber, itemNo});
    // Stays empty when no row matched. The transaction still commits, having changed nothing.
    std::optional<int32_t> version;
    if (query.next()) {
        version = query.value(0).toInt();
    }
    query.finish();
    // The history is written only when a row changed and its old value was read. keptInHistory is
    // not consulted here.
    if (version && before) {
        recordChange(connection, target, column, before->value(0), value);
    }
    transaction.commit();
    return version;
}

// Turns a missing row into a NotFound StoreError named after the operation and the store's
// description, and otherwise passes the new version through.
int32_t requireRow(std::optional<int32_t> version, const ConnectionDefinition& definition,
                   const QString& operation, int32_t quoteNumber, int32_t itemNo)
{
    if (!version) {
        throw StoreError(
            operation.toStdString(), definition.describe().toStdString(),
            QStringLiteral("quotation %1 has no item %2").arg(quoteNumber).arg(itemNo).toStdString(),
            StoreError::Kind::NotFound);
    }
    return *version;
}

} // namespace

std::vector<Item> loadLiveItems(const ConnectionDefinition& definition, int32_t uniqueKey,
                                int32_t quoteNumber)
{
    StoreConnection connection(definition,
                               QStringLiteral("Loading the items of quotation %1").arg(quoteNumber));
    // Deleted is bound as false, so only live rows come back, in item-number order. A quotation
    // with none gives an empty list.
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT %1 FROM NewItem WHERE PrimaryKey = ? AND QuotationNumber "
                                      "= ? AND Deleted = ? ORDER BY Item")
                           .arg(itemSelectList()),
                       {uniqueKey, quoteNumber, false});
    std::vector<Item> items;
    while (query.next()) {
        items.push_back(itemFromRow(query));
    }
    return items;
}

Item loadItem(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber, int32_t itemNo)
{
    StoreConnection connection(
        definition, QStringLiteral("Loading item %1 of quotation %2").arg(itemNo).arg(quoteNumber));
    // There is no Deleted condition here, so a deleted item loads as well.
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT %1 FROM NewItem").arg(itemSelectList()) + kWholeKey,
                       {uniqueKey, quoteNumber, itemNo});
    if (!query.next()) {
        connection.fail(QStringLiteral("quotation %1 has no item %2").arg(quoteNumber).arg(itemNo));
    }
    return itemFromRow(query);
}

std::vector<int32_t> deletedItemNumbers(const ConnectionDefinition& definition, int32_t uniqueKey,
                                        int32_t quoteNumber)
{
    StoreConnection connection(definition,
                               QStringLiteral("Listing the deleted items of quotation %1").arg(quoteNumber));
    // Uses the same key as loadLiveItems but with Deleted bound true, so it lists the numbers
    // restoreItem can take.
    QSqlQuery query =
        connection.run(QStringLiteral("SELECT Item FROM NewItem WHERE PrimaryKey = ? AND QuotationNumber = "
                                      "? AND Deleted = ? ORDER BY Item"),
                       {uniqueKey, quoteNumber, true});
    std::vector<int32_t> numbers;
    while (query.next()) {
        numbers.push_back(query.value(0).toInt());
    }
    return numbers;
}

bool markItemDeleted(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                     int32_t itemNo)
{
    // A missing item gives false instead of an error. The row keeps its number and can be brought
    // back by restoreItem.
    return setColumn(definition, QStringLiteral("Deleting item %1").arg(itemNo), QStringLiteral("Deleted"),
                     true, uniqueKey, quoteNumber, itemNo)
        .has_value();
}

bool restoreItem(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                 int32_t itemNo)
{
    return setColumn(definition, QStringLiteral("Restoring item %1").arg(itemNo), QStringLiteral("Deleted"),
                     false, uniqueKey, quoteNumber, itemNo)
        .has_value();
}

// Returns the row's new RowVersion. Because setColumn bumps it, updateItemRow refuses an Item
// loaded earlier unless that Item's RowVersion is set to this value.
int32_t writeHanding(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                     int32_t itemNo, AirFlowDirection handing)
{
    const QString operation = QStringLiteral("Writing the handing of item %1").arg(itemNo);
    const QString text = QString::fromUtf8(toText(handing).data());
    return requireRow(
        setColumn(definition, operation, QStringLiteral("Handing"), text, uniqueKey, quoteNumber, itemNo),
        definition, operation, quoteNumber, itemNo);
}

int32_t writeRefrigerant(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                         int32_t itemNo, Ref refrigerant)
{
    const QString operation = QStringLiteral("Writing the refrigerant of item %1").arg(itemNo);
    const QString text = QString::fromUtf8(toText(refrigerant).data());
    return requireRow(
        setColumn(definition, operation, QStringLiteral("Refrigerant"), text, uniqueKey, quoteNumber, itemNo),
        definition, operation, quoteNumber, itemNo);
}

int32_t writeMark(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                  int32_t itemNo, const std::string& mark)
{
    const QString operation = QStringLiteral("Writing the mark of item %1").arg(itemNo);
    // Takes the same steps as writeHanding, with the mark text passed as given.
    return requireRow(setColumn(definition, operation, QStringLiteral("Mark"), QString::fromStdString(mark),
                                uniqueKey, quoteNumber, itemNo),
                      definition, operation, quoteNumber, itemNo);
}

} // namespace vexa::store
