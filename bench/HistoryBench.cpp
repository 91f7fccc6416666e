// What the quotation history costs a store write: one item value written through
// the store (its transaction, the old value read, the row version raised and the
// history row added) against the bare UPDATE of the same value in a transaction of
// its own; and an item save of a changed quantity with its history rows. On SQLite
// in a temporary data folder always; on PostgreSQL as well when
// ARDELVEXA_DB_DRIVER=QPSQL and the other ARDELVEXA_DB_* variables name an existing
// database (scripts/pg-test-server.sh start FILE gives one).

#include "bench/StoreBenchSupport.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

constexpr int32_t kOrderKey = 100405;

struct BenchStore {
    vexa::store::ConnectionDefinition definition;
    int32_t quoteNumber = 0;
};

BenchStore preparedStore(const vexa::store::ConnectionDefinition& definition)
{
    vexa::store::loadDemoData(definition);
    vexa::Quotation quotation(definition);
    quotation.setUniqueKey(kOrderKey);
    auto item = std::make_shared<vexa::Item>();
    item->setMark("AHU-1");
    item->setHanding(vexa::AirFlowDirection::L);
    item->setRefrigerant(vexa::Ref::R22);
    quotation.addItem(item);
    return {definition, quotation.QuoteNumber()};
}

// Alternating marks, so that every write changes the value.
std::string markOf(int64_t round)
{
    return round % 2 == 0 ? std::string("AHU-1 east") : std::string("AHU-1 west");
}

void markWithHistory(benchmark::State& state, const BenchStore& store)
{
    int64_t round = 0;
    for (auto _ : state) {
        vexa::store::writeMark(store.definition, kOrderKey, store.quoteNumber, 1, markOf(++round));
    }
}

void markWithoutHistory(benchmark::State& state, const BenchStore& store)
{
    int64_t round = 0;
    for (auto _ : state) {
        vexa::store::StoreConnection connection(store.definition, QStringLiteral("Bare mark write"));
        vexa::store::Transaction transaction(connection);
        connection.run(
            QStringLiteral(
                "UPDATE NewItem SET Mark = ? WHERE PrimaryKey = ? AND QuotationNumber = ? AND Item = ?"),
            {QString::fromStdString(markOf(++round)), kOrderKey, store.quoteNumber, 1});
        transaction.commit();
    }
}

void itemSaveWithHistory(benchmark::State& state, const BenchStore& store)
{
    vexa::Quotation quotation(store.definition);
    quotation.setUniqueKey(kOrderKey);
    quotation.loadLiveItems();
    vexa::Item& item = *quotation.Items().Item("1");
    int32_t quantity = 1;
    for (auto _ : state) {
        item.setQty(++quantity);
        benchmark::DoNotOptimize(quotation.Items().Save(item, kOrderKey, store.quoteNumber, false));
    }
}

void registerFor(const char* backend, const BenchStore& store)
{
    const std::string suffix = std::string("/") + backend;
    benchmark::RegisterBenchmark(("MarkWriteWithHistory" + suffix).c_str(), markWithHistory, store)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("MarkWriteWithoutHistory" + suffix).c_str(), markWithoutHistory, store)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("ItemSaveWithHistory" + suffix).c_str(), itemSaveWithHistory, store)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    return vexa::bench::runOnEachStore(argc, argv, [](const char* backend, const auto& definition) {
        registerFor(backend, preparedStore(definition));
    });
}
