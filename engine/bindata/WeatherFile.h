#pragma once

#include "engine/bindata/DryBulbBins.h"
#include "engine/common/EngineError.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A year of hourly weather at one site, read from a standard hourly weather file
// (EnergyPlus weather format: eight header lines, then 8,760 rows of 35 fields, or
// 8,784 in a leap year).
namespace vexa::BinData {

// A weather file that cannot be used: the line (1 is the first; 0 when the whole
// file is at fault) and the reason. The description reads "Line N: reason".
class WeatherFileError : public EngineError {
public:
    WeatherFileError(int64_t line, const std::string& reason);

    int64_t line() const noexcept { return m_line; }
    const std::string& reason() const noexcept { return m_reason; }

private:
    int64_t m_line;
    std::string m_reason;
};

// One hour of the year: its month (1 to 12), dry bulb and dew point (degC),
// relative humidity (%) and barometric pressure (Pa). A value the file marks as
// missing is NaN; the dry bulb is never missing, and of the dew point and the
// relative humidity at least one is there.
struct WeatherHour {
    int8_t month = 0;
    int8_t day = 0;
    float dryBulb_C = 0;
    ExactTemperature dryBulbExact = 0; // the dry bulb exactly as the file writes it
    float dewPoint_C = 0;
    float relativeHumidity_pct = 0;
    float pressure_Pa = 0;
};

// What the file's first line says of the site, and its hours in the file's order.
struct HourlyWeather {
    std::string city;
    std::string region;
    std::string country;
    double latitude_deg = 0;
    double longitude_deg = 0;
    double timeZone_h = 0;
    double elevation_m = 0;
    std::vector<WeatherHour> hours; // 8,760, month by month
    // The hours of 29 February a leap year's file has (24), left out of hours so
    // that every year is a standard one; 0 for a file of a standard year.
    int leapDayHoursLeftOut = 0;
    // The file's text is not UTF-8 and was read as Windows-1252 (Latin-1); the
    // names above are UTF-8 either way.
    bool readAsWindows1252 = false;
};

inline constexpr size_t kHoursPerYear = 8760;
// The largest weather file read, bytes: a full year with long comment lines is
// under 2 MB, so anything much larger is not a weather file.
inline constexpr std::uintmax_t kLargestWeatherFile_bytes = 8 * 1024 * 1024;

// Reads a weather file's text: UTF-8 (a byte-order mark before it is skipped),
// else Windows-1252, which older files of Latin-1 names are. The LOCATION and DATA
// PERIODS lines in any letter case; a place name with commas, between double
// quotes or not; blank fields after a line's last (a trailing comma). Throws
// WeatherFileError with the first line at fault: a byte that is neither, a first
// line that is not the site's LOCATION, a header shorter than eight lines, a row
// without 35 fields, a field that is empty or not a number, a value out of the
// format's range that is not its missing marker, a dry bulb marked missing, an
// hour with neither dew point nor relative humidity, months out of order, or not
// exactly 8,760 rows besides those of 29 February.
HourlyWeather readWeatherText(std::string_view text);

// Reads the file at path, at most kLargestWeatherFile_bytes of it. Throws
// WeatherFileError as readWeatherText does, and (line 0) for a file that cannot
// be read or is larger than that; its reason does not repeat the path, which the
// caller shows with it.
HourlyWeather readWeatherFile(const std::filesystem::path& path);

} // namespace vexa::BinData
