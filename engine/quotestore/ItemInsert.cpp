#include "engine/quotestore/ItemInsert.h"

#include "engine/quotestore/ItemRow.h"

#include <QSqlQuery>
#include <QStringList>

namespace vexa::store {

namespace {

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
    QSqlQuery raised = connection.run(
        QStringLiteral("UPDATE Quotation SET NoOfItems = COALESCE(NoOfItems, 0) + 1 WHERE PrimaryKey = ? "
                       "AND QuotationNumber = ? AND COALESCE(NoOfItems, 0) < ? RETURNING NoOfItems"),
        {UK, QN, kMostItems});
    if (raised.next()) {
        const int32_t number = raised.value(0).toInt();
        raised.finish();
        return number;
    }
    raised.finish();
    QSqlQuery header = connection.run(
        QStringLiteral("SELECT NoOfItems FROM Quotation WHERE PrimaryKey = ? AND QuotationNumber = ?"),
        {UK, QN});
    if (!header.next()) {
        connection.fail(QStringLiteral("there is no quotation %1 for order %2").arg(QN).arg(UK));
    }
    connection.fail(QStringLiteral("quotation %1 already holds %2 items, the most a quotation can hold")
                        .arg(QN)
                        .arg(kMostItems));
}

void insertItemRow(StoreConnection& connection, const Item& item, int32_t UK, int32_t QN)
{
    std::vector<Column> columns = insertOnlyColumns(item, UK, QN);
    const std::vector<Column> always = alwaysColumns(item);
    columns.insert(columns.end(), always.begin(), always.end());
    QStringList names;
    QVariantList values;
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    connection.run(QStringLiteral("INSERT INTO NewItem (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), placeholders(columns.size())),
                   values);
}

} // namespace vexa::store
