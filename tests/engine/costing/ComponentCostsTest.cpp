/*
 * Checks the component cost functions against worked units. Each test sets a unit in the design
 * record through the fixture and loads the rate table for that unit's application type. It then
 * runs one or more costing functions and compares the component figure as shown with two decimals.
 * LoadCostRates is called before each component function, so the figures come from that
 * application's rates.
 */
#include "tests/engine/costing/CostingFixture.h"

#include "engine/costing/ComponentCosts.h"
#include "engine/costing/CostRates.h"

using namespace vexa;
using namespace vexa::Costing;

namespace {

// Shorthand for the component figures the costing functions write into the costing record.
const ComponentCosts& components()
{
    return costingState().components;
}

} // namespace

TEST_F(CostingTest, RateTableHasTwentyFiveRatesAndOnlyTheChargeRateDependsOnTheApplication)
{
    // The default unit has application type "UK".
    setUnit({});
    LoadCostRates(designState(), costingState());
    // Copied by value so the UK rates survive the reload below; index 0 is not checked, and the
    // rates sit at 1 to 25.
    const std::array<double, 26> uk = costingState().CostRateTable;
    EXPECT_EQ(uk[1], 2.7);
    EXPECT_EQ(uk[13], 76);
    EXPECT_EQ(uk[18], 156);
    EXPECT_EQ(uk[20], 5);
    EXPECT_EQ(uk[25], 1.2);

    designState().applicationType = "Dubai";
    // Filling with -1 first proves that the reload writes every rate, rather than leaving the UK
    // values in place.
    costingState().CostRateTable.fill(-1);
    LoadCostRates(designState(), costingState());
    const std::array<double, 26>& dubai = costingState().CostRateTable;
    for (size_t i = 1; i <= 25; ++i) {
        // Only rate 20 changes for Dubai, from 5 to 1.5; the Dubai charge at 1.5 per kg below
        // shows it is the charge rate.
        EXPECT_EQ(dubai[i], i == 20 ? 1.5 : uk[i]) << "rate " << i;
    }
}

TEST_F(CostingTest, FinCostByMaterialAndFinsPerInch)
{
    // clang-format off
    const struct { const char* material; int32_t finsPerInch; const char* cost; } cases[] = {
        {"Aluminium", 8, "51.48"},  // 567.36 fins, 47.08 m2 of sheet, 19.07 kg
        {"Aluminium", 6, "64.35"},  // 0.25 mm fins at 6 per inch
        {"Blygold",   6, "64.35"},
        {"Copper",    6, "169.70"}, // copper keeps 0.15 mm fins, at 8900 kg/m3 and 3.6 per kg
        {"Copper",    8, "226.27"},
        {"Vinyl",     8, "64.83"},
        {"Steel",     8, "0.00"},   // a material without a rate costs nothing
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.finMaterial = c.material;
        unit.finsPerInch = c.finsPerInch;
        setUnit(unit);
        LoadCostRates(designState(), costingState());
        // Every case passes 2 as the last argument. Copper's density and rate give the highest
        // figures, and Steel has no rate, so it costs 0.00.
        FinCost(designState(), costingState(), 2);
        EXPECT_EQ(shown(components().fin), c.cost) << c.material << " " << c.finsPerInch;
    }
}

TEST_F(CostingTest, TubeCostAndAllowancesFollowTheBuild)
{
    // clang-format off
    const struct { bool heatPipeOnly; bool horseshoe; int32_t rows; const char* tube; const char* allowanceB; } cases[] = {
        {true,  true,  4, "123.49", "18.00"}, // horseshoe: 237.6 m of tube, 30.87 kg at 4 per kg
        {true,  false, 2, "123.49", "4.50"},  // straight: the same tube across both sections, half allowance B
        {false, false, 4, "111.15", "9.00"},  // cooling coil: 3.6 per kg
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.heatPipeOnly = c.heatPipeOnly;
        setUnit(unit);
        // The heat pipe style lives in the costing record, not in the Unit, so it is set there
        // directly.
        costingState().horseshoeStyle = c.horseshoe;
        LoadCostRates(designState(), costingState());
        // The three functions take the row count as an argument, not from the design record, which
        // keeps the Unit's default of 2 rows.
        TubeCost(designState(), costingState(), c.rows);
        TubeAllowanceA(designState(), costingState(), c.rows);
        TubeAllowanceB(designState(), costingState(), c.rows);
        EXPECT_EQ(shown(components().tube), c.tube) << c.rows;
        // Allowance A is 0.14 x 30 per row whatever the build: 8.40 for 2 rows and 16.80 for 4.
        EXPECT_EQ(shown(components().tubeAllowanceA), shown(0.14 * 30 * c.rows)) << c.rows;
        // For 4 rows, allowance B is 18.00 with a horseshoe and 9.00 with a straight cooling coil.
        EXPECT_EQ(shown(components().tubeAllowanceB), c.allowanceB) << c.rows;
    }
}

