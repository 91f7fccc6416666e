/*
 * Checks the psychrometric chart geometry built by ChartLines against the Psycrometric moist-air
 * functions at the chart pressure. It covers the chart's limits, the saturation and
 * relative-humidity curves, the wet-bulb and enthalpy lines, the cooling-coil process curve and
 * the path joining the process states. Each point a curve produces is recomputed independently
 * from saturation pressure and humidity ratio and compared within tight tolerances. saturationAt
 * is the shared reference for "on saturation".
 */
#include "engine/design/ChartLines.h"
#include "engine/engineering/Psycrometric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vexa::ChartLines;
namespace psy = vexa::Psycrometric;

// Humidity ratio of saturated air at t °C and the chart pressure: the saturation vapour pressure
// goes straight into the humidity-ratio formula, with no relative humidity applied.
double saturationAt(double t)
{
    const double pws = psy::SaturationPressure(t);
    return psy::HumidityRatioFromVapourPressure(pws, kChartPressure_kPa);
}

// The cases sit on or just past the edges. The corner of 50 °C and 0.03 kg/kg is accepted, so both
// upper limits are inclusive, while 50.01 °C or 0.0301 kg/kg is refused.
TEST(ChartLines, TheChartsLimitsAcceptTheirBoundsAndRefuseBeyond)
{
    // clang-format off
    const struct { double dryBulb; double w; bool fits; } cases[] = {
        {50.0,  0.03,   true},
        {50.01, 0.01,   false},
        {20.0,  0.0301, false},
        {-5.0,  0.0,    true},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(fitsTheChart(c.dryBulb, c.w), c.fits) << c.dryBulb << " " << c.w;
    }
}

TEST(ChartLines, RelativeHumidityCurvesLieOnTheMoistAirFunctions)
{
    // The curve must have more than 50 points, each equal to saturationAt within 1e-12 and none
    // above the highest humidity ratio beyond rounding.
    const ChartCurve saturation = saturationCurve(kChartPressure_kPa);
    ASSERT_GT(saturation.size(), 50U);
    for (const ChartPoint& p : saturation) {
        EXPECT_NEAR(p.humidityRatio, saturationAt(p.dryBulb), 1e-12);
        EXPECT_LE(p.humidityRatio, kHighestHumidityRatio + 1e-12);
    }
    // The saturation curve leaves through the top of the chart, at 0.03 kg/kg.
    EXPECT_NEAR(saturation.back().humidityRatio, kHighestHumidityRatio, 1e-9);
    // Nine lines in 10 % steps. Line i stands for rh = 10 × (i + 1), so index 4 is 50 %. Each of
    // its points must match the humidity ratio from the vapour pressure at that humidity.
    const std::vector<ChartLine> lines = relativeHumidityLines(kChartPressure_kPa);
    ASSERT_EQ(lines.size(), 9U);
    EXPECT_EQ(lines.front().label, "10 %");
    EXPECT_EQ(lines.back().label, "90 %");
    for (size_t i = 0; i < lines.size(); ++i) {
        const double rh = 10.0 * static_cast<double>(i + 1);
        for (const ChartPoint& p : lines[i].points) {
            const double pws = psy::SaturationPressure(p.dryBulb);
            EXPECT_NEAR(
                p.humidityRatio,
                psy::HumidityRatioFromVapourPressure(psy::VapourPressure(rh, pws), kChartPressure_kPa),
                1e-12);
        }
    }
}

