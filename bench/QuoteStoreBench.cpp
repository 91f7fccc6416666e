// The quotation store's two everyday operations: opening a quotation of 200 items
// (header, customers, items) and saving one new item (allocate the number and
// insert the row), and the first item a program saves (after the store's files
// are checked). On SQLite in a temporary data folder always; on PostgreSQL as
// well when ARDELVEXA_DB_DRIVER=QPSQL and the other ARDELVEXA_DB_* variables name
// an existing database (scripts/pg-test-server.sh start FILE gives one).

#include "bench/StoreBenchSupport.h"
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
    vexa::bench::fillQuotation(definition, kOrderKey, kItems, [](int) { return benchItem(); });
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

// The first item a program saves: the store's files are checked before that
// write (SQLite), on a connection opened afresh. Against saveAfterReopening, which
// opens afresh as well but finds the files checked, it gives what the check costs.
void firstSaveOfAProgram(benchmark::State& state, const vexa::store::ConnectionDefinition& definition,
                         bool checkedAlready)
{
    vexa::Quotation quotation(definition);
    quotation.setUniqueKey(kOrderKey);
    for (auto _ : state) {
        if (checkedAlready) {
            vexa::store::closeThreadConnections();
        } else {
            vexa::store::closeIdleConnections();
        }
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
    return vexa::bench::runOnEachStore(argc, argv, [](const char* backend, const auto& configured) {
        const vexa::store::ConnectionDefinition definition = preparedStore(configured);
        const std::string suffix = std::string("/") + backend;
        benchmark::RegisterBenchmark(("OpenQuotation200Items" + suffix).c_str(), openQuotation, definition)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SaveOneItem" + suffix).c_str(), saveItem, definition)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SaveOneItemAfterReopening" + suffix).c_str(), firstSaveOfAProgram,
                                     definition, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FirstSaveOfAProgramChecksTheFiles" + suffix).c_str(),
                                     firstSaveOfAProgram, definition, false)
            ->Unit(benchmark::kMillisecond);
    });
}
