/*
 * Checks the heat pipe alternatives table that rateAlternatives builds, with no arguments, from
 * the design already held in the engine's shared records. Each test sets inputs on a Main, runs
 * its design and usually its costing, then calls rateAlternatives. The 24 rows must follow a fixed
 * order and each must equal the same construction designed alone from a fresh engine. The shared
 * design, costing and bin records must be unchanged afterwards. Other tests check the current
 * mark, the target DB4 and the reason a row falls short or cannot be costed.
 */
#include "engine/alternatives/Alternatives.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "tests/engine/design/DesignFixture.h"

#include <gtest/gtest.h>

namespace {

using vexa::Alternatives::Alternative;
using vexa::Alternatives::AlternativesTable;
using vexa::Alternatives::rateAlternatives;

class AlternativesTest : public DesignTest {
protected:
    // Wraps the fixture's selection inputs so they and the chilled-water variant share the one
    // function-pointer type that tableFor and singleDesign take.
    static void selectionExample(vexa::Main& main) { setSelectionExample(main); }
    static void selectionWithChilledWater(vexa::Main& main)
    {
        setSelectionExample(main);
        main.setHeatpipeType(vexa::Heatpipe::Chilled_Water);
    }

    // These costing inputs are shared by every design here; the table and each single design must
    // get the same ones or their prices would differ.
    static void setCosting(vexa::Main& main)
    {
        main.Cost().setHeatpipeStyle(vexa::HeatpipeStyling::Horseshoe_Heatpipe);
        main.Cost().setMargin(35);
        main.Cost().setEnergyCost(0.1);
        main.Cost().setExchangeRate(1.2);
    }

    // The candidate designed on its own, from a new engine, as the main and costing
    // windows would do it in rating mode.
    static Alternative singleDesign(void (*inputs)(vexa::Main&),
                                    const vexa::Alternatives::Candidate& candidate, float offCoilDryBulb)
    {
        // Clears the shared records left by the table and earlier designs, so the single design
        // starts as a new engine would.
        vexa::resetEngineState();
        vexa::Main main;
        inputs(main);
        // Rating mode, with the table's off-coil dry bulb fixed as DB3 and the candidate's
        // construction set. Design then runs before costing, in the same order tableFor uses.
        main.setOptMode(vexa::SELECTorRATE::Rating_Mode);
        main.setDryBulb_3(offCoilDryBulb);
        main.setNoOfRowsHeatpipe(candidate.rows);
        main.setFPI_Heatpipe(candidate.finsPerInch);
        main.setFinType_Heatpipe(candidate.finType);
        main.InitiateMainCalculations();
        setCosting(main);
        main.Cost().InitiateCostingCalculations();
        // Copies only the figures that expectSameFigures compares. Rated, costed, current and
        // reason are checked on the table's row alone.
        Alternative row;
        row.effectiveness_pct = main.Effectivness();
        row.dryBulb2 = main.DryBulb_2();
        row.dryBulb4 = main.DryBulb_4();
        row.heatpipePressureDrop_Pa = main.PressureDrop();
        row.totalPressureDrop_Pa = main.TotalPressureDrop();
        row.preCoolSaving_kW = main.PreCoolSaving();
        row.reHeatSaving_kW = main.ReHeatSaving();
        row.coilRows = main.NoOfRowsCoolingCoil();
        row.coilFinsPerInch = main.FPI_CoolingCoil();
        row.duty_kW = main.Duty();
        row.exWorksPriceSterling = main.Cost().ExWorksPriceSterling();
        row.exWorksPriceForeign = main.Cost().ExWorksPriceForeign();
        row.approximateWeight_kg = main.Cost().ApproxiamateWeight();
        row.sizes = main.Cost().Sizes();
        row.annualCostSaving = main.Cost().AnnualCostSaving();
        row.paybackPeriod_months = main.Cost().PaybackPeriod();
        return row;
    }

    // Uses EXPECT_EQ rather than a tolerance, so the table must reach each figure by the same
    // arithmetic as a single design. For a heat-pipe-only table, the total pressure drop and coil
    // figures are skipped.
    static void expectSameFigures(const Alternative& table, const Alternative& single, bool heatPipeOnly)
    {
        EXPECT_TRUE(table.rated);
        EXPECT_TRUE(table.costed);
        EXPECT_EQ(table.effectiveness_pct, single.effectiveness_pct);
        EXPECT_EQ(table.dryBulb2, single.dryBulb2);
        EXPECT_EQ(table.dryBulb4, single.dryBulb4);
        EXPECT_EQ(table.heatpipePressureDrop_Pa, single.heatpipePressureDrop_Pa);
        if (!heatPipeOnly) {
            EXPECT_EQ(table.totalPressureDrop_Pa, single.totalPressureDrop_Pa);
            EXPECT_EQ(table.coilRows, single.coilRows);
            EXPECT_EQ(table.coilFinsPerInch, single.coilFinsPerInch);
            EXPECT_EQ(table.duty_kW, single.duty_kW);
        }
        EXPECT_EQ(table.preCoolSaving_kW, single.preCoolSaving_kW);
        EXPECT_EQ(table.reHeatSaving_kW, single.reHeatSaving_kW);
        EXPECT_EQ(table.exWorksPriceSterling, single.exWorksPriceSterling);
        EXPECT_EQ(table.exWorksPriceForeign, single.exWorksPriceForeign);
        EXPECT_EQ(table.approximateWeight_kg, single.approximateWeight_kg);
        EXPECT_EQ(table.sizes, single.sizes);
        EXPECT_EQ(table.annualCostSaving, single.annualCostSaving);
        EXPECT_EQ(table.paybackPeriod_months, single.paybackPeriod_months);
    }

