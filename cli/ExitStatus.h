#pragma once

#include <cstdint>
#include <iosfwd>

namespace vexa {
class EngineError;
}

// One scheme of exit statuses across vexa: 0 done, 1 a refused operation (a
// value or change the engine or the store does not take), 2 bad input (JSON,
// arguments, an order or quotation that is not there), 3 a store failure (the
// database cannot be reached, fails or is busy).
namespace vexa::cli {

inline constexpr int kExitRefused = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitStoreFailure = 3;

// Prints "vexa: " and the error's description on err and returns its status.
int reportFailure(const EngineError& error, std::ostream& err);

// False after printing "vexa: 0 is not an order key" for the key 0 (which names
// no order: the quotation would be a standalone one).
bool isOrderKey(int32_t key, std::ostream& err);

} // namespace vexa::cli
