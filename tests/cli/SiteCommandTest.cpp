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
    // Writes the text in binary mode so the bytes land unchanged. Returns the path in single
    // quotes, ready to paste into the shell command the fixture builds.
    std::string writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(m_root / name, std::ios::binary) << text;
        return "'" + (m_root / name).string() + "'";
    }
};

// The rating example with a bin payback on the given "Bin" object.
std::string binJob(const std::string& bin)
{
    // Joins a rating job and its costing margin to the given "Bin" text. That text must itself be
    // a JSON object, or the job is not valid JSON.
    return R"({"Main": {"OptMode": 1, "Finned_Height": 1200, "Finned_Width": 1800, "TubeDiameter": "12",
  "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_3": 14, "NoOfRowsHeatpipe": 2,
  "FPI_Heatpipe": 8}, "Cost": {"Margin": 35}, "Bin": )" +
           bin + "}";
}

TEST_F(SiteCommandTest, ImportListUseAndRemoveASite)
{
    const std::string file = writeFile("stepped.epw", weather::steppedYearText());
    // The import summary names the site, its country and elevation, then prints the bin table in
    // tab-separated columns.
    const CommandRun imported = vexa("site import " + file);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Imported \"Testland - Testville\" (Testland, 600 m)"), std::string::npos)
        << imported.out;
    // Bin 10 is labelled 29.2 (the middle of 27.4 to 31); its hours are all at 31.
    EXPECT_NE(imported.out.find("Bin\tDB (°C)\tMean DB (°C)\tWB (°C)\tRH (%)\tHours\n"), std::string::npos)
        << imported.out;
    EXPECT_NE(imported.out.find("10\t29.2\t31.0\t31.0\t100.0\t876\n"), std::string::npos) << imported.out;

    // Importing the same file under the same name is refused with status 1. Adding --name stores a
    // second copy under another name.
    const CommandRun again = vexa("site import " + file);
    EXPECT_EQ(again.status, 1) << "the name is taken";
    EXPECT_NE(again.err.find("a site named \"Testland - Testville\" is stored already"), std::string::npos)
        << again.err;
    ASSERT_EQ(vexa("site import " + file + " --name 'Hill farm'").status, 0);

    const CommandRun listed = vexa("site list");
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The listing's first line is Hill farm with country, latitude, longitude and elevation,
    // separated by tabs. The closing total counts both sites.
    EXPECT_EQ(listed.out.rfind("Hill farm\tTestland\t24.7\t46.73\t600\t", 0), 0U) << listed.out;
    EXPECT_NE(listed.out.find("2 sites\n"), std::string::npos) << listed.out;

    // A job on a stored site gains the hour-by-hour figures. The hourly-minus-bin figure is
    // compared exactly, so it must equal the difference of the two printed values.
    const CommandRun onSite = vexa("calc", binJob(R"({"Site": "Hill farm"})"));
    ASSERT_EQ(onSite.status, 0) << onSite.err;
    const nlohmann::json result = nlohmann::json::parse(onSite.out);
    EXPECT_GT(result["Bin"]["HourlyAnnualCostSaving"].get<double>(), 0);
    EXPECT_EQ(result["Bin"]["HourlyMinusBinCostSaving"].get<double>(),
              result["Bin"]["HourlyAnnualCostSaving"].get<double>() -
                  result["Bin"]["BinAnnualCostSaving"].get<double>());
    const nlohmann::json onCity = nlohmann::json::parse(vexa("calc", binJob(R"({"City": 7})")).out);
    EXPECT_FALSE(onCity["Bin"].contains("HourlyAnnualCostSaving")) << "a city's results are as they were";

    // The second remove gives status 2. A job naming the removed site then reports its error at
    // Bin.Site inside the JSON output.
    ASSERT_EQ(vexa("site remove 'Hill farm'").status, 0);
    EXPECT_EQ(vexa("site remove 'Hill farm'").status, 2) << "no such site";
    const nlohmann::json removed =
        nlohmann::json::parse(vexa("calc", binJob(R"({"Site": "Hill farm"})")).out);
    EXPECT_EQ(removed["error"]["at"], "Bin.Site");
}

