/*
 * Tests re-pricing of stored quotation items. Each worked unit is designed and costed through Main
 * and Cost and turned into an Item by itemFromEngine; repriceItem or repriceQuotation then runs
 * the item's kept EngineInputs text again and compares the result with what was stored. The
 * parameterised capture test checks that an unchanged re-run gives the very same item and leaves
 * the engine's design, costing and bin state as it found them. The store tests run on SQLite and
 * PostgreSQL with three saved units and a changed cost rate, covering the report, accept, refusal
 * of a stale row, rows without inputs and a cancellable run on a worker thread. resetEngineState
 * is called around the calculations so one unit's engine state does not carry into the next.
 */
#include "engine/quotestore/Reprice.h"
#include "engine/bindata/Bin.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/costing/Cost.h"
#include "engine/costing/CostRates.h"
#include "engine/design/Main.h"
#include "engine/quotestore/EngineInputs.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/RowVersions.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/state/BinState.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EngineState.h"
#include "tests/engine/quotestore/StoreFixture.h"
#include "tests/support/WeatherFileMaker.h"
#include "tests/support/WorkedExamples.h"

#include <functional>
#include <optional>
#include <thread>

namespace vexa::test {

namespace {

using namespace worked;
namespace weather = vexa::test::weather;

// One unit as the windows give it to the engine.
struct UnitCase {
    const char* name;
    // Sets the Main inputs; it runs before InitiateMainCalculations, while costing runs only after
    // the main calculation.
    std::function<void(Main&)> design;
    std::function<void(Cost&)> costing;
    // When set, bin payback is run for this city after costing, and the item is built with bin
    // values.
    std::optional<Country> binCity;
    bool onImportedSite = false; // the bin payback on a site of a weather file
};

// The site of a year that steps through ten temperatures, as imported.
const BinData::SiteWeather& steppedSite()
{
    // Function-local static: the weather text is parsed on the first call and the same site object
    // is handed to every case that asks for it.
    static const BinData::SiteWeather site =
        BinData::siteFromWeather(BinData::readWeatherText(weather::steppedYearText()), "");
    return site;
}

// Overlays chilled-water coil inputs on a worked example; it is called after setSelectionExample
// so these values replace the example's own.
void chilledWater(Main& main)
{
    main.setHeatpipeType(Heatpipe::Chilled_Water);
    main.setFinType_CoolingCoil(FinType::Ripple);
    main.setInletWaterTemp(7);
    main.setOutletWaterTemp(12.5F);
}

// Overlays refrigerant coil inputs; used after setRatingExample so the rating example's other
// inputs stay.
void refrigerant(Main& main)
{
    main.setHeatpipeType(Heatpipe::Refrigerant);
    main.setEvaporatingTemperature(5.5F);
}

// Costing options shared by two cases, so both cost with the same style, orientation, eliminators,
// casing and drainpan.
void straightVertical(Cost& cost)
{
    cost.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
    cost.setOrienitation(OrientationType::Vertical);
    cost.setOptEliminators(true);
    cost.setCasingMaterial(CasingMat::Stainless);
    cost.setDrainpanType(Drainpan::Flat);
    cost.setOptStainlessSteelDrainpan(true);
}

// The worked examples with every option the windows give: modes, inputs, coil
// kinds, styles, casing, drainpan, range, commercial values and bin payback.
const std::vector<UnitCase>& unitCases()
{
    // clang-format off
    static const std::vector<UnitCase> cases = {
        {"SelectionHorseshoe",        setSelectionExample,                                             [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe); }, std::nullopt},
        {"RatingStraightVertical",    setRatingExample,                                                straightVertical,                                          std::nullopt},
        {"RatingStraightBinLondon",   setRatingExample,                                                [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); commercial(c); }, Country::United_Kingdom_London},
        {"SelectionChilledWaterBin",  [](Main& m) { setSelectionExample(m); chilledWater(m); },        [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); commercial(c); }, Country::UAE_Dubai},
        {"RatingRefrigerantCopper",   [](Main& m) { setRatingExample(m); refrigerant(m); m.setFinMaterial(FinMat::Copper); m.setFinType_Heatpipe(FinType::Ripple); },
                                                                                                       [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); c.setDrainpanType(Drainpan::Sloping); }, std::nullopt},
        {"SelectionRelativeHumidity", [](Main& m) { setSelectionExample(m); m.setOptWetBulb(WBorRH::Relative_Humidity); m.setRelativeHumidity_1(62); m.setRelativeHumidity_4(64); m.setFinMaterial(FinMat::Vinyl); },
                                                                                                       [](Cost& c) { c.setDrainpanType(Drainpan::Perforated); c.setMargin(40); }, std::nullopt},
        {"RatingDubaiRange",          [](Main& m) { setRatingExample(m); m.setVexaApplicationType(VexaType::Sharjah); m.setTubeDiameter("3/8"); m.setFinMaterial(FinMat::Blygold); },
                                                                                                       [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); c.setOrienitation(OrientationType::Horizontal); commercial(c); }, Country::Qatar_Doha},
        {"SelectionTwoDecimalWetBulb", [](Main& m) { setSelectionExample(m); m.setWetBulb_4(14.04F); m.setWetBulb_1(27.46F); }, [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); }, std::nullopt},
        {"RatingTwoSectionHeight",    [](Main& m) { setRatingExample(m); m.setFinned_Height(2100); m.setAirFlowRate(8.25F); }, straightVertical,               std::nullopt},
        {"SelectionChilledWaterAt1800m", [](Main& m) { setSelectionExample(m); chilledWater(m); m.setSiteAltitude(1800); }, [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); }, std::nullopt},
        {"RatingBinOnImportedSiteAt600m", [](Main& m) { setRatingExample(m); m.setBarometricPressure(94.322F); }, [](Cost& c) { c.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe); commercial(c); }, std::nullopt, true},
    };
    // clang-format on
    return cases;
}