    // Sets inputs, designs and costs on the caller's Main, then builds the table from the shared
    // state that leaves.
    static AlternativesTable tableFor(void (*inputs)(vexa::Main&), vexa::Main& main)
    {
        inputs(main);
        main.InitiateMainCalculations();
        setCosting(main);
        main.Cost().InitiateCostingCalculations();
        return rateAlternatives();
    }
};

// clang-format off
struct Construction { int32_t rows; int32_t finsPerInch; vexa::FinType finType; };
// Rows go 1 to 3, within each 6, 8, 10 then 12 fins per inch, and Louvre before Ripple. Index 12
// is 2 rows, 10 fpi, Louvre; index 11 is 2 rows, 8 fpi, Ripple.
const Construction kTableOrder[] = {
    {1,  6, vexa::FinType::Louvre}, {1,  6, vexa::FinType::Ripple}, {1,  8, vexa::FinType::Louvre},
    {1,  8, vexa::FinType::Ripple}, {1, 10, vexa::FinType::Louvre}, {1, 10, vexa::FinType::Ripple},
    {1, 12, vexa::FinType::Louvre}, {1, 12, vexa::FinType::Ripple}, {2,  6, vexa::FinType::Louvre},
    {2,  6, vexa::FinType::Ripple}, {2,  8, vexa::FinType::Louvre}, {2,  8, vexa::FinType::Ripple},
    {2, 10, vexa::FinType::Louvre}, {2, 10, vexa::FinType::Ripple}, {2, 12, vexa::FinType::Louvre},
    {2, 12, vexa::FinType::Ripple}, {3,  6, vexa::FinType::Louvre}, {3,  6, vexa::FinType::Ripple},
    {3,  8, vexa::FinType::Louvre}, {3,  8, vexa::FinType::Ripple}, {3, 10, vexa::FinType::Louvre},
    {3, 10, vexa::FinType::Ripple}, {3, 12, vexa::FinType::Louvre}, {3, 12, vexa::FinType::Ripple},
};
// clang-format on

TEST_F(AlternativesTest, EveryRowEqualsTheSameDesignRunOnItsOwn)
{
    // Runs both input sets. Each row's single design is given the table's off-coil dry bulb, so
    // both start from the same DB3.
    for (auto inputs : {&selectionExample, &selectionWithChilledWater}) {
        vexa::Main main;
        const AlternativesTable table = tableFor(inputs, main);
        EXPECT_TRUE(table.designProblem.empty()) << table.designProblem;
        EXPECT_FLOAT_EQ(table.offCoilDryBulb, 12.1F); // the selection's DB3
        EXPECT_FLOAT_EQ(table.targetDryBulb4, 18.0F);
        ASSERT_EQ(table.rows.size(), std::size(kTableOrder));
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const Alternative& row = table.rows[i];
            SCOPED_TRACE(testing::Message() << row.candidate.rows << " rows, " << row.candidate.finsPerInch
                                            << " fpi, " << static_cast<int>(row.candidate.finType));
            EXPECT_EQ(row.candidate.rows, kTableOrder[i].rows);
            EXPECT_EQ(row.candidate.finsPerInch, kTableOrder[i].finsPerInch);
            EXPECT_EQ(row.candidate.finType, kTableOrder[i].finType);
            expectSameFigures(row, singleDesign(inputs, row.candidate, table.offCoilDryBulb),
                              table.heatPipeOnly);
        }
        // Resets the engine so the next input set starts from a fresh engine, as the first did.
        vexa::resetEngineState();
    }
}

