/*
 * Serves one file-scope DesignState; a reset assigns a default-constructed record over it.
 */
#include "engine/state/DesignState.h"

namespace vexa {

namespace {
DesignState g_designState;
}

DesignState& designState()
{
    return g_designState;
}

void resetDesignState()
{
    g_designState = DesignState{};
}

} // namespace vexa
