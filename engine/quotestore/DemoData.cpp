#include "engine/quotestore/DemoData.h"

#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/StoreSchema.h"

namespace vexa::store {

void initialiseStore(const ConnectionDefinition& definition)
{
    // Opening a connection creates or upgrades the quotation tables (and on SQLite
    // the attached order and customer tables).
    {
        StoreConnection connection(definition, QStringLiteral("Creating the quotation tables"));
    }
    if (!definition.isSqlite()) {
        createOrderAndCustomerTables(definition);
    }
}

void loadDemoData(const ConnectionDefinition& definition)
{
    initialiseStore(definition);
    StoreConnection connection(definition, QStringLiteral("Loading the demo orders and customers"));
    Transaction transaction(connection);
    runScript(connection, QStringLiteral("Demo.sql"));
    transaction.commit();
}

} // namespace vexa::store
