// vexa site import, list and remove, a job on an imported site and a unit above
// sea level, end to end on an embedded store in a temporary data folder.

#include "tests/cli/StoreCommandFixture.h"
#include "tests/support/WeatherFileMaker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using vexa::test::CommandRun;
namespace weather = vexa::test::weather;

class SiteCommandTest : public vexa::test::StoreCommandTest {
protected:
    std::string writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(m_root / name, std::ios::binary) << text;
        return "'" + (m_root / name).string() + "'";
    }
};

// The rating example with a bin payback on the given "Bin" object.
std::string binJob(const std::string& bin)
{
    return R"({"Main": {"OptMode": 1, "Finned_Height": 1200, "Finned_Width": 1800, "TubeDiameter": "12",
  "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_3": 14, "NoOfRowsHeatpipe": 2,
  "FPI_Heatpipe": 8}, "Cost": {"Margin": 35}, "Bin": )" +
           bin + "}";
}

TEST_F(SiteCommandTest, ImportListUseAndRemoveASite)
{
    const std::string file = writeFile("stepped.epw", weather::steppedYearText());
    const CommandRun imported = vexa("site import " + file);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Imported \"Testland - Testville\" (Testland, 600 m)"), std::string::npos)
        << imported.out;
    EXPECT_NE(imported.out.find("10\t29.2\t31.0\t100.0\t876\n"), std::string::npos) << imported.out;

    const CommandRun again = vexa("site import " + file);
    EXPECT_EQ(again.status, 1) << "the name is taken";
    EXPECT_NE(again.err.find("a site named \"Testland - Testville\" is stored already"), std::string::npos)
        << again.err;
    ASSERT_EQ(vexa("site import " + file + " --name 'Hill farm'").status, 0);

    const CommandRun listed = vexa("site list");
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out.rfind("Hill farm\tTestland\t24.7\t46.73\t600\t", 0), 0U) << listed.out;
    EXPECT_NE(listed.out.find("2 sites\n"), std::string::npos) << listed.out;

    const CommandRun onSite = vexa("calc", binJob(R"({"Site": "Hill farm"})"));
    ASSERT_EQ(onSite.status, 0) << onSite.err;
    const nlohmann::json result = nlohmann::json::parse(onSite.out);
    EXPECT_GT(result["Bin"]["HourlyAnnualCostSaving"].get<double>(), 0);
    EXPECT_EQ(result["Bin"]["HourlyMinusBinCostSaving"].get<double>(),
              result["Bin"]["HourlyAnnualCostSaving"].get<double>() -
                  result["Bin"]["BinAnnualCostSaving"].get<double>());
    const nlohmann::json onCity = nlohmann::json::parse(vexa("calc", binJob(R"({"City": 7})")).out);
    EXPECT_FALSE(onCity["Bin"].contains("HourlyAnnualCostSaving")) << "a city's results are as they were";

    ASSERT_EQ(vexa("site remove 'Hill farm'").status, 0);
    EXPECT_EQ(vexa("site remove 'Hill farm'").status, 2) << "no such site";
    const nlohmann::json removed =
        nlohmann::json::parse(vexa("calc", binJob(R"({"Site": "Hill farm"})")).out);
    EXPECT_EQ(removed["error"]["at"], "Bin.Site");
}

TEST_F(SiteCommandTest, ABadWeatherFileIsRefusedWithItsLine)
{
    std::string text = weather::steppedYearText();
    text.insert(text.find("\n2001,3,1,1,"), ",extra");
    const CommandRun refused = vexa("site import " + writeFile("bad.epw", text));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(": Line 1424: 36 fields; an hourly row of a weather file has 35"),
              std::string::npos)
        << refused.err;
    const CommandRun listed = vexa("site list --json");
    EXPECT_EQ(nlohmann::json::parse(listed.out)["Sites"].size(), 0U) << "nothing stored";
}

TEST_F(SiteCommandTest, AUnitAboveSeaLevel)
{
    const std::string selection = R"({"Main": {"OptMode": 0, "Finned_Height": 1200, "Finned_Width": 1800,
  "TubeDiameter": "12", "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18,
  "WetBulb_4": 14)";
    const nlohmann::json sea = nlohmann::json::parse(vexa("calc", selection + "}}").out);
    EXPECT_FALSE(sea["Main"].contains("BarometricPressure"));
    EXPECT_EQ(sea["Main"]["HumidityRatio_1"], 0.0211);
    const nlohmann::json high =
        nlohmann::json::parse(vexa("calc", selection + R"(, "SiteAltitude": 1800}})").out);
    EXPECT_EQ(high["Main"]["BarometricPressure"], 81.489);
    EXPECT_GT(high["Main"]["HumidityRatio_1"].get<double>(), 0.0211);
    const nlohmann::json measured =
        nlohmann::json::parse(vexa("calc", selection + R"(, "BarometricPressure": 81.489}})").out);
    EXPECT_EQ(measured["Main"], high["Main"]);
    const nlohmann::json refused =
        nlohmann::json::parse(vexa("calc", selection + R"(, "BarometricPressure": 120}})").out);
    EXPECT_EQ(refused["error"]["description"],
              "The barometric pressure must be between the values 60 and 110 kPa");

    // An item keeps its pressure: re-pricing it from its inputs changes nothing.
    ASSERT_EQ(vexa("db demo").status, 0);
    std::string item = vexa::test::itemJob("High AHU");
    item.insert(item.find("\"Finned_Height\""), "\"SiteAltitude\": 1800, ");
    ASSERT_EQ(vexa("quote add 100401", item).status, 0);
    const nlohmann::json shown = nlohmann::json::parse(vexa("quote show 100401").out);
    EXPECT_NE(shown.dump().find("81.489"), std::string::npos);
    const nlohmann::json checked = nlohmann::json::parse(vexa("quote recheck 100401 --json").out);
    ASSERT_EQ(checked["Items"].size(), 1U);
    EXPECT_EQ(checked["Items"][0]["FromInputs"], true);
    EXPECT_EQ(checked["Items"][0]["Changed"].size(), 0U) << checked.dump();
}

} // namespace
