// vexa quote recheck on SQLite and on the private PostgreSQL server: its exit
// statuses and what it lists, run in this process so that a test can change a
// price table the way a new program version does.

#include "cli/QuoteRecheckCommand.h"
#include "engine/costing/Cost.h"
#include "engine/costing/CostRates.h"
#include "engine/design/Main.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/Quotation.h"
#include "engine/state/EngineState.h"
#include "tests/engine/quotestore/StoreFixture.h"
#include "tests/support/WorkedExamples.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace vexa::test {

namespace {

// kKey is the order's key; the item row is read back by this key.
constexpr int32_t kKey = 80627;
constexpr int32_t kQuoteNumber = 26027;

// The captured result of one in-process recheck: exit status, standard output and standard error.
struct RecheckRun {
    int status;
    std::string out;
    std::string err;
};

// Each test runs twice, once per backend named in INSTANTIATE_TEST_SUITE_P at the end.
class RecheckCommandTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // When the base setup skips the test, none of the order and item setup is done.
        if (IsSkipped()) {
            return;
        }
        pointTheCommandAtTheTestStore();
        addOrder(kKey, kQuoteNumber);
        resetEngineState();
        Main main;
        worked::setRatingExample(main);
        main.InitiateMainCalculations();
        // The heat pipe style is set before costing, so the stored price is a straight heat
        // pipe's.
        main.Cost().setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
        main.Cost().InitiateCostingCalculations();
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        // Stores one item with mark "AHU-1" and quantity 3, which the report shows as "x3".
        quotation.addItem(std::make_shared<Item>(store::itemFromEngine("AHU-1", 3, false)));
        // Reset again, so the recheck cannot reuse the state left by this calculation and must
        // rebuild the item from what the store holds.
        resetEngineState();
    }

    void TearDown() override
    {
        // Undoes any rate set with setRateOverride, so a changed price cannot leak into the next
        // test.
        Costing::clearRateOverrides();
        for (const char* name : kVariables) {
            qunsetenv(name);
        }
        StoreTest::TearDown();
    }

    // The command reads the store from the environment, as vexa does.
    void pointTheCommandAtTheTestStore()
    {
        qputenv("ARDELVEXA_DB_DRIVER", m_definition.driver.toUtf8());
        qputenv("ARDELVEXA_DATA_DIR", m_definition.dataFolder.toUtf8());
        // On SQLite, the driver and data folder are enough. The server, port, database and user
        // are set only for PostgreSQL.
        if (!onSqlite()) {
            qputenv("ARDELVEXA_DB_SERVER", m_definition.server.toUtf8());
            qputenv("ARDELVEXA_DB_PORT", QByteArray::number(m_definition.port));
            qputenv("ARDELVEXA_DB_DATABASE", m_definition.database.toUtf8());
            qputenv("ARDELVEXA_DB_USER", m_definition.user.toUtf8());
        }
    }

    // Calls the command's function directly and captures its two streams, so rate overrides made
    // in this process take effect.
    static RecheckRun recheck(int32_t key, bool json = false)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::runQuoteRecheck(key, json, out, err);
        return {status, out.str(), err.str()};
    }

    // Every variable that pointTheCommandAtTheTestStore or a test may set, so TearDown unsets all
    // of them.
    static constexpr const char* kVariables[] = {"ARDELVEXA_DB_DRIVER",   "ARDELVEXA_DATA_DIR",
                                                 "ARDELVEXA_DB_SERVER",   "ARDELVEXA_DB_PORT",
                                                 "ARDELVEXA_DB_DATABASE", "ARDELVEXA_DB_USER"};
};

TEST_P(RecheckCommandTest, UnchangedTablesExitZeroAndListNoChange)
{
    const RecheckRun run = recheck(kKey);
    EXPECT_EQ(run.status, cli::kRecheckSame) << run.err;
    EXPECT_NE(run.out.find("item 1 \"AHU-1\" x3: no change"), std::string::npos) << run.out;
}

TEST_P(RecheckCommandTest, AChangedRateExitsOneListsOldAndNewAndSavesNothing)
{
    // The price is read before the override, as the baseline the report's "Before" must match.
    const double storedPrice =
        scalar(QStringLiteral("SELECT ExWorksPrice FROM NewItem WHERE PrimaryKey = ?"), {kKey}).toDouble();
    // Setting this rate to 40 raises the recalculated ex-works price above the stored one.
    Costing::setRateOverride(Costing::kFixedPerCoil, 40);

    const RecheckRun run = recheck(kKey, true);
    ASSERT_EQ(run.status, cli::kRecheckDiffers) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    const nlohmann::json& item = report["Items"][0];
    EXPECT_EQ(item["Before"]["ExWorksPrice_UK"], storedPrice);
    EXPECT_GT(item["After"]["ExWorksPrice_UK"].get<double>(), storedPrice);
    // Totals scale the unit price by the item's quantity of 3.
    EXPECT_EQ(report["Totals"]["Before"]["PriceUK"], storedPrice * 3);
    EXPECT_EQ(report["Totals"]["After"]["PriceUK"], item["After"]["ExWorksPrice_UK"].get<double>() * 3);
    bool listsThePrice = false;
    for (const nlohmann::json& changed : item["Changed"]) {
        listsThePrice = listsThePrice || changed["Field"] == "ExWorksPrice";
    }
    EXPECT_TRUE(listsThePrice) << item.dump();
    // The stored price is unchanged after the run, so a recheck that finds differences saves
    // nothing.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ExWorksPrice FROM NewItem WHERE PrimaryKey = ?"), {kKey}).toDouble(),
        storedPrice);
}

TEST_P(RecheckCommandTest, BadInputExitsTwo)
{
    // Both key 0 and a key with no order count as bad input. kKey + 1 is 80628, the key the
    // message names.
    EXPECT_EQ(recheck(0).status, cli::kRecheckBadInput);
    const RecheckRun unknown = recheck(kKey + 1);
    EXPECT_EQ(unknown.status, cli::kRecheckBadInput);
    EXPECT_NE(unknown.err.find("there is no order with the key 80628"), std::string::npos) << unknown.err;
}

TEST_P(RecheckCommandTest, AnItemTheEngineRefusesExitsThreeWithItsMessage)
{
    // Replaces the stored inputs with an air flow rate of 40, outside the 0.1 to 25 range, so the
    // engine refuses the item.
    exec(QStringLiteral("UPDATE NewItem SET EngineInputs = ? WHERE PrimaryKey = ?"),
         {QStringLiteral("VexaEngineInputs=1\nMain.AirFlowRate=40\n"), kKey});
    const RecheckRun run = recheck(kKey);
    EXPECT_EQ(run.status, cli::kRecheckFailed);
    EXPECT_NE(run.err.find(
                  "item 1 cannot be recalculated: The air flow rate must be between the values 0.1 and 25"),
              std::string::npos)
        << run.err;
}

TEST_P(RecheckCommandTest, AStoreThatCannotBeReachedExitsThree)
{
    // The unreachable PostgreSQL settings override the store on both backends, so even the SQLite
    // run fails to connect.
    qputenv("ARDELVEXA_DB_DRIVER", "QPSQL");
    qputenv("ARDELVEXA_DB_SERVER", "/nonexistent-socket-folder");
    const RecheckRun run = recheck(kKey);
    EXPECT_EQ(run.status, cli::kRecheckFailed);
    EXPECT_NE(run.err.find("/nonexistent-socket-folder"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Backends, RecheckCommandTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
