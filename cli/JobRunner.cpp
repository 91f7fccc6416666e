#include "cli/JobRunner.h"

#include "cli/BinProperties.h"
#include "cli/CostProperties.h"
#include "cli/GaProperties.h"
#include "cli/JobSites.h"
#include "cli/MainProperties.h"

#include "engine/bindata/SiteWeather.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/state/BinState.h"
#include "engine/state/EngineState.h"

#include <algorithm>

namespace vexa::cli {

namespace {

// Carries where a job failed, for its error object.
struct JobFailure {
    int32_t number;
    std::string description;
    std::string at;
    bool inputProblem;
};

Json errorObject(const JobFailure& failure)
{
    Json error;
    error["number"] = failure.number;
    error["description"] = failure.description;
    error["at"] = failure.at;
    return Json{{"error", error}};
}

JobFailure inputFailure(const std::string& at, const std::string& what)
{
    return {EngineError::kTypeMismatch, at + ": " + what, at, true};
}

template <typename Object>
void applyLets(Object& object, const PropertyTable<Object>& table, const Json& lets,
               const std::string& section)
{
    if (!lets.is_object()) {
        throw inputFailure(section, "expected an object of property values");
    }
    for (const auto& [name, value] : lets.items()) {
        const std::string at = section + "." + name;
        const Property<Object>* property = findProperty(table, name);
        if (property == nullptr) {
            throw inputFailure(at, "no such property");
        }
        if (!property->let) {
            throw inputFailure(at, "the property can only be read");
        }
        try {
            property->let(object, value);
        } catch (const InputError& e) {
            throw inputFailure(at, e.what());
        } catch (const EngineError& e) {
            throw JobFailure{e.number(), e.description(), at, false};
        }
    }
}

template <typename Object>
Json readAll(Object& object, const PropertyTable<Object>& table)
{
    Json values = Json::object();
    for (const Property<Object>& property : table) {
        if (property.get) {
            values[property.name] = property.get(object);
        }
    }
    return values;
}

void run(const std::string& at, const auto& step)
{
    try {
        step();
    } catch (const EngineError& e) {
        throw JobFailure{e.number(), e.description(), at, false};
    } catch (const std::exception& e) {
        // Last resort: a command's step also runs the JSON library and the standard
        // library's file system calls, which throw their own types; the job fails
        // with their text instead of ending vexa.
        throw JobFailure{0, e.what(), at, false};
    }
}

// The costing and, when asked for, the bin savings of the unit the Main designed.
// "Cost" results are read right after the costing: the bin payback replaces the
// Cost's payback period.
void runCosting(Main& main, const Json& job, Json& result)
{
    Cost& cost = main.Cost();
    applyLets(cost, costProperties(), job.contains("Cost") ? job.at("Cost") : Json::object(), "Cost");
    run("Cost.InitiateCostingCalculations", [&] { cost.InitiateCostingCalculations(); });
    result["Cost"] = readAll(cost, costProperties());

    if (job.contains("Bin")) {
        Bin& bin = cost.Bin();
        applyLets(bin, binProperties(), job.at("Bin"), "Bin");
        run("Bin.UseBinData", [&] { bin.UseBinData(); });
        result["Bin"] = readAll(bin, binProperties());
        // Only an imported site has hours; a city's results stay as they always were.
        if (binState().hourly) {
            result["Bin"]["HourlyAnnualEnergySaving"] = fromDouble(bin.HourlyAnnualEnergySaving());
            result["Bin"]["HourlyAnnualCostSaving"] = fromDouble(bin.HourlyAnnualCostSaving());
            result["Bin"]["HourlyPaybackPeriod"] = fromDouble(bin.HourlyPaybackPeriod());
            result["Bin"]["HourlyMinusBinCostSaving"] =
                fromDouble(bin.HourlyAnnualCostSaving() - bin.BinAnnualCostSaving());
        }
    }
}

// Both set the pressure the unit is designed at: with both, one would silently
// undo the other (1,800 m then 101.325 kPa is a unit at sea level). The job
// fails at the second of the two as written.
void refuseTwoPressures(const Json& lets)
{
    if (!lets.is_object() || !lets.contains("SiteAltitude") || !lets.contains("BarometricPressure")) {
        return;
    }
    std::string second;
    for (const auto& [name, value] : lets.items()) {
        if (name == "SiteAltitude" || name == "BarometricPressure") {
            second = name;
        }
    }
    throw JobFailure{EngineError::kTypeMismatch,
                     "Give SiteAltitude or BarometricPressure, not both: each sets the pressure the unit is "
                     "designed at",
                     "Main." + second, false};
}

// The unit stands where its weather comes from: a job on an imported site with no
// altitude or pressure of its own is designed at the site's elevation, as the
// costing window puts it into the main window.
void placeAtSite(Main& main, const Json& job)
{
    const Json& lets = job.at("Main");
    if (!job.contains("Bin") || !job.at("Bin").is_object() || !job.at("Bin").contains("Site") ||
        lets.contains("SiteAltitude") || lets.contains("BarometricPressure")) {
        return;
    }
    const std::string at = "Bin.Site";
    std::string name;
    try {
        name = toText(job.at("Bin").at("Site"));
    } catch (const InputError& e) {
        throw inputFailure(at, e.what());
    }
    double elevation_m = 0;
    run(at, [&] { elevation_m = siteForJob(name)->elevation_m; });
    const std::string altitude = num::shortestText(elevation_m);
    try {
        main.setSiteAltitude(static_cast<float>(elevation_m));
    } catch (const EngineError&) {
        throw JobFailure{EngineError::kTypeMismatch,
                         name + " lies at " + altitude +
                             " m, beyond the altitudes a design takes (-690 m to 4200 m): give the job's "
                             "\"Main\" a SiteAltitude or BarometricPressure of its own",
                         at, false};
    }
}

using DrawStep = std::function<void(Main&, const std::string& part)>;

// The parts of a job that make a drawing.
const std::vector<std::string> kDrawingParts = {"Straight", "Horseshoe", "Combination"};

// The drawing part of a job, checked: exactly one.
std::string drawingPart(const Json& job)
{
    std::vector<std::string> given;
    for (const std::string& part : kDrawingParts) {
        if (job.contains(part)) {
            given.push_back(part);
        }
    }
    if (given.size() != 1) {
        throw inputFailure(
            "job", given.empty() ? "the job has no \"Straight\", \"Horseshoe\" or \"Combination\" object"
                                 : "give one of \"Straight\", \"Horseshoe\" or \"Combination\", not several");
    }
    return given.front();
}

// The lets of the drawing object, after the costing, then the drawing. A
// combination unit has no drawing object: its values go to draw as they are.
void runDrawing(Main& main, const Json& job, const std::string& part, const DrawStep& draw)
{
    Cost& cost = main.Cost();
    if (part == "Straight") {
        applyLets(cost.Straight(), straightProperties(), job.at(part), part);
        run(part + ".CreateGA", [&] { draw(main, part); });
    } else if (part == "Horseshoe") {
        applyLets(cost.Horseshoe(), horseshoeProperties(), job.at(part), part);
        run(part + ".GA", [&] { draw(main, part); });
    } else {
        run(part + ".GA", [&] { draw(main, part); });
    }
}

Json runChecked(const Json& job, const std::string& stepName, const std::function<void(Main&)>& step,
                const DrawStep& draw = {})
{
    if (!job.is_object()) {
        throw inputFailure("job", "expected an object with \"Main\"");
    }
    for (const auto& [key, value] : job.items()) {
        if (draw && std::find(kDrawingParts.begin(), kDrawingParts.end(), key) != kDrawingParts.end()) {
            continue;
        }
        if (key != "Main" && key != "Cost" && key != "Bin") {
            throw inputFailure(key, draw ? "unknown part of a job (expected \"Main\", \"Cost\", \"Bin\", "
                                           "\"Straight\", \"Horseshoe\" or \"Combination\")"
                                         : "unknown part of a job (expected \"Main\", \"Cost\" or \"Bin\")");
        }
    }
    if (!job.contains("Main")) {
        throw inputFailure("Main", "the job has no \"Main\" object");
    }
    const std::string part = draw ? drawingPart(job) : std::string();

    resetEngineState();
    Main main;
    refuseTwoPressures(job["Main"]);
    applyLets(main, mainProperties(), job["Main"], "Main");
    placeAtSite(main, job);
    run("Main.InitiateMainCalculations", [&] { main.InitiateMainCalculations(); });
    if (step) {
        run(stepName, [&] { step(main); });
    }

    Json result;
    result["Main"] = readAll(main, mainProperties());
    // A job that places its unit says at what pressure; one at sea level reads as it always did.
    if (main.BarometricPressure() != StandardAtmosphere::kSeaLevelPressure_kPa) {
        result["Main"]["BarometricPressure"] = fromFloat(main.BarometricPressure());
    }
    if (job.contains("Cost") || job.contains("Bin") || draw) {
        runCosting(main, job, result);
    }
    if (draw) {
        runDrawing(main, job, part, draw);
    }
    return result;
}

JobOutcome outcomeOf(const std::function<Json()>& checked)
{
    try {
        return {checked(), {}};
    } catch (const JobFailure& failure) {
        JobOutcome outcome{errorObject(failure), {}};
        if (failure.inputProblem) {
            outcome.inputProblems.push_back(failure.description);
        }
        return outcome;
    }
}

} // namespace

JobOutcome runJob(const Json& job)
{
    return runJob(job, {}, {});
}

JobOutcome runJob(const Json& job, const std::string& stepName, const std::function<void(Main&)>& step)
{
    return outcomeOf([&] { return runChecked(job, stepName, step); });
}

JobOutcome runDrawingJob(const Json& job, const std::function<void(Main&, const std::string& part)>& draw)
{
    return outcomeOf([&] { return runChecked(job, {}, {}, draw); });
}

} // namespace vexa::cli
