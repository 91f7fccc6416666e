#pragma once

#include "engine/quotestore/Item.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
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

// Whether a change of the column is kept in the history: what an item was
// calculated from (its program version and inputs) is bookkeeping, not a value the
// user changed.
bool keptInHistory(const QString& column);

// Every column of the item table, in its order, as the item's column table lists
// them: what a copy of an item's row copies.
const QStringList& itemColumnNames();

// The columns a row is read from, for a SELECT list.
QString itemSelectList();

// An Item filled from the current row of a query on itemSelectList(). Texts are
// trimmed; a null text reads as empty, a null number as 0.
Item itemFromRow(const QSqlQuery& query);

} // namespace vexa::store
