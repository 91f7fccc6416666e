#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace vexa::store {

class StoreConnection;

// The most characters the store keeps of an item's mark: what the price table
// of a quotation document prints in its cell on two lines.
inline constexpr int kMostMarkCharacters = 100;
// The most characters the store keeps of a quotation's note and delivery
// address: what the quotation letter prints of them on its first page.
inline constexpr int kMostNoteCharacters = 2000;

// The most characters a text column keeps; nullopt for a column without a limit.
std::optional<int> mostCharacters(const QString& column);

// Refuses (StoreError, Kind::Refused) a text longer than its column keeps, with
// the numbers: "the mark has 120 characters; at most 100 are kept ...". A text
// is counted in characters as the user sees them (a character outside the basic
// plane counts once). Everything else passes.
void refuseTooLong(const StoreConnection& connection, const QString& column, const QVariant& value);

} // namespace vexa::store
