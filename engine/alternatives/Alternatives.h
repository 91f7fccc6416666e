#pragma once

#include "engine/state/Enumerations.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {
struct CalculationContext;
} // namespace vexa

namespace vexa::Alternatives {

// One heat pipe construction the engine can rate.
struct Candidate {
    int32_t rows = 0;
    int32_t finsPerInch = 0;
    FinType finType = FinType::Louvre;
};

// The rated and priced figures of one candidate, as the engine stores them
// (already rounded for display).
struct Alternative {
    Candidate candidate;
    bool current = false; // the construction of the user's own design
    bool rated = false;   // the design calculation ran; the design figures are valid
    bool costed = false;  // the costing ran; the price, weight, size and savings are valid
    bool meetsTarget = false;
    std::string reason; // why it misses the target, or the engine's message

    float effectiveness_pct = 0;
    float dryBulb2 = 0;
    float dryBulb4 = 0;
    float heatpipePressureDrop_Pa = 0;
    float totalPressureDrop_Pa = 0;
    double preCoolSaving_kW = 0;
    double reHeatSaving_kW = 0;
    int32_t coilRows = 0;
    int32_t coilFinsPerInch = 0;
    float duty_kW = 0;

    int32_t exWorksPriceSterling = 0; // pounds
    int32_t exWorksPriceForeign = 0;  // currency units
    double approximateWeight_kg = 0;
    std::string sizes;
    double annualCostSaving = 0; // currency units per year
    double paybackPeriod_months = 0;
};

// Every candidate of the current design inputs, in the order rows, fins per inch,
// fin type.
struct AlternativesTable {
    bool selectionMode = false;
    bool heatPipeOnly = true;
    float offCoilDryBulb = 0;  // DB3 every candidate is rated at, degC
    float targetDryBulb4 = 0;  // the leaving dry bulb a candidate must reach, degC
    std::string designProblem; // the engine's message when the user's own design fails
    std::vector<Alternative> rows;
};

// Rows 1 to 3, fins per inch 6, 8, 10, 12, fin types Louvre and Ripple.
std::vector<Candidate> allCandidates();

// Rates and prices every candidate with the design inputs and costing options the
// shared records hold now. The user's own design is worked out first on a copy of
// the records: in selection mode its off-coil dry bulb is the one every candidate
// is rated at and its entered leaving dry bulb the target; in rating mode the
// entered off-coil dry bulb is used and the target is the leaving dry bulb the
// user's rating reaches. Each candidate then runs in rating mode on a fresh copy
// of the user's records, so nothing leaks between candidates; the user's records
// are exactly as before when this returns or throws. Engine errors of a candidate
// are kept in its row, never thrown.
AlternativesTable rateAlternatives(const CalculationContext& user);
// The same for the calling thread's context.
AlternativesTable rateAlternatives();

} // namespace vexa::Alternatives
