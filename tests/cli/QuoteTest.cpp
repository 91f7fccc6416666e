// vexa db and vexa quote end to end on an embedded store in a temporary data
// folder: the demo data, a quotation shown as JSON, items added to it.

#include "tests/cli/StoreCommandFixture.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using vexa::test::CommandRun;
using QuoteCommandTest = vexa::test::StoreCommandTest;

// The mark holds apostrophes, so each test also checks that the text comes back unchanged through
// JSON, the store and the history text.
const std::string kJob = vexa::test::itemJob("O'Brien's AHU");

TEST_F(QuoteCommandTest, DemoDataRunsTwiceAndShowsTheFullOrder)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    // A second "db demo" over existing demo data must still succeed.
    ASSERT_EQ(vexa("db demo").status, 0);
    const CommandRun shown = vexa("quote show 100402");
    ASSERT_EQ(shown.status, 0) << shown.err;
    const nlohmann::json quotation = nlohmann::json::parse(shown.out);
    // The order key (100402) and the quote number (24018) are different numbers. "show" takes the
    // key.
    EXPECT_EQ(quotation["Quotation"]["QuoteNumber"], 24018);
    // GetCustomerCount matches the length of the Companies array, 14 for this order.
    EXPECT_EQ(quotation["Customer"]["GetCustomerCount"], 14);
    EXPECT_EQ(quotation["Customer"]["Companies"].size(), 14U);
    EXPECT_EQ(quotation["Items"].size(), 0U);

    const nlohmann::json gaps = nlohmann::json::parse(vexa("quote show 100403").out);
    EXPECT_EQ(gaps["Customer"]["GetCustomerCount"], 4);
    EXPECT_EQ(gaps["Customer"]["Companies"][0]["Contact"], "David Okafor");
    // A company without a contact shows an empty string, not a missing or null field.
    EXPECT_EQ(gaps["Customer"]["Companies"][2]["Contact"], "");
}

TEST_F(QuoteCommandTest, AddedItemsGetTheNextNumbersAndShowAsObjects)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    const CommandRun first = vexa("quote add 100401", kJob);
    ASSERT_EQ(first.status, 0) << first.err;
    // "quote add" prints the new item's number, one more than the order's highest so far.
    EXPECT_EQ(first.out, "1\n");
    // A "-" argument reads the job from standard input, just as when no argument is given, and
    // numbers the item 2.
    EXPECT_EQ(vexa("quote add 100401 -", kJob).out, "2\n");

    const nlohmann::json quotation = nlohmann::json::parse(vexa("quote show 100401").out);
    EXPECT_EQ(quotation["Quotation"]["NumberOfItems"], 2);
    ASSERT_EQ(quotation["Items"].size(), 2U);
    const nlohmann::json& item = quotation["Items"][1];
    EXPECT_EQ(item["ItemNo"], 2);
    EXPECT_EQ(item["Mark"], "O'Brien's AHU");
    EXPECT_EQ(item["Qty"], 2);
    EXPECT_EQ(item["HeatpipeStyle"], 2); // a unit with a cooling coil is a combination
    EXPECT_EQ(item["HeatpipeCode"], "12HP 10. 2- 31Tx 1800");
    EXPECT_EQ(item["CoilCode"], "12HP 12. 6- 31Tx 1800");
    EXPECT_EQ(item["FinTypeInfo_HP"], "0.15 / ALUMINIUM / LOUVRE");
    EXPECT_EQ(item["DB2"], 27.1);
}

// Only a whole number of units from 1 to 32767 is added: "--" stored as 0 or -2
// would lower the quotation's total.
TEST_F(QuoteCommandTest, TheQuantityIsAWholeNumberFrom1To32767)
{
    struct Case {
        const char* qty;
        int status;
    };
    // clang-format off
    const Case cases[] = {
        {R"("--")",  2},
        {"-2",       2},
        {"0",        2},
        {"32768",    2},
        {"2.5",      2},
        {"null",     2},
        {R"("3")",   0},
        {"32767",    0},
    };
    // clang-format on
    ASSERT_EQ(vexa("db demo").status, 0);
    // Counts the accepted rows. Only the string "3" and 32767 pass, so two items are expected at
    // the end.
    int added = 0;
    for (const Case& row : cases) {
        std::string job = kJob;
        // Each row starts from a fresh copy of kJob and replaces the 8 characters of "Qty": 2 with
        // its own value.
        job.replace(job.find("\"Qty\": 2"), 8, std::string("\"Qty\": ") + row.qty);
        const CommandRun run = vexa("quote add 100401", job);
        EXPECT_EQ(run.status, row.status) << row.qty << ": " << run.err;
        if (row.status == 2) {
            EXPECT_NE(run.err.find("The quantity must be a whole number from 1 to 32767."), std::string::npos)
                << run.err;
        } else {
            ++added;
        }
    }
    const nlohmann::json quotation = nlohmann::json::parse(vexa("quote show 100401").out);
    ASSERT_EQ(quotation["Items"].size(), static_cast<size_t>(added));
    // The string "3" is accepted and shown as the number 3.
    EXPECT_EQ(quotation["Items"][0]["Qty"], 3);
}

