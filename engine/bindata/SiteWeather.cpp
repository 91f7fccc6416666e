/*
 * Turns a parsed year of hourly weather into the site record that the bin savings use.
 * siteFromWeather finds the coldest and warmest exact dry bulbs and builds DryBulbBins from them.
 * It then walks the hours once, placing each hour in a bin and adding its wet bulb and relative
 * humidity from humidityOf to that bin's sums. A second pass labels each bin and turns the sums
 * into means rounded to a tenth. Notes on what reading the file left out or assumed are added
 * last.
 */
#include "engine/bindata/SiteWeather.h"

#include "engine/bindata/DryBulbBins.h"
#include "engine/common/NumberText.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/engineering/StandardAtmosphere.h"

#include <algorithm>
#include <cmath>

namespace vexa::BinData {

namespace {

// Matches DryBulbBins::kBins, so every index that binOf returns fits the sums below and the loop
// that labels the bins.
constexpr size_t kBins = 10;

// An hour's wet bulb and relative humidity from its dry bulb, its dew point or
// relative humidity and its pressure.
struct HourHumidity {
    double wetBulb_C;
    double relativeHumidity_pct;
};

HourHumidity humidityOf(const WeatherHour& hour, double sitePressure_kPa)
{
    using namespace Psycrometric;
    // A NaN pressure is one the file marks missing, and the standard pressure of the elevation is
    // used instead; a given pressure is turned from the file's pascals into kPa, the unit of the
    // psychrometric calls.
    const double pressure_kPa = std::isnan(hour.pressure_Pa) ? sitePressure_kPa : hour.pressure_Pa / 1000.0;
    const double t = hour.dryBulb_C;
    // pws, the saturation pressure at the dry bulb, serves twice: for the vapour pressure when w
    // comes from relative humidity, and for deriving relative humidity from w. The reader makes
    // sure that at least one of dew point and relative humidity is present.
    const double pws = SaturationPressure(t);
    // Air saturated at its dew point, with the enhancement factor the wet bulb
    // relation uses, so that a saturated hour's wet bulb is its dry bulb.
    const double w =
        std::isnan(hour.dewPoint_C)
            ? HumidityRatioFromVapourPressure(VapourPressure(hour.relativeHumidity_pct, pws), pressure_kPa)
            : SaturationHumidityRatio(SaturationPressure(hour.dewPoint_C), pressure_kPa, t);
    HourHumidity humidity{};
    humidity.wetBulb_C = WetBulbExact(pressure_kPa, t, w);
    // An hour that gives its relative humidity keeps it. Otherwise RelativeHumidity gets w over
    // the saturation humidity ratio at the dry bulb, together with pws and the pressure.
    humidity.relativeHumidity_pct =
        std::isnan(hour.relativeHumidity_pct)
            ? RelativeHumidity(w / SaturationHumidityRatio(pws, pressure_kPa, t), pws, pressure_kPa)
            : hour.relativeHumidity_pct;
    return humidity;
}

float tenth(double value)
{
    // The means are stored to one decimal, the precision that the bin tables keep.
    return static_cast<float>(num::roundHalfAway(value, 1));
}

std::string defaultName(const HourlyWeather& weather)
{
    // With no country the name is the city alone; otherwise it reads "Country - City".
    return weather.country.empty() ? weather.city : weather.country + " - " + weather.city;
}

} // namespace

SiteWeather siteFromWeather(const HourlyWeather& weather, const std::string& name)
{
    SiteWeather site;
    site.name = name.empty() ? defaultName(weather) : name;
    site.country = weather.country;
    site.latitude_deg = weather.latitude_deg;
    site.longitude_deg = weather.longitude_deg;
    site.elevation_m = weather.elevation_m;

    // On an empty year both iterators are end and cannot be read, hence the empty checks below,
    // which give bins of zero span at zero.
    const auto [coldest, warmest] = std::minmax_element(
        weather.hours.begin(), weather.hours.end(),
        [](const WeatherHour& a, const WeatherHour& b) { return a.dryBulbExact < b.dryBulbExact; });
    const DryBulbBins edges(weather.hours.empty() ? 0 : coldest->dryBulbExact,
                            weather.hours.empty() ? 0 : warmest->dryBulbExact);
    // Worked out once for the year; only hours without their own pressure use it.
    const double sitePressure_kPa = StandardAtmosphere::pressureAtAltitude_kPa(weather.elevation_m);

    // The counts are doubles so that the means divide without a cast; they go into the table as
    // floats.
    std::array<double, kBins> hours{};
    std::array<double, kBins> wetBulbSum{};
    std::array<double, kBins> humiditySum{};
    site.hourlyDryBulb_C.reserve(weather.hours.size());
    for (const WeatherHour& hour : weather.hours) {
        const size_t bin = edges.binOf(hour.dryBulbExact);
        const HourHumidity humidity = humidityOf(hour, sitePressure_kPa);
        hours[bin] += 1;
        wetBulbSum[bin] += humidity.wetBulb_C;
        humiditySum[bin] += humidity.relativeHumidity_pct;
        site.hourlyDryBulb_C.push_back(hour.dryBulb_C);
        // readHour keeps month within 1 to 12, so index 0 is January.
        ++site.monthHours[static_cast<size_t>(hour.month - 1)];
    }
    for (size_t bin = 0; bin < kBins; ++bin) {
        site.bins.dryBulb_C[bin] = edges.label_C(bin);
        site.bins.hours[bin] = static_cast<float>(hours[bin]);
        // A bin without hours leaves its wet bulb and humidity as site.bins was initialised, and
        // so avoids dividing by zero.
        if (hours[bin] > 0) {
            site.bins.wetBulb_C[bin] = tenth(wetBulbSum[bin] / hours[bin]);
            site.bins.relativeHumidity_pct[bin] = tenth(humiditySum[bin] / hours[bin]);
        }
    }
    if (weather.leapDayHoursLeftOut > 0) {
        // For a leap year's file with 24 leap-day hours this reads "29 February (24 hours) is left
        // out: ...".
        site.readingNotes.push_back("29 February (" + std::to_string(weather.leapDayHoursLeftOut) +
                                    " hours) is left out: the bins and the hour-by-hour savings count a "
                                    "year of 8,760 hours.");
    }
    if (weather.readAsWindows1252) {
        site.readingNotes.push_back("The file's text is not UTF-8: it was read as Windows-1252 (Latin-1).");
    }
    return site;
}

} // namespace vexa::BinData