TEST_F(SiteCommandTest, ABadWeatherFileIsRefusedWithItsLine)
{
    std::string text = weather::steppedYearText();
    // Appends a field to the row just before 1 March, giving it one more field than an hourly row
    // allows. The import fails with status 2, names that line and stores nothing.
    text.insert(text.find("\n2001,3,1,1,"), ",extra");
    const CommandRun refused = vexa("site import " + writeFile("bad.epw", text));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(": Line 1424: 36 fields; an hourly row of a weather file has 35"),
              std::string::npos)
        << refused.err;
    const CommandRun listed = vexa("site list --json");
    EXPECT_EQ(nlohmann::json::parse(listed.out)["Sites"].size(), 0U) << "nothing stored";
}

TEST_F(SiteCommandTest, ShowPrintsASitesPlaceAndBinsWithTheMeanDryBulbOfTheirHours)
{
    // Hours at 0, 0.4 and 10 degC: bin 1 (0 to 1, labelled 0.5) holds 0 and 0.4.
    const std::string text = weather::weatherFileText([](size_t hour) {
        // Cycles the hours through 0, 0.4 and 10 °C, so each value gets 2,920 hours. The bins then
        // run 1 °C wide from 0 to 10, labelled 0.5 to 9.5.
        const char* t = hour % 3 == 0 ? "0" : hour % 3 == 1 ? "0.4" : "10";
        // Each hour repeats t with 100 and 101325. The shown bins report wet bulb equal to dry
        // bulb at 100 % humidity.
        return weather::HourValues{t, t, "100", "101325"};
    });
    ASSERT_EQ(vexa("site import " + writeFile("site.epw", text) + " --name 'Cold store'").status, 0);

    // The text form opens with the quoted name, then one tab-separated line each for country,
    // latitude, longitude and elevation.
    const CommandRun shown = vexa("site show 'Cold store'");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("\"Cold store\"\nCountry\tTestland\nLatitude\t24.7\nLongitude\t46.73\n"
                              "Elevation (m)\t600\n",
                              0),
              0U)
        << shown.out;
    // 2,920 hours at 0 and at 0.4: their mean is 0.2; an empty bin has none.
    EXPECT_NE(shown.out.find("\n1\t0.5\t0.2\t0.2\t100.0\t5840\n2\t1.5\t-\t0.0\t0.0\t0\n"), std::string::npos)
        << shown.out;
    // Bin 10, labelled 9.5, holds every hour at 10, so its mean and its wet bulb are both 10.0.
    EXPECT_NE(shown.out.find("\n10\t9.5\t10.0\t10.0\t100.0\t2920\n"), std::string::npos) << shown.out;

    // The JSON form lists all ten bins. The empty bin 2 has a null mean where the text prints a
    // dash, and an unknown site gives status 2.
    const CommandRun json = vexa("site show 'Cold store' --json");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json site = nlohmann::json::parse(json.out);
    EXPECT_EQ(site["Name"], "Cold store");
    EXPECT_EQ(site["Elevation"], 600);
    ASSERT_EQ(site["Bins"].size(), 10U);
    EXPECT_EQ(site["Bins"][0], nlohmann::json::parse(R"({"Bin": 1, "DryBulb": 0.5, "MeanDryBulb": 0.2,
        "WetBulb": 0.2, "RelativeHumidity": 100, "Hours": 5840})"));
    EXPECT_TRUE(site["Bins"][1]["MeanDryBulb"].is_null());

    const CommandRun missing = vexa("site show Nowhere");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("there is no such site"), std::string::npos) << missing.err;
}

TEST_F(SiteCommandTest, ALeapYearIsImportedWithout29FebruaryAndTheSummarySaysSo)
{
    std::string text = weather::steppedYearText();
    // 24 rows of 29 February between 28 February and 1 March, every one at 45 degC:
    // left out, they neither widen the bins nor count.
    const size_t march = text.find("\n2001,3,1,1,") + 1;
    std::string leapDay;
    for (int clock = 1; clock <= 24; ++clock) {
        // Builds one 29 February row per clock hour, each at 45 °C, far above the 31 °C top of the
        // stepped file's bins.
        leapDay +=
            "2001,2,29," + std::to_string(clock) +
            ",60,?9?9?9?9E0?9?9?9*9*9?9?9?9?9?9?9?9?9?9*_*9*9*9?9?9,45,20,30,101325,0,0,315,0,0,0,0,0,0,"
            "0,180,2.0,3,3,16.1,77777,9,999999999,0,0.0,0,88,0.000,0.0,0.0\n";
    }
    text.insert(march, leapDay);
    const CommandRun imported = vexa("site import " + writeFile("leap.epw", text));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("29 February (24 hours) is left out: the bins and the hour-by-hour savings "
                                "count a year of 8,760 hours.\n"),
              std::string::npos)
        << imported.out;
    // This is the same bin 10 line as the plain stepped year, so the leap day changed neither
    // range nor hours.
    EXPECT_NE(imported.out.find("10\t29.2\t31.0\t31.0\t100.0\t876\n"), std::string::npos) << imported.out;
}

