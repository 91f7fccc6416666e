#pragma once

#include "cli/JsonValues.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vexa::cli {

// One job's result as printed, and its input problems to report on standard error.
struct JobText {
    std::string text;
    std::vector<std::string> inputProblems;
};

// Runs every job of `jobs` (an array) as runJob does, on `workers` threads, each
// with a calculation context of its own, and returns the results in input order.
// Each worker also turns its results into text ("compact" on one line, else
// indented as an element of the printed array), so printing does not wait on one
// thread. With one worker the jobs run on the calling thread.
std::vector<JobText> runJobsInParallel(const Json& jobs, size_t workers, bool compact);

// The printed array of the results, exactly as dumping the array of their JSON.
std::string joinedArray(const std::vector<JobText>& results, bool compact);

} // namespace vexa::cli
