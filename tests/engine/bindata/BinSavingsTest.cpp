#include "engine/bindata/Bin.h"
#include "engine/bindata/CalculateBinSavings.h"
#include "engine/common/EngineError.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/BinState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/support/WorkedExamples.h"

#include <gtest/gtest.h>

#include <array>

using namespace vexa;

namespace {

// The rating example (1200 x 1800 mm, 5 m3/s, 2 rows at 8 fins per inch, DB3 14)
// priced as a horseshoe at 35 %: sterling price 1508, effectiveness 0.2427.
class BinTest : public ::testing::Test {
protected:
    BinTest()
    {
        m_main.setOptMode(SELECTorRATE::Rating_Mode);
        test::worked::setCoil(m_main);
        m_main.setVexaApplicationType(VexaType::UK);
        test::worked::setOnCoilAir(m_main);
        test::worked::setRatedHeatpipe(m_main);
        m_main.InitiateMainCalculations();
        cost().setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe);
        cost().setMargin(35);
        cost().InitiateCostingCalculations();
    }

    Cost& cost() { return m_main.Cost(); }
    Bin& bin() { return cost().Bin(); }

private:
    struct FreshEngine {
        FreshEngine() { resetEngineState(); }
    };
    FreshEngine m_fresh;

protected:
    Main m_main;
};

// Restores an empty presenter when a test ends.
struct PresenterGuard {
    ~PresenterGuard() { setBinWindowsPresenter({}); }
};

} // namespace

TEST(BinSavings, EnergyOfOneBin)
{
    // clang-format off
    const struct { float effectiveness; float offCoil; float airFlow; float dryBulb; float hours; double kWh; } cases[] = {
        {0.5F, 12, 10, 32, 100, 16000}, // t2 = 22, 120 kW precool, 4 x 240 x 100 / 6
        {0.5F, 30, 10, 30, 100, 0},     // no warmer than the off-coil air
        {0.5F, 30, 10, 28, 100, 0},
        {0.5F, 12, 10, 32, 0,   0},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(BinData::binEnergySaving_kWh(c.effectiveness, c.offCoil, c.airFlow, c.dryBulb, c.hours),
                  c.kWh)
            << c.dryBulb;
    }
}

TEST_F(BinTest, SavingsFromTheWeatherBinsOfACity)
{
    // clang-format off
    const struct {
        Country city; std::array<double, 10> kWh; std::array<double, 10> money;
        double precool; double reheat; double total; double payback;
    } cases[] = {
        {Country::Qatar_Doha,
         {0, 28, 3652, 19357, 38730, 51775, 47789, 20914, 6221, 342},
         {0, 8, 1096, 5807, 11619, 15533, 14337, 6274, 1866, 103}, 14161, 42482, 56643, 0},
        {Country::United_Kingdom_London, // only the bins above DB3 14 save
         {0, 0, 0, 0, 0, 0, 6861, 8305, 3028, 381},
         {0, 0, 0, 0, 0, 0, 2058, 2492, 908, 114}, 1393, 4179, 5572, 3},
        {Country::Kuwait_Kuwait_City,
         {0, 0, 0, 13167, 25607, 41999, 42991, 51639, 39063, 1973},
         {0, 0, 0, 3950, 7682, 12600, 12897, 15492, 11719, 592}, 16233, 48699, 64932, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        bin().setCity(c.city);
        bin().UseBinData();
        const BinState& bins = binState();
        double totalEnergy = 0;
        for (size_t i = 1; i <= 10; ++i) {
            EXPECT_EQ(bins.energySaving_kWh[i], c.kWh[i - 1]) << "bin " << i;
            EXPECT_EQ(bins.moneySaving[i], c.money[i - 1]) << "bin " << i;
            totalEnergy += c.kWh[i - 1];
        }
        EXPECT_EQ(bins.totalEnergySaving_kWh, totalEnergy);
        EXPECT_EQ(bins.totalMoneySaving, c.total);
        EXPECT_EQ(bin().BinAnnualPreCoolSaving(), c.precool);
        EXPECT_EQ(bin().BinAnnualReHeatSaving(), c.reheat);
        EXPECT_EQ(bin().BinAnnualCostSaving(), c.total);
        EXPECT_EQ(bin().BinPaybackPeriod(), c.payback);
        EXPECT_EQ(cost().PaybackPeriod(), c.payback); // the bin payback replaces the design-point one
    }
}

// The bin payback divides the same price as the design-point payback (in the
// currency of the energy cost) by the money the bins save in that currency:
// price base x 12 / saving, whatever the exchange rate.
TEST_F(BinTest, PaybackIsOnThePriceInTheCurrencyOfTheSavings)
{
    // clang-format off
    const struct { Country city; double exchangeRate; double energyCost; int32_t foreign; double saving; double payback; } cases[] = {
        {Country::United_Kingdom_London, 1,   0.03, 1309, 557,  28}, // on the sterling price 1508: 32
        {Country::UAE_Dubai,             5.3, 0.03, 6938, 7350, 11}, // on the sterling price 1508: 2
    };
    // clang-format on
    for (const auto& c : cases) {
        cost().setExchangeRate(c.exchangeRate);
        cost().setEnergyCost(c.energyCost);
        cost().InitiateCostingCalculations();
        bin().setCity(c.city);
        bin().UseBinData();
        EXPECT_EQ(cost().ExWorksPriceForeign(), c.foreign) << int(c.city);
        EXPECT_EQ(bin().BinAnnualCostSaving(), c.saving) << int(c.city);
        EXPECT_EQ(bin().BinPaybackPeriod(), c.payback) << int(c.city);
        EXPECT_EQ(cost().PaybackPeriod(), c.payback) << int(c.city);
    }
}

// With a cooling coil only the heat pipe's share is paid back, as at the design point.
TEST_F(BinTest, PaybackOfACombinationUnitIsOnTheHeatPipeShare)
{
    m_main.setHeatpipeType(Heatpipe::Chilled_Water);
    m_main.setFinType_CoolingCoil(FinType::Louvre);
    m_main.setInletWaterTemp(6);
    m_main.setOutletWaterTemp(12);
    m_main.InitiateMainCalculations();
    cost().setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe);
    cost().setExchangeRate(5.3);
    cost().setEnergyCost(0.03);
    cost().InitiateCostingCalculations();
    const double designSaving = cost().AnnualCostSaving();
    const double designPayback = cost().PaybackPeriod();
    bin().setCity(Country::UAE_Dubai);
    bin().UseBinData();
    ASSERT_GT(bin().BinAnnualCostSaving(), 0);
    // Both paybacks are whole months of one price: price = payback x saving / 12, each within
    // half a month's saving of it.
    const double designPrice = designPayback * designSaving / 12;
    const double binPrice = bin().BinPaybackPeriod() * bin().BinAnnualCostSaving() / 12;
    EXPECT_NEAR(binPrice, designPrice, (designSaving + bin().BinAnnualCostSaving()) / 24);
    EXPECT_LT(designPrice, cost().ExWorksPriceForeign()); // the coil's cost is left out
}

