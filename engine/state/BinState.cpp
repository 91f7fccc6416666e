/*
 * Serves one file-scope BinState; a reset assigns a default-constructed record over it.
 */
#include "engine/state/BinState.h"

namespace vexa {

namespace {
BinState g_binState;
}

BinState& binState()
{
    return g_binState;
}

void resetBinState()
{
    g_binState = BinState{};
}

} // namespace vexa
