/*
 * Checks the size text and the approximate weight on units set straight into the shared state.
 * Each case builds a fresh Unit and sets the costing flags that the text or weight reads. It then
 * calls BuildSizesText or CalculateWeight and reads the result back through Cost.
 */
#include "tests/engine/costing/CostingFixture.h"

#include "engine/costing/BuildSizesText.h"
#include "engine/costing/CalculateWeight.h"

using namespace vexa;
using namespace vexa::Costing;

// In these cases only the straight build swaps its first two figures when the orientation is
// Vertical, and an empty orientation prints as horizontal. A horseshoe's depth is 510 at 2 or 4
// rows and 580 at 3.
TEST_F(CostingTest, SizesTextOfEachBuild)
{
    // clang-format off
    const struct {
        const char* name; bool heatPipeOnly; bool horseshoe; int32_t tubesHigh; int32_t width_mm; int32_t rows;
        int32_t coilRows; const char* orientation; bool eliminators; const char* sizes;
    } cases[] = {
        // 32 x 38.0999985 + 104 = 1323.19995
        {"straight, horizontal",      true,  false, 30, 900,  2, 0, "Horizontal", false, "1323x2050x185"},
        {"straight, no orientation",  true,  false, 30, 900,  2, 0, "",           false, "1323x2050x185"},
        // 30 x 38.0999985 + 104 = 1246.99995: the single-precision pitch gives 1246
        {"straight, vertical",        true,  false, 30, 900,  2, 0, "Vertical",   false, "2050x1246x185"},
        {"straight, eliminators",     true,  false, 30, 900,  2, 0, "Horizontal", true,  "1323x2050x365"},
        {"horseshoe, 2 rows",         true,  true,  30, 1800, 2, 0, "",           false, "1196x1980x510"},
        {"horseshoe, 3 rows",         true,  true,  30, 1800, 3, 0, "",           true,  "1196x1980x580"},
        {"horseshoe, 4 rows",         true,  true,  30, 1800, 4, 0, "",           false, "1196x1980x510"},
        {"cooling coil 4 rows, hp 2", false, true,  30, 1800, 2, 4, "Vertical",   true,  "1196x2050x430"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.heatPipeOnly = c.heatPipeOnly;
        unit.tubesHigh = c.tubesHigh;
        unit.width_mm = c.width_mm;
        unit.rows = c.rows;
        unit.coilRows = c.coilRows;
        setUnit(unit);
        costingState().horseshoeStyle = c.horseshoe;
        costingState().orientation = c.orientation;
        costingState().eliminators = c.eliminators;
        BuildSizesText(designState(), costingState());
        EXPECT_EQ(cost().Sizes(), c.sizes) << c.name;
    }
}

// Weights are rounded to whole kilograms. Eliminators add 12.5 % (108.30 becomes 121.83, then
// 122), and a coil adds its own 178.31.
TEST_F(CostingTest, ApproximateWeightOfEachBuild)
{
    // clang-format off
    const struct {
        const char* name; const char* material; int32_t finsPerInch; bool straight; bool heatPipeOnly;
        bool eliminators; double weight_kg;
    } cases[] = {
        {"horseshoe",                 "Aluminium", 8, false, true,  false, 108},  // 108.30
        {"with eliminators",          "Aluminium", 8, false, true,  true,  122},  // 121.83 = 12.5 % more
        {"straight: lighter allowances", "Aluminium", 8, true, true, false, 97},  // 97.15
        {"thicker fins at 6 per inch", "Aluminium", 6, false, true, false, 117},  // 116.91
        {"copper fins",               "Copper",    8, false, true,  false, 187},  // 187.39
        {"with a 4-row coil",         "Aluminium", 8, false, false, false, 287},  // 108.30 + 178.31
    };
    // clang-format on
    for (const auto& c : cases) {
        Unit unit;
        unit.finMaterial = c.material;
        unit.finsPerInch = c.finsPerInch;
        unit.heatPipeOnly = c.heatPipeOnly;
        // Every case sets coil rows and fins, but they add weight only when heatPipeOnly is false.
        unit.coilRows = 4;
        unit.coilFinsPerInch = 10;
        setUnit(unit);
        costingState().straightStyle = c.straight;
        costingState().eliminators = c.eliminators;
        CalculateWeight(designState(), costingState());
        EXPECT_EQ(cost().ApproxiamateWeight(), c.weight_kg) << c.name;
    }
    setUnit({});
    // The unrounded parts for the default unit, checked to within 1e-9.
    EXPECT_NEAR(HeatpipeWeight(designState(), costingState()), 108.295272, 1e-9);
    Unit coil;
    coil.coilRows = 4;
    coil.coilFinsPerInch = 10;
    setUnit(coil);
    EXPECT_NEAR(CoolingCoilWeight(designState()), 178.311603456, 1e-9);
}
