#include "engine/bindata/SiteWeather.h"

#include "engine/common/NumberText.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/engineering/StandardAtmosphere.h"

#include <algorithm>
#include <cmath>

namespace vexa::BinData {

namespace {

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
    const double pressure_kPa = std::isnan(hour.pressure_Pa) ? sitePressure_kPa : hour.pressure_Pa / 1000.0;
    const double t = hour.dryBulb_C;
    const double pws = SaturationPressure(t);
    // Air saturated at its dew point, with the enhancement factor the wet bulb
    // relation uses, so that a saturated hour's wet bulb is its dry bulb.
    const double w =
        std::isnan(hour.dewPoint_C)
            ? HumidityRatioFromVapourPressure(VapourPressure(hour.relativeHumidity_pct, pws), pressure_kPa)
            : SaturationHumidityRatio(SaturationPressure(hour.dewPoint_C), pressure_kPa, t);
    HourHumidity humidity{};
    humidity.wetBulb_C = WetBulbExact(pressure_kPa, t, w);
    humidity.relativeHumidity_pct =
        std::isnan(hour.relativeHumidity_pct)
            ? RelativeHumidity(w / SaturationHumidityRatio(pws, pressure_kPa, t), pws, pressure_kPa)
            : hour.relativeHumidity_pct;
    return humidity;
}

float tenth(double value)
{
    return static_cast<float>(num::roundHalfAway(value, 1));
}

std::string defaultName(const HourlyWeather& weather)
{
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

    const auto [coldest, warmest] = std::minmax_element(
        weather.hours.begin(), weather.hours.end(),
        [](const WeatherHour& a, const WeatherHour& b) { return a.dryBulb_C < b.dryBulb_C; });
    const double lowest_C = weather.hours.empty() ? 0 : coldest->dryBulb_C;
    const double width_K = weather.hours.empty() ? 0 : (warmest->dryBulb_C - lowest_C) / kBins;
    const double sitePressure_kPa = StandardAtmosphere::pressureAtAltitude_kPa(weather.elevation_m);

    std::array<double, kBins> hours{};
    std::array<double, kBins> wetBulbSum{};
    std::array<double, kBins> humiditySum{};
    site.hourlyDryBulb_C.reserve(weather.hours.size());
    for (const WeatherHour& hour : weather.hours) {
        // The warmest hour closes the last bin; a year of one temperature is one bin.
        size_t bin = 0;
        if (width_K > 0) {
            bin = static_cast<size_t>(std::min<int32_t>(
                num::floorToInt32((hour.dryBulb_C - lowest_C) / width_K), static_cast<int32_t>(kBins - 1)));
        }
        const HourHumidity humidity = humidityOf(hour, sitePressure_kPa);
        hours[bin] += 1;
        wetBulbSum[bin] += humidity.wetBulb_C;
        humiditySum[bin] += humidity.relativeHumidity_pct;
        site.hourlyDryBulb_C.push_back(hour.dryBulb_C);
        ++site.monthHours[static_cast<size_t>(hour.month - 1)];
    }
    for (size_t bin = 0; bin < kBins; ++bin) {
        site.bins.dryBulb_C[bin] = tenth(lowest_C + (static_cast<double>(bin) + 0.5) * width_K);
        site.bins.hours[bin] = static_cast<float>(hours[bin]);
        if (hours[bin] > 0) {
            site.bins.wetBulb_C[bin] = tenth(wetBulbSum[bin] / hours[bin]);
            site.bins.relativeHumidity_pct[bin] = tenth(humiditySum[bin] / hours[bin]);
        }
    }
    return site;
}

} // namespace vexa::BinData
