/*
 * Checks the text of engine inputs kept with a quoted item, which is captured from the engine's
 * records after a design and a costing calculation. Each parameterised case sets up a Main, runs
 * its calculations, sets up its Cost, runs the costing, may edit the records, and then compares
 * the captured text byte for byte. The same text is then parsed and run again on a fresh
 * CalculationContext, which must give the same text and leave the program's context untouched.
 * Further tests check that lines which cannot be parsed or given are refused with a message, and
 * how a stored item's location turns into a Bin.City input.
 */
#include "engine/quotestore/EngineInputs.h"
#include "engine/bindata/Bin.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/common/EngineError.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/quotestore/EngineInputsRun.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/support/WorkedExamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexa::test {

namespace {

using namespace worked;

// One state of the engine's records after a design and a costing, and the inputs
// text kept with its item. The text is stored data: every line, its order and
// its number text must stay as it is.
struct KeptTextCase {
    // Used as the test name by the generator at instantiation, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // Runs on a fresh Main before InitiateMainCalculations.
    std::function<void(Main&)> design;
    // Runs on main.Cost() after the main calculations and before InitiateCostingCalculations.
    std::function<void(Cost&)> costing;
    // Edits the records after the calculations, for states the windows leave
    // behind that the objects' lets do not give (none: the text runs again).
    std::function<void(DesignState&, CostingState&)> records;
    // Passed to capturedEngineInputs; in these cases Bin lines appear only when it is true, and
    // ImportedSiteBinsNotUsed calls UseBinData yet expects none.
    bool usedBinData;
    // The exact text, including the newline after the last line; being raw strings, backslashes in
    // it are literal.
    const char* expected;
};

// Builds a site of ten bins in which only the first two have hours, so the rest still appear in
// Bin.SiteBins with 0 hours.
BinData::SiteWeather twoBinSite()
{
    BinData::SiteWeather site;
    // The '=' and backslash test that a value may hold both: the expected text writes it as "Depot
    // = roof\\east", with the backslash doubled.
    site.name = "Depot = roof\\east";
    for (size_t bin = 0; bin < 10; ++bin) {
        // Bin.SiteBins lists each bin as dry bulb, wet bulb, humidity, hours; bin 1 gives "21.5
        // 15.433333 55 876.5".
        site.bins.dryBulb_C[bin] = 20.5F + static_cast<float>(bin);
        // bin is converted to float before the division by 3, so bin 4 gives 15.1 + 1.3333334 and
        // is written with float digits as 16.433334.
        site.bins.wetBulb_C[bin] = 15.1F + static_cast<float>(bin) / 3;
        site.bins.relativeHumidity_pct[bin] = 55;
        site.bins.hours[bin] = bin < 2 ? 876.5F : 0;
    }
    return site;
}

// Built once on first call and returned by reference for ValuesIn to copy at instantiation.
const std::vector<KeptTextCase>& keptTextCases()
{
    // Converts to an empty std::function, so c.records tests false for the cases that use it.
    const std::nullptr_t none = nullptr;
    // clang-format off
    static const std::vector<KeptTextCase> cases = {
        {"SelectionWetBulbHorseshoe", setSelectionExample,
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe); }, none, false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=1
Main.TubeDiameter=12
Main.FinType_Heatpipe=0
Main.OptMode=0
Main.FinMaterial=0
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_4=18
Main.WetBulb_4=14
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Cost.HeatpipeStyle=0
Cost.CasingMaterial=0
Cost.DrainpanType=0
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=0
Cost.ExchangeRate=1
Cost.EnergyCost=0.3
Cost.AnnualRunningHours=3000
Cost.AdditionalCost=0
Result.ExWorksPriceForeign=896
)"},
        {"RatingStraightVerticalStainless", setRatingExample,
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); c.setOrienitation(OrientationType::Vertical);
                       // Only cases that set an orientation write a Cost.Orienitation line
                       // (Vertical gives 1 here, Horizontal gives 0 below); the straight cases
                       // that set none have no such line.
                       c.setOptEliminators(true); c.setCasingMaterial(CasingMat::Stainless); c.setDrainpanType(Drainpan::Flat);
                       c.setOptStainlessSteelDrainpan(true); }, none, false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=1