TEST_F(BinTest, BahrainUsesDohasTableWithItsOwnCaption)
{
    bin().setCity(Country::Qatar_Doha);
    bin().UseBinData();
    const std::array<double, 11> doha = binState().moneySaving;
    bin().setCity(Country::Bahrain_Manama);
    bin().UseBinData();
    EXPECT_EQ(binState().moneySaving, doha);
    EXPECT_EQ(binState().savingCaption, "Cost Saving (BHD)");
}

TEST_F(BinTest, NothingWarmerThanTheOffCoilAirSavesNothing)
{
    designState().air[3].dryBulb = 30; // London's warmest bin is 28
    bin().setCity(Country::United_Kingdom_London);
    cost().setEnergyCost(0.000001); // a design-point payback of many months
    cost().InitiateCostingCalculations();
    ASSERT_GT(cost().PaybackPeriod(), 0);
    bin().UseBinData();
    EXPECT_EQ(binState().totalEnergySaving_kWh, 0);
    EXPECT_EQ(bin().BinAnnualCostSaving(), 0);
    EXPECT_EQ(bin().BinAnnualPreCoolSaving(), 0);
    EXPECT_EQ(bin().BinPaybackPeriod(), 0);
    EXPECT_EQ(cost().PaybackPeriod(), 0);
}

TEST_F(BinTest, ResultsAreZeroUntilUsedAndTheTableIsLondonUnlessChosen)
{
    EXPECT_EQ(bin().BinAnnualPreCoolSaving(), 0);
    EXPECT_EQ(bin().BinAnnualReHeatSaving(), 0);
    EXPECT_EQ(bin().BinAnnualCostSaving(), 0);
    EXPECT_EQ(bin().BinPaybackPeriod(), 0);
    bin().UseBinData();
    EXPECT_EQ(binState().dryBulb_C[1], -8); // table 0 without a City
    EXPECT_EQ(bin().BinAnnualCostSaving(), 5572);
}

TEST_F(BinTest, TheDesignAirOnDryBulbIsLeftAsItWas)
{
    bin().setCity(Country::Qatar_Doha);
    bin().UseBinData();
    EXPECT_EQ(designState().air[1].dryBulb, 33);
}

TEST_F(BinTest, BinWindowsAreShownOnlyWhenAPresenterIsSet)
{
    PresenterGuard guard;
    bin().UseBinData(); // headless: nothing to show
    int shown = 0;
    double totalSeen = -1;
    setBinWindowsPresenter([&] {
        ++shown;
        totalSeen = binState().totalMoneySaving;
    });
    bin().setCity(Country::Qatar_Doha);
    bin().UseBinData();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(totalSeen, 56643); // shown after the calculation
}

TEST(BinSavingsWithoutADesign, IsACalculationError)
{
    resetEngineState();
    Main main;
    try {
        main.Cost().Bin().UseBinData();
        ADD_FAILURE() << "no error";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.description(),
                  "Bin savings: the design gives no heat pipe effectiveness; calculate the design first");
    }
}
