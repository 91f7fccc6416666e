/*
 * Tests the site-pressure side of the engine. It covers the standard-atmosphere pressure for an
 * altitude, the moist-air functions away from sea level measured against reference formulas
 * written out in the file, the exact 95 % dry bulb, and how Main and the chart take up a site
 * altitude or barometric pressure. The reference functions work in Pa and double, while the engine
 * takes kPa, often as float, so each comparison converts units and allows a stated tolerance.
 * Tests on DesignTest read the shared design state through ChartLines. One test gives its Main a
 * CalculationContext of its own to show that this shared state is left alone.
 */
#include "tests/engine/design/DesignFixture.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/design/ChartLines.h"
#include "engine/design/PsychrometricChart.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/state/CalculationContext.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <iostream>
#include <unistd.h>

using namespace vexa;
using namespace vexa::Psycrometric;

namespace {

// PsychroLib's published SI functions (after the ASHRAE Handbook of Fundamentals
// 2017, psychrometrics chapter), written out here as the reference the engine is
// compared with. Pressures in Pa, as PsychroLib takes them.
namespace reference {

// Saturation vapour pressure in Pa, computed as the exponential of a fit in absolute temperature.
// One fit covers 0.01 degC and below (ice) and the other covers everything above (water).
double satVapPres_Pa(double t)
{
    const double T = t + 273.15;
    const double lnPws = t <= 0.01 ? -5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                                         2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T +
                                         4.1635019 * std::log(T)
                                   : -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                                         1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
    return std::exp(lnPws);
}

double satHumRatio(double t, double pressure_Pa)
{
    const double pws = satVapPres_Pa(t);
    // Humidity ratio at saturation: 0.621945 times pws over the dry-air partial pressure. At sea
    // level, pws near 3673 Pa (27.5 degC) gives about 0.0234.
    return 0.621945 * pws / (pressure_Pa - pws);
}

double humRatioFromTWetBulb(double t, double tWetBulb, double pressure_Pa)
{
    const double wsStar = satHumRatio(tWetBulb, pressure_Pa);
    // The wet bulb's sign picks the water or the ice constants of the energy balance.
    if (tWetBulb >= 0) {
        return ((2501 - 2.326 * tWetBulb) * wsStar - 1.006 * (t - tWetBulb)) /
               (2501 + 1.86 * t - 4.186 * tWetBulb);
    }
    return ((2830 - 0.24 * tWetBulb) * wsStar - 1.006 * (t - tWetBulb)) / (2830 + 1.86 * t - 2.1 * tWetBulb);
}

double moistAirEnthalpy_kJkg(double t, double w)
{
    // At 33 degC with w 0.021147: 1.006 * 33 = 33.20, plus 0.021147 * 2562.38 = 54.19, giving
    // about 87.38 kJ/kg.
    return 1.006 * t + w * (2501 + 1.86 * t);
}

double tWetBulbFromHumRatio(double t, double w, double pressure_Pa)
{
    // Bisection between -100 degC and the dry bulb. A trial wet bulb that gives more water than w
    // is too high, so the upper bound moves down to it. The loop stops once the bracket is
    // narrower than 1e-7 K.
    double low = -100;
    double high = t;
    while (high - low > 1e-7) {
        const double middle = (low + high) / 2;
        (humRatioFromTWetBulb(t, middle, pressure_Pa) > w ? high : low) = middle;
    }
    return (low + high) / 2;
}

double standardAtmPressure_Pa(double altitude_m)
{
    // At 1500 m: 1 - 0.0338 = 0.96616, which raised to 5.2559 is 0.8345, so about 84.56 kPa, as
    // listed below.
    return 101325 * std::pow(1 - 2.25577e-5 * altitude_m, 5.2559);
}

} // namespace reference

TEST(SitePressure, StandardAtmosphereAtAltitude)
{
    // clang-format off
    const struct { double altitude_m; float kPa; } cases[] = {
        {0,     101.325F}, // sea level stays exactly what every design used
        {600,   94.322F},
        {1500,  84.556F},
        {1800,  81.489F},
        {4200,  60.05F},
        {-690,  109.893F},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The engine's float must equal the listed float exactly and lie within 0.5 Pa of the
        // reference.
        EXPECT_EQ(StandardAtmosphere::pressureAtAltitude_kPa(c.altitude_m), c.kPa) << c.altitude_m;
        EXPECT_NEAR(StandardAtmosphere::pressureAtAltitude_kPa(c.altitude_m),
                    reference::standardAtmPressure_Pa(c.altitude_m) / 1000, 0.0005)
            << c.altitude_m;
    }
}

// The engine's moist-air functions against the reference at sea level and at
// 1,500 m: the same tolerance holds at both. The engine's coefficients differ a
// little from the 2017 ones (0.62198, an enhancement factor, 2.381 and 1.805), and
// its wet bulb relaxation stops on the humidity ratio, not the temperature.
TEST(SitePressure, MoistAirAgreesWithThePublishedFunctionsAtAltitude)
{
    constexpr double kHumidityRatioTolerance = 2e-4; // kg/kg
    constexpr double kEnthalpyTolerance = 0.5;       // kJ/kg
    constexpr double kWetBulbTolerance = 0.15;       // K: the relaxation stops on 0.0001 kg/kg
    // clang-format off
    const struct { double t; double tWetBulb; } states[] = {
        {33, 27.5}, {18, 14}, {12.1, 11.7}, {40, 22}, {25, 18}, {10, 7},
    };
    // clang-format on
    for (const double altitude_m : {0.0, 1500.0}) {
        const float pressure_kPa = StandardAtmosphere::pressureAtAltitude_kPa(altitude_m);
        const double pressure_Pa = reference::standardAtmPressure_Pa(altitude_m);
        for (const auto& s : states) {
            SCOPED_TRACE(std::to_string(altitude_m) + " m, " + std::to_string(s.t) + "/" +
                         std::to_string(s.tWetBulb));
            // The engine's chain as a design uses it: the saturation humidity ratio at the wet
            // bulb and site pressure, the humidity ratio, its enthalpy, and the wet bulb solved
            // back from that humidity ratio.
            const double wsStar = SaturationHumidityRatio(SaturationPressure(s.tWetBulb), pressure_kPa, s.t);
            const double w = HumidityRatioFromWetBulb(s.t, s.tWetBulb, static_cast<float>(wsStar));
            const double h = Enthalpy(s.t, w);
            const double wetBulb = WetBulb(pressure_kPa, s.t, static_cast<float>(w));

            const double wRef = reference::humRatioFromTWetBulb(s.t, s.tWetBulb, pressure_Pa);
            const double hRef = reference::moistAirEnthalpy_kJkg(s.t, wRef);
            const double wetBulbRef = reference::tWetBulbFromHumRatio(s.t, wRef, pressure_Pa);
            // The figures are printed for inspection only; they have no effect on whether the test
            // passes.
            std::cout << "[figures] " << altitude_m << " m " << s.t << "/" << s.tWetBulb << ": W " << w
                      << " ref " << wRef << ", h " << h << " ref " << hRef << ", WB " << wetBulb << " ref "
                      << wetBulbRef << " exact " << WetBulbExact(pressure_kPa, s.t, w) << "\n";
            EXPECT_NEAR(w, wRef, kHumidityRatioTolerance);
            EXPECT_NEAR(h, hRef, kEnthalpyTolerance);
            // Both relaxations must return to the starting wet bulb within 0.15 K, while
            // WetBulbExact must invert the relation to 1e-4 K.
            EXPECT_NEAR(wetBulb, s.tWetBulb, kWetBulbTolerance);
            EXPECT_NEAR(wetBulbRef, s.tWetBulb, kWetBulbTolerance);
            EXPECT_NEAR(WetBulbExact(pressure_kPa, s.t, w), s.tWetBulb, 1e-4)
                << "the relation inverted exactly";
        }
    }
}

TEST(SitePressure, DryBulbAt95IsTheFitAtSeaLevelAndExactElsewhere)
{
    // At 101.325 kPa the pressure form must give exactly the sea-level fit's result.
    EXPECT_EQ(DryBulbAt95(50, 101.325F), DryBulbAt95(50));
    for (const double pressure_kPa : {81.489, 94.322, 109.0}) {
        for (const double h : {20.0, 50.0, 81.19}) {
            // Away from sea level, the result must be a true point at 95 % relative humidity with
            // enthalpy h. That means taking 95 % of the saturation pressure at t, turning it into
            // a humidity ratio at the same pressure, and getting h back to 1e-4.
            const double t = DryBulbAt95(h, pressure_kPa);
            const double w =
                HumidityRatioFromVapourPressure(VapourPressure(95, SaturationPressure(t)), pressure_kPa);
            EXPECT_NEAR(Enthalpy(t, w), h, 1e-4) << pressure_kPa << " kPa, " << h << " kJ/kg";
        }
    }
    // Near sea level the exact line lies within the fit's own error of it (0.57 K
    // at 50 kJ/kg, the exact line being the warmer).
    EXPECT_NEAR(DryBulbAt95(50, 101.3), DryBulbAt95(50) + 0.57, 0.01);
    // An enthalpy of 5000 kJ/kg at 90 kPa has no such point and must throw.
    EXPECT_THROW((void)DryBulbAt95(5000, 90), CalculationError);
}

TEST_F(DesignTest, TheChartIsDrawnAtTheDesignsPressure)
{
    // Before any Main exists, and with a Main at sea level, the chart pressure is the double
    // 101.325 itself.
    EXPECT_EQ(ChartLines::chartPressure_kPa(designState()), 101.325) << "before any design";
    Main main;
    EXPECT_EQ(ChartLines::chartPressure_kPa(designState()), 101.325) << "the double itself at sea level";
    const double seaLevel =
        ChartLines::humidityRatioAt(20, 100, ChartLines::chartPressure_kPa(designState()));
    main.setSiteAltitude(1800);
    const double high_kPa = ChartLines::chartPressure_kPa(designState());
    // At 1800 m the design holds the float 81.489F, and the chart takes that float widened to
    // double, not the double 81.489.
    EXPECT_EQ(high_kPa, static_cast<double>(81.489F));
    // Saturated at 20 degC, the humidity ratio grows roughly in inverse proportion to the
    // pressure. The ratio should be near 101.325 / 81.489, about 1.243.
    EXPECT_NEAR(ChartLines::humidityRatioAt(20, 100, high_kPa) / seaLevel, 101.325 / 81.489, 0.01);
}

TEST_F(DesignTest, TheChartsTitleWritesThePressureAsTheDesignHoldsIt)
{
    Main main;
    EXPECT_EQ(ChartLines::chartTitle(ChartLines::chartPressure_kPa(designState())),
              "Psychrometric chart at 101.325 kPa");
    main.setSiteAltitude(1800);
    // The title prints the pressure as the float's short text, so 81.489F reads "81.489" and 94.5F
    // reads "94.5".
    EXPECT_EQ(ChartLines::chartTitle(ChartLines::chartPressure_kPa(designState())),
              "Psychrometric chart at 81.489 kPa")
        << "not the widened double 81.48899841308594";
    EXPECT_EQ(ChartLines::chartTitle(static_cast<double>(94.5F)), "Psychrometric chart at 94.5 kPa");
}

TEST_F(DesignTest, AMainsChartIsDrawnAtThePressureOfItsOwnContext)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexa-chart-" + std::to_string(::getpid()));
    // The folder and variables are set up only around the plot and cleared as soon as it has run.
    // The checks that follow use only values kept in the chart object.
    std::filesystem::create_directories(folder);
    ::setenv("ARDELVEXA_OUTPUT_DIR", folder.c_str(), 1);
    ::setenv("ARDELVEXA_NO_OPEN", "1", 1);
    // The altitude set on this Main stays in its own context, so the shared design stays at sea
    // level, as the last check confirms.
    CalculationContext mine;
    Main main(mine);
    main.setSiteAltitude(1800);
    Psychrometric& chart = main.Psychrometric();
    chart.setDB1(20);
    chart.setWB1(15);
    chart.HumidityRatio();
    ::unsetenv("ARDELVEXA_OUTPUT_DIR");
    ::unsetenv("ARDELVEXA_NO_OPEN");
    std::filesystem::remove_all(folder);