TEST_F(AlternativesTest, MarksTheSelectionAndJudgesEveryRowAgainstTheLeavingDryBulb)
{
    vexa::Main main;
    const AlternativesTable table = tableFor(&selectionExample, main);
    int currentRows = 0;
    for (const Alternative& row : table.rows) {
        // The selection settled on 2 rows, 10 fpi, Louvre, so exactly one row, index 12, must
        // carry the current mark.
        const bool isSelection = row.candidate.rows == 2 && row.candidate.finsPerInch == 10 &&
                                 row.candidate.finType == vexa::FinType::Louvre;
        EXPECT_EQ(row.current, isSelection);
        currentRows += row.current ? 1 : 0;
        // A row meets the target when its DB4 is at least 18 °C, and it has a reason exactly when
        // it does not.
        EXPECT_EQ(row.meetsTarget, row.dryBulb4 >= 18.0F);
        EXPECT_EQ(row.reason.empty(), row.meetsTarget) << row.reason;
    }
    EXPECT_EQ(currentRows, 1);
    // The selection beats its requirement; one row at 6 fins per inch does not.
    EXPECT_TRUE(table.rows[12].meetsTarget);
    EXPECT_FALSE(table.rows[0].meetsTarget);
    // In selection mode the reason quotes the row's DB4 to one decimal against the 18.0 °C asked
    // for.
    EXPECT_EQ(table.rows[0].reason, "DB4 " + vexa::num::format(table.rows[0].dryBulb4, "0.0") +
                                        " °C is below the 18.0 °C asked for");
}

TEST_F(AlternativesTest, LeavesTheUsersDesignAndTheSharedRecordsExactlyAsTheyWere)
{
    vexa::Main main;
    setRatingExample(main);
    main.setHeatpipeType(vexa::Heatpipe::Chilled_Water);
    main.setFinType_Heatpipe(vexa::FinType::Ripple);
    main.InitiateMainCalculations();
    setCosting(main);
    main.Cost().InitiateCostingCalculations();
    // Snapshots of the three shared records, compared with == once the table is built.
    const vexa::DesignState designBefore = vexa::designState();
    const vexa::CostingState costingBefore = vexa::costingState();
    const vexa::BinState binsBefore = vexa::binState();

    const AlternativesTable table = rateAlternatives();

    EXPECT_TRUE(vexa::designState() == designBefore);
    EXPECT_TRUE(vexa::costingState() == costingBefore);
    EXPECT_TRUE(vexa::binState() == binsBefore);
    // The user's 2 rows and 8 fpi are still in Main after the table has rated every other
    // construction.
    EXPECT_EQ(main.NoOfRowsHeatpipe(), 2);
    EXPECT_EQ(main.FPI_Heatpipe(), 8);
    // In rating the entered DB3 is used and the user's own DB4 is the target.
    EXPECT_FLOAT_EQ(table.offCoilDryBulb, 14.0F);
    EXPECT_FLOAT_EQ(table.targetDryBulb4, main.DryBulb_4());
    ASSERT_EQ(table.rows.size(), 24U);
    EXPECT_TRUE(table.rows[11].current); // 2 rows, 8 fpi, Ripple
    // In rating the reason compares against the current design's DB4 rather than a figure asked
    // for.
    EXPECT_EQ(table.rows[1].reason, "DB4 " + vexa::num::format(table.rows[1].dryBulb4, "0.0") +
                                        " °C is below the current design's " +
                                        vexa::num::format(table.targetDryBulb4, "0.0") + " °C");
}

TEST_F(AlternativesTest, ADesignNoCandidateMeetsGivesEveryRowItsReason)
{
    vexa::Main main;
    setSelectionExample(main);
    main.setDryBulb_4(32); // needs more than three rows can give
    main.setWetBulb_4(20);
    main.InitiateMainCalculations();
    setCosting(main);
    // Costing inputs are set but costing is not run; all 24 rows are still listed and judged
    // against 32 °C.
    const AlternativesTable table = rateAlternatives();
    ASSERT_EQ(table.rows.size(), 24U);
    for (const Alternative& row : table.rows) {
        EXPECT_FALSE(row.meetsTarget);
        EXPECT_FALSE(row.current); // the selection stopped at four rows
        EXPECT_NE(row.reason.find("is below the 32.0 °C asked for"), std::string::npos) << row.reason;
    }
}

TEST_F(AlternativesTest, ACostingTheEngineRefusesShowsItsMessageInEveryRow)
{
    vexa::Main main;
    setSelectionExample(main);
    main.InitiateMainCalculations();
    main.Cost().setMargin(100); // a margin of 100 % leaves no price to work out
    const vexa::DesignState designBefore = vexa::designState();
    // No costing run precedes the table. Each row is rated but not costed, its reason mentions the
    // margin, and the design record is unchanged.
    const AlternativesTable table = rateAlternatives();
    EXPECT_TRUE(vexa::designState() == designBefore);
    for (const Alternative& row : table.rows) {
        EXPECT_TRUE(row.rated);
        EXPECT_FALSE(row.costed);
        EXPECT_NE(row.reason.find("margin"), std::string::npos) << row.reason;
    }
}

} // namespace
