#pragma once

#include <cstdint>
#include <iosfwd>

namespace vexa::cli {

// Exit statuses of vexa quote recheck.
inline constexpr int kRecheckSame = 0;
inline constexpr int kRecheckDiffers = 1;
inline constexpr int kRecheckBadInput = 2;
inline constexpr int kRecheckFailed = 3;

// Re-prices every live item of the quotation of order KEY with this program's
// engine and price tables and prints, per item, the stored values that change
// (old -> new) and the totals (price x quantity) old and new; with json the same
// as one JSON object. Nothing is saved. Exit status 0 when nothing differs, 1
// when anything does, 2 for bad input (no such order), 3 when the store fails
// or an item cannot be recalculated.
int runQuoteRecheck(int32_t key, bool json, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
