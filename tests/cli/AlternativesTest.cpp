/*
 * Runs the vexa command-line program's alternatives command as a child process through the shell
 * and checks what it prints. runVexa writes the input JSON to a per-run temporary file, redirects
 * the program's standard input, output and error through files, and returns the exit status with
 * both texts. The JSON tests parse the output array of 24 candidate rows. Row 12 is the
 * selection's own construction, and its figures are compared with what calc prints for that
 * construction rated alone. linesOf splits the CSV output into a header and one line per row. The
 * last tests check the output without costing and the exit statuses for refused input.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct VexaRun {
    // Holds the program's exit code, or -1 when it did not exit normally.
    int status;
    std::string out;
    std::string err;
};

VexaRun runVexa(const std::string& arguments, const std::string& input)
{
    // The process id plus a counter that only grows keeps file names apart between parallel test
    // processes and between runs in one process. The third run of process 4242 uses
    // vexa_alternatives_4242_3.in.
    static int runs = 0;
    const std::string base =
        ::testing::TempDir() + "vexa_alternatives_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command reads it.
    std::ofstream(base + ".in") << input;
    const std::string command = std::string(VEXA_CLI_PATH) + " " + arguments + " < " + base + ".in > " +
                                base + ".out 2> " + base + ".err";
    const int raw = std::system(command.c_str());
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // WIFEXITED is false when the child ended by a signal. Such a run reports -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(base + ".out"), slurp(base + ".err")};
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline. A final newline adds no empty line, and a last line without one
    // is still kept.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// OptMode 0 with leaving conditions and costing at a 35 margin.
const char* kPricedSelection = R"({"Main": {"OptMode": 0, "Finned_Height": 1200, "TubeDiameter": "12",
    "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18, "WetBulb_4": 14, "HeatpipeType": 0},
    "Cost": {"HeatpipeStyle": 0, "Margin": 35}})";

// The selection's own construction rated on its own, as vexa calc prints it.
const char* kSelectionRated = R"({"Main": {"OptMode": 1, "Finned_Height": 1200, "TubeDiameter": "12",
    "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_3": 12.1, "NoOfRowsHeatpipe": 2, "FPI_Heatpipe": 10,
    "HeatpipeType": 0}, "Cost": {"HeatpipeStyle": 0, "Margin": 35}})";

TEST(VexaAlternatives, JsonRowsCarryTheEnginesNamesAndTheSelectionsOwnFigures)
{
    const VexaRun run = runVexa("alternatives", kPricedSelection);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json rows = Json::parse(run.out);
    // 24 candidate constructions. Index 12 is the one marked Current.
    ASSERT_EQ(rows.size(), 24U);
    const Json& chosen = rows.at(12);
    EXPECT_EQ(chosen.at("NoOfRowsHeatpipe"), 2);
    EXPECT_EQ(chosen.at("FPI_Heatpipe"), 10);
    EXPECT_EQ(chosen.at("FinType_Heatpipe"), 0);
    EXPECT_EQ(chosen.at("Current"), true);
    EXPECT_EQ(chosen.at("MeetsTarget"), true);

    const VexaRun single = runVexa("calc", kSelectionRated);
    ASSERT_EQ(single.status, 0) << single.err;
    const Json calc = Json::parse(single.out);
    for (const char* name : {"DryBulb_2", "DryBulb_4", "PressureDrop", "TotalPressureDrop", "PreCoolSaving",
                             "NoOfRowsCoolingCoil", "Duty"}) {
        // Each named figure of the current row must match calc's Main or Cost output exactly.
        EXPECT_EQ(chosen.at(name), calc.at("Main").at(name)) << name;
    }
    for (const char* name : {"ExWorksPriceSterling", "ApproxiamateWeight", "Sizes", "PaybackPeriod"}) {
        EXPECT_EQ(chosen.at(name), calc.at("Cost").at(name)) << name;
    }
    // Floats print as their shortest text (28.6, not 28.600000381469727).
    EXPECT_NE(run.out.find("\"Effectivness\": 28.6,"), std::string::npos) << run.out;
    // No run of four zeros anywhere rules out floats printed as widened doubles.
    EXPECT_EQ(run.out.find("0000"), std::string::npos) << run.out;
}

TEST(VexaAlternatives, CsvHasAHeaderAndOneLinePerCandidate)
{
    const VexaRun run = runVexa("alternatives --csv", kPricedSelection);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 25U);
    EXPECT_EQ(lines[0].rfind("NoOfRowsHeatpipe,FPI_Heatpipe,FinType_Heatpipe,Current,MeetsTarget,Reason,", 0),
              0U);
    EXPECT_EQ(lines[13].rfind("2,10,0,true,true,\"\",", 0), 0U) << lines[13];
    EXPECT_NE(lines[1].find("\"DB4 "), std::string::npos) << lines[1]; // one row at 6 fpi misses 18 degC
}

TEST(VexaAlternatives, WithoutCostingEveryRowSaysWhyItIsNotPriced)
{
    // Without a Cost section the rows are still rated, so DryBulb_4 is present, but no price is
    // given and each Reason mentions "Cost".
    const VexaRun run = runVexa("alternatives", R"({"Main": {"OptMode": 0, "Finned_Height": 1200}})");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json rows = Json::parse(run.out);
    ASSERT_EQ(rows.size(), 24U);
    for (const Json& row : rows) {
        EXPECT_TRUE(row.at("ExWorksPriceSterling").is_null());
        EXPECT_FALSE(row.at("DryBulb_4").is_null());
        EXPECT_NE(row.at("Reason").get<std::string>().find("\"Cost\""), std::string::npos);
    }
}

TEST(VexaAlternatives, RefusesAnArrayOfJobsAndReportsARefusedValue)
{
    // An array of jobs is refused with status 2. An out-of-range value gives status 1, and the
    // error output names its Main.DryBulb_1 path.
    EXPECT_EQ(runVexa("alternatives", "[]").status, 2);
    const VexaRun refused = runVexa("alternatives", R"({"Main": {"DryBulb_1": 99}})");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Main.DryBulb_1"), std::string::npos) << refused.err;
}

} // namespace
