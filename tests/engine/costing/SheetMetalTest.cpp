/*
 * Checks CalculateSheetMetal's casing figures on units set straight into the shared state, with no
 * design run. setBuild maps each build onto the two flags the costing reads. Every test loads the
 * cost rates before working out the sheet metal, and that call takes the number of rows as an
 * argument. Each result is read from the casing record in the costing state, which persists
 * between calls, so a test can recalculate after changing one option and compare the figures.
 */
#include "tests/engine/costing/CostingFixture.h"

#include "engine/costing/CostRates.h"
#include "engine/costing/SheetMetal.h"

using namespace vexa;
using namespace vexa::Costing;

namespace {

enum class Build { Horseshoe, Straight, CoolingCoil };

// Only a cooling coil clears heatPipeOnly, and only a straight build clears horseshoeStyle, so a
// cooling coil is cased as a horseshoe.
void setBuild(Build build)
{
    designState().heatPipeOnly = build != Build::CoolingCoil;
    costingState().horseshoeStyle = build != Build::Straight;
}

} // namespace

// In every pair, eliminators add 180 mm to the depth. A horseshoe or straight build takes n from
// its own rows whatever count is passed, while a cooling coil also counts the rows passed in, as
// the 2 + 2 × 2 + 4 note shows.
TEST_F(CostingTest, CasingDepthByBuildRowsAndEliminators)
{
    // clang-format off
    const struct { Build build; int32_t rows; int32_t rowCount; bool eliminators; int32_t n; float depth_mm; } cases[] = {
        {Build::Horseshoe,   2, 4, false, 2,  150},
        {Build::Horseshoe,   3, 6, false, 3,  185},
        {Build::Horseshoe,   2, 4, true,  2,  330},
        {Build::Horseshoe,   3, 6, true,  3,  365},
        {Build::CoolingCoil, 2, 4, false, 10, 465}, // 2 + 2 x 2 + 4 rows
        {Build::Straight,    2, 2, false, 2,  185},
        {Build::Straight,    2, 2, true,  2,  365},
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.rows = c.rows;
        setUnit(unit);
        setBuild(c.build);
        costingState().eliminators = c.eliminators;
        LoadCostRates(designState(), costingState());
        // The third argument is the table's row count; the heat pipe rows come from the unit.
        CalculateSheetMetal(designState(), costingState(), c.rowCount);
        EXPECT_EQ(costingState().casing.rowCount, c.n);
        EXPECT_EQ(costingState().casing.depth_mm, c.depth_mm) << c.rows << " rows";
    }
}

// A horseshoe or cooling coil needs one support from 24 tubes high or above 1500 mm wide, and two
// above 3000 mm. A straight build looks only at width and needs 3 at 1501 mm.
TEST_F(CostingTest, SupportPlatesAtTheirThresholds)
{
    // clang-format off
    const struct { Build build; int32_t width_mm; int32_t tubesHigh; int32_t supports; } cases[] = {
        {Build::Horseshoe,   1500, 23, 0},
        {Build::Horseshoe,   1500, 24, 1}, // tall
        {Build::Horseshoe,   1501, 10, 1}, // wide
        {Build::Horseshoe,   3000, 10, 1},
        {Build::Horseshoe,   3001, 10, 2},
        {Build::CoolingCoil, 1500, 24, 1},
        {Build::CoolingCoil, 3001, 30, 2},
        {Build::Straight,    1500, 40, 0}, // the height does not count
        {Build::Straight,    1501, 10, 3},
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.width_mm = c.width_mm;
        unit.tubesHigh = c.tubesHigh;
        setUnit(unit);
        setBuild(c.build);
        LoadCostRates(designState(), costingState());
        CalculateSheetMetal(designState(), costingState(), 2);
        EXPECT_EQ(costingState().casing.supportCount, c.supports) << c.width_mm << " mm, " << c.tubesHigh;
    }
}

TEST_F(CostingTest, CoolingCoilCasingPanelsAndDrainPans)
{
    // 30 tubes, 1800 mm, 2 heat pipe and 4 coil rows: n = 10, 465 mm deep.
    setUnit({});
    setBuild(Build::CoolingCoil);
    LoadCostRates(designState(), costingState());
    const CasingCosts& casing = costingState().casing;
    // Passes 4 coil rows. The casing reference shows each recalculation's figures as they change.
    CalculateSheetMetal(designState(), costingState(), 4);
    EXPECT_EQ(shown(casing.sidePanel), "48.47");
    EXPECT_EQ(shown(casing.topPanel), "35.21");
    EXPECT_EQ(shown(casing.supportPlate), "23.26");
    EXPECT_EQ(shown(casing.tubePlate), "16.33");
    EXPECT_EQ(casing.supportCount, 1);
    EXPECT_EQ(shown(casing.wholeUnit), "223.28"); // no drain pan: two top panels
    const double noPan = casing.wholeUnit;

    // Flat pan: 17.80 of sheet and 46.02 of labour, in place of the second top panel.
    costingState().drainpanType = "Flat Drainpan";
    CalculateSheetMetal(designState(), costingState(), 4);
    EXPECT_EQ(shown(casing.drainPan), "63.82");
    EXPECT_EQ(shown(casing.wholeUnit), "251.89");
    // The flat pan takes the second top panel's place: 251.89 − 223.28 = 63.82 − 35.21 = 28.61.
    EXPECT_DOUBLE_EQ(casing.wholeUnit - noPan, casing.drainPan - casing.topPanel);
    const double flat = casing.drainPan;

    costingState().drainpanType = "Sloping Drainpan"; // 2.5 times the labour
    CalculateSheetMetal(designState(), costingState(), 4);
    // Only the labour changes with the slope, so the pan grows by 1.5 times the flat pan's 46.02
    // of labour.
    EXPECT_NEAR(casing.drainPan - flat, 1.5 * 46.01664, 1e-9);

    costingState().drainpanType = "Flat Drainpan";
    costingState().stainlessSteelDrainpan = true; // 60.02 per m2 on a galvanised casing
    CalculateSheetMetal(designState(), costingState(), 4);
    EXPECT_EQ(shown(casing.drainPan), "112.08");

    costingState().stainlessSteelDrainpan = false;
    costingState().drainpanType = "Perforated Base";
    CalculateSheetMetal(designState(), costingState(), 4);
    EXPECT_EQ(shown(casing.drainPan), "40.41");
}

TEST_F(CostingTest, EachBuildWritesOnlyItsOwnCasingTotal)
{
    setUnit({});
    LoadCostRates(designState(), costingState());
    CasingCosts& casing = costingState().casing;
    // Set to −1, so a write to any total the horseshoe run should not touch shows up.
    casing.wholeUnit = casing.horseshoe = casing.straight = -1;
    setBuild(Build::Horseshoe);
    CalculateSheetMetal(designState(), costingState(), 4);
    EXPECT_GT(casing.horseshoe, 0);
    EXPECT_EQ(casing.wholeUnit, -1);
    EXPECT_EQ(casing.straight, -1);
    // A stainless casing costs 73.2 per m2 of sheet instead of 16.17.
    const double galvanised = casing.horseshoe;
    // CalculateSheetMetal reads the casing material itself, so the new rate takes effect without
    // loading the rates again.
    costingState().casingMaterial = "Stainless sheet";
    CalculateSheetMetal(designState(), costingState(), 4);
    EXPECT_FLOAT_EQ(casing.sheetRate_perm2, 73.2F);
    EXPECT_GT(casing.horseshoe, galvanised);
}
