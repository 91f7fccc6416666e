#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::store {

class StoreConnection;

// The quotation a history row belongs to, and its item (0 for a header value).
struct HistoryTarget {
    int32_t uniqueKey = 0;
    int32_t quoteNumber = 0;
    int32_t itemNo = 0;
};

// One recorded change. An absent value was not there (a new item).
struct HistoryEntry {
    int64_t id = 0;
    std::string changedAt; // UTC, ISO 8601 with milliseconds
    std::string changedBy;
    std::string programVersion;
    int32_t uniqueKey = 0;
    int32_t quoteNumber = 0;
    int32_t itemNo = 0;
    std::string field;
    std::optional<std::string> oldValue;
    std::optional<std::string> newValue;
    // The database login that made the change (PostgreSQL: the server's session
    // login; SQLite: the operating system account); "" for rows from before it
    // was kept.
    std::string databaseLogin;
};

// A stored value as the history keeps it: exact text, a flag as "1"/"0", a number
// in its shortest exact form; nullopt for NULL. Values the two databases return
// in different types (a flag as a bool or an integer) give the same text.
std::optional<std::string> historyText(const QVariant& value);

// Adds a history row for one value on the caller's connection, within the
// caller's transaction: the change and its row are committed or rolled back
// together. Nothing is added when the old and the new value read the same.
// Returns whether a row was added.
bool recordChange(StoreConnection& connection, const HistoryTarget& target, const QString& field,
                  const QVariant& oldValue, const QVariant& newValue);

// The current values of columns of an item row (target.itemNo 0: of the header
// row), read inside the caller's transaction before they are changed, with the
// row locked until that transaction ends; nullopt when the row is not there.
std::optional<QVariantList> currentValues(StoreConnection& connection, const HistoryTarget& target,
                                          const QStringList& columns);

// One history row per column whose value differs from its old value (in order).
void recordChanges(StoreConnection& connection, const HistoryTarget& target, const QStringList& columns,
                   const QVariantList& oldValues, const QVariantList& newValues);

// The name history rows are recorded under: the one set for this process, else
// the login name of the operating system user.
QString historyUser();
// Sets the name for this process (an empty name returns to the login name).
void setHistoryUser(const QString& name);
// The operating system account of this process, as SQLite's history rows keep
// it for their database login.
QString systemAccount();

// The program version history rows carry ("4.3").
QString programVersion();

// Every history row of the quotation of order uniqueKey, oldest first.
std::vector<HistoryEntry> loadHistory(const ConnectionDefinition& definition, int32_t uniqueKey);

// Whether the order has a quotation in the store (read only): an empty history
// of an order that has none is not a quotation without changes.
bool orderHasQuotation(const ConnectionDefinition& definition, int32_t uniqueKey);

} // namespace vexa::store
