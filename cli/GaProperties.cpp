/*
 * Builds the name tables through which a job's "Straight" and "Horseshoe" values reach the drawing
 * objects' setters. applyLets in the job runner looks a name up here and calls its let, and fails
 * the job for a name not listed. Each let converts the JSON value to its setter's kind: 32-bit,
 * 16-bit, enumeration or text.
 */
#include "cli/GaProperties.h"

namespace vexa::cli {

// The table is a function-local static: it is built on the first call and shared by every later
// one.
const PropertyTable<Straight>& straightProperties()
{
    using S = Straight;
    // clang-format off
    static const PropertyTable<Straight> table = {
        {"Overall_Height",      letInt32<S>(&S::setOverall_Height),      {}},
        {"Overall_Width",       letInt32<S>(&S::setOverall_Width),       {}},
        {"Centre_Flange_Width", letInt16<S>(&S::setCentre_Flange_Width), {}},
        {"SupplyAir",           letInt16<S>(&S::setSupplyAir),           {}},
        {"ExtractAir",          letInt16<S>(&S::setExtractAir),          {}},
        {"FinnedLength",        letInt16<S>(&S::setFinnedLength),        {}},
        {"Orientation",         letEnum<S>(&S::setOrientation),          {}},
    };
    // clang-format on
    return table;
}

// Only the first four rows are also judged by checkHorseshoe; the other rows go to the object just
// as their let converts them.
const PropertyTable<Horseshoe>& horseshoeProperties()
{
    using H = Horseshoe;
    // clang-format off
    static const PropertyTable<Horseshoe> table = {
        {"Internal_Depth",    letInt32<H>(&H::setInternal_Depth),    {}},
        {"Internal_Baffle",   letInt32<H>(&H::setInternal_Baffle),   {}},
        {"External_Baffle",   letInt32<H>(&H::setExternal_Baffle),   {}},
        {"Overall_Height",    letInt32<H>(&H::setOverall_Height),    {}},
        {"AirFlowDirection",  letText<H>(&H::setAirFlowDirection),   {}},
        {"Overall_Width",     letInt32<H>(&H::setOverall_Width),     {}},
        {"Project_Ref",       letText<H>(&H::setProject_Ref),        {}},
        {"Customer_Ref",      letText<H>(&H::setCustomer_Ref),       {}},
        {"NumberOfRows",      letInt16<H>(&H::setNumberOfRows),      {}},
        {"TubeDiameter",      letText<H>(&H::setTubeDiameter),       {}},
        {"NumberOfTubesHigh", letInt32<H>(&H::setNumberOfTubesHigh), {}},
    };
    // clang-format on
    return table;
}

} // namespace vexa::cli