Main.TubeDiameter=12
Main.FinType_Heatpipe=0
Main.OptMode=1
Main.FinMaterial=0
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_3=14
Main.FPI_Heatpipe=8
Main.NoOfRowsHeatpipe=2
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Cost.HeatpipeStyle=1
Cost.CasingMaterial=1
Cost.DrainpanType=1
Cost.OptStainlessSteelDrainpan=1
Cost.OptEliminators=1
Cost.Orienitation=1
Cost.Margin=0
Cost.ExchangeRate=1
Cost.EnergyCost=0.3
Cost.AnnualRunningHours=3000
Cost.AdditionalCost=0
Result.ExWorksPriceForeign=1670
)"},
        {"SelectionChilledWaterCityBins",
         [](Main& m) { setSelectionExample(m); m.setHeatpipeType(Heatpipe::Chilled_Water); m.setFinType_CoolingCoil(FinType::Ripple);
                       // The cooling-coil and water lines appear only when HeatpipeType is not 1;
                       // 12.5F is written as 12.5.
                       m.setInletWaterTemp(7); m.setOutletWaterTemp(12.5F); },
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); commercial(c); c.Bin().setCity(Country::UAE_Dubai); c.Bin().UseBinData(); },
         none, true,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=0
Main.TubeDiameter=12
Main.FinType_Heatpipe=0
Main.OptMode=0
Main.FinMaterial=0
Main.FinType_CoolingCoil=1
Main.InletWaterTemp=7
Main.OutletWaterTemp=12.5
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_4=18
Main.WetBulb_4=14
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Cost.HeatpipeStyle=0
Cost.CasingMaterial=0
Cost.DrainpanType=0
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=25
Cost.ExchangeRate=4.65
Cost.EnergyCost=0.12
Cost.AnnualRunningHours=6000
Cost.AdditionalCost=150.5
Bin.City=4
Bin.UseBinData=1
Result.ExWorksPriceForeign=14741
)"},
        {"RatingRefrigerantCopperRipple",
         [](Main& m) { setRatingExample(m); m.setHeatpipeType(Heatpipe::Refrigerant); m.setEvaporatingTemperature(5.5F);
                       // Sloping gives DrainpanType=2, against Flat 1 and Perforated 3 in the
                       // other cases; FinType_CoolingCoil=0 is written although it was never set.
                       m.setFinMaterial(FinMat::Copper); m.setFinType_Heatpipe(FinType::Ripple); },
         [](Cost& c) { c.setDrainpanType(Drainpan::Sloping); }, none, false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=2
Main.TubeDiameter=12
Main.FinType_Heatpipe=1
Main.OptMode=1
Main.FinMaterial=1
Main.FinType_CoolingCoil=0
Main.EvaporatingTemperature=5.5
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_3=14
Main.FPI_Heatpipe=8
Main.NoOfRowsHeatpipe=2
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Cost.HeatpipeStyle=0
Cost.CasingMaterial=0
Cost.DrainpanType=2
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=0
Cost.ExchangeRate=1
Cost.EnergyCost=0.3
Cost.AnnualRunningHours=3000
Cost.AdditionalCost=0
Result.ExWorksPriceForeign=4199
)"},
        {"SelectionRelativeHumidityVinyl",
         [](Main& m) { setSelectionExample(m); m.setOptWetBulb(WBorRH::Relative_Humidity); m.setRelativeHumidity_1(62.3F);
                       // With OptWetBulb=1 the text writes RelativeHumidity_1 and _4 in place of
                       // the wet-bulb lines.
                       m.setRelativeHumidity_4(64); m.setFinMaterial(FinMat::Vinyl); },
         [](Cost& c) { c.setDrainpanType(Drainpan::Perforated); c.setMargin(40); }, none, false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=1
Main.TubeDiameter=12
Main.FinType_Heatpipe=0
Main.OptMode=0
Main.FinMaterial=2
Main.OptWetBulb=1
Main.DryBulb_1=33
Main.RelativeHumidity_1=62.3
Main.DryBulb_4=18
Main.RelativeHumidity_4=64
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Cost.HeatpipeStyle=2
Cost.CasingMaterial=0
Cost.DrainpanType=3
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=40
Cost.ExchangeRate=1
Cost.EnergyCost=0.3
Cost.AnnualRunningHours=3000
Cost.AdditionalCost=0
Result.ExWorksPriceForeign=1318
)"},
        {"RatingOtherRangeHorizontalAt1800m",
         [](Main& m) { setRatingExample(m); m.setVexaApplicationType(VexaType::Sharjah); m.setTubeDiameter("3/8");
                       // The altitude is kept only as Main.BarometricPressure=81.489; the run test
                       // below refuses a Main.SiteAltitude line.
                       m.setFinMaterial(FinMat::Blygold); m.setSiteAltitude(1800); },
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); c.setOrienitation(OrientationType::Horizontal); commercial(c); },
         none, false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=1