// Designs and costs the unit through the engine objects and builds its item as
// the quantity dialog does.
Item calculatedItem(const UnitCase& unit, const std::string& mark = "AHU-1", int32_t qty = 2)
{
    // A fresh Main for each call, so no design object carries over between units; only the
    // engine's global state can, which callers reset.
    Main main;
    unit.design(main);
    main.InitiateMainCalculations();
    // Cost is reached through the main object, so costing options are set only after the main
    // calculation has run.
    Cost& cost = main.Cost();
    unit.costing(cost);
    cost.InitiateCostingCalculations();
    // City bin payback, as the bin window would run it.
    if (unit.binCity) {
        cost.Bin().setCity(*unit.binCity);
        cost.Bin().UseBinData();
    }
    // Only the last case sets this, and it has no city; the imported stepped site is used in place
    // of a city.
    if (unit.onImportedSite) {
        cost.Bin().setSite(steppedSite());
        cost.Bin().UseBinData();
    }
    // The flag is true when either bin path above ran; the mark and quantity default to one item
    // marked AHU-1 with a quantity of 2.
    return store::itemFromEngine(mark, qty, unit.binCity.has_value() || unit.onImportedSite);
}

// Resets engine state before and after each case, so a case neither starts from nor leaves behind
// another's state.
class RepriceCaptureTest : public ::testing::TestWithParam<UnitCase> {
protected:
    void SetUp() override { resetEngineState(); }
    void TearDown() override { resetEngineState(); }
};

