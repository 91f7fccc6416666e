#pragma once

#include "cli/JsonValues.h"

#include <iosfwd>

namespace vexa::cli {

// vexa alternatives: runs one job's calculation (and its costing when the job has
// "Cost"), then rates and prices every heat pipe candidate with the same inputs
// and costing options and prints the table as JSON (an array of rows keyed by the
// engine's property names) or, with csv, as comma-separated values with a header
// line. Returns the exit status.
int runAlternatives(const Json& job, bool csv, std::ostream& out, std::ostream& err);

// The rows of the table as JSON, one object per candidate; unpriced leaves the
// costing figures null.
Json alternativesJson(bool priced = true);

} // namespace vexa::cli
