#pragma once

#include "cli/PropertyTable.h"

#include "engine/design/Main.h"

namespace vexa::cli {

// Every property of Main, in the order of its interface: the view of the engine's
// list of its properties (engine/properties/EngineProperties.h).
const PropertyTable<Main>& mainProperties();

} // namespace vexa::cli
