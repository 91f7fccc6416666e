#pragma once

#include "engine/common/StoreError.h"
#include "engine/quotestore/QuoteHistory.h"

#include <string>

namespace vexa::store {

class StoreConnection;

// A save over a header or item row that another program changed since this one
// loaded it: nothing was written. The reason names the row, who changed it, when,
// and the last value changed (from the history); the program reloads the row
// before it saves again.
class StaleRowError : public StoreError {
public:
    StaleRowError(std::string operation, std::string database, std::string reason, std::string changedBy)
        : StoreError(std::move(operation), std::move(database), std::move(reason), Kind::Refused),
          m_changedBy(std::move(changedBy))
    {
    }
    // Who made the change this save would have overwritten ("" when unknown).
    const std::string& changedBy() const noexcept { return m_changedBy; }

private:
    std::string m_changedBy;
};

// Throws StaleRowError for the row of target (itemNo 0: the header), naming its
// latest recorded change. Called inside the refused save's transaction.
[[noreturn]] void refuseStaleSave(StoreConnection& connection, const HistoryTarget& target);

} // namespace vexa::store
