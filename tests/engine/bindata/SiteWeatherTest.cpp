#include "engine/bindata/SiteWeather.h"
#include "engine/bindata/Bin.h"
#include "engine/bindata/CalculateBinSavings.h"
#include "engine/bindata/DryBulbBins.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/engineering/HeatpipeEffectiveness.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/support/WeatherFileMaker.h"
#include "tests/support/WorkedExamples.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace vexa;
using namespace vexa::BinData;
namespace weather = vexa::test::weather;

namespace {

const SiteWeather& steppedSite()
{
    static const SiteWeather site = siteFromWeather(readWeatherText(weather::steppedYearText()), "");
    return site;
}

} // namespace

TEST(SiteWeather, TenEqualBinsFromTheColdestToTheWarmestHour)
{
    const SiteWeather& site = steppedSite();
    EXPECT_EQ(site.name, "Testland - Testville");
    EXPECT_DOUBLE_EQ(site.elevation_m, 600);
    // -5 to 31 degC in ten bins of 3.6 K, each labelled at its middle; the ten
    // temperatures fall one in each bin, 876 hours each, the warmest closing bin 10.
    // clang-format off
    const std::array<float, 10> dryBulbs = {-3.2F, 0.4F, 4, 7.6F, 11.2F, 14.8F, 18.4F, 22, 25.6F, 29.2F};
    const std::array<float, 10> wetBulbs = {-5, -1, 3, 7, 11, 15, 19, 23, 27, 31}; // saturated: the dry bulb
    // clang-format on
    for (size_t bin = 0; bin < 10; ++bin) {
        SCOPED_TRACE(bin + 1);
        EXPECT_FLOAT_EQ(site.bins.dryBulb_C[bin], dryBulbs[bin]);
        EXPECT_FLOAT_EQ(site.bins.hours[bin], 876);
        EXPECT_FLOAT_EQ(site.bins.wetBulb_C[bin], wetBulbs[bin]);
        EXPECT_FLOAT_EQ(site.bins.relativeHumidity_pct[bin], 100);
    }
    EXPECT_EQ(site.hourlyDryBulb_C.size(), 8760U);
    EXPECT_EQ(site.monthHours[0], 744);
    EXPECT_EQ(site.monthHours[1], 672);
    EXPECT_EQ(std::accumulate(site.monthHours.begin(), site.monthHours.end(), 0), 8760);
    // Each bin's hours sit at one temperature, off its middle: their mean is that.
    const std::array<double, 10> means = meanDryBulbs_C(site.hourlyDryBulb_C);
    for (size_t bin = 0; bin < 10; ++bin) {
        EXPECT_EQ(means[bin], wetBulbs[bin]) << bin + 1;
    }
}

TEST(SiteWeather, AnHourOnAnEdgeGoesToTheBinAboveIt)
{
    // 0.0 to 3.0 degC: edges every 0.3 K. In binary 0.9 lies below its edge (the
    // float 0.9 is 0.899999976) and 2.1 above; as written, each of 0.3, 0.6, ...
    // 2.7 opens its bin, and 3.0, the warmest hour, closes bin 10.
    const std::string text = weather::weatherFileText([](size_t hour) {
        const size_t step = hour % 11; // 0.0, 0.3, ..., 3.0
        const std::string t = num::format(0.3 * static_cast<double>(step), "0.0");
        return weather::HourValues{t, t, "100", "101325"};
    });
    const SiteWeather site = siteFromWeather(readWeatherText(text), "");
    // Hour h is at step h mod 11: 0.0 to 0.9 get 797 hours, 1.2 to 3.0 get 796.
    // The first bin holds 0.0 and nothing else; the last 2.7 and 3.0.
    // clang-format off
    const std::array<float, 10> hours = {797, 797, 797, 797, 796, 796, 796, 796, 796, 2 * 796};
    const std::array<float, 10> labels = {0.2F, 0.5F, 0.8F, 1.1F, 1.4F, 1.7F, 2, 2.3F, 2.6F, 2.9F}; // 0.15 ... 2.85, halves up
    // clang-format on
    for (size_t bin = 0; bin < 10; ++bin) {
        SCOPED_TRACE(bin + 1);
        EXPECT_EQ(site.bins.hours[bin], hours[bin]);
        EXPECT_EQ(site.bins.dryBulb_C[bin], labels[bin]);
    }
    const std::array<double, 10> means = meanDryBulbs_C(site.hourlyDryBulb_C);
    for (size_t bin = 0; bin < 9; ++bin) {
        EXPECT_NEAR(means[bin], 0.3 * static_cast<double>(bin), 1e-9) << bin + 1;
    }
    EXPECT_NEAR(means[9], (2.7 * 796 + 3.0 * 796) / (2 * 796), 1e-9);
}