TEST(ChartLines, WetBulbAndEnthalpyLinesRunFromSaturationToDryAir)
{
    for (const ChartLine& line : wetBulbLines(kChartPressure_kPa)) {
        ASSERT_FALSE(line.points.empty()) << line.label;
        // The text after a label's third character is parsed as the line's wet bulb. The enthalpy
        // labels carry their value after two characters, so "h 10" gives 10.
        const double tStar = std::stod(line.label.substr(3));
        // It starts saturated at its own wet bulb and ends on the dry-air axis or the
        // right edge of the chart.
        EXPECT_NEAR(line.points.front().dryBulb, tStar, 0.1) << line.label; // the enhancement factor
        EXPECT_NEAR(line.points.front().humidityRatio, saturationAt(line.points.front().dryBulb), 1e-9)
            << line.label;
        const ChartPoint& last = line.points.back();
        // The line must end either at zero humidity ratio or exactly at the chart's highest dry
        // bulb.
        EXPECT_TRUE(std::abs(last.humidityRatio) < 1e-9 || last.dryBulb == kHighestDryBulb_C) << line.label;
        for (const ChartPoint& p : line.points) {
            // WetBulb stops within 0.0001 kg/kg of the humidity ratio: a few tenths of
            // a degree at the cold end of the chart.
            if (p.humidityRatio > 0.001) {
                EXPECT_NEAR(psy::WetBulb(kChartPressure_kPa, p.dryBulb, p.humidityRatio), tStar, 0.2)
                    << line.label << " at " << p.dryBulb;
            }
        }
    }
    const std::vector<ChartLine> enthalpies = enthalpyLines(kChartPressure_kPa);
    EXPECT_EQ(enthalpies.front().label, "h 10");
    for (const ChartLine& line : enthalpies) {
        const double h = std::stod(line.label.substr(2));
        for (const ChartPoint& p : line.points) {
            // Every point of an enthalpy line has that enthalpy within 1e-9 and lies on or below
            // saturation.
            EXPECT_NEAR(psy::Enthalpy(p.dryBulb, p.humidityRatio), h, 1e-9) << line.label;
            EXPECT_LE(p.humidityRatio, saturationAt(p.dryBulb) + 1e-9) << line.label;
        }
        // A line below the top of the chart starts on the saturation curve.
        const ChartPoint& first = line.points.front();
        // A line can start on the top edge instead of on saturation. Only starts more than 1e-6
        // below the highest humidity ratio are checked against saturationAt.
        if (first.humidityRatio < kHighestHumidityRatio - 1e-6) {
            EXPECT_NEAR(first.humidityRatio, saturationAt(first.dryBulb), 1e-9) << line.label;
        }
    }
}

TEST(ChartLines, TheCoolingCoilProcessNeverRisesAboveSaturation)
{
    // clang-format off
    const struct { const char* name; ChartPoint onCoil; ChartPoint offCoil; } cases[] = {
        {"selection example, 92 % on the coil", {27.1, 0.021147}, {12.1, 0.008323}},
        {"state 2 on the 95 % line",            {24.0, 0.017800}, { 8.0, 0.006290}},
        {"saturated at both ends",              {30.0, saturationAt(30)}, {10.0, saturationAt(10)}},
        {"dry coil: a falling straight line",   {30.0, 0.010000}, {20.0, 0.009000}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The curve must start at the on-coil dry bulb and end at the off-coil humidity ratio
        // exactly. Every point must stay at or below saturation, with a relative allowance of
        // 1e-12 for rounding.
        const ChartCurve curve = coolingCoilProcess(c.onCoil, c.offCoil, kChartPressure_kPa);
        EXPECT_EQ(curve.front().dryBulb, c.onCoil.dryBulb) << c.name;
        EXPECT_EQ(curve.back().humidityRatio, c.offCoil.humidityRatio) << c.name;
        for (const ChartPoint& p : curve) {
            EXPECT_LE(p.humidityRatio, saturationAt(p.dryBulb) * (1 + 1e-12))
                << c.name << " at " << p.dryBulb;
        }
    }
    // The straight chord of the selection example would cross above saturation.
    const ChartPoint mid{19.6, (0.021147 + 0.008323) / 2};
    // 19.6 °C is the mean of 27.1 and 12.1, and 0.014735 is the mean humidity ratio. That midpoint
    // lies above saturation, so a straight chord would fail the check above.
    EXPECT_GT(mid.humidityRatio, saturationAt(mid.dryBulb));
}

TEST(ChartLines, TheProcessPathJoinsTheStatesInOrder)
{
    // The path must have more than four points, yet the first two are the first two states and the
    // last two are the last two. Any extra points can only lie between 27.1 °C and 12.1 °C, on the
    // coil process.
    const std::array<ChartPoint, 4> states{{{33, 0.0211}, {27.1, 0.0211}, {12.1, 0.0083}, {18, 0.0083}}};
    const ChartCurve path = processPath(states, kChartPressure_kPa);
    ASSERT_GT(path.size(), 4U);
    EXPECT_EQ(path[0].dryBulb, 33);
    EXPECT_EQ(path[1].dryBulb, 27.1);
    EXPECT_EQ(path[path.size() - 2].dryBulb, 12.1);
    EXPECT_EQ(path.back().dryBulb, 18);
}

} // namespace