TEST_P(RepriceCaptureTest, TheKeptInputsRunAgainToTheVerySameItem)
{
    // The engineer designed and costed other units before this one, as in one
    // session of the windows: nothing of theirs may be needed to run it again.
    for (const UnitCase& earlier : unitCases()) {
        // The items are thrown away; the runs are made only to leave their state behind in the
        // engine.
        calculatedItem(earlier);
    }
    Item stored = calculatedItem(GetParam());
    // Item number, handing and refrigerant are set after the calculation; the assertions below
    // check that the re-priced item keeps them.
    stored.setItemNo(4);
    stored.setHanding(AirFlowDirection::R);
    stored.setRefrigerant(Ref::R134a);
    // Without kept inputs the re-price could not run from them, and fromInputs would be false.
    ASSERT_FALSE(stored.EngineInputs().empty());

    // Whatever the windows hold now must be exactly as it was after the re-price.
    Main other;
    setSelectionExample(other);
    other.setFinned_Width(2400);
    other.InitiateMainCalculations();
    // Snapshots are taken after an unrelated design was calculated, so the final comparisons prove
    // that repriceItem puts back the state it found.
    const DesignState design = designState();
    const CostingState costing = costingState();
    const BinState bins = binState();

    // The program's bin windows stay the user's to open: a re-run shows none and
    // leaves the program's way of showing them in place.
    int windowsShown = 0;
    // The presenter counts any attempt to show the bin windows during the re-run.
    setBinWindowsPresenter([&windowsShown] { ++windowsShown; });
    const store::RepricedItem repriced = store::repriceItem(stored);
    const bool presenterKept = bool(binWindowsPresenter());
    // Cleared at once because the lambda holds a reference to a local that later tests must not
    // reach.
    setBinWindowsPresenter({});
    EXPECT_EQ(windowsShown, 0);
    EXPECT_TRUE(presenterKept);

    // The problem text is printed only if the re-price produced no item.
    ASSERT_TRUE(repriced.after.has_value()) << repriced.problem;
    EXPECT_TRUE(repriced.fromInputs);
    // gtest evaluates the streamed message only on failure, so front() is reached only when the
    // list is not empty.
    EXPECT_TRUE(repriced.changed.empty()) << repriced.changed.front().column;
    EXPECT_EQ(store::alwaysColumns(*repriced.after), store::alwaysColumns(stored));
    EXPECT_EQ(repriced.after->EngineInputs(), stored.EngineInputs());
    EXPECT_EQ(repriced.after->ExWorksPrice_Foreign(), stored.ExWorksPrice_Foreign());
    // beforePriceForeign carries the foreign price the stored item had before the re-run.
    EXPECT_EQ(repriced.beforePriceForeign, stored.ExWorksPrice_Foreign());
    EXPECT_EQ(repriced.after->Handing(), AirFlowDirection::R);
    EXPECT_EQ(repriced.after->Refrigerant(), Ref::R134a);
    EXPECT_EQ(repriced.after->ItemNo(), 4);
    EXPECT_EQ(designState(), design);
    EXPECT_EQ(costingState(), costing);
    EXPECT_EQ(binState(), bins);
}

// The name generator uses each case's name as the test name, so every name must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RepriceCaptureTest, ::testing::ValuesIn(unitCases()),
                         [](const auto& unit) { return std::string(unit.param.name); });

TEST(RepriceInputsTest, TextsThatAreNotInputsAreReportedWithTheEngineMessageNotThrown)
{
    // This test is not in the fixture, so it resets the engine itself.
    resetEngineState();
    Item stored = calculatedItem(unitCases().front());
    stored.setHanding(AirFlowDirection::L);
    stored.setRefrigerant(Ref::R22);
    // The unmodified inputs; each case below breaks this text in one way.
    const std::string good = stored.EngineInputs();
    // The from text must occur in good; only its first occurrence is replaced.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no format line",      good.substr(good.find('\n') + 1)},
        {"unknown input",       replaced("Main.AirFlowRate", "Main.AirFlowRates")},
        {"not a number",        replaced("Main.AirFlowRate=5", "Main.AirFlowRate=5 m3/s")},
        {"refused by engine",   replaced("Main.AirFlowRate=5", "Main.AirFlowRate=30")},
    };
    // clang-format on
    for (const auto& [name, text] : cases) {
        // The same stored item is reused with each broken text; none of them may throw, and each
        // must give no item but a problem text.
        stored.setEngineInputs(text);
        const store::RepricedItem repriced = store::repriceItem(stored);
        EXPECT_FALSE(repriced.after.has_value()) << name;
        EXPECT_FALSE(repriced.problem.empty()) << name;
    }
    // 30 lies outside the air flow range, so the engine's own message is passed on as the problem.
    stored.setEngineInputs(replaced("Main.AirFlowRate=5", "Main.AirFlowRate=30"));
    EXPECT_EQ(store::repriceItem(stored).problem, "The air flow rate must be between the values 0.1 and 25");
    resetEngineState();
}

