/*
 * Feeds the vexa command input that is too deep, too large, out of range or malformed, and checks
 * each answer's exit status and wording. The fixture's vexa() runs the program with arguments,
 * standard input and extra environment, and the test first fills the store with demo data so the
 * quote commands have a real order key, 100401. A table of cases then runs in order against that
 * store, and a last read of the demo quotation checks that no refused item reached it.
 */
#include "tests/cli/StoreCommandFixture.h"

#include <string>

namespace vexa::test {

namespace {

// Builds levels opening brackets followed by as many closing ones, a valid but deep array;
// nested(110000) is 220,000 characters, far past the 64 levels accepted.
std::string nested(size_t levels)
{
    return std::string(levels, '[') + std::string(levels, ']');
}

// Builds one flat object with keys k0, k1 and so on, each set to 0, with a comma before every key
// but the first; manyKeys(2) is {"k0":0,"k1":0} and manyKeys(0) is {}.
std::string manyKeys(size_t keys)
{
    std::string text = "{";
    for (size_t index = 0; index < keys; ++index) {
        text += (index == 0 ? "\"k" : ",\"k") + std::to_string(index) + "\":0";
    }
    return text + "}";
}

// The city is spliced in as raw JSON text, so the cases pass numbers outside the weather bin list
// unquoted into an otherwise minimal calculation job.
std::string cityJob(const std::string& city)
{
    return R"({"Main": {"OptMode": 0, "Finned_Height": 1200, "TubeDiameter": "12", "DryBulb_1": 33,
      "WetBulb_1": 27.5, "DryBulb_4": 18, "WetBulb_4": 14}, "Cost": {"Margin": 35}, "Bin": {"City": )" +
           city + "}}";
}

// Reuses the store fixture as it stands, under its own test name.
class HostileInputTest : public StoreCommandTest {};

// Every answer of vexa to input it cannot use: the exit status of its one scheme
// (2 bad input, 1 refused, 3 store failure), a message that names the problem,
// and never a crash, a hang or "unknown error".
TEST_F(HostileInputTest, EveryBadInputGetsItsStatusAndAMessageNamingTheProblem)
{
    // The demo data must be in place before any case, since the quote cases address its order.
    ASSERT_EQ(vexa("db demo").status, 0);
    const std::string demo = std::to_string(100401);
    // The demo quotation's header, which a write refused to a read-only store would change.
    ASSERT_EQ(vexa("quote show " + demo).status, 0);
    // clang-format off
    struct Case {
        const char* what;
        std::string arguments;
        std::string input;
        std::string environment;
        int status;
        const char* said;
    };
    // The 17 MB row sends 17u << 20 = 17,825,792 characters plus two quotes, beyond the
    // 16,777,216-byte limit; rows share one store, so a write refused in one must leave nothing a
    // later row reads.
    const Case cases[] = {
        {"deep nesting in calc",    "calc",                     nested(110000),                   "", 2, "nests deeper than 64 levels"},
        {"deep nesting in a job",   "quote add " + demo,        "{\"Item\":" + nested(100000) + "}", "", 2, "nests deeper than 64 levels"},
        {"an object of 160,000 keys","calc",                    manyKeys(160000),                 "", 2, "more than 1000 keys"},
        {"17 MB of input",          "calc",                     "\"" + std::string(17u << 20, 'x') + "\"", "", 2, "the input is larger than 16 MB; at most 16777216 bytes are read"},
        {"city -1",                 "calc",                     cityJob("-1"),                    "", 2, "a city of the weather bin list (0 to"},
        {"city 24",                 "calc",                     cityJob("24"),                    "", 2, "a city of the weather bin list (0 to"},
        {"city 99999",              "calc",                     cityJob("99999"),                 "", 2, "a city of the weather bin list (0 to"},
        {"a mark holding U+0000",   "quote add " + demo,        itemJob("AHU\\u00001"),           "", 2, "control character U+0000"},
        {"a mark holding U+001B",   "quote add " + demo,        itemJob("AHU\\u001b[2J"),         "", 2, "control character U+001B"},
        {"a 50,000 character search","quote list --search " + std::string(50000, 'a'), "",       "", 2, "at most 200 are searched"},
        {"show 0",                  "quote show 0",             "",                               "", 2, "vexa: 0 is not an order key"},
        {"status 0",                "quote status 0 Won",       "",                               "", 2, "vexa: 0 is not an order key"},
        {"history 0",               "quote history 0",          "",                               "", 2, "vexa: 0 is not an order key"},
        {"a missing order",         "quote show 999999",        "",                               "", 2, "there is no order with the key 999999"},
        {"a missing order's status","quote status 999999 Won",  "",                               "", 2, "there is no order with the key 999999"},
        {"lost without a reason",   "quote status " + demo + " Lost", "",                         "", 1, "a lost quotation needs a reason"},
        {"a port that is no number","quote list",               "", "ARDELVEXA_DB_DRIVER=QPSQL ARDELVEXA_DB_PORT=54x32", 2, "the database port \"54x32\" is not a port number"},
        {"port 70000",              "quote list",               "", "ARDELVEXA_DB_DRIVER=QPSQL ARDELVEXA_DB_PORT=70000", 2, "the database port \"70000\" is not a port number"},
        {"a port on the embedded store", "quote list",          "", "ARDELVEXA_DB_PORT=abc",      0, ""},
        {"an unknown driver",       "quote list",               "", "ARDELVEXA_DB_DRIVER=QODBC",  2, "the database driver QODBC is not one this program uses"},
        {"read-only \"maybe\"",     "quote status " + demo + " Won", "", "ARDELVEXA_DB_READONLY=maybe", 2, "the read-only setting \"maybe\" is neither"},
        {"a write to a read-only store", "quote status " + demo + " Won", "", "ARDELVEXA_DB_READONLY=1", 1, "the store may only be read here"},
        {"the history of no quotation", "quote history 999999",  "",                               "", 2, "order 999999 has no quotation in the store"},
        {"a mark that is a number", "quote add " + demo,        R"({"Item": {"Mark": 5}})",       "", 2, "vexa: Item.Mark: 5 is refused: a mark is a text"},
        {"a mark of 101 characters","quote add " + demo,        itemJob(std::string(101, 'm')),   "", 2, "the mark has 101 characters; at most 100 are kept"},
        {"a refused design value",  "quote add " + demo,        R"({"Main": {"DryBulb_1": 99}, "Item": {"Mark": "AHU-1"}})", "", 1, "vexa: Main.DryBulb_1"},
        {"an option of no command", "--bogus",                  "",                               "", 2, "--bogus"},
        {"an unreachable server",   "quote list",               "", "ARDELVEXA_DB_DRIVER=QPSQL ARDELVEXA_DB_SERVER=/nonexistent", 3, "on /nonexistent"},
    };
    // clang-format on
    for (const Case& row : cases) {
        const CommandRun run = vexa(row.arguments, row.input, row.environment);
        // Only the first 300 characters of standard error are printed, since a failing row may
        // echo its large input.
        EXPECT_EQ(run.status, row.status) << row.what << ": " << run.err.substr(0, 300);
        // An empty said, as for the port on the embedded store, is found at position 0, so that
        // row rests on its status 0 alone.
        EXPECT_NE(run.err.find(row.said), std::string::npos) << row.what << ": " << run.err.substr(0, 300);
        EXPECT_EQ(run.err.find("unknown error"), std::string::npos) << row.what;
        // Neither the database driver's own lines nor a JSON object: words.
        EXPECT_EQ(run.err.find("Unable to"), std::string::npos) << row.what << ": " << run.err;
        EXPECT_EQ(run.err.find("{\""), std::string::npos) << row.what << ": " << run.err;
        // Only the unknown-driver row gets this check, that its message does not name a driver
        // that was never chosen.
        if (row.environment.find("QODBC") != std::string::npos) {
            EXPECT_EQ(run.err.find("PostgreSQL"), std::string::npos) << "an unknown driver is not PostgreSQL";
        }
    }
    // Nothing of the refused marks reached the quotation.
    const CommandRun shown = vexa("quote show " + demo);
    // The demo quotation is expected to have no items, so a mark accepted by any row above would
    // show up here.
    EXPECT_NE(shown.out.find("\"Items\": []"), std::string::npos) << shown.out.substr(0, 300);
}

} // namespace

} // namespace vexa::test