TEST(SiteWeather, ALabelHalfwayRoundsAwayFromZeroAsTheDecimalsGiveIt)
{
    // 1.0 to 48.0 degC: every middle (3.35, 8.05, ... 45.65) lies halfway between
    // two tenths; as written, each rounds up.
    const std::string text = weather::weatherFileText([](size_t hour) {
        const std::string t = hour % 2 == 0 ? "1.0" : "48.0";
        return weather::HourValues{t, "0", "999", "101325"};
    });
    const SiteWeather site = siteFromWeather(readWeatherText(text), "");
    // clang-format off
    const std::array<float, 10> labels = {3.4F, 8.1F, 12.8F, 17.5F, 22.2F, 26.9F, 31.6F, 36.3F, 41, 45.7F};
    // clang-format on
    for (size_t bin = 0; bin < 10; ++bin) {
        EXPECT_EQ(site.bins.dryBulb_C[bin], labels[bin]) << bin + 1;
    }
    EXPECT_EQ(site.bins.hours[0], 4380);
    EXPECT_EQ(site.bins.hours[9], 4380);
}

TEST(SiteWeather, MeansOfUnevenBinsAndTheHoursOwnPressure)
{
    // 8,000 hours at 20 degC with a 10 degC dew point, 760 at 40 degC with 50 %;
    // the cool hours carry no pressure, so the elevation's (600 m) is used.
    const std::string text = weather::weatherFileText([](size_t hour) {
        return hour < 8000 ? weather::HourValues{"20", "10", "999", "999999"}
                           : weather::HourValues{"40", "99.9", "50", "90000"};
    });
    const SiteWeather site = siteFromWeather(readWeatherText(text), "Hill farm");
    EXPECT_EQ(site.name, "Hill farm");
    EXPECT_FLOAT_EQ(site.bins.hours[0], 8000);
    EXPECT_FLOAT_EQ(site.bins.hours[9], 760);
    for (size_t bin = 1; bin < 9; ++bin) {
        EXPECT_FLOAT_EQ(site.bins.hours[bin], 0) << bin + 1;
        EXPECT_FLOAT_EQ(site.bins.wetBulb_C[bin], 0) << "a bin without hours has no mean";
    }
    using namespace Psycrometric;
    const double p600 = 94.322; // the standard atmosphere at 600 m
    const double wCool = SaturationHumidityRatio(SaturationPressure(10), p600, 20);
    const double pwsCool = SaturationPressure(20);
    const double rhCool = RelativeHumidity(wCool / SaturationHumidityRatio(pwsCool, p600, 20), pwsCool, p600);
    EXPECT_FLOAT_EQ(site.bins.wetBulb_C[0],
                    static_cast<float>(num::roundHalfAway(WetBulbExact(p600, 20, wCool), 1)));
    EXPECT_FLOAT_EQ(site.bins.relativeHumidity_pct[0], static_cast<float>(num::roundHalfAway(rhCool, 1)));
    const double wWarm = HumidityRatioFromVapourPressure(VapourPressure(50, SaturationPressure(40)), 90);
    EXPECT_FLOAT_EQ(site.bins.wetBulb_C[9],
                    static_cast<float>(num::roundHalfAway(WetBulbExact(90, 40, wWarm), 1)));
    EXPECT_FLOAT_EQ(site.bins.relativeHumidity_pct[9], 50);
}

