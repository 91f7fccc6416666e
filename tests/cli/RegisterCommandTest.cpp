// vexa quote list, new, status and copy end to end on an embedded store in a
// temporary data folder.

#include "tests/cli/StoreCommandFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using vexa::test::CommandRun;
using RegisterCommandTest = vexa::test::StoreCommandTest;

const std::string kJob = vexa::test::itemJob("O'Brien's AHU");

TEST_F(RegisterCommandTest, NewQuotationsAreListedAndFound)
{
    ASSERT_EQ(vexa("db init").status, 0);
    // The project holds % and _, and the company holds an apostrophe and &. The search for "%"
    // below must match them as literal text.
    const CommandRun created = vexa("quote new --project \"100% fresh_air\" --company \"O'Brien & Sons\"");
    ASSERT_EQ(created.status, 0) << created.err;
    const nlohmann::json first = nlohmann::json::parse(created.out);
    EXPECT_EQ(first["QuoteNumber"], 1);
    EXPECT_EQ(first["AddedAccounts"].size(), 1U);
    const nlohmann::json second = nlohmann::json::parse(
        vexa("quote new --project Depot --company \"o'brien & sons\" --contact Pat").out);
    EXPECT_EQ(second["QuoteNumber"], 2);
    EXPECT_EQ(second["AddedAccounts"].size(), 0U); // found in the directory
    const std::string key = std::to_string(second["UniqueKey"].get<int>());
    ASSERT_EQ(vexa("quote add " + key, kJob).status, 0);

    const CommandRun listed = vexa("quote list");
    ASSERT_EQ(listed.status, 0) << listed.err;
    // List lines are tab-separated: quote number, order key, project, then company as first
    // spelled.
    EXPECT_NE(listed.out.find("2\t" + key + "\tDepot\tO'Brien & Sons\t"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("2 quotations, total "), std::string::npos) << listed.out;

    const nlohmann::json found = nlohmann::json::parse(vexa("quote list --search % --json").out);
    ASSERT_EQ(found["Count"], 1);
    EXPECT_EQ(found["Quotations"][0]["Project"], "100% fresh_air");
    // Search text that resembles SQL finds nothing.
    EXPECT_EQ(nlohmann::json::parse(vexa("quote list --search \"' OR 1=1 --\" --json").out)["Count"], 0);
    // The search also matches an item's mark, ignoring case, and the found quotation counts one
    // live item.
    const nlohmann::json depot =
        nlohmann::json::parse(vexa("quote list --search \"brien's ahu\" --json").out);
    ASSERT_EQ(depot["Count"], 1);
    EXPECT_EQ(depot["Quotations"][0]["LiveItems"], 1);
    EXPECT_GT(depot["Total"].get<double>(), 0.0);
}

TEST_F(RegisterCommandTest, StatusAndCopiesWorkOnOrderKeys)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    // Order 100402 is shown before the copy, while it still has no items.
    ASSERT_EQ(vexa("quote show 100402").status, 0);

    // The arguments are source order, item number and target order. The copy takes the target's
    // next item number: 2 within 100401 and 1 in the empty 100402.
    EXPECT_EQ(vexa("quote copy 100401 1 100401").out, "2\n");
    EXPECT_EQ(vexa("quote copy 100401 2 100402").out, "1\n");
    const nlohmann::json copied = nlohmann::json::parse(vexa("quote show 100402").out);
    ASSERT_EQ(copied["Items"].size(), 1U);
    // The copy keeps the item's data and adds " (copy)" to the mark.
    EXPECT_EQ(copied["Items"][0]["Mark"], "O'Brien's AHU (copy)");
    EXPECT_EQ(copied["Items"][0]["HeatpipeCode"], "12HP 10. 2- 31Tx 1800");

    const CommandRun issued = vexa("quote status 100401 issued");
    ASSERT_EQ(issued.status, 0) << issued.err;
    EXPECT_EQ(issued.out.rfind("Issued, valid until ", 0), 0U) << issued.out;
    const nlohmann::json listed = nlohmann::json::parse(vexa("quote list --status Issued --json").out);
    ASSERT_EQ(listed["Count"], 1);
    EXPECT_EQ(listed["Quotations"][0]["UniqueKey"], 100401);

    // A reason of 61 characters is refused, since at most 60 are kept. Lost with no reason at all
    // is also refused.
    const CommandRun tooLong = vexa("quote status 100401 Lost --reason " + std::string(61, 'x'));
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_NE(tooLong.err.find("the lost reason has 61 characters; at most 60 are kept"), std::string::npos)
        << tooLong.err;
    EXPECT_EQ(vexa("quote status 100401 Lost").status, 1);
    const CommandRun lost = vexa("quote status 100401 Lost --reason Price");
    // The reason follows a ": " after the validity date.
    EXPECT_EQ(lost.out.rfind("Lost, valid until ", 0), 0U) << lost.out;
    EXPECT_NE(lost.out.find(": Price"), std::string::npos) << lost.out;
}

TEST_F(RegisterCommandTest, BadInputAndForeignOrdersAreRefused)
{
    ASSERT_EQ(vexa("db init").status, 0);
    // Expired and Open cannot be set as a status, and Open is refused as a list filter too.
    EXPECT_EQ(vexa("quote status 100401 Expired").status, 2);
    EXPECT_EQ(vexa("quote status 100401 Open").status, 2);
    EXPECT_EQ(vexa("quote list --status Open").status, 2);
    EXPECT_EQ(vexa("quote new --project \" \" --company Acme").status, 2);
    EXPECT_EQ(vexa("quote copy 4711 1 4712").status, 2) << "no such order";

    // A server whose orders belong to the order system: refused before it is reached.
    const CommandRun foreign =
        vexa("quote new --project Depot --company Acme", "",
             "ARDELVEXA_DB_DRIVER=QPSQL ARDELVEXA_DB_SERVER=/nonexistent-socket-folder");
    // Status 1, a refusal: this server is not reached, so it is not reported as a store failure
    // (3).
    EXPECT_EQ(foreign.status, 1);
    EXPECT_NE(foreign.err.find("the order system owns the orders of this server"), std::string::npos)
        << foreign.err;
}

} // namespace
