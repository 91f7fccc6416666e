#include "cli/ParallelJobs.h"

#include "cli/JobRunner.h"
#include "engine/state/CalculationContext.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vexa::cli {

namespace {

// An element of an array dumped with an indent of 2 sits one level in: every line
// after its first gains two spaces. A dumped string never holds a raw line break.
std::string asArrayElement(const Json& result, bool compact)
{
    if (compact) {
        return result.dump();
    }
    const std::string own = result.dump(2);
    std::string text;
    text.reserve(own.size() + own.size() / 8);
    for (const char c : own) {
        text += c;
        if (c == '\n') {
            text += "  ";
        }
    }
    return text;
}

void runShare(const Json& jobs, std::vector<JobText>& results, std::atomic<size_t>& next, bool compact)
{
    for (size_t index = next++; index < results.size(); index = next++) {
        JobOutcome outcome = runJob(jobs[index]);
        results[index] = {asArrayElement(outcome.result, compact), std::move(outcome.inputProblems)};
    }
}

} // namespace

std::vector<JobText> runJobsInParallel(const Json& jobs, size_t workers, bool compact)
{
    std::vector<JobText> results(jobs.size());
    std::atomic<size_t> next{0};
    workers = std::clamp<size_t>(workers, 1, std::max<size_t>(1, results.size()));
    if (workers == 1) {
        runShare(jobs, results, next, compact);
        return results;
    }
    std::vector<std::jthread> threads;
    threads.reserve(workers);
    for (size_t worker = 0; worker < workers; ++worker) {
        threads.emplace_back([&] {
            CalculationContext context;
            const ContextScope scope(context);
            runShare(jobs, results, next, compact);
        });
    }
    threads.clear(); // joins
    return results;
}

std::string joinedArray(const std::vector<JobText>& results, bool compact)
{
    if (results.empty()) {
        return "[]";
    }
    std::string text = compact ? "[" : "[\n  ";
    for (size_t index = 0; index < results.size(); ++index) {
        if (index > 0) {
            text += compact ? "," : ",\n  ";
        }
        text += results[index].text;
    }
    text += compact ? "]" : "\n]";
    return text;
}

} // namespace vexa::cli
