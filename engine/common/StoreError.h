#pragma once

#include "engine/common/EngineError.h"

#include <cstdint>
#include <string>
#include <utility>

namespace vexa {

// A quotation store operation that failed: a database that cannot be reached, a
// statement the server rejected, a row that is not there, or a value the store
// cannot hold. Nothing of the operation is left half written.
class StoreError : public EngineError {
public:
    // The provider's "unspecified error" that callers of a data-access layer expect
    // for a failed connection or statement.
    static constexpr int32_t kStoreFailure = -2147467259;

    // What went wrong, for a caller that answers differently: vexa's exit status.
    enum class Kind {
        Failure,  // the database could not do what was asked (unreachable, rejected, damaged)
        NotFound, // the order, quotation, item or revision asked for is not there
        Refused,  // the store refuses the change itself (a rule of the quotation)
        Busy,     // another program holds the rows: the same request may succeed later
        Setting,  // the store's settings cannot be used (an unknown driver, a port that is no number)
    };

    StoreError(std::string operation, std::string database, std::string reason, Kind kind = Kind::Failure)
        : EngineError(operation + " failed on " + database + ": " + reason, kStoreFailure),
          m_operation(std::move(operation)), m_database(std::move(database)), m_reason(std::move(reason)),
          m_kind(kind)
    {
    }

    // What the store was doing ("Loading the quotation header").
    const std::string& operation() const noexcept { return m_operation; }
    // Which database, as the connection names it (driver, server or file).
    const std::string& database() const noexcept { return m_database; }
    // The server's own reason, or the store's when the server gave none.
    const std::string& reason() const noexcept { return m_reason; }
    Kind kind() const noexcept { return m_kind; }

private:
    std::string m_operation;
    std::string m_database;
    std::string m_reason;
    Kind m_kind;
};

} // namespace vexa
