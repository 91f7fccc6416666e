#pragma once

#include "cli/JsonValues.h"

#include "engine/ga/DimensionRules.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa {
class Horseshoe;
}

// The dimension dialogs' rules applied to the values of a drawing job, so that vexa
// ga refuses what the dialogs refuse, with their messages.
namespace vexa::cli {

// What the checks of a drawing part found: the first refused value, where it was
// given ("Straight.Overall_Height") and the dialog's message; and the notes of values
// moved to keep a rule, each with where it was given.
struct DimensionCheck {
    struct Said {
        std::string at;
        std::string message;
    };
    std::optional<Said> refusal;
    std::vector<Said> notes;

    // Records the verdict on the value given at `at`; false when it was refused.
    bool take(const std::string& at, const ga::dims::Verdict& verdict);
};

// The dimension of a job value: the whole number it rounds to (halves to even),
// none when it is too large to be a dimension at all.
std::optional<int32_t> dimensionOf(const Json& value);

// The straight part's dimensions in the order written, against the limits of the
// unit just designed and costed. The overall height is the whole unit's, as the
// drawing object takes it.
DimensionCheck checkStraight(const Json& lets);

// The horseshoe part's dimensions in the order written, from the dialog's defaults
// for the unit just designed. Baffles moved to stay 60 mm apart are set on the
// drawing object, and the notes say so. The overall height is the whole unit's.
DimensionCheck checkHorseshoe(const Json& lets, Horseshoe& horseshoe);

} // namespace vexa::cli