// Key and quote number of the order that every store test in this file works on.
constexpr int32_t kKey = 80519;
constexpr int32_t kQuoteNumber = 25019;

// A quotation of three of the worked units, saved as the quantity dialog saves them.
class RepriceStoreTest : public StoreTest {
protected:
    // Saves three worked units as one quotation before each test.
    void SetUp() override
    {
        StoreTest::SetUp();
        // When the base SetUp skipped the test, nothing else is set up.
        if (IsSkipped()) {
            return;
        }
        addOrder(kKey, kQuoteNumber);
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        // The first three cases become items marked AHU-1 to AHU-3 with quantities 1, 2 and 3, so
        // item n has quantity n.
        for (size_t index = 0; index < 3; ++index) {
            // Reset before each unit, so each item is calculated from a clean engine.
            resetEngineState();
            quotation.addItem(std::make_shared<Item>(
                calculatedItem(unitCases()[index], "AHU-" + std::to_string(index + 1), int32_t(index + 1))));
        }
        resetEngineState();
    }

    // Rate overrides and the history user are cleared so the next test starts from the default
    // tables and no user.
    void TearDown() override
    {
        Costing::clearRateOverrides();
        store::setHistoryUser(QString());
        StoreTest::TearDown();
    }

    store::RepriceReport reprice() const { return store::repriceQuotation(m_definition, kKey, kQuoteNumber); }

    // Reads the saved price straight from the table, bypassing the code under test.
    double storedPrice(int32_t itemNo)
    {
        return scalar(QStringLiteral("SELECT ExWorksPrice FROM NewItem WHERE PrimaryKey = ? AND Item = ?"),
                      {kKey, itemNo})
            .toDouble();
    }
};

TEST_P(RepriceStoreTest, UnchangedTablesShowNoDifferenceAfterTheRoundTripThroughTheStore)
{
    const store::RepriceReport report = reprice();
    ASSERT_EQ(report.items.size(), 3U);
    for (const store::RepricedItem& item : report.items) {
        EXPECT_TRUE(item.fromInputs);
        // The message, and with it front(), is evaluated only when changed is not empty.
        EXPECT_TRUE(item.changed.empty()) << item.before.Mark() << ": " << item.changed.front().column;
    }
    EXPECT_FALSE(report.anyDifference());
    // With nothing changed, the quotation totals before and after match exactly.
    EXPECT_EQ(report.after.priceUK, report.before.priceUK);
    EXPECT_EQ(report.after.priceForeign, report.before.priceForeign);
}

