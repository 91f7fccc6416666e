#pragma once

#include "cli/PropertyTable.h"

#include "engine/design/Main.h"

namespace vexa::cli {

// Every property of Main, in the order of its interface.
const PropertyTable<Main>& mainProperties();

} // namespace vexa::cli
