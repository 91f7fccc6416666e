#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

// Writes hourly weather files in the EnergyPlus weather format for tests and
// benchmarks, so that no file from elsewhere is needed: eight header lines, then
// one row of 35 fields for each hour of a standard (non-leap) year.
namespace vexa::test::weather {

// One hour's measured values as the file writes them (a missing value is the
// format's marker: 99.9 for temperatures, 999 for humidity, 999999 for pressure).
struct HourValues {
    std::string dryBulb = "20";
    std::string dewPoint = "10";
    std::string relativeHumidity = "50";
    std::string pressure = "101325";
};

inline constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The LOCATION line of a test site: Testville in Testland, 600 m up.
inline const std::string kLocationLine =
    "LOCATION,Testville,TS,Testland,Test Data,999999,24.70,46.73,3.0,600.0";

// The text of a file whose hour h (0 to 8759) has the values valuesOf(h).
inline std::string weatherFileText(const std::function<HourValues(size_t)>& valuesOf,
                                   const std::string& locationLine = kLocationLine)
{
    std::string text = locationLine + "\n";
    text += "DESIGN CONDITIONS,0\n";
    text += "TYPICAL/EXTREME PERIODS,0\n";
    text += "GROUND TEMPERATURES,0\n";
    text += "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n";
    text += "COMMENTS 1,Made by the tests\n";
    text += "COMMENTS 2,\n";
    text += "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
    text.reserve(8760 * 160);
    size_t hour = 0;
    for (size_t month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kMonthDays[month - 1]; ++day) {
            for (int clock = 1; clock <= 24; ++clock, ++hour) {
                const HourValues v = valuesOf(hour);
                text +=
                    "2001," + std::to_string(month) + "," + std::to_string(day) + "," +
                    std::to_string(clock) + ",60,?9?9?9?9E0?9?9?9*9*9?9?9?9?9?9?9?9?9?9*_*9*9*9?9?9," +
                    v.dryBulb + "," + v.dewPoint + "," + v.relativeHumidity + "," + v.pressure +
                    ",0,0,315,0,0,0,0,0,0,0,180,2.0,3,3,16.1,77777,9,999999999,0,0.0,0,88,0.000,0.0,0.0\n";
            }
        }
    }
    return text;
}

// A year whose dry bulb steps through -5, -1, 3, ... 31 degC hour by hour (876
// hours at each of ten temperatures), saturated (dew point = dry bulb, 100 %)
// at sea-level pressure.
inline std::string steppedYearText()
{
    return weatherFileText([](size_t hour) {
        const std::string t = std::to_string(-5 + 4 * static_cast<int>(hour % 10));
        return HourValues{t, t, "100", "101325"};
    });
}

} // namespace vexa::test::weather
