#include "engine/bindata/WeatherFile.h"
#include "tests/support/WeatherFileMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace vexa;
using namespace vexa::BinData;
namespace weather = vexa::test::weather;

namespace {

// The text of line number (1 is the first) of a file's text, for edits.
std::string& lineOf(std::vector<std::string>& lines, size_t number)
{
    // at() throws for a number past the end, and number 0 wraps to a huge index that throws too,
    // so a wrong line number fails the test instead of editing another line.
    return lines.at(number - 1);
}

std::vector<std::string> splitLines(const std::string& text)
{
    // Text after the final '\n' is dropped, which suits generated text that ends every line with
    // one.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    // Every line, the last included, gets a '\n', so joining what splitLines gave returns the same
    // text.
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Replaces field index (0 is the first) of a row.
void setField(std::string& row, size_t index, const std::string& value)
{
    // Skips index commas to reach the field's start. For the last field, find returns npos and the
    // replace runs to the end of the row.
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = row.find(',', start) + 1;
    }
    const size_t end = row.find(',', start);
    row.replace(start, end - start, value);
}

// Makes a file's lines a leap year's: 24 rows of 29 February, with that dry bulb,
// between 28 February and 1 March.
void insertLeapDay(std::vector<std::string>& lines, const std::string& dryBulb)
{
    constexpr size_t kFirstHourLine = 9;
    constexpr size_t kMarchFirstHour = (31 + 28) * 24;
    std::string row = lineOf(lines, kFirstHourLine + kMarchFirstHour - 24); // 28 February, 1 o'clock
    // Field 2 is the day, 6 the dry bulb and 3 the hour of the clock; the month field stays 2 from
    // the copied row.
    setField(row, 2, "29");
    setField(row, 6, dryBulb);
    std::vector<std::string> leapDay;
    for (int clock = 1; clock <= 24; ++clock) {
        setField(row, 3, std::to_string(clock));
        leapDay.push_back(row);
    }
    const auto at = lines.begin() + static_cast<std::ptrdiff_t>(kFirstHourLine - 1 + kMarchFirstHour);
    lines.insert(at, leapDay.begin(), leapDay.end());
}

const std::string& goodText()
{
    // Built once and shared. Every hour takes HourValues' defaults, and the tests edit copies of
    // its lines, never this text.
    static const std::string text = weather::weatherFileText([](size_t) { return weather::HourValues{}; });
    return text;
}

} // namespace

TEST(WeatherFile, ReadsTheSiteAndEveryHour)
{
    // Only the last hour's dry bulb and the first hour's pressure differ, so the checks can tell
    // first and last rows apart and see 999999 become NaN.
    const std::string text = weather::weatherFileText([](size_t hour) {
        return weather::HourValues{hour == 8759 ? "-3.5" : "20", "10", "50", hour == 0 ? "999999" : "94300"};
    });
    const HourlyWeather read = readWeatherText(text);
    EXPECT_EQ(read.city, "Testville");
    EXPECT_EQ(read.region, "TS");
    EXPECT_EQ(read.country, "Testland");
    EXPECT_DOUBLE_EQ(read.latitude_deg, 24.7);
    EXPECT_DOUBLE_EQ(read.longitude_deg, 46.73);
    EXPECT_DOUBLE_EQ(read.timeZone_h, 3);
    EXPECT_DOUBLE_EQ(read.elevation_m, 600);
    ASSERT_EQ(read.hours.size(), 8760U);
    EXPECT_EQ(read.hours.front().month, 1);
    EXPECT_EQ(read.hours.back().month, 12);
    EXPECT_FLOAT_EQ(read.hours.back().dryBulb_C, -3.5F);
    EXPECT_TRUE(std::isnan(read.hours.front().pressure_Pa)) << "999999 marks a missing pressure";
    EXPECT_FLOAT_EQ(read.hours[1].pressure_Pa, 94300);
    // Windows line endings and blank lines after the last hour are a weather file too.
    std::string crlf;
    // Each '\n' becomes "\r\n". A further CRLF and a bare '\n' go on the end, so carriage returns
    // and trailing blank lines must both be accepted.
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(readWeatherText(crlf + "\r\n\n").hours.size(), 8760U);
}