TEST_P(RepriceStoreTest, ADearerTubeRaisesThePricesAndOnlyAcceptSavesThem)
{
    // Prices as saved, before the dearer tube rate applies.
    const std::vector<double> oldPrices = {storedPrice(1), storedPrice(2), storedPrice(3)};
    Costing::setRateOverride(Costing::kHeatpipeTubePerKg, 6.5);

    const store::RepriceReport report = reprice();
    ASSERT_EQ(report.changedCount(), 3);
    double newTotal = 0;
    for (const store::RepricedItem& item : report.items) {
        ASSERT_TRUE(item.after.has_value());
        EXPECT_GT(item.after->ExWorksPrice_UK(), item.before.ExWorksPrice_UK()) << item.before.Mark();
        EXPECT_TRUE(item.changes("ExWorksPrice"));
        // The design does not depend on the price tables.
        EXPECT_FALSE(item.changes("Effectiveness"));
        // The expected total weights each price by its quantity: with quantities 1, 2 and 3 it is
        // p1 + 2·p2 + 3·p3.
        newTotal += item.after->ExWorksPrice_UK() * item.after->Qty();
    }
    EXPECT_EQ(report.after.priceUK, newTotal);
    EXPECT_GT(report.after.priceUK, report.before.priceUK);
    // Nothing is saved by looking.
    EXPECT_EQ(storedPrice(1), oldPrices[0]);

    // History rows written by the accept carry this user.
    store::setHistoryUser(QStringLiteral("Dana Ruiz"));
    // The accept returns the number of items it saved: all three here.
    EXPECT_EQ(store::acceptReprice(m_definition, kKey, kQuoteNumber, report), 3);
    for (int32_t itemNo = 1; itemNo <= 3; ++itemNo) {
        EXPECT_EQ(storedPrice(itemNo), report.items[size_t(itemNo - 1)].after->ExWorksPrice_UK()) << itemNo;
    }
    // One ExWorksPrice history row per item, each attributed to the user set above.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory WHERE PrimaryKey = ? AND Field = ? AND "
                              "ChangedBy = ?"),
               {kKey, QStringLiteral("ExWorksPrice"), QStringLiteral("Dana Ruiz")})
            .toInt(),
        3);
    // Once saved, a new re-price under the same override finds the stored prices already match.
    EXPECT_FALSE(reprice().anyDifference());
}

TEST_P(RepriceStoreTest, AnItemAnotherEngineerChangedStopsTheAcceptAndNothingIsSaved)
{
    Costing::setRateOverride(Costing::kAluminiumFinPerKg, 4.1);
    const store::RepriceReport report = reprice();
    ASSERT_TRUE(report.anyDifference());
    // Item 1's price before the attempted accept, to show that it stays unsaved.
    const double firstPrice = storedPrice(1);

    // Another user loads the live items and saves item 3 with a new quantity, changing its row
    // after the report was made.
    store::setHistoryUser(QStringLiteral("Owen Blake"));
    Quotation theirs(m_definition);
    theirs.setUniqueKey(kKey);
    theirs.loadLiveItems();
    Item& third = *theirs.Items().Item("3");
    third.setQty(9);
    theirs.Items().Save(third, kKey, kQuoteNumber, false);

    try {
        store::acceptReprice(m_definition, kKey, kQuoteNumber, report);
        FAIL() << "the stale item was saved over";
    } catch (const store::StaleRowError& e) {
        EXPECT_EQ(e.changedBy(), "Owen Blake");
    }
    // Item 1 was not stale, yet its price is unchanged: the accept saves all items or none.
    EXPECT_EQ(storedPrice(1), firstPrice);
}

TEST_P(RepriceStoreTest, ItemsSavedBeforeInputsWereKeptRepriceFromTheirStoredValues)
{
    // Makes every item look like a row saved before inputs were kept.
    exec(QStringLiteral("UPDATE NewItem SET EngineInputs = NULL, ProgramVersion = NULL, Handing = NULL WHERE "
                        "PrimaryKey = ?"),
         {kKey});

    store::RepriceReport report = reprice();
    for (const store::RepricedItem& item : report.items) {
        ASSERT_TRUE(item.after.has_value()) << item.problem;
        // Without inputs the item is re-priced from its stored values, and no earlier foreign
        // price is reported.
        EXPECT_FALSE(item.fromInputs);
        EXPECT_FALSE(item.beforePriceForeign.has_value());
        EXPECT_TRUE(item.changed.empty()) << item.before.Mark() << ": " << item.changed.front().column;
    }

    // A per-item rate change moves the price of all three items.
    Costing::setRateOverride(Costing::kPerItem, 0.35);
    report = reprice();
    EXPECT_EQ(report.changedCount(), 3);
    EXPECT_EQ(store::acceptReprice(m_definition, kKey, kQuoteNumber, report), 3);
    // Saved through the normal item save: the inputs are kept from now on.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem WHERE PrimaryKey = ? AND EngineInputs IS NULL"),
               {kKey})
            .toInt(),
        0);
    // The next re-price runs from the newly kept inputs.
    EXPECT_TRUE(reprice().items.front().fromInputs);
}

