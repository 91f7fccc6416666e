#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

namespace vexa::store {

// Creates the store's tables (and, on PostgreSQL, the order and customer schemas
// and tables) in the configured database. Safe to run again.
void initialiseStore(const ConnectionDefinition& definition);

// Adds the demo orders, companies and contacts that are not there yet, in one
// transaction. Safe to run again.
void loadDemoData(const ConnectionDefinition& definition);

// The order key of the demo quotation named in the README.
constexpr int kDemoOrderKey = 100401;

} // namespace vexa::store