// Each case breaks one thing, and the error must name the line where the reader met it.
TEST(WeatherFile, RefusesABadFileWithItsLineAndReason)
{
    using Edit = std::function<void(std::vector<std::string>&)>;
    // Line 9 is the first hour, line 8768 the last.
    // clang-format off
    const struct { const char* what; Edit edit; int64_t line; const char* reason; } cases[] = {
        {"a row with a field too few",   [](auto& l) { lineOf(l, 20).erase(lineOf(l, 20).rfind(',')); },   20, "34 fields; an hourly row of a weather file has 35"},
        {"a row with a field too many",  [](auto& l) { lineOf(l, 21) += ",0"; },                           21, "36 fields"},
        {"an hour too few",              [](auto& l) { l.pop_back(); },                                    8767, "the file ends after 8759 hourly rows; a weather file has 8,760 (8,784 in a leap year)"},
        {"a day that is none",           [](auto& l) { setField(lineOf(l, 41), 2, "32"); },                41, "the day \"32\" is out of range"},
        {"an hour too many",             [](auto& l) { l.push_back(l.back()); },                           8769, "more than 8,760 hourly rows"},
        {"a day too many at the end",    [](auto& l) { for (int i = 0; i < 24; ++i) l.push_back(l.back()); }, 8769, "more than 8,760 hourly rows (8,784 in a leap year, with 29 February); a weather file holds one year"},
        {"a leap day and a day too many",[](auto& l) { insertLeapDay(l, "20"); for (int i = 0; i < 24; ++i) l.push_back(l.back()); }, 8793, "more than 8,760 hourly rows"},
        {"a dry bulb that is no number", [](auto& l) { setField(lineOf(l, 30), 6, "2O.5"); },              30, "the dry bulb is not a number: \"2O.5\""},
        {"an empty dew point",           [](auto& l) { setField(lineOf(l, 31), 7, ""); },                  31, "the dew point is empty"},
        {"a dry bulb marked missing",    [](auto& l) { setField(lineOf(l, 32), 6, "99.9"); },              32, "the dry bulb is missing (99.9); every hour needs one"},
        {"no humidity at all",           [](auto& l) { setField(lineOf(l, 33), 7, "99.9"); setField(lineOf(l, 33), 8, "999"); }, 33, "both the dew point and the relative humidity are missing"},
        {"a humidity out of range",      [](auto& l) { setField(lineOf(l, 34), 8, "150"); },               34, "the relative humidity \"150\" is out of range"},
        {"a pressure out of range",      [](auto& l) { setField(lineOf(l, 35), 9, "20000"); },             35, "the pressure \"20000\" is out of range"},
        {"a month out of order",         [](auto& l) { setField(lineOf(l, 800), 1, "1"); },                800, "the month \"1\" is out of order"},
        {"a month that is none",         [](auto& l) { setField(lineOf(l, 40), 1, "13"); },                40, "the month \"13\" is out of range"},
        {"a byte Windows-1252 lacks",    [](auto& l) { lineOf(l, 6) += "\xE9t\x81"; },                     6, "the text is neither UTF-8 nor Windows-1252 (Latin-1)"},
        {"another byte it lacks",        [](auto& l) { lineOf(l, 7) += "\xC0\xAF\x9D"; },                  7, "the text is neither UTF-8 nor Windows-1252 (Latin-1)"},
        {"a line of junk",               [](auto& l) { lineOf(l, 50) = std::string(5000, 'x'); },          50, "longer than 4,096 characters; this is not a weather file"},
        {"no LOCATION line",             [](auto& l) { lineOf(l, 1) = "Date,Time,Temperature"; },         1, "the first line is not the site's LOCATION line"},
        {"a LOCATION line cut short",    [](auto& l) { lineOf(l, 1) = "LOCATION,Testville,TS,Testland"; }, 1, "the LOCATION line has 4 fields"},
        {"an elevation that is no number",[](auto& l) { setField(lineOf(l, 1), 9, "high"); },              1, "the elevation is not a number"},
        {"a header line missing",        [](auto& l) { l.erase(l.begin() + 3); },                           8, "the eighth line is not the DATA PERIODS line"},
        {"only the header",              [](auto& l) { l.resize(5); },                                      5, "the file ends within its eight header lines"},
    };
    // clang-format on
    const std::vector<std::string> good = splitLines(goodText());
    // Each case edits a fresh copy of the good lines, so no edit carries into the next case.
    for (const auto& c : cases) {
        std::vector<std::string> lines = good;
        c.edit(lines);
        try {
            readWeatherText(joined(lines));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const WeatherFileError& error) {
            EXPECT_EQ(error.line(), c.line) << c.what;
            // The reason is matched with find, so a case may give only part of it, as "36 fields"
            // does.
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.what << ": " << error.reason();
            // rfind with position 0 can only match at the start, so this checks that the
            // description begins with "Line N: ".
            EXPECT_EQ(error.description().rfind("Line " + std::to_string(c.line) + ": ", 0), 0U) << c.what;
        }
    }
}

