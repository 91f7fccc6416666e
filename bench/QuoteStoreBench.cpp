// The quotation store's two everyday operations: opening a quotation of 200 items
// (header, customers, items) and saving one new item (allocate the number and
// insert the row). On SQLite in a temporary data folder always; on PostgreSQL as
// well when ARDELVEXA_DB_DRIVER=QPSQL and the other ARDELVEXA_DB_* variables name
// an existing database (scripts/pg-test-server.sh start FILE gives one).

#include "engine/quotestore/Customer.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int32_t kOrderKey = 100402; // the demo order with fourteen contacts
constexpr int kItems = 200;

vexa::Item benchItem()
{
    vexa::Item item;
    item.setMark("AHU-1");
    item.setQty(2);
    item.setDB1(33);
    item.setWB1(27.5);
    item.setHeight(1200);
    item.setWidth(1800);
    item.setFinMaterial("Aluminium");
    item.setHeatpipeCode("12HP 10. 2- 31Tx 1800");
    item.setHanding(vexa::AirFlowDirection::L);
    item.setRefrigerant(vexa::Ref::R22);
    return item;
}

// A store with the demo orders and a quotation of 200 items on the order kOrderKey,
// made once per back end and process.
vexa::store::ConnectionDefinition preparedStore(const vexa::store::ConnectionDefinition& definition)
{
    vexa::store::loadDemoData(definition);
    vexa::Quotation quotation(definition);
    quotation.setUniqueKey(kOrderKey);
    {
        vexa::store::StoreConnection connection(definition, QStringLiteral("Emptying the bench quotation"));
        connection.run(QStringLiteral("DELETE FROM NewItem WHERE PrimaryKey = ?"), {kOrderKey});
        connection.run(QStringLiteral("UPDATE Quotation SET NoOfItems = 0 WHERE PrimaryKey = ?"),
                       {kOrderKey});
    }
    quotation.setUniqueKey(kOrderKey);
    for (int index = 0; index < kItems; ++index) {
        quotation.addItem(std::make_shared<vexa::Item>(benchItem()));
    }
    return definition;
}

void openQuotation(benchmark::State& state, const vexa::store::ConnectionDefinition& definition)
{
    for (auto _ : state) {
        vexa::Quotation quotation(definition);
        quotation.setUniqueKey(kOrderKey);
        vexa::Customer customer(definition);
        customer.GetCustomer(quotation.QuoteNumber(), quotation.UniqueKey());
        customer.GetNewCompany(customer.GetAccount()[0]);
        quotation.loadLiveItems();
        benchmark::DoNotOptimize(quotation.Items().Count());
    }
}

void saveItem(benchmark::State& state, const vexa::store::ConnectionDefinition& definition)
{
    vexa::Quotation quotation(definition);
    quotation.setUniqueKey(kOrderKey);
    for (auto _ : state) {
        auto item = std::make_shared<vexa::Item>(benchItem());
        benchmark::DoNotOptimize(quotation.Items().Save(*item, kOrderKey, quotation.QuoteNumber(), true));
    }
    vexa::store::StoreConnection connection(definition, QStringLiteral("Emptying the bench quotation"));
    connection.run(QStringLiteral("DELETE FROM NewItem WHERE PrimaryKey = ? AND Item > ?"),
                   {kOrderKey, kItems});
    connection.run(QStringLiteral("UPDATE Quotation SET NoOfItems = ? WHERE PrimaryKey = ?"),
                   {kItems, kOrderKey});
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    vexa::store::ConnectionDefinition sqlite;
    sqlite.dataFolder = folder.path();
    sqlite = preparedStore(sqlite);
    benchmark::RegisterBenchmark("OpenQuotation200Items/SQLite", openQuotation, sqlite)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveOneItem/SQLite", saveItem, sqlite)->Unit(benchmark::kMillisecond);

    const vexa::store::ConnectionDefinition configured = vexa::store::connectionFromSettings();
    if (!configured.isSqlite()) {
        const vexa::store::ConnectionDefinition postgres = preparedStore(configured);
        benchmark::RegisterBenchmark("OpenQuotation200Items/PostgreSQL", openQuotation, postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("SaveOneItem/PostgreSQL", saveItem, postgres)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