    // Recomputes the expected point: the humidity ratio from 20/15 at the given pressure, rounded
    // half away from zero to 11 places, then stored as float.
    const auto plotted = [](double pressure_kPa) {
        const double wsStar = SaturationHumidityRatio(SaturationPressure(15), pressure_kPa, 20);
        return static_cast<float>(num::roundHalfAway(HumidityRatioFromWetBulb(20, 15, wsStar), 11));
    };
    ASSERT_TRUE(chart.plottedHumidityRatio(1).has_value());
    EXPECT_EQ(*chart.plottedHumidityRatio(1), plotted(static_cast<double>(81.489F)));
    // Thinner air gives a different point, so the chart must not have used sea-level pressure.
    EXPECT_NE(*chart.plottedHumidityRatio(1), plotted(101.325));
    EXPECT_EQ(ChartLines::chartPressure_kPa(designState()), 101.325) << "the program's design is left alone";
}

TEST_F(DesignTest, BarometricPressureAndSiteAltitude)
{
    Main main;
    // A new Main starts at sea-level pressure.
    EXPECT_EQ(main.BarometricPressure(), 101.325F);
    // clang-format off
    const struct { float kPa; bool accepted; } pressures[] = {
        {60, true}, {110, true}, {59.99F, false}, {110.01F, false}, {NAN, false},
    };
    // clang-format on
    for (const auto& c : pressures) {
        // Each case starts from a stored 90, so a refused value can be seen to leave 90 in place.
        main.setBarometricPressure(90);
        if (c.accepted) {
            main.setBarometricPressure(c.kPa);
            EXPECT_EQ(main.BarometricPressure(), c.kPa);
        } else {
            try {
                // The limits 60 and 110 are accepted, while 59.99, 110.01 and NaN are refused with
                // EngineError number 13.
                main.setBarometricPressure(c.kPa);
                ADD_FAILURE() << c.kPa << " accepted";
            } catch (const EngineError& error) {
                EXPECT_EQ(error.number(), 13);
                EXPECT_EQ(error.description(),
                          "The barometric pressure must be between the values 60 and 110 kPa");
            }
            EXPECT_EQ(main.BarometricPressure(), 90) << "a refused value keeps the stored one";
        }
    }
    // Setting the altitude sets the pressure as well: 600 m gives 94.322.
    main.setSiteAltitude(600);
    EXPECT_EQ(main.BarometricPressure(), 94.322F);
    // Altitudes above 4200 m or below -690 m are refused and leave 94.322 stored.
    EXPECT_THROW(main.setSiteAltitude(4201), EngineError);
    EXPECT_THROW(main.setSiteAltitude(-691), EngineError);
    EXPECT_EQ(main.BarometricPressure(), 94.322F);
    // Building another Main puts the pressure back at sea level, and the earlier Main reads that
    // value too.
    Main another;
    EXPECT_EQ(main.BarometricPressure(), 101.325F) << "a new Main is at sea level again";
}

