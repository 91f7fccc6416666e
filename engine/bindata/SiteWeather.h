#pragma once

#include "engine/bindata/BinTables.h"
#include "engine/bindata/WeatherFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::BinData {

// An imported site as the bin savings use it: its name and place, its elevation,
// ten bins laid out like the built-in tables, and its dry bulb hour by hour.
struct SiteWeather {
    std::string name;    // as listed: "Country - City" unless the user named it
    std::string country; // as the weather file gives it
    double latitude_deg = 0;
    double longitude_deg = 0;
    double elevation_m = 0;
    BinTable bins{};
    std::vector<float> hourlyDryBulb_C;   // the year's hours in order
    std::array<int16_t, 12> monthHours{}; // hours of each month, January first
    // What reading the weather file left out or assumed, a sentence each, for the
    // import's summary (29 February left out, text read as Windows-1252); not
    // kept with the site.
    std::vector<std::string> readingNotes;

    bool operator==(const SiteWeather&) const = default;
};

// The site of a weather file, named name (or "Country - City" when name is
// empty). The bins: ten of equal width from the coldest to the warmest hour
// (DryBulbBins: each from its low edge up to, not including, its high edge, on the
// values as the file writes them), each labelled with its middle dry bulb and
// holding its hours with the mean wet bulb and relative humidity of those hours
// (0 for a bin without hours), all rounded to 0.1. Each hour's humidity ratio comes from its dew point (else
// its relative humidity) at its own pressure (else the standard pressure of the elevation).
SiteWeather siteFromWeather(const HourlyWeather& weather, const std::string& name);

} // namespace vexa::BinData