Main.HeatpipeType=1
Main.TubeDiameter=3/8
Main.FinType_Heatpipe=0
Main.OptMode=1
Main.FinMaterial=3
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_3=14
Main.FPI_Heatpipe=8
Main.NoOfRowsHeatpipe=2
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Main.BarometricPressure=81.489
Cost.HeatpipeStyle=1
Cost.CasingMaterial=0
Cost.DrainpanType=0
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Orienitation=0
Cost.Margin=25
Cost.ExchangeRate=4.65
Cost.EnergyCost=0.12
Cost.AnnualRunningHours=6000
Cost.AdditionalCost=150.5
Result.ExWorksPriceForeign=8798
)"},
        {"ImportedSiteBinsNotUsed", setRatingExample,
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); commercial(c); c.Bin().setSite(twoBinSite()); c.Bin().UseBinData(); },
         none, false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=1
Main.TubeDiameter=12
Main.FinType_Heatpipe=0
Main.OptMode=1
Main.FinMaterial=0
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_3=14
Main.FPI_Heatpipe=8
Main.NoOfRowsHeatpipe=2
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Cost.HeatpipeStyle=1
Cost.CasingMaterial=0
Cost.DrainpanType=0
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=25
Cost.ExchangeRate=4.65
Cost.EnergyCost=0.12
Cost.AnnualRunningHours=6000
Cost.AdditionalCost=150.5
Result.ExWorksPriceForeign=5478
)"},
        {"ImportedSiteBinsUsedAt94kPa",
         [](Main& m) { setRatingExample(m); m.setBarometricPressure(94.322F); },
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); commercial(c); c.Bin().setSite(twoBinSite()); c.Bin().UseBinData(); },
         none, true,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=1
Main.TubeDiameter=12
Main.FinType_Heatpipe=0
Main.OptMode=1
Main.FinMaterial=0
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_3=14
Main.FPI_Heatpipe=8
Main.NoOfRowsHeatpipe=2
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=5
Main.BarometricPressure=94.322
Cost.HeatpipeStyle=1
Cost.CasingMaterial=0
Cost.DrainpanType=0
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=25
Cost.ExchangeRate=4.65
Cost.EnergyCost=0.12
Cost.AnnualRunningHours=6000
Cost.AdditionalCost=150.5
Bin.Site=Depot = roof\\east
Bin.SiteBins=20.5 15.1 55 876.5 21.5 15.433333 55 876.5 22.5 15.766667 55 0 23.5 16.1 55 0 24.5 16.433334 55 0 25.5 16.766666 55 0 26.5 17.1 55 0 27.5 17.433334 55 0 28.5 17.766666 55 0 29.5 18.1 55 0
Bin.UseBinData=1
Result.ExWorksPriceForeign=5478
)"},
        // The records as they are read, not as the objects report them: the wet bulb
        // of state 4 as entered, texts never set, a tube text to escape.
        {"RecordsReadAsTheyStand", setSelectionExample,
         [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); },
         [](DesignState& ds, CostingState& cs) {
             // WetBulb_4 is written from enteredWetBulb_4 (14.25), not from air[4] (13.5); empty
             // texts such as the application type are written as code 0.
             ds.enteredWetBulb_4 = 14.25F; ds.air[4].wetBulb = 13.5F; ds.applicationType = "";
             // Written as "1/2\nback\\slash\r": the line feed, backslash and carriage return are
             // escaped, so the value stays on its one line.
             ds.finMaterial = ""; ds.finTypeHeatpipe = ""; ds.tubeDiameter = "1/2\nback\\slash\r";
             // With heatPipeOnly false and refrigerant true the text gives HeatpipeType=2, with
             // the cooling-coil and evaporating lines.
             ds.heatPipeOnly = false; ds.refrigerant = true; ds.finTypeCoolingCoil = "";
             // Floats are written in float precision: 0.1F as 0.1 and 1.0F/3 as 0.33333334.
             ds.evaporatingTemp_C = 0.1F; ds.airFlowRate_m3s = 1.0F / 3; cs.casingMaterial = "";
             // Doubles are written in double precision (1.0/3 as 0.3333333333333333); 1e-7 is
             // written as 1e-07, and the negative price is kept.
             cs.drainpanType = ""; cs.exchangeRate = 1.0 / 3; cs.energyCost = 1e-7; cs.exWorksPriceForeign = -12;
             // With both style flags set the text gives HeatpipeStyle=0, the value the horseshoe
             // case writes.
             cs.margin_pct = -5; cs.horseshoeStyle = true; cs.straightStyle = true; },
         false,
         R"(VexaEngineInputs=1
