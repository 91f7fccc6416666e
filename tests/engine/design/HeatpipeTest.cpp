/*
 * Tests heat-pipe sizing: face geometry from height and tube size, effectiveness and pressure drop
 * by rows and fins, the off-coil dry-bulb search, and the order in which rows and fins are tried.
 * It also runs full selection and rating through Main. Several tests write DesignState fields
 * directly through designState() and call HeatpipeSelection or CalculateFaceGeometry without a
 * Main. The fixture's reset before each test keeps those writes out of the next test.
 * steppedOffCoilDryBulb is the plain stepping loop that offCoilDryBulb must match exactly.
 */
#include "tests/engine/design/DesignFixture.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/design/HeatpipeSelection.h"
#include "engine/engineering/FaceGeometry.h"
#include "engine/engineering/HeatpipeEffectiveness.h"
#include "engine/engineering/Psycrometric.h"

#include <array>

using namespace vexa;

namespace {

// For 1200 mm of tube "12" at 38.1 mm, 31 whole tubes fit, and 31 × 38.1 + 4 = 1185.1 is kept as
// 1185. The area is 1.185 × 1.8 = 2.13 m², and 5 m3/s over it gives 2.34 m/s. Tubes "12" and "5/8"
// share the 38.1 mm pitch.
TEST_F(DesignTest, FaceGeometryFitsWholeTubes)
{
    // clang-format off
    const struct {
        int32_t height; const char* tube; float pitch; int32_t tubes; float faceHeight;
        float area; float velocity;
    } cases[] = {
        {1200, "12",  38.1F,  31, 1185, 2.13F, 2.34F},
        {1185, "12",  38.1F,  31, 1185, 2.13F, 2.34F}, // the default height keeps its tubes
        {1200, "5/8", 38.1F,  31, 1185, 2.13F, 2.34F},
        {1200, "3/8", 25.4F,  47, 1197, 2.15F, 2.32F},
        {1200, "1/2", 31.75F, 37, 1178, 2.12F, 2.36F},
        // 30 x 38.0999985 + 4 = 1146.99995: the single-precision pitch loses a millimetre
        {1150, "12",  38.1F,  30, 1146, 2.06F, 2.42F},
    };
    // clang-format on
    for (const auto& c : cases) {
        Main main;
        main.setFinned_Height(c.height);
        main.setFinned_Width(1800);
        main.setAirFlowRate(5);
        main.setTubeDiameter(c.tube);
        DesignState& ds = designState();
        CalculateFaceGeometry(ds);
        EXPECT_EQ(ds.TubePitch, c.pitch) << c.tube;
        EXPECT_EQ(main.TubesHigh(), c.tubes) << c.height << " " << c.tube;
        EXPECT_EQ(main.ActualFaceHeight(), c.faceHeight) << c.height << " " << c.tube;
        EXPECT_EQ(main.ActualFaceArea(), c.area) << c.height << " " << c.tube;
        EXPECT_EQ(main.ActualFaceVelocity(), c.velocity) << c.height << " " << c.tube;
        // The finned length stays the entered width whatever the tubes.
        EXPECT_EQ(ds.finnedLength_mm, 1800);
    }
}

// At 2.34 m/s, more rows and fins raise effectiveness and drop. Louvre at 3 rows and 12 fins gives
// 0.4189 and 215 Pa, against 0.3386 and 80 Pa for Ripple.
TEST_F(DesignTest, EffectivenessAndPressureDropOfRowsAndFins)
{
    // clang-format off
    const struct {
        const char* fin; int32_t finsPerInch; int32_t rows; const char* effectiveness; float drop_Pa;
    } cases[] = {
        {"Louvre", 8,  4, "0.3906", 169},
        {"Louvre", 6,  2, "0.2245", 58},   // 6 fins per inch have the lower resistance
        {"Ripple", 12, 3, "0.3386", 80},
        {"Louvre", 12, 3, "0.4189", 215},
    };
    // clang-format on
    for (const auto& c : cases) {
        DesignState& ds = designState();
        ds.faceVelocity_mps = 2.34F;
        ds.finTypeHeatpipe = c.fin;
        ds.heatpipeFinsPerInch = c.finsPerInch;
        ds.heatpipeRows = c.rows;
        EXPECT_EQ(num::format(HeatpipeSelection::HeatpipeEffectiveness(ds), "0.0000"), c.effectiveness)
            << c.fin << " " << c.finsPerInch << " x " << c.rows;
        HeatpipeSelection::HeatpipePressureDrop(ds);
        EXPECT_EQ(ds.heatpipePressureDrop_Pa, c.drop_Pa) << c.fin << " " << c.finsPerInch << " x " << c.rows;
    }
}

// The search as a plain loop, the reference for the bisection.
float steppedOffCoilDryBulb(float w4, float pressure_kPa)
{
    // Starts at 2.00 °C and adds 0.01 per step, taking the saturated humidity ratio at each t. It
    // stops at the first t whose value exceeds w4 / 0.95, so the result is never below the first
    // step.
    float t = 2.00F;
    float d = 0;
    // d starts at 0, so the loop always takes at least one step.
    while (d <= w4 / 0.95) {
        t = static_cast<float>(t + 0.01);
        const double pws = Psycrometric::SaturationPressure(t);
        d = static_cast<float>(0.62198 * pws / (1000.0 * pressure_kPa - pws));
    }
    return t;
}

TEST(OffCoilSearch, StopsWhereTheHundredthDegreeSteppingStops)
{
    // w4 grows by a factor of 1.07 from 0.0001 to 0.2. The results are compared exactly, so the
    // bisection must land on the same single-precision step as the loop.
    for (float w4 = 0.0001F; w4 < 0.2F; w4 = static_cast<float>(w4 * 1.07)) {
        EXPECT_EQ(HeatpipeSelection::offCoilDryBulb(w4, 101.325F), steppedOffCoilDryBulb(w4, 101.325F)) << w4;
    }
}

TEST(OffCoilSearch, LowestResultIsTheFirstStep)
{
    // 1e-7 is exceeded at once, so the result is the first step: 2.00 plus 0.01, added in double
    // and stored as float.
    const float first = HeatpipeSelection::offCoilDryBulb(1e-7F, 101.325F);
    EXPECT_EQ(first, static_cast<float>(2.00F + 0.01));
    EXPECT_EQ(num::format(first, "0.0"), "2.0");
}

TEST(OffCoilSearch, TemperaturesAccumulateInSinglePrecision)
{
    // Five steps from 2.00 give 2.0499999 in single precision, which shows as 2.0.
    float t = 2.00F;
    for (int i = 0; i < 5; ++i) {
        t = static_cast<float>(t + 0.01);
    }
    // Being below 2.05 shows the rounding carried through the five float additions.
    EXPECT_LT(t, 2.05);
    EXPECT_EQ(num::format(t, "0.0"), "2.0");
}

TEST(OffCoilSearch, NoTemperatureUpToBoilingIsACalculationError)
{
    // No saturated air in the search range reaches a humidity ratio of 1e30, so the search throws
    // instead of running on.
    EXPECT_THROW(HeatpipeSelection::offCoilDryBulb(1e30F, 101.325F), CalculationError);
}

TEST_F(DesignTest, SelectionTriesFewestRowsThenLowestFins)
{
    DesignState& ds = designState();
    ds.faceVelocity_mps = 2.34F;
    ds.finTypeHeatpipe = "Louvre";
    const float required = 0.39F;
    // Rows are tried from 1 upward, and within each row fins at 6, 8, 10 and 12. The first
    // combination above 0.39 is 3 rows at 12 fins, with 0.4189.
    HeatpipeSelection::selectRowsAndFins(ds, required);
    EXPECT_EQ(ds.heatpipeRows, 3);
    EXPECT_EQ(ds.heatpipeFinsPerInch, 12);
    EXPECT_EQ(num::format(HeatpipeSelection::HeatpipeEffectiveness(ds), "0.0000"), "0.4189");

    // Every combination before it in the order falls short; some later ones (4 rows
    // at 8 fins per inch gives 0.3906) would also have done.
    for (int32_t rows = 1; rows <= 3; ++rows) {
        for (int32_t fins : {6, 8, 10, 12}) {
            // The check stops just before the chosen combination.
            if (rows == 3 && fins == 12) {
                break;
            }
            ds.heatpipeRows = rows;
            ds.heatpipeFinsPerInch = fins;
            EXPECT_LE(HeatpipeSelection::HeatpipeEffectiveness(ds), required) << rows << " x " << fins;
        }
    }
}

TEST_F(DesignTest, SelectionNeedsStrictlyMoreThanTheRequirement)
{
    DesignState& ds = designState();
    ds.faceVelocity_mps = 2.34F;
    ds.finTypeHeatpipe = "Louvre";
    ds.heatpipeRows = 1;
    ds.heatpipeFinsPerInch = 6;
    const float oneRowAtSix = HeatpipeSelection::HeatpipeEffectiveness(ds);
    // The requirement equals 1 row at 6 fins exactly. Because selection needs more than the
    // requirement, it moves to 8 fins in the same row.
    HeatpipeSelection::selectRowsAndFins(ds, oneRowAtSix);
    EXPECT_EQ(ds.heatpipeFinsPerInch, 8); // equal is not enough
    EXPECT_EQ(ds.heatpipeRows, 1);
}

TEST_F(DesignTest, SelectionThatNoHeatPipeMeetsEndsAtFourRows)
{
    Main main;
    setSelectionExample(main);
    main.setDryBulb_4(34); // warmer than the air on: a requirement above 1
    main.setWetBulb_4(14);
    main.InitiateMainCalculations();
    // When no combination qualifies, the record is left at 4 rows and 6 fins per inch.
    EXPECT_EQ(main.NoOfRowsHeatpipe(), 4);
    EXPECT_EQ(main.FPI_Heatpipe(), 6);
}

TEST_F(DesignTest, SelectionExampleHeatPipe)
{
    Main main;
    setSelectionExample(main);
    main.InitiateMainCalculations();
    // In selection, the off-coil dry bulb is replaced by the search result, 12.1, unlike the
    // rating run below.
    EXPECT_EQ(main.DryBulb_3(), 12.1F);
    EXPECT_EQ(main.Effectivness(), 28);
    EXPECT_EQ(main.NoOfRowsHeatpipe(), 2);
    EXPECT_EQ(main.FPI_Heatpipe(), 10);
    EXPECT_EQ(main.PressureDrop(), 113);
}

TEST_F(DesignTest, RatingKeepsTheGivenRowsAndFins)
{
    Main main;
    setRatingExample(main);
    main.InitiateMainCalculations();
    EXPECT_EQ(main.NoOfRowsHeatpipe(), 2);
    EXPECT_EQ(main.FPI_Heatpipe(), 8);
    EXPECT_EQ(main.PressureDrop(), 85);
    EXPECT_EQ(main.DryBulb_3(), 14); // the entered value is never rewritten
}

} // namespace
