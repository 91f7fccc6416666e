#include "engine/quotestore/ItemCopies.h"

#include "engine/quotestore/ItemInsert.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/TextLimits.h"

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

// The copy's mark keeps as much of the original as fits before the suffix: a
// mark of the most characters kept can still be duplicated.
std::string markWithSuffix(const std::string& mark, const std::string& suffix)
{
    const QList<uint> original = QString::fromStdString(mark).toUcs4();
    const qsizetype room = kMostMarkCharacters - QString::fromStdString(suffix).toUcs4().size();
    if (original.size() <= room) {
        return mark + suffix;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(original.constData()), room).toStdString() +
           suffix;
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
        item.setMark(markWithSuffix(item.Mark(), markSuffix));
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