Main.VexaApplicationType=0
Main.HeatpipeType=2
Main.TubeDiameter=1/2\nback\\slash\r
Main.FinType_Heatpipe=0
Main.OptMode=0
Main.FinMaterial=0
Main.FinType_CoolingCoil=0
Main.EvaporatingTemperature=0.1
Main.OptWetBulb=0
Main.DryBulb_1=33
Main.WetBulb_1=27.5
Main.DryBulb_4=18
Main.WetBulb_4=14.25
Main.Finned_Height=1200
Main.Finned_Width=1800
Main.AirFlowRate=0.33333334
Cost.HeatpipeStyle=0
Cost.CasingMaterial=0
Cost.DrainpanType=0
Cost.OptStainlessSteelDrainpan=0
Cost.OptEliminators=0
Cost.Margin=-5
Cost.ExchangeRate=0.3333333333333333
Cost.EnergyCost=1e-07
Cost.AnnualRunningHours=3000
Cost.AdditionalCost=0
Result.ExWorksPriceForeign=-12
)"},
    };
    // clang-format on
    return cases;
}

// The calculations write the shared records that designState() and costingState() return, so they
// are reset on both sides of each test to keep cases from seeing one another.
class KeptInputsTextTest : public ::testing::TestWithParam<KeptTextCase> {
protected:
    void SetUp() override { resetEngineState(); }
    void TearDown() override { resetEngineState(); }
};

TEST_P(KeptInputsTextTest, TheTextKeptWithAnItemIsExactlyAsItWasAlwaysWritten)
{
    const KeptTextCase& c = GetParam();
    Main main;
    c.design(main);
    // Runs before the costing is set up, because the costing reads the main results through
    // main.Cost().
    main.InitiateMainCalculations();
    Cost& cost = main.Cost();
    c.costing(cost);
    cost.InitiateCostingCalculations();
    // Edits come after both calculations, so they override what the calculations left behind.
    if (c.records) {
        c.records(designState(), costingState());
    }
    // This overload reads the program's own records, unlike the context overload in the next test.
    EXPECT_EQ(store::engineInputsText(store::capturedEngineInputs(c.usedBinData)), c.expected);
}

TEST_P(KeptInputsTextTest, TheKeptTextRunAgainKeepsTheSameText)
{
    const KeptTextCase& c = GetParam();
    if (c.records) {
        GTEST_SKIP() << "the records were edited after the calculations";
    }
    // On a context of its own: the program's records stay as they were.
    const CalculationContext before = programContext();
    CalculationContext context;
    // Parses the kept text, calculates on the fresh context, then captures from that context.
    store::calculateFromInputs(context, store::parseEngineInputs(c.expected));
    EXPECT_EQ(store::engineInputsText(store::capturedEngineInputs(context, c.usedBinData)), c.expected);
    EXPECT_EQ(programContext(), before);
}

INSTANTIATE_TEST_SUITE_P(EngineStates, KeptInputsTextTest, ::testing::ValuesIn(keptTextCases()),
                         [](const auto& c) { return std::string(c.param.name); });

