// What issuing a revision costs: freezing the header and the 200 live items of a
// quotation (one transaction: the header locked, the status issued, the header and
// items copied by INSERT ... SELECT, the history row added), and reading a
// revision back with its items. On SQLite in a temporary data folder always; on
// PostgreSQL as well when ARDELVEXA_DB_DRIVER=QPSQL and the other ARDELVEXA_DB_*
// variables name an existing database (scripts/pg-test-server.sh start FILE gives
// one). Goal: an issue within 100 ms on SQLite and 200 ms on PostgreSQL.

#include "bench/StoreBenchSupport.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/Items.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

constexpr int32_t kOrderKey = 100403;
constexpr int kItems = 200;

struct BenchStore {
    vexa::store::ConnectionDefinition definition;
    int32_t quoteNumber = 0;
};

vexa::Item benchItem(int number)
{
    vexa::Item item;
    item.setMark("AHU-" + std::to_string(number) + " \"roof\"\nplant room");
    item.setHanding(vexa::AirFlowDirection::L);
    item.setRefrigerant(vexa::Ref::R22);
    item.setHeatpipeCode("12HP 10. 4- 20Tx 1200");
    item.setFinMaterial("Aluminium");
    item.setExWorksPrice_UK(1000.0 + number);
    item.setQty(1 + number % 3);
    item.setDB1(32.5);
    item.setWB1(24.1);
    item.setAirFlowRate(2.45);
    item.setHeight(1200);
    item.setWidth(1850);
    return item;
}

// The demo order's quotation with kItems live items.
BenchStore preparedStore(const vexa::store::ConnectionDefinition& definition)
{
    return {definition, vexa::bench::fillQuotation(definition, kOrderKey, kItems,
                                                   [](int index) { return benchItem(index + 1); })};
}

void issueRevision(benchmark::State& state, const BenchStore& store)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::store::issueRevision(store.definition, kOrderKey, store.quoteNumber));
    }
    state.counters["items"] = kItems;
}

void loadRevision(benchmark::State& state, const BenchStore& store)
{
    const QString letter = vexa::store::issueRevision(store.definition, kOrderKey, store.quoteNumber);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            vexa::store::loadRevision(store.definition, kOrderKey, store.quoteNumber, letter));
    }
}

void registerFor(const char* backend, const BenchStore& store)
{
    const std::string suffix = std::string("/") + backend;
    benchmark::RegisterBenchmark(("IssueRevision200Items" + suffix).c_str(), issueRevision, store)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("LoadRevision200Items" + suffix).c_str(), loadRevision, store)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    return vexa::bench::runOnEachStore(argc, argv, [](const char* backend, const auto& definition) {
        registerFor(backend, preparedStore(definition));
    });
}
