// Time of the whole alternatives table (24 candidates, each designed and costed)
// against one design plus one costing of a single candidate; the report gives the
// ratio of the table to 24 x that pair.
#include "engine/alternatives/Alternatives.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/EngineState.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vexa;

// The selection example (1200 x 1800 mm, 33/27.5 on, 18/14 off), with or without
// a chilled water coil, designed and costed once.
void design(Main& main, Heatpipe type)
{
    main.setOptMode(SELECTorRATE::Selection_Mode);
    main.setHeatpipeType(type);
    main.setFinned_Height(1200);
    main.setFinned_Width(1800);
    main.setTubeDiameter("12");
    main.setDryBulb_1(33);
    main.setWetBulb_1(27.5F);
    main.setDryBulb_4(18);
    main.setWetBulb_4(14);
    main.InitiateMainCalculations();
    main.Cost().setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe);
    main.Cost().setMargin(35);
    main.Cost().InitiateCostingCalculations();
}

void BM_AlternativesTable(benchmark::State& state, Heatpipe type)
{
    resetEngineState();
    Main main;
    design(main, type);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Alternatives::rateAlternatives());
    }
}

// One candidate the way the main and costing windows run it: rating mode at the
// selection's DB3, then the costing.
void BM_OneDesignAndCosting(benchmark::State& state, Heatpipe type)
{
    resetEngineState();
    Main main;
    design(main, type);
    main.setOptMode(SELECTorRATE::Rating_Mode);
    main.setDryBulb_3(main.DryBulb_3());
    for (auto _ : state) {
        main.InitiateMainCalculations();
        main.Cost().InitiateCostingCalculations();
        benchmark::DoNotOptimize(main.Cost().PaybackPeriod());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_AlternativesTable, heat_pipe_only, Heatpipe::Heat_Pipe_Only)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AlternativesTable, chilled_water, Heatpipe::Chilled_Water)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneDesignAndCosting, heat_pipe_only, Heatpipe::Heat_Pipe_Only)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneDesignAndCosting, chilled_water, Heatpipe::Chilled_Water)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
