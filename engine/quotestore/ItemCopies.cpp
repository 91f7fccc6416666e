#include "engine/quotestore/ItemCopies.h"

#include "engine/quotestore/ItemInsert.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"

#include <QSqlQuery>

namespace vexa::store {

namespace {

Item liveItem(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber, int32_t itemNo)
{
    QSqlQuery query = connection.run(
        QStringLiteral("SELECT %1 FROM NewItem WHERE PrimaryKey = ? AND QuotationNumber = ? AND Item = ? AND "
                       "Deleted = ?")
            .arg(itemSelectList()),
        {uniqueKey, quoteNumber, itemNo, false});
    if (!query.next()) {
        connection.fail(QStringLiteral("quotation %1 has no live item %2").arg(quoteNumber).arg(itemNo),
                        StoreError::Kind::NotFound);
    }
    Item item = itemFromRow(query);
    query.finish();
    return item;
}

std::vector<int32_t> copyInto(StoreConnection& connection, int32_t fromKey, int32_t fromNumber,
                              const std::vector<int32_t>& itemNos, int32_t toKey, int32_t toNumber,
                              const std::string& markSuffix)
{
    Transaction transaction(connection);
    // Every source is read before the first number is taken: a missing item
    // then costs nothing, and the header's lock is held for the inserts only.
    std::vector<Item> items;
    for (const int32_t itemNo : itemNos) {
        items.push_back(liveItem(connection, fromKey, fromNumber, itemNo));
    }
    std::vector<int32_t> numbers;
    for (Item& item : items) {
        item.setItemNo(allocateItemNumber(connection, toKey, toNumber));
        item.setMark(item.Mark() + markSuffix);
        item.setDeleted(false);
        insertItemRow(connection, item, toKey, toNumber);
        // Recorded as any new item is, so the history shows where every item came from.
        recordChange(connection, {toKey, toNumber, item.ItemNo()}, QStringLiteral("Added"), QVariant(),
                     QString::fromStdString(item.Mark()));
        numbers.push_back(item.ItemNo());
    }
    transaction.commit();
    return numbers;
}

} // namespace

int32_t duplicateItem(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                      int32_t itemNo)
{
    StoreConnection connection(
        definition, QStringLiteral("Duplicating item %1 of quotation %2").arg(itemNo).arg(quoteNumber));
    return copyInto(connection, uniqueKey, quoteNumber, {itemNo}, uniqueKey, quoteNumber, kCopyMarkSuffix)
        .front();
}

std::vector<int32_t> copyItems(const ConnectionDefinition& definition, int32_t fromKey, int32_t fromNumber,
                               const std::vector<int32_t>& itemNos, int32_t toKey, int32_t toNumber)
{
    StoreConnection connection(
        definition,
        QStringLiteral("Copying items of quotation %1 into quotation %2").arg(fromNumber).arg(toNumber));
    return copyInto(connection, fromKey, fromNumber, itemNos, toKey, toNumber, std::string());
}

} // namespace vexa::store
