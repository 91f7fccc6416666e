#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

namespace vexa::store {

// The three roles of a shared PostgreSQL store, named after its database
// ("ArdelVexa" gives ardelvexa_owner, ardelvexa_engineer, ardelvexa_reader):
// the owner holds the schemas, tables and functions and alone writes the
// schema version; engineers read and write rows and draw numbers from the
// sequences but cannot set them, change the schema, disable triggers or
// truncate; readers
// (managers, reports) only read. None of them logs in: each person gets a login
// role that is a member of one of them.
struct StoreRoleNames {
    QString owner;
    QString engineer;
    QString reader;
};
StoreRoleNames storeRoleNames(const QString& database);

// Creates the store's tables where missing, then the three roles where missing,
// hands every schema, table, sequence and function of the store to the owner and
// grants the engineers and the readers their rights, now and for the tables a
// later upgrade adds. Run by a superuser (or a login with CREATEROLE that is a
// member of the owner role); safe to run again. StoreError on SQLite, which has
// no roles, and when the server refuses a step.
StoreRoleNames createStoreRoles(const ConnectionDefinition& definition);

} // namespace vexa::store
