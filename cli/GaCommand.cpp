/*
 * Runs one drawing job and turns its outcome into text and an exit status. runDrawingJob designs
 * and costs the unit and then calls the lambda. The lambda checks the part's dimensions and draws,
 * leaving what it found in check and drawn. Afterwards problems are reported in a fixed order:
 * input problems, then the engine's error, then the dimension notes and refusal, then a missing
 * document.
 */
#include "cli/GaCommand.h"

#include "cli/GaCombination.h"
#include "cli/GaDimensionChecks.h"
#include "cli/JobRunner.h"

#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/ga/Horseshoe.h"
#include "engine/ga/Straight.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace vexa::cli {

namespace {

// What the drawing left: its document, or why there is none.
struct Drawn {
    std::filesystem::path document;
    bool shown = false;
    std::string message;
};

template <typename Drawing>
Drawn drawnBy(const Drawing& drawing)
{
    return {drawing.DocumentPath(), drawing.DocumentShown(), drawing.DocumentMessage()};
}

} // namespace

int runGa(const Json& job, std::ostream& out, std::ostream& err)
{
    // A combination unit's values are read before anything runs, like the lets of
    // the other parts: a wrong name or type is a problem with the input.
    std::optional<CombinationValues> combination;
    if (job.is_object() && job.contains("Combination")) {
        try {
            combination = readCombinationValues(job.at("Combination"));
        } catch (const InputError& e) {
            err << "vexa: " << e.what() << "\n";
            return 2;
        }
    }

    // The lambda fills these only if the job gets as far as drawing; otherwise both keep their
    // empty defaults.
    Drawn drawn;
    DimensionCheck check;
    const JobOutcome outcome = runDrawingJob(job, [&](Main& main, const std::string& part) {
        Cost& cost = main.Cost();
        if (part == "Straight") {
            check = checkStraight(job.at(part));
            if (!check.refusal) {
                cost.Straight().CreateGA();
                drawn = drawnBy(cost.Straight());
            }
        } else if (part == "Horseshoe") {
            check = checkHorseshoe(job.at(part), cost.Horseshoe());
            if (!check.refusal) {
                cost.Horseshoe().GA();
                drawn = drawnBy(cost.Horseshoe());
            }
        } else {
            // Reached only for "Combination". runDrawingJob accepts exactly one drawing part, and
            // a job with that key was read above, so combination holds a value.
            const ga::GaResult result = drawCombination(*combination, check);
            drawn = {result.document, result.shown, result.message};
        }
    });
    for (const std::string& problem : outcome.inputProblems) {
        err << "vexa: " << problem << "\n";
    }
    if (!outcome.inputProblems.empty()) {
        return 2;
    }
    if (outcome.result.contains("error")) {
        err << "vexa: " << outcome.result["error"]["at"].get<std::string>() << ": "
            << outcome.result["error"]["description"].get<std::string>() << "\n";
        return 1;
    }
    for (const DimensionCheck::Said& note : check.notes) {
        err << "vexa: " << note.at << ": " << note.message << "\n";
    }
    // A refusal skips the drawing and leaves drawn empty. Checking the refusal first reports the
    // dialog's message rather than an empty one.
    if (check.refusal) {
        err << "vexa: " << check.refusal->at << ": " << check.refusal->message << "\n";
        return 1;
    }
    if (drawn.document.empty()) {
        err << "vexa: " << drawn.message << "\n";
        return 1;
    }
    out << drawn.document.string() << "\n";
    // A document that exists but was not shown still succeeds: its path goes to out and the reason
    // goes to err.
    if (!drawn.shown) {
        err << "vexa: " << drawn.message << "\n";
    }
    return 0;
}

} // namespace vexa::cli