TEST_F(SiteCommandTest, AFileThatCannotBeReadIsNamedOnce)
{
    const std::string missing = (m_root / "missing.epw").string();
    // A missing file is refused with status 2. The message must start with the program name and
    // the path, and the path must appear only once.
    const CommandRun refused = vexa("site import '" + missing + "'");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("vexa: " + missing + ": ", 0), 0U) << refused.err;
    EXPECT_EQ(refused.err.find(missing, refused.err.find(missing) + 1), std::string::npos)
        << "named twice: " << refused.err;
}

// The parallel batch reads each named site once, on the main thread, before the
// workers start: no thread but the main one makes Qt's application object or a
// database connection, nothing is said on standard error, and the output is the
// one worker's byte for byte.
TEST_F(SiteCommandTest, JobsOnSeveralThreadsOnASitePrintExactlyWhatOneThreadPrints)
{
    ASSERT_EQ(vexa("site import " + writeFile("stepped.epw", weather::steppedYearText())).status, 0);
    // The four kinds are: a job on the stored site, one on a numbered city, one on an unknown site
    // that fails, and one giving only a sea-level altitude on the site.
    const std::string kinds[] = {
        binJob(R"({"Site": "Testland - Testville"})"),
        binJob(R"({"City": 7})"),
        binJob(R"({"Site": "Nowhere"})"),
        R"({"Main": {"SiteAltitude": 0}, "Bin": {"Site": "Testland - Testville"}})",
    };
    std::string input = "[";
    // Sixty jobs cycle through the four kinds, so job 0 is on the site and job 2 names the unknown
    // site, as the checks below expect.
    for (int job = 0; job < 60; ++job) {
        input += (job > 0 ? "," : "") + kinds[job % std::size(kinds)];
    }
    input += "]";
    // The single-worker run is the reference. Its status is 0 even though some jobs fail, because
    // each failure is reported in its own result, and standard error stays empty.
    const CommandRun one = vexa("calc --compact --jobs 1", input);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "");
    const nlohmann::json results = nlohmann::json::parse(one.out);
    ASSERT_EQ(results.size(), 60U);
    EXPECT_TRUE(results[0]["Bin"].contains("HourlyAnnualCostSaving")) << results[0].dump();
    EXPECT_EQ(results[2]["error"]["at"], "Bin.Site") << results[2].dump();
    // Each worker count, including the default with no --jobs, is compared as one whole string, so
    // results must also come out in input order.
    for (const char* workers : {" --jobs 4", " --jobs 16", ""}) {
        const CommandRun many = vexa(std::string("calc --compact") + workers, input);
        EXPECT_EQ(many.status, 0) << workers;
        EXPECT_EQ(many.err, "") << workers;
        EXPECT_EQ(many.out, one.out) << workers;
    }
}

TEST_F(SiteCommandTest, AJobOnASiteIsDesignedAtItsElevationUnlessItSaysOtherwise)
{
    ASSERT_EQ(vexa("site import " + writeFile("stepped.epw", weather::steppedYearText())).status, 0);
    const std::string main =
        R"("OptMode": 1, "Finned_Height": 1200, "Finned_Width": 1800, "TubeDiameter": "12",
  "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_3": 14, "NoOfRowsHeatpipe": 2, "FPI_Heatpipe": 8)";
    // Builds a job from the shared Main fields, extra place fields that must begin with a comma,
    // and the Bin object.
    const auto job = [&main](const std::string& place, const std::string& bin) {
        return R"({"Main": {)" + main + place + R"(}, "Cost": {"Margin": 35}, "Bin": )" + bin + "}";
    };
    const std::string site = R"({"Site": "Testland - Testville"})";
    // Returns the pressure the result reports, or 101.325 kPa when it reports none, as a sea-level
    // design does. A result carrying an error also fails the test.
    const auto pressureOf = [this](const std::string& input) {
        const nlohmann::json result = nlohmann::json::parse(vexa("calc", input).out);
        EXPECT_FALSE(result.contains("error")) << result.dump();
        return result["Main"].value("BarometricPressure", 101.325);
    };
    // clang-format off
    const struct { const char* what; std::string job; double pressure_kPa; } cases[] = {
        {"a site: its 600 m",              job("", site),                               94.322},
        {"a site and an altitude",         job(R"(, "SiteAltitude": 1800)", site),      81.489},
        {"a site and sea level",           job(R"(, "SiteAltitude": 0)", site),         101.325},
        {"a site and a measured pressure", job(R"(, "BarometricPressure": 90)", site),  90},
        {"a city",                         job("", R"({"City": 7})"),                   101.325},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Compared exactly. An explicit SiteAltitude overrides the site's 600 m, a given pressure
        // is used as it is, and a city job stays at sea level.
        EXPECT_EQ(pressureOf(c.job), c.pressure_kPa) << c.what;
    }
}

