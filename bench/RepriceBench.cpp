// Re-pricing a quotation of 200 items: every item loaded, run again through the
// engine from its kept inputs and compared with its row. On SQLite in a
// temporary data folder always; on PostgreSQL as well when ARDELVEXA_DB_DRIVER=QPSQL
// and the other ARDELVEXA_DB_* variables name an existing database
// (scripts/pg-test-server.sh start FILE gives one). The engine-only part is
// measured on its own too.

#include "bench/StoreBenchSupport.h"
#include "engine/bindata/Bin.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Reprice.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/state/EngineState.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr int32_t kOrderKey = 100402;
constexpr int kItems = 200;

// Four kinds of unit in turn: heat pipes alone (straight, horseshoe with a bin
// payback) and with chilled water or refrigerant coils, at growing air flows.
vexa::Item benchItem(int index)
{
    vexa::resetEngineState();
    vexa::Main main;
    main.setOptMode(index % 2 == 0 ? vexa::SELECTorRATE::Selection_Mode : vexa::SELECTorRATE::Rating_Mode);
    main.setFinned_Height(1200);
    main.setFinned_Width(1800);
    main.setAirFlowRate(4 + static_cast<float>(index % 10) * 0.25F);
    main.setTubeDiameter("12");
    main.setDryBulb_1(33);
    main.setWetBulb_1(27.5F);
    main.setDryBulb_4(18);
    main.setWetBulb_4(14);
    main.setDryBulb_3(14);
    main.setNoOfRowsHeatpipe(2);
    main.setFPI_Heatpipe(8);
    const int kind = index % 4;
    main.setHeatpipeType(kind == 2   ? vexa::Heatpipe::Chilled_Water
                         : kind == 3 ? vexa::Heatpipe::Refrigerant
                                     : vexa::Heatpipe::Heat_Pipe_Only);
    main.InitiateMainCalculations();
    vexa::Cost& cost = main.Cost();
    cost.setHeatpipeStyle(kind == 0   ? vexa::HeatpipeStyling::Straight_Heatpipe
                          : kind == 1 ? vexa::HeatpipeStyling::Horseshoe_Heatpipe
                                      : vexa::HeatpipeStyling::Combination_Heatpipe);
    cost.setMargin(25);
    cost.InitiateCostingCalculations();
    const bool bins = kind == 1;
    if (bins) {
        cost.Bin().setCity(vexa::Country::UAE_Dubai);
        cost.Bin().UseBinData();
    }
    return vexa::store::itemFromEngine("AHU-" + std::to_string(index + 1), 1 + index % 3, bins);
}

vexa::store::ConnectionDefinition preparedStore(const vexa::store::ConnectionDefinition& definition)
{
    vexa::bench::fillQuotation(definition, kOrderKey, kItems, benchItem);
    return definition;
}

void repriceQuotation(benchmark::State& state, const vexa::store::ConnectionDefinition& definition)
{
    vexa::Quotation quotation(definition);
    quotation.setUniqueKey(kOrderKey);
    for (auto _ : state) {
        const vexa::store::RepriceReport report =
            vexa::store::repriceQuotation(definition, kOrderKey, quotation.QuoteNumber());
        if (report.items.size() != kItems || report.anyDifference() || report.anyRefused()) {
            state.SkipWithError("the bench quotation did not re-price unchanged");
            return;
        }
        benchmark::DoNotOptimize(report.after.priceUK);
    }
}

void repriceItemsInMemory(benchmark::State& state, const vexa::store::ConnectionDefinition& definition)
{
    vexa::Quotation quotation(definition);
    quotation.setUniqueKey(kOrderKey);
    const std::vector<vexa::Item> items =
        vexa::store::loadLiveItems(definition, kOrderKey, quotation.QuoteNumber());
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::store::repriceItems(items).after.priceUK);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return vexa::bench::runOnEachStore(argc, argv, [](const char* backend, const auto& configured) {
        const vexa::store::ConnectionDefinition definition = preparedStore(configured);
        benchmark::RegisterBenchmark(("RepriceQuotation200Items/" + std::string(backend)).c_str(),
                                     repriceQuotation, definition)
            ->Unit(benchmark::kMillisecond);
        if (definition.isSqlite()) {
            benchmark::RegisterBenchmark("Reprice200ItemsEngineOnly", repriceItemsInMemory, definition)
                ->Unit(benchmark::kMillisecond);
        }
    });
}
