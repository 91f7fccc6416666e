/*
 * Hands out one ProgramFlags object, made on first use and shared.
 */
#include "app/common/ProgramFlags.h"

namespace vexa::app {

ProgramFlags& programFlags()
{
    static ProgramFlags flags;
    return flags;
}

} // namespace vexa::app
