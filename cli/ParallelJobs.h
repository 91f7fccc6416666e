#pragma once

#include "cli/JsonValues.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vexa::cli {

// One job's result as printed, and its input problems to report on standard error.
struct JobText {
    std::string text;
    std::vector<std::string> inputProblems;
};

// The jobs of an input text that passed the bounds check (boundsProblem) and is
// an array, each element built on one of `workers` threads; none when the text
// is not an array or an element cannot be built (parseBounded then says why).
std::optional<Json> parseArrayInParallel(const std::string& text, size_t workers);

// Runs every job of `jobs` (an array, emptied as it goes) as runJob does, on `workers` threads, each
// with a calculation context of its own, and returns the results in input order.
// Each worker also turns its results into text ("compact" on one line, else
// indented as an element of the printed array), so printing does not wait on one
// thread. With one worker the jobs run on the calling thread.
std::vector<JobText> runJobsInParallel(Json&& jobs, size_t workers, bool compact);

// Prints the array of the results exactly as dumping the array of their JSON
// would, a result at a time (the whole text is never copied into one string).
void printArray(std::ostream& out, const std::vector<JobText>& results, bool compact);

} // namespace vexa::cli