// On a worker thread, with a copy of the calling thread's records and a store
// connection of its own, a re-price tells each item done and gives the calling
// thread's very report; asked to stop, it stops before the next item and gives none.
TEST_P(RepriceStoreTest, AWorkerThreadTellsEachItemAndStopsWhenAsked)
{
    Costing::setRateOverride(Costing::kHeatpipeTubePerKg, 6.5);
    // Reference report from the calling thread that each worker run must match.
    const store::RepriceReport here = reprice();
    ASSERT_EQ(here.changedCount(), 3);
    struct Case {
        const char* name;
        int32_t stopAt; // the progress call that asks to stop; -1: none
        // The done values expected in the progress calls; each call also passes the total, 3.
        std::vector<int32_t> told;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"to the end",            -1, {0, 1, 2, 3}},
        {"after the first item",   1, {0, 1}},
        {"before any item",        0, {0}},
        {"after the last item",    3, {0, 1, 2, 3}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A copy of the calling thread's context handed to the worker, so both threads never share
        // one record.
        CalculationContext work = currentContext();
        std::vector<int32_t> told;
        std::vector<int32_t> totals;
        std::optional<store::RepriceReport> report;
        std::exception_ptr error;
        // The lambda captures locals by reference; the join below comes before any of them leaves
        // scope.
        std::thread worker([&] {
            // Installs the copied context for the worker thread's lifetime.
            const ContextScope scope(work);
            try {
                report = store::repriceQuotation(m_definition, kKey, kQuoteNumber,
                                                 [&](int32_t done, int32_t total) {
                                                     told.push_back(done);
                                                     totals.push_back(total);
                                                     return done != c.stopAt;
                                                 });
            } catch (...) {
                error = std::current_exception();
            }
            // Closes the store connections this thread opened before it ends.
            store::closeThreadConnections();
        });
        worker.join();
        ASSERT_FALSE(error) << c.name;
        EXPECT_EQ(told, c.told) << c.name;
        EXPECT_EQ(totals, std::vector<int32_t>(c.told.size(), 3)) << c.name;
        // A report exists only when no stop was asked for.
        ASSERT_EQ(report.has_value(), c.stopAt < 0) << c.name;
        if (!report) {
            continue;
        }
        ASSERT_EQ(report->items.size(), here.items.size());
        for (size_t index = 0; index < here.items.size(); ++index) {
            // The changed values are compared column by column with the calling thread's report.
            const auto& theirs = report->items[index].changed;
            const auto& ours = here.items[index].changed;
            ASSERT_EQ(theirs.size(), ours.size()) << index;
            for (size_t value = 0; value < ours.size(); ++value) {
                EXPECT_EQ(theirs[value].column, ours[value].column);
                EXPECT_EQ(theirs[value].after, ours[value].after) << ours[value].column;
            }
        }
        EXPECT_EQ(report->after.priceUK, here.after.priceUK);
        EXPECT_EQ(report->after.priceForeign, here.after.priceForeign);
        // The worker's records are as they were handed over.
        EXPECT_TRUE(work == currentContext()) << c.name;
    }
}

// Every store test runs once for each backend name given to StoreTest.
INSTANTIATE_TEST_SUITE_P(Backends, RepriceStoreTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
