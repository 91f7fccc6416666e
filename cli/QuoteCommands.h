#pragma once

#include "cli/JsonValues.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The commands on the quotation store: the store of the settings group "Database"
// and the ARDELVEXA_DB_* / ARDELVEXA_DATA_DIR environment. Exit status 0 on
// success, else as cli/ExitStatus.h says (the message on standard error).
namespace vexa::cli {

// "init": creates the store's tables (on PostgreSQL also the order and customer
// schemas and tables) in the configured database. "demo": the same, then adds
// the demo orders, companies and contacts that are not there yet. With roles
// (PostgreSQL), "init" also creates the owner, engineers' and readers' roles
// and gives them the store (store::createStoreRoles).
int runDb(const std::string& action, bool roles, std::ostream& out, std::ostream& err);

// Prints the quotation of order KEY: header, customers and live items as JSON.
int runQuoteShow(int32_t key, std::ostream& out, std::ostream& err);

// Calculates and costs the job (as vexa calc does), builds the item as the
// quantity dialog does from "Item": {"Mark", "Qty"}, saves it under the next item
// number of the quotation of order KEY and prints that number.
int runQuoteAdd(int32_t key, const Json& job, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
