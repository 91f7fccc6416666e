/*
 * Builds Main's property view once, on the first call, and keeps it.
 */
#include "cli/MainProperties.h"

namespace vexa::cli {

const PropertyTable<Main>& mainProperties()
{
    static const PropertyTable<Main> table = viewOf(properties::ofMain());
    return table;
}

} // namespace vexa::cli