TEST_F(SiteCommandTest, AnAltitudeAndAPressureTogetherAreRefused)
{
    const std::string main =
        R"("OptMode": 0, "Finned_Height": 1200, "Finned_Width": 1800, "TubeDiameter": "12",
  "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18, "WetBulb_4": 14)";
    // clang-format off
    const struct { const char* place; const char* at; } cases[] = {
        {R"("SiteAltitude": 1800, "BarometricPressure": 101.325)", "Main.BarometricPressure"},
        {R"("BarometricPressure": 84.5, "SiteAltitude": 1800)",    "Main.SiteAltitude"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Puts the two place fields at the front of Main, in the order each case gives them.
        const CommandRun run = vexa("calc", R"({"Main": {)" + std::string(c.place) + ", " + main + "}}");
        EXPECT_EQ(run.status, 0) << run.err;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        // Status stays 0 because the refusal is error 13 inside the JSON. The key it names is
        // whichever came second: the pressure in the first case, the altitude in the second.
        EXPECT_EQ(result["error"]["number"], 13) << c.place;
        EXPECT_EQ(result["error"]["at"], c.at) << c.place;
        EXPECT_EQ(result["error"]["description"],
                  "Give SiteAltitude or BarometricPressure, not both: each sets "
                  "the pressure the unit is designed at")
            << c.place;
    }
}

TEST_F(SiteCommandTest, AUnitAboveSeaLevel)
{
    const std::string selection = R"({"Main": {"OptMode": 0, "Finned_Height": 1200, "Finned_Width": 1800,
  "TubeDiameter": "12", "AirFlowRate": 5, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18,
  "WetBulb_4": 14)";
    // With neither altitude nor pressure, the result has no BarometricPressure field.
    const nlohmann::json sea = nlohmann::json::parse(vexa("calc", selection + "}}").out);
    EXPECT_FALSE(sea["Main"].contains("BarometricPressure"));
    EXPECT_EQ(sea["Main"]["HumidityRatio_1"], 0.0211);
    const nlohmann::json high =
        nlohmann::json::parse(vexa("calc", selection + R"(, "SiteAltitude": 1800}})").out);
    // At 1800 m the design pressure is 81.489 kPa. The inlet humidity ratio rises, because the
    // same temperatures at lower pressure hold more water per kilogram of dry air.
    EXPECT_EQ(high["Main"]["BarometricPressure"], 81.489);
    EXPECT_GT(high["Main"]["HumidityRatio_1"].get<double>(), 0.0211);
    const nlohmann::json measured =
        nlohmann::json::parse(vexa("calc", selection + R"(, "BarometricPressure": 81.489}})").out);
    // Giving that pressure directly yields an identical Main object, so the altitude acts only
    // through the pressure.
    EXPECT_EQ(measured["Main"], high["Main"]);
    const nlohmann::json refused =
        nlohmann::json::parse(vexa("calc", selection + R"(, "BarometricPressure": 120}})").out);
    EXPECT_EQ(refused["error"]["description"],
              "The barometric pressure must be between the values 60 and 110 kPa");

    // An item keeps its pressure: re-pricing it from its inputs changes nothing.
    ASSERT_EQ(vexa("db demo").status, 0);
    std::string item = vexa::test::itemJob("High AHU");
    // Inserts SiteAltitude just before Finned_Height inside itemJob's Main object, so the stored
    // item is designed at 1800 m.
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