TEST_F(QuoteCommandTest, HistoryListsTheAddedItemsWithWhoAndWhen)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    // An order with no changes prints nothing at all, not even a header line.
    EXPECT_EQ(vexa("quote history 100401").out, "");
    // USER=jfielding is passed as an environment setting and comes back as ChangedBy.
    ASSERT_EQ(vexa("quote add 100401", kJob, "USER=jfielding").status, 0);

    const CommandRun listed = vexa("quote history 100401 --json");
    ASSERT_EQ(listed.status, 0) << listed.err;
    const nlohmann::json rows = nlohmann::json::parse(listed.out);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]["Field"], "Added");
    EXPECT_EQ(rows[0]["ItemNo"], 1);
    // An "Added" row has no old value, so OldValue is JSON null. NewValue holds the item's mark.
    EXPECT_EQ(rows[0]["OldValue"], nullptr);
    EXPECT_EQ(rows[0]["NewValue"], "O'Brien's AHU");
    EXPECT_EQ(rows[0]["ChangedBy"], "jfielding");
    // Beside the name USER gives, the account the program really ran as.
    EXPECT_EQ(rows[0]["DatabaseLogin"], ::getpwuid(::geteuid())->pw_name);

    const CommandRun text = vexa("quote history 100401");
    EXPECT_NE(text.out.find("jfielding"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("item 1  Added: null -> \"O'Brien's AHU\""), std::string::npos) << text.out;

    // An unreachable PostgreSQL socket folder makes even a history read fail with status 3.
    const CommandRun unreachable =
        vexa("quote history 100401", "",
             "ARDELVEXA_DB_DRIVER=QPSQL ARDELVEXA_DB_SERVER=/nonexistent-socket-folder");
    EXPECT_EQ(unreachable.status, 3) << "a store failure";
}

TEST_F(QuoteCommandTest, StoreAndInputFailuresAreReported)
{
    // "db init" without "db demo", so order 4711 does not exist.
    ASSERT_EQ(vexa("db init").status, 0);
    const CommandRun missing = vexa("quote show 4711");
    // Status 2: a key that names no order counts as bad input, not as a store failure.
    EXPECT_EQ(missing.status, 2) << "a missing order is bad input";
    EXPECT_NE(missing.err.find("Reading order 4711 failed on"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("there is no order with the key 4711"), std::string::npos) << missing.err;

    // A job without an "Item" object is refused as bad input.
    EXPECT_EQ(vexa("quote add 100401", R"({"Main": {}})").status, 2);
    const CommandRun unknown = vexa("quote add 100401", R"({"Main": {}, "Item": {"Colour": "red"}})");
    EXPECT_EQ(unknown.status, 2);
    // The error names an unknown field by its path, "Item.Colour".
    EXPECT_NE(unknown.err.find("Item.Colour"), std::string::npos);

    const CommandRun unreachable = vexa(
        "quote show 100401", "", "ARDELVEXA_DB_DRIVER=QPSQL ARDELVEXA_DB_SERVER=/nonexistent-socket-folder");
    EXPECT_EQ(unreachable.status, 3) << "a store failure";
    // The store failure message names the PostgreSQL database and the server it tried.
    EXPECT_NE(unreachable.err.find("PostgreSQL database ArdelVexa on /nonexistent-socket-folder"),
              std::string::npos)
        << unreachable.err;
}

TEST_F(QuoteCommandTest, RecheckOfAddedItemsFindsNothingToChange)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    ASSERT_EQ(vexa("quote add 100401", vexa::test::itemJob("AHU-2")).status, 0);

    const CommandRun checked = vexa("quote recheck 100401 --json");
    ASSERT_EQ(checked.status, 0) << checked.err;
    const nlohmann::json report = nlohmann::json::parse(checked.out);
    ASSERT_EQ(report["Items"].size(), 2U);
    // Both added items were rechecked from their stored inputs, and the totals before and after
    // are the same.
    EXPECT_EQ(report["Items"][0]["FromInputs"], true);
    EXPECT_EQ(report["Items"][1]["Changed"].size(), 0U);
    EXPECT_EQ(report["Totals"]["Before"], report["Totals"]["After"]);

    // A missing key and an unknown key are both status 2.
    EXPECT_EQ(vexa("quote recheck").status, 2);
    EXPECT_EQ(vexa("quote recheck 4711").status, 2);
    const CommandRun help = vexa("quote --help");
    // The help text of "quote" states what status 3 means for recheck.
    EXPECT_NE(help.out.find("3 when the store fails or an item cannot be recalculated"), std::string::npos)
        << help.out;
}

} // namespace