// The selection example at sea level and high up: the same wet bulb holds more
// water in thinner air, so W and h grow with the altitude; at 0 m every figure is
// the sea-level one.
TEST_F(DesignTest, TheSelectionExampleAtAltitude)
{
    struct Figures {
        // The four outputs compared between sea level and 1800 m: W and h of state 1, the dry bulb
        // of state 2, and the pre-cool saving.
        float w1, h1, dryBulb2, preCool;
    };
    const auto designAt = [](float altitude_m) {
        // The engine state is reset before each design, so figures from one altitude cannot carry
        // into the next.
        resetEngineState();
        Main main;
        setSelectionExample(main);
        main.setSiteAltitude(altitude_m);
        main.InitiateMainCalculations();
        return Figures{main.HumidityRatio_1(), main.Enthaply_1(), main.DryBulb_2(),
                       static_cast<float>(main.PreCoolSaving())};
    };
    // At 0 m every figure must be the exact sea-level one, so adding the altitude setting changes
    // nothing there.
    const Figures sea = designAt(0);
    EXPECT_EQ(sea.w1, 0.0211F);
    EXPECT_EQ(sea.h1, 87.35F);
    EXPECT_EQ(sea.dryBulb2, 27.1F);
    EXPECT_EQ(sea.preCool, 37.0F);
    // Only the direction of change is checked at 1800 m.
    const Figures high = designAt(1800);
    EXPECT_GT(high.w1, sea.w1);
    EXPECT_GT(high.h1, sea.h1);
    EXPECT_NE(high.dryBulb2, sea.dryBulb2);
}

} // namespace
