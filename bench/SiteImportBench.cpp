// Time of importing an hourly weather file into the quotation store as the
// costing window and vexa site import do it (read the file, make the bins,
// store the site in one INSERT), and of reading a stored site back for a bin
// payback; on SQLite and, when configured, on PostgreSQL.
#include "bench/StoreBenchSupport.h"
#include "engine/quotestore/Sites.h"
#include "tests/support/WeatherFileMaker.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <string>

namespace {

using vexa::store::ConnectionDefinition;

// A hot site's year with a daily and a yearly swing, as the engine benchmark has it.
std::string yearText()
{
    return vexa::test::weather::weatherFileText([](size_t hour) {
        const double day = std::sin(static_cast<double>(hour % 24) / 24 * 6.283);
        const double year = std::sin(static_cast<double>(hour) / 8760 * 6.283);
        const int tenths = static_cast<int>(250 + 80 * day + 120 * year);
        const std::string dryBulb = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        return vexa::test::weather::HourValues{dryBulb, std::to_string(tenths / 10 - 8), "999", "94300"};
    });
}

void importSite(benchmark::State& state, const ConnectionDefinition& definition, const std::string& file)
{
    int run = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Bench site %1").arg(++run);
        benchmark::DoNotOptimize(vexa::store::importWeatherFile(definition, file, name));
        state.PauseTiming();
        vexa::store::removeSite(definition, name);
        state.ResumeTiming();
    }
}

void readSite(benchmark::State& state, const ConnectionDefinition& definition, const std::string& file)
{
    const QString name = QStringLiteral("Bench site to read");
    vexa::store::importWeatherFile(definition, file, name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexa::store::readSite(definition, name));
    }
    vexa::store::removeSite(definition, name);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir files;
    const std::string file = QDir(files.path()).filePath(QStringLiteral("year.epw")).toStdString();
    std::ofstream(file, std::ios::binary) << yearText();
    return vexa::bench::runOnEachStore(argc, argv, [&file](const char* backend, const auto& definition) {
        const std::string suffix = std::string("/") + backend;
        benchmark::RegisterBenchmark(("ImportWeatherFile" + suffix).c_str(), importSite, definition, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReadSite" + suffix).c_str(), readSite, definition, file)
            ->Unit(benchmark::kMillisecond);
    });
}
