#include "engine/state/CalculationContext.h"
#include "engine/bindata/Bin.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/EngineState.h"
#include "tests/support/WorkedExamples.h"

#include <gtest/gtest.h>

#include <thread>

namespace vexa {
namespace {

// The selection example designed and costed from fresh records: the records it
// leaves behind are its figures.
CalculationContext designAndCostSelectionExample()
{
    resetEngineState();
    Main main;
    test::worked::setSelectionExample(main);
    main.setHeatpipeType(Heatpipe::Chilled_Water);
    main.InitiateMainCalculations();
    main.Cost().setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe);
    main.Cost().InitiateCostingCalculations();
    return currentContext();
}

// The selection example with a cooling coil on `main`: designed, costed, and its
// bin savings for Dubai (which load the city's bin table).
void designCostAndBin(Main& main)
{
    test::worked::setSelectionExample(main);
    main.setHeatpipeType(Heatpipe::Chilled_Water);
    main.InitiateMainCalculations();
    Cost& cost = main.Cost();
    cost.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe);
    cost.InitiateCostingCalculations();
    cost.Bin().setCity(Country::UAE_Dubai);
    cost.Bin().UseBinData();
}

void poison(CalculationContext& context)
{
    context.design.air[1].dryBulb = -999;
    context.design.finMaterial = "poison";
    context.design.heatpipeRows = 77;
    context.costing.casingMaterial = "poison";
    context.costing.margin_pct = 99;
    context.bins.cityName = "poison";
}

TEST(CalculationContextTest, APrivateContextGivesTheReferenceFiguresAndLeavesTheProgramsUntouched)
{
    const CalculationContext reference = designAndCostSelectionExample();
    ASSERT_GT(reference.costing.exWorksPriceSterling, 0);
    poison(programContext());
    const CalculationContext poisoned = programContext();

    CalculationContext mine;
    {
        const ContextScope scope(mine);
        EXPECT_EQ(designAndCostSelectionExample(), reference);
    }
    EXPECT_EQ(mine, reference);
    EXPECT_EQ(programContext(), poisoned);

    // Two threads, each on its own context, while the program's stays poisoned.
    CalculationContext first;
    CalculationContext second;
    const auto run = [](CalculationContext& context) {
        const ContextScope scope(context);
        for (int repeat = 0; repeat < 20; ++repeat) {
            designAndCostSelectionExample();
        }
    };
    std::thread a(run, std::ref(first));
    std::thread b(run, std::ref(second));
    a.join();
    b.join();
    EXPECT_EQ(first, reference);
    EXPECT_EQ(second, reference);
    EXPECT_EQ(programContext(), poisoned);
    resetEngineState();
}

TEST(CalculationContextTest, AMainOverAContextWorksOnItWithoutAScope)
{
    resetEngineState();
    CalculationContext reference;
    {
        const ContextScope scope(reference);
        Main main;
        designCostAndBin(main);
    }
    ASSERT_EQ(reference.bins.cityName, "U.A.E. - Dubai");
    poison(programContext());
    const CalculationContext poisoned = programContext();

    // The Main keeps its context: no scope is open while it designs, costs, loads
    // the bin table and works out the bin savings.
    CalculationContext mine;
    Main main(mine);
    designCostAndBin(main);
    EXPECT_EQ(mine, reference);
    EXPECT_EQ(main.Cost().Bin().BinPaybackPeriod(), reference.costing.paybackPeriod_months);
    EXPECT_EQ(programContext(), poisoned);

    // A Main over a copy writes no defaults, and what it sets stays in the copy.
    CalculationContext copy = mine;
    Main trial = Main::over(copy);
    EXPECT_EQ(copy, mine);
    trial.Cost().setMargin(40);
    trial.Cost().InitiateCostingCalculations();
    EXPECT_EQ(copy.costing.margin_pct, 40);
    EXPECT_NE(copy.costing.exWorksPriceSterling, mine.costing.exWorksPriceSterling);
    EXPECT_EQ(mine, reference);
    EXPECT_EQ(programContext(), poisoned);
    resetEngineState();
}

} // namespace
} // namespace vexa
