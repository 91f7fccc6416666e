#pragma once

// What the quotation store benchmarks share: a demo quotation filled with a known
// number of items, and a main that runs every benchmark on SQLite in a temporary
// data folder and, when ARDELVEXA_DB_DRIVER=QPSQL and the other ARDELVEXA_DB_*
// variables name an existing database (scripts/pg-test-server.sh start FILE gives
// one), on PostgreSQL as well.

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vexa::bench {

// The demo orders, and the quotation of orderKey holding exactly count live items
// made by make(0 .. count-1), each saved in its own transaction as the quote
// manager saves them. Returns the quotation number.
inline int32_t fillQuotation(const store::ConnectionDefinition& definition, int32_t orderKey, int count,
                             const std::function<Item(int index)>& make)
{
    store::loadDemoData(definition);
    Quotation quotation(definition);
    quotation.setUniqueKey(orderKey);
    {
        store::StoreConnection connection(definition, QStringLiteral("Emptying the bench quotation"));
        connection.run(QStringLiteral("DELETE FROM NewItem WHERE PrimaryKey = ?"), {orderKey});
        connection.run(QStringLiteral("UPDATE Quotation SET NoOfItems = 0 WHERE PrimaryKey = ?"), {orderKey});
    }
    quotation.setUniqueKey(orderKey);
    for (int index = 0; index < count; ++index) {
        quotation.addItem(std::make_shared<Item>(make(index)));
    }
    return quotation.QuoteNumber();
}

// Registers the benchmarks of each store through registerFor("SQLite" or
// "PostgreSQL", its connection), then runs them.
inline int
runOnEachStore(int argc, char** argv,
               const std::function<void(const char* backend, const store::ConnectionDefinition& definition)>&
                   registerFor)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    store::ConnectionDefinition sqlite;
    sqlite.dataFolder = folder.path();
    registerFor("SQLite", sqlite);
    const store::ConnectionDefinition configured = store::connectionFromSettings();
    if (!configured.isSqlite()) {
        registerFor("PostgreSQL", configured);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vexa::bench
