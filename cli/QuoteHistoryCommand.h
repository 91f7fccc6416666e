#pragma once

#include <cstdint>
#include <iosfwd>

namespace vexa::cli {

// Prints every recorded change of the quotation of order KEY, oldest first: one
// line each (time, user, program version, header or item, field, old and new
// value as JSON texts), or with json a JSON array of the same. Read only: no
// command changes or removes history. Exit status 0, 1 when the store fails.
int runQuoteHistory(int32_t key, bool json, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
