#pragma once

#include <QString>

#include <cstdint>

namespace vexa::store {

class StoreConnection;

// The SHA-256 (hex) of a revision's frozen values as the database holds them now:
// its header's frozen columns and every column of its items that holds a value,
// items in number order. Columns added later hold no value in old rows and so
// leave the hash of an old revision as it was.
QString revisionContentHash(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber,
                            const QString& letter);

// Seals a revision in the transaction that issued it: stores its content hash,
// after which the database takes no further items for it and keeps the hash.
void sealRevision(StoreConnection& connection, int32_t uniqueKey, int32_t quoteNumber, const QString& letter);

// Seals every revision issued before revisions were sealed (the schema upgrade).
void sealEarlierRevisions(StoreConnection& connection);

} // namespace vexa::store
