/*
 * Runs a job and, from a hook inside it, plots the job's four air states on the psychrometric
 * chart. The hook first checks that states 1 to 4 all fit the chart, then copies each state's five
 * values onto the chart object and records the workbook's path and whether it was shown. Results
 * leave the hook only through captured locals, which runChart reads after runJob returns. Input
 * problems exit with 2, and an engine error or unfit states exit with 1. Otherwise the path goes
 * to out, with a note on err when the workbook was not shown.
 */
#include "cli/ChartCommand.h"

#include "cli/JobRunner.h"

#include "engine/design/ChartLines.h"
#include "engine/design/Main.h"
#include "engine/design/PsychrometricChart.h"
#include "engine/state/DesignState.h"

#include <ostream>

namespace vexa::cli {

namespace {

bool fitsTheChart(const DesignState& ds)
{
    // These are the same four states that plot copies, so one state off the chart stops the whole
    // plot.
    for (int i = 1; i <= 4; ++i) {
        if (!ChartLines::fitsTheChart(ds.air[i].dryBulb, ds.air[i].humidityRatio)) {
            return false;
        }
    }
    return true;
}

// Hands the engine's stored states to the chart object, as the window hands the
// texts of its boxes.
void plot(Main& main)
{
    const DesignState& ds = designState();
    Psychrometric& chart = main.Psychrometric();
    chart.setDB1(ds.air[1].dryBulb);
    chart.setWB1(ds.air[1].wetBulb);
    chart.setRH1(ds.air[1].relativeHumidity);
    chart.setW1(ds.air[1].humidityRatio);
    chart.setE1(ds.air[1].enthalpy);
    chart.setDB2(ds.air[2].dryBulb);
    chart.setWB2(ds.air[2].wetBulb);
    chart.setRH2(ds.air[2].relativeHumidity);
    chart.setW2(ds.air[2].humidityRatio);
    chart.setE2(ds.air[2].enthalpy);
    chart.setDB3(ds.air[3].dryBulb);
    chart.setWB3(ds.air[3].wetBulb);
    chart.setRH3(ds.air[3].relativeHumidity);
    chart.setW3(ds.air[3].humidityRatio);
    chart.setE3(ds.air[3].enthalpy);
    chart.setDB4(ds.air[4].dryBulb);
    chart.setWB4(ds.air[4].wetBulb);
    chart.setRH4(ds.air[4].relativeHumidity);
    chart.setW4(ds.air[4].humidityRatio);
    chart.setE4(ds.air[4].enthalpy);
    // Comes after all twenty setters, so it works from all four states.
    chart.HumidityRatio();
}

} // namespace

int runChart(const Json& job, std::ostream& out, std::ostream& err)
{
    bool unsuitable = false;
    std::filesystem::path workbook;
    bool shown = false;
    const JobOutcome outcome = runJob(job, "Psychrometric.HumidityRatio", [&](Main& main) {
        if (!fitsTheChart(designState())) {
            unsuitable = true;
            // Returning here skips plot, and workbook stays empty; the unsuitable flag is what
            // reports the refusal.
            return;
        }
        plot(main);
        workbook = main.Psychrometric().WorkbookPath();
        shown = main.Psychrometric().WorkbookShown();
    });
    for (const std::string& problem : outcome.inputProblems) {
        err << "vexa: " << problem << "\n";
    }
    // Every problem is printed before the single exit with 2.
    if (!outcome.inputProblems.empty()) {
        return 2;
    }
    if (outcome.result.contains("error")) {
        err << "vexa: " << outcome.result["error"]["at"].get<std::string>() << ": "
            << outcome.result["error"]["description"].get<std::string>() << "\n";
        return 1;
    }
    // Tested after the engine error, so a failed job reports the engine's message rather than the
    // chart refusal.
    if (unsuitable) {
        err << "vexa: Conditions not suitable for psychrometric chart.\n";
        return 1;
    }
    out << workbook.string() << "\n";
    // The path goes to out either way; err gets the extra line only when the workbook was not
    // shown.
    if (!shown) {
        err << "vexa: the chart workbook was saved as " << workbook.string() << "\n";
    }
    return 0;
}

} // namespace vexa::cli