TEST(WeatherFile, ALeapYearIsReadWithout29February)
{
    std::vector<std::string> lines = splitLines(goodText());
    // The inserted day is 45 degC while every other hour is 20, so any kept leap-day row shows in
    // the loop below.
    insertLeapDay(lines, "45");
    // 8 header lines plus 366 x 24 = 8784 hourly rows.
    ASSERT_EQ(lines.size(), 8 + 8784U);
    const HourlyWeather read = readWeatherText(joined(lines));
    EXPECT_EQ(read.hours.size(), 8760U);
    EXPECT_EQ(read.leapDayHoursLeftOut, 24);
    for (const WeatherHour& hour : read.hours) {
        ASSERT_FALSE(hour.month == 2 && hour.day == 29);
        ASSERT_EQ(hour.dryBulb_C, 20) << "an hour of 29 February was kept";
    }
    // A file without 29 February reports no hours left out.
    EXPECT_EQ(readWeatherText(goodText()).leapDayHoursLeftOut, 0);
}

TEST(WeatherFile, ReadsTheShapesRealFilesCome)
{
    using Edit = std::function<void(std::vector<std::string>&)>;
    // Appends to every line from 9 to the end, the hourly rows, and leaves the header unchanged.
    const auto everyRow = [](std::vector<std::string>& lines, const std::string& end) {
        for (size_t line = 9; line <= lines.size(); ++line) {
            lineOf(lines, line) += end;
        }
    };
    // clang-format off
    const struct { const char* what; Edit edit; const char* city; const char* region; const char* country; bool windows1252; } cases[] = {
        {"a UTF-8 byte-order mark",       [](auto& l) { lineOf(l, 1).insert(0, "\xEF\xBB\xBF"); },                                           "Testville",        "TS",      "Testland", false},
        {"a quoted name with a comma",    [](auto& l) { lineOf(l, 1) = "LOCATION,\"Sao Paulo, SP\",SP,BRA,SRC,837800,-23.62,-46.65,-3.0,803.0"; }, "Sao Paulo, SP", "SP", "BRA", false},
        {"a quote within quotes",         [](auto& l) { lineOf(l, 1) = "LOCATION,\"The \"\"Old\"\" Town\",OT,Testland,SRC,1,0,0,0,10"; }, "The \"Old\" Town", "OT",  "Testland", false},
        {"a name with a bare comma",      [](auto& l) { lineOf(l, 1) = "LOCATION,Washington, DC,DC,USA,SRC,724050,38.85,-77.03,-5.0,20.0"; }, "Washington, DC", "DC",    "USA",      false},
        {"a trailing comma on LOCATION",  [](auto& l) { lineOf(l, 1) += ","; },                                                             "Testville",        "TS",      "Testland", false},
        {"a trailing comma on every row", [&](auto& l) { everyRow(l, ","); },                                                                "Testville",        "TS",      "Testland", false},
        {"blanks after the last field",   [&](auto& l) { everyRow(l, ", ,"); },                                                              "Testville",        "TS",      "Testland", false},
        {"Location and Data Periods",     [](auto& l) { lineOf(l, 1).replace(0, 8, "Location"); lineOf(l, 8).replace(0, 12, "Data Periods"); }, "Testville", "TS",     "Testland", false},
        {"lower case",                    [](auto& l) { lineOf(l, 1).replace(0, 8, "location"); lineOf(l, 8).replace(0, 12, "data periods"); }, "Testville", "TS",     "Testland", false},
        {"a Latin-1 name",                [](auto& l) { lineOf(l, 1) = "LOCATION,S\xE3o Paulo,SP,BRA,SRC,837800,-23.62,-46.65,-3.0,803.0"; }, "S\u00e3o Paulo", "SP",    "BRA",      true},
        {"Windows-1252 beyond Latin-1",   [](auto& l) { lineOf(l, 1) = "LOCATION,\x8Ar\xF3" "d,,BIH,SRC,1,0,0,0,10"; lineOf(l, 6) += "\x80"; }, "\u0160r\u00f3d", "",  "BIH",      true},
        {"UTF-8 stays UTF-8",             [](auto& l) { lineOf(l, 1) = "LOCATION,S\u00e3o Paulo,SP,BRA,SRC,837800,-23.62,-46.65,-3.0,803.0"; }, "S\u00e3o Paulo", "SP", "BRA",      false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each shape must be accepted with 8760 hours. The expected Windows-1252 flag is true only
        // for the two cases whose bytes are not UTF-8.
        std::vector<std::string> lines = splitLines(goodText());
        c.edit(lines);
        try {
            const HourlyWeather read = readWeatherText(joined(lines));
            EXPECT_EQ(read.city, c.city) << c.what;
            EXPECT_EQ(read.region, c.region) << c.what;
            EXPECT_EQ(read.country, c.country) << c.what;
            EXPECT_EQ(read.readAsWindows1252, c.windows1252) << c.what;
            EXPECT_EQ(read.hours.size(), 8760U) << c.what;
        } catch (const WeatherFileError& error) {
            // A refusal is recorded as a failure with the reader's description, and the loop goes
            // on to the remaining shapes.
            ADD_FAILURE() << c.what << ": refused: " << error.description();
        }
    }
}

TEST(WeatherFile, TakesTheFormatsMissingMarkersWhereAnHourCanDoWithout)
{
    std::vector<std::string> lines = splitLines(goodText());
    setField(lineOf(lines, 9), 7, "99.9");    // dew point: the relative humidity is there
    setField(lineOf(lines, 10), 8, "999");    // relative humidity: the dew point is there
    setField(lineOf(lines, 11), 9, "999999"); // pressure: the site's elevation gives one
    const HourlyWeather read = readWeatherText(joined(lines));
    // Each marker is read as NaN rather than as its literal number, and the hour is still kept.
    EXPECT_TRUE(std::isnan(read.hours[0].dewPoint_C));
    EXPECT_TRUE(std::isnan(read.hours[1].relativeHumidity_pct));
    EXPECT_TRUE(std::isnan(read.hours[2].pressure_Pa));
}

TEST(WeatherFile, JunkIsRefusedWithoutReadingItAll)
{
    // A folder of its own under the system temp directory, removed again at the end.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vexa-weather-file-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path big = folder / "big.epw";
    {
        std::ofstream out(big, std::ios::binary);
        // Seeking to kLargestWeatherFile_bytes and writing one byte makes the file the limit plus
        // one without writing the bytes before it.
        out.seekp(static_cast<std::streamoff>(kLargestWeatherFile_bytes));
        out.put('x'); // a sparse file one byte over the limit
    }
    try {
        readWeatherFile(big);
        ADD_FAILURE() << "a file over the limit was accepted";
    } catch (const WeatherFileError& error) {
        EXPECT_EQ(error.line(), 0);
        EXPECT_NE(error.reason().find("a weather file is at most 8 MB"), std::string::npos) << error.reason();
        // The caller shows the file beside the reason: the reason does not name it again.
        EXPECT_EQ(error.description().find("big.epw"), std::string::npos) << error.description();
    }
    // Binary junk within the limit stops at its first line.
    std::string junk(64 * 1024, '\0');
    for (size_t i = 0; i < junk.size(); ++i) {
        // A fixed, repeatable spread of byte values, so the test does not depend on randomness.
        junk[i] = static_cast<char>((i * 7919) % 251);
    }
    EXPECT_THROW(readWeatherText(junk), WeatherFileError);
    try {
        readWeatherText(junk);
    } catch (const WeatherFileError& error) {
        EXPECT_EQ(error.line(), 1);
    }
    // A path that does not exist is also reported as a WeatherFileError.
    EXPECT_THROW(readWeatherFile(folder / "none.epw"), WeatherFileError);
    // Removes the folder and everything in it, so the next run starts with an empty one.
    std::filesystem::remove_all(folder);
}
