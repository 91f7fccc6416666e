// Time of importing an hourly weather file (reading its text, checking every
// row and making the site's bins) and of the hour-by-hour savings of its 8,760
// hours, with a year made as the tests make it.
#include "engine/bindata/CalculateBinSavings.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/bindata/WeatherFile.h"
#include "engine/state/CostingState.h"
#include "engine/state/EngineState.h"
#include "tests/support/WeatherFileMaker.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using namespace vexa;

// A year like a hot site's: a daily and a yearly swing of the dry bulb, a dew
// point below it, the pressure measured every hour.
const std::string& yearText()
{
    static const std::string text = test::weather::weatherFileText([](size_t hour) {
        const double day = std::sin(static_cast<double>(hour % 24) / 24 * 6.283);
        const double year = std::sin(static_cast<double>(hour) / 8760 * 6.283);
        const int tenths = static_cast<int>(250 + 80 * day + 120 * year);
        const std::string dryBulb = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        return test::weather::HourValues{dryBulb, std::to_string(tenths / 10 - 8), "999", "94300"};
    });
    return text;
}

void BM_ImportWeatherFile(benchmark::State& state)
{
    const std::string& text = yearText();
    for (auto _ : state) {
        BinData::SiteWeather site = BinData::siteFromWeather(BinData::readWeatherText(text), "");
        benchmark::DoNotOptimize(site);
    }
}
BENCHMARK(BM_ImportWeatherFile)->Unit(benchmark::kMillisecond);

void BM_HourlySavings(benchmark::State& state)
{
    const BinData::SiteWeather site = BinData::siteFromWeather(BinData::readWeatherText(yearText()), "");
    SiteBins bins;
    bins.hourlyDryBulb_C = site.hourlyDryBulb_C;
    bins.monthHours = site.monthHours;
    for (auto _ : state) {
        HourlySavingsRecord record = BinData::HourlySavings(costingState(), 0.2427F, 14, 5, bins);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_HourlySavings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