// Inputs the engine cannot be given are refused by name, before any is given.
TEST(KeptInputsRunTest, InputsThatCannotBeGivenAreRefusedWithWhatIsWrong)
{
    // The header line that every kept text starts with.
    const std::string start = "VexaEngineInputs=1\n";
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Main.AirFlowRates=5",            "The engine inputs cannot be read: Main.AirFlowRates is no input of the engine"},
        {"Main.SiteAltitude=100",          "The engine inputs cannot be read: Main.SiteAltitude is no input of the engine"},
        {"Cost.Sizes=1x2x3",               "The engine inputs cannot be read: Cost.Sizes is no input of the engine"},
        {"Main.AirFlowRate=5 m3/s",        "The engine inputs cannot be read: Main.AirFlowRate=5 m3/s is not a number"},
        {"Main.AirFlowRate=",              "The engine inputs cannot be read: Main.AirFlowRate= is not a number"},
        {"Main.Finned_Height=1200.5",      "The engine inputs cannot be read: Main.Finned_Height=1200.5 is not a number"},
        {"Main.Finned_Height=3000000000",  "The engine inputs cannot be read: Main.Finned_Height=3000000000 is not a number"},
        {"Cost.Margin=40000",              "The engine inputs cannot be read: Cost.Margin=40000 is not a number"},
        {"Cost.ExchangeRate=x",            "The engine inputs cannot be read: Cost.ExchangeRate=x is not a number"},
        {"Main.OptMode=Rating",            "The engine inputs cannot be read: Main.OptMode=Rating is not a number"},
        {"Cost.OptEliminators=true",       "The engine inputs cannot be read: Cost.OptEliminators=true is not 1 or 0"},
        {"Cost.OptEliminators=2",          "The engine inputs cannot be read: Cost.OptEliminators=2 is not 1 or 0"},
        {"Bin.UseBinData=yes",             "The engine inputs cannot be read: Bin.UseBinData=yes is not 1 or 0"},
        {"Main.AirFlowRate=30",            "The air flow rate must be between the values 0.1 and 25"},
        {"Main.OptMode=7",                 "Invalid Selection"},
    };
    // clang-format on
    for (const auto& [line, message] : cases) {
        // A fresh context for each line, so one refused input cannot affect the next.
        CalculationContext context;
        // Left as is when nothing throws, so the failure shows the line that was accepted.
        std::string what = "(nothing thrown)";
        try {
            // The parse errors carry the "cannot be read" prefix; the air-flow range and "Invalid
            // Selection" messages come from the calculation after parsing. The integer fields
            // refuse 1200.5 and 3000000000, and Cost.Margin refuses 40000, so its range is
            // narrower than that of Main.Finned_Height.
            store::calculateFromInputs(context, store::parseEngineInputs(start + line + "\n"));
        } catch (const EngineError& e) {
            what = e.description();
        }
        EXPECT_EQ(what, message) << line;
    }
}

// An item's location is its weather city's name or, in rows written before items
// kept it, the costing list's entry ("Hong Kong"): either names the city, for a
// re-price of its bin payback and for the costing window that shows the item,
// whether or not its payback came from the bins.
TEST(StoredItemInputsTest, TheLocationNamesItsCityWhicheverWayItWasStored)
{
    struct Case {
        const char* location;
        bool bins;
        // nullopt means no Bin.City input is expected.
        std::optional<Country> city;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Qatar - Doha",            true,  Country::Qatar_Doha},
        {"Hong Kong",               true,  Country::Hong_Kong_Hong_Kong},
        {"India - Mumbai",          false, Country::India_Mumbai},
        {"United Kingdom - London", false, Country::United_Kingdom_London},
        {"Egypt - Cairo",           true,  Country::Egypt_Cairo},
        {"Atlantis",                true,  std::nullopt},
        {"",                        false, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        Item item;
        item.setOptHeatpipeType(Heatpipe::Heat_Pipe_Only);
        // The city is found from the name alone, whatever the bins flag; an unknown name or an
        // empty one gives no Bin.City.
        item.setCountry_City(c.location);
        item.setOptUseBinData(c.bins);
        const store::EngineInputs inputs = store::inputsFromStoredItem(item);
        const std::string* city = store::findInput(inputs, "Bin.City");
        ASSERT_EQ(city != nullptr, c.city.has_value()) << c.location;
        if (c.city) {
            // The input holds the enum's integer written in decimal.
            EXPECT_EQ(*city, std::to_string(static_cast<int32_t>(*c.city))) << c.location;
        }
        // Bin.UseBinData is present only when the item's bins flag is set.
        EXPECT_EQ(store::findInput(inputs, "Bin.UseBinData") != nullptr, c.bins) << c.location;
    }
}

} // namespace

} // namespace vexa::test
