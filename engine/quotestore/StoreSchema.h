#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/SchemaVersion.h"

namespace vexa::store {

class StoreConnection;

// kSchemaVersion, the schema version this program writes and reads, is the
// highest number of the schema scripts resources/sql/ArdelVexa-<n>.sql
// (SchemaVersion.h is made from their names); each script says what its version
// adds.

// Brings the quotation tables of a freshly opened connection up to kSchemaVersion,
// once per database and process: an empty database gets every table, an older
// one is upgraded, all in one transaction. A newer database is refused with a
// StoreError. On SQLite the order and customer tables are created as well, so
// that the embedded store works without set-up.
void ensureSchema(StoreConnection& connection);

// Brings the quotation tables up to schema version `target` (at most
// kSchemaVersion) in one transaction, from the version stored: each script above
// it up to the target, in order. ensureSchema upgrades to kSchemaVersion; a test
// of an older version's upgrade stops at that version, so that later scripts
// never meet a database that already holds what they add.
void upgradeSchema(StoreConnection& connection, int target);

// Makes the next connection check the schema again (after a database was
// replaced under the running process, and in tests).
void forgetCheckedSchemas();

// The schema version stored in the database (0 for an empty one).
int storedSchemaVersion(StoreConnection& connection);

// Runs the named script of the store's SQL resources (":/sql/NAME") statement by
// statement (as splitSqlScript splits it: a statement may span lines and hold
// semicolons in quotes, $$ bodies and trigger bodies) on the connection, within
// the caller's transaction. A statement after
// "-- only DRIVER" runs on that driver alone. The statements between
// "-- optional block" and "-- end of optional block" run under a savepoint: when
// one fails the whole block is undone and the script goes on (for what a
// database may lack, such as an extension).
void runScript(StoreConnection& connection, const QString& name);
// The same for a script's text.
void runScriptText(StoreConnection& connection, const QString& script);

// The order and customer tables (schemas ardelquoteprog and goldmine on
// PostgreSQL), for a demo or test server; existing tables are left as they are.
void createOrderAndCustomerTables(const ConnectionDefinition& definition);

} // namespace vexa::store
