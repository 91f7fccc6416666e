#pragma once

#include "cli/JsonValues.h"

#include <iosfwd>

namespace vexa::cli {

// vexa ga: runs one job's calculation and costing, makes the general arrangement
// drawing of its "Straight", "Horseshoe" or "Combination" part and prints the path
// of the document. The part's dimensions keep the rules of the dimension dialogs: a
// value a dialog refuses is refused with the dialog's message. Returns the exit
// status: 2 for a problem with the input, 1 when a value is refused or no document
// could be made.
int runGa(const Json& job, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