namespace {

// The rating example priced as in the bin tests, then the stepped site chosen.
class SiteSavingsTest : public ::testing::Test {
protected:
    SiteSavingsTest()
    {
        resetEngineState();
        m_main = std::make_unique<Main>();
        m_main->setOptMode(SELECTorRATE::Rating_Mode);
        test::worked::setCoil(*m_main);
        m_main->setVexaApplicationType(VexaType::UK);
        test::worked::setOnCoilAir(*m_main);
        test::worked::setRatedHeatpipe(*m_main);
        m_main->InitiateMainCalculations();
        cost().setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe);
        cost().setMargin(35);
        cost().InitiateCostingCalculations();
    }

    Cost& cost() { return m_main->Cost(); }
    Bin& bin() { return cost().Bin(); }

    std::unique_ptr<Main> m_main;
};

} // namespace

TEST_F(SiteSavingsTest, HourByHourBesideTheBins)
{
    bin().setSite(steppedSite());
    bin().UseBinData();
    const BinState& bins = binState();
    EXPECT_EQ(bins.cityName, "Testland - Testville");
    EXPECT_EQ(bins.savingCaption, "Cost Saving");
    EXPECT_FLOAT_EQ(bins.dryBulb_C[10], 29.2F);
    ASSERT_TRUE(bins.hourly.has_value());

    // The off-coil air is 14 degC: of the ten temperatures 15 to 31 degC save,
    // 876 hours each, every month in proportion to its hours.
    const float effectiveness = HeatpipeSelection::HeatpipeEffectiveness(designState());
    double expected = 0;
    for (const int t : {15, 19, 23, 27, 31}) {
        const float duty = static_cast<float>((t - (effectiveness * (14.0 - t) + t)) * 1.2 * 5);
        expected += 4 * (2 * static_cast<double>(duty)) * 876 / 6;
    }
    EXPECT_NEAR(bin().HourlyAnnualEnergySaving(), expected, 1);
    const double energy = bins.hourly->energySaving_kWh;
    const double energyCost = costingState().energyCost;
    EXPECT_DOUBLE_EQ(bin().HourlyAnnualCostSaving(), num::roundHalfAway(energy * energyCost, 0));
    EXPECT_DOUBLE_EQ(
        bin().HourlyPaybackPeriod(),
        num::roundHalfAway(costingState().paybackPriceBase / bin().HourlyAnnualCostSaving() * 12, 0));
    const double months = std::accumulate(bins.hourly->monthEnergySaving_kWh.begin() + 1,
                                          bins.hourly->monthEnergySaving_kWh.end(), 0.0);
    EXPECT_NEAR(months, energy, 6) << "twelve rounded months";

    // The bins put 15 degC into the bin labelled 14.8, which saves; 11 degC (11.2)
    // saves nothing. The difference is what the labels make of the hours.
    EXPECT_GT(bin().BinAnnualCostSaving(), 0);
    EXPECT_NE(bin().BinAnnualCostSaving(), bin().HourlyAnnualCostSaving());
}

TEST_F(SiteSavingsTest, HoursNoWarmerThanTheOffCoilAirSaveNothing)
{
    // Every hour at 14 degC, the off-coil temperature itself.
    const SiteWeather cool = siteFromWeather(readWeatherText(weather::weatherFileText([](size_t) {
                                                 return weather::HourValues{"14", "10", "80", "101325"};
                                             })),
                                             "");
    bin().setSite(cool);
    bin().UseBinData();
    EXPECT_EQ(bin().HourlyAnnualEnergySaving(), 0);
    EXPECT_EQ(bin().HourlyAnnualCostSaving(), 0);
    EXPECT_EQ(bin().HourlyPaybackPeriod(), 0);
    EXPECT_EQ(bin().BinAnnualCostSaving(), 0);
}

TEST_F(SiteSavingsTest, ACityAfterASiteIsTheCityAgain)
{
    bin().setCity(Country::Qatar_Doha);
    bin().UseBinData();
    const double doha = bin().BinAnnualCostSaving();
    const BinState cityState = binState();

    bin().setSite(steppedSite());
    bin().UseBinData();
    bin().setCity(Country::Qatar_Doha);
    bin().UseBinData();
    EXPECT_EQ(bin().BinAnnualCostSaving(), doha);
    EXPECT_EQ(bin().HourlyAnnualCostSaving(), 0);
    EXPECT_FALSE(binState().hourly.has_value());
    EXPECT_TRUE(binState() == cityState);
}