TEST_F(CostingTest, CoatingOnlyForBlygoldWithAMinimumCharge)
{
    // clang-format off
    const struct { const char* material; int32_t rows; int32_t tubesHigh; int32_t width_mm; bool horseshoe; const char* cost; } cases[] = {
        {"Blygold",   2, 30, 1800, true,  "337.41"}, // 2.0574 m2 x 82 x 2 sections
        {"Blygold",   2, 30, 1800, false, "168.71"},
        {"Blygold",   5, 30, 1800, true,  "48.00"},  // no rate for 5 rows: the minimum
        {"Blygold",   1, 10, 500,  false, "48.00"},  // 14.48 raised to the minimum
        {"Aluminium", 2, 30, 1800, true,  "0.00"},   // no coating, no minimum
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.finMaterial = c.material;
        unit.rows = c.rows;
        unit.tubesHigh = c.tubesHigh;
        unit.width_mm = c.width_mm;
        setUnit(unit);
        costingState().horseshoeStyle = c.horseshoe;
        LoadCostRates(designState(), costingState());
        // Rows, tubes high and width are read from the design record, so each case sets them
        // through the Unit.
        CoatingCost(designState(), costingState());
        // A horseshoe coil costs double the straight one, 337.41 against 168.71, and any positive
        // cost under 48.00 is raised to 48.00.
        EXPECT_EQ(shown(components().coating), c.cost) << c.material << " " << c.rows << " rows";
    }
}

TEST_F(CostingTest, FittingsDoubleFromTwentyTubesHigh)
{
    // clang-format off
    const struct { int32_t tubesHigh; int32_t rows; float cost; } cases[] = {
        {19, 2, 4}, {20, 2, 8}, {20, 3, 12},
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.tubesHigh = c.tubesHigh;
        setUnit(unit);
        LoadCostRates(designState(), costingState());
        // 2 per row below 20 tubes high and 4 per row from 20: 19 tubes and 2 rows give 4, while
        // 20 tubes give 8 for 2 rows and 12 for 3.
        FittingAllowance(designState(), costingState(), c.rows);
        EXPECT_FLOAT_EQ(components().fittingAllowance, c.cost) << c.tubesHigh;
    }
}

TEST_F(CostingTest, ChargeEliminatorsAndCoolingCoilAllowance)
{
    Unit unit;
    unit.coolingDutyWatts = 30000;
    setUnit(unit);
    LoadCostRates(designState(), costingState());
    ChargeCost(designState(), costingState());
    EXPECT_EQ(shown(components().charge), "33.75"); // 5 x 1.25 x 1800 x 30 x 2 x 0.00005
    CoolingCoilAllowance(designState(), costingState());
    // 30000 W of cooling duty gives an allowance of 30.
    EXPECT_FLOAT_EQ(components().coolingCoilAllowance, 30);

    EliminatorCost(designState(), costingState());
    // With eliminators off in the costing record, the cost is written as 0 rather than left unset.
    EXPECT_EQ(components().eliminators, 0);
    costingState().eliminators = true;
    EliminatorCost(designState(), costingState());
    // 72 blades and 2 + 4 frame units over 1800 mm
    EXPECT_EQ(shown(components().eliminators), "160.58");

    // Changing only the application type and reloading the rates turns 33.75 at 5 per kg into
    // 10.125 at 1.5 per kg, shown rounded half away as 10.13.
    unit.applicationType = "Dubai";
    setUnit(unit);
    LoadCostRates(designState(), costingState());
    ChargeCost(designState(), costingState());
    EXPECT_EQ(shown(components().charge), "10.13"); // 10.125 at 1.5 per kg
}
