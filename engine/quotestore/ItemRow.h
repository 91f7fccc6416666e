#pragma once

#include "engine/quotestore/Item.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace vexa::store {

using Column = std::pair<QString, QVariant>;

// The columns written only when an item's row is inserted (its key, mark, handing,
// refrigerant and special features), in the order they are written.
std::vector<Column> insertOnlyColumns(const Item& item, int32_t uniqueKey, int32_t quoteNumber);

// The columns written on every save, in the order they are written. A heat pipe
// type outside the three known values writes none of the three type columns, an
// orientation outside the two known values no HorOrVer.
std::vector<Column> alwaysColumns(const Item& item);

// The columns a row is read from, for a SELECT list.
QString itemSelectList();

// An Item filled from the current row of a query on itemSelectList(). Texts are
// trimmed; a null text reads as empty, a null number as 0.
Item itemFromRow(const QSqlQuery& query);

} // namespace vexa::store
