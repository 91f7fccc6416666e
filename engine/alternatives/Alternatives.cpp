#include "engine/alternatives/Alternatives.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/CostingSequence.h"
#include "engine/design/DesignSequence.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

#include <array>

namespace vexa::Alternatives {

namespace {

constexpr std::array<int32_t, 3> kRows{1, 2, 3};
constexpr std::array<int32_t, 4> kFinsPerInch{6, 8, 10, 12};
constexpr std::array<FinType, 2> kFinTypes{FinType::Louvre, FinType::Ripple};
// The main window reports a cooling coil of this many rows or more as too many.
constexpr int32_t kTooManyCoilRows = 9;

std::string degrees(float value)
{
    return num::format(value, "0.0") + " °C";
}

void readDesign(Alternative& row, const DesignState& ds)
{
    row.rated = true;
    row.effectiveness_pct = ds.effectiveness_pct;
    row.dryBulb2 = ds.air[2].dryBulb;
    row.dryBulb4 = ds.air[4].dryBulb;
    row.heatpipePressureDrop_Pa = ds.heatpipePressureDrop_Pa;
    // A heat pipe on its own has no coil: its total is its own pressure drop.
    row.totalPressureDrop_Pa = ds.heatPipeOnly ? ds.heatpipePressureDrop_Pa : ds.totalPressureDrop_Pa;
    row.preCoolSaving_kW = ds.preCoolSaving_kW;
    row.reHeatSaving_kW = ds.reHeatSaving_kW;
    if (!ds.heatPipeOnly) {
        row.coilRows = ds.coilRows;
        row.coilFinsPerInch = ds.coilFinsPerInch;
        row.duty_kW = ds.duty_kW;
    }
}

void readCosting(Alternative& row, const CostingState& cs)
{
    row.costed = true;
    row.exWorksPriceSterling = cs.exWorksPriceSterling;
    row.exWorksPriceForeign = cs.exWorksPriceForeign;
    row.approximateWeight_kg = cs.approximateWeight_kg;
    row.sizes = cs.sizes;
    row.annualCostSaving = cs.annualCostSaving;
    row.paybackPeriod_months = cs.paybackPeriod_months;
}

void judge(Alternative& row, const AlternativesTable& table)
{
    if (!table.designProblem.empty()) {
        row.reason = table.designProblem;
        return;
    }
    if (row.dryBulb4 < table.targetDryBulb4) {
        // In rating nothing is asked for: the target is what the user's own heat pipe reaches.
        row.reason = "DB4 " + degrees(row.dryBulb4) + " is below " +
                     (table.selectionMode ? "the " + degrees(table.targetDryBulb4) + " asked for"
                                          : "the current design's " + degrees(table.targetDryBulb4));
        return;
    }
    if (!table.heatPipeOnly && row.coilRows >= kTooManyCoilRows) {
        row.reason = "The cooling coil needs " + std::to_string(row.coilRows) + " rows";
        return;
    }
    row.meetsTarget = true;
}

// Rates one candidate on `work` (a fresh copy of the user's records).
Alternative rateCandidate(CalculationContext& work, const Candidate& candidate,
                          const AlternativesTable& table)
{
    DesignState& ds = work.design;
    ds.selectionMode = false;
    ds.air[3].dryBulb = table.offCoilDryBulb;
    ds.heatpipeRows = candidate.rows;
    ds.heatpipeFinsPerInch = candidate.finsPerInch;
    ds.finTypeHeatpipe = toText(candidate.finType);

    Alternative row;
    row.candidate = candidate;
    try {
        calculateDesign(work);
        readDesign(row, ds);
        judge(row, table);
    } catch (const EngineError& e) {
        row.reason = e.what();
        return row;
    }
    try {
        calculateCosting(work);
        readCosting(row, work.costing);
    } catch (const EngineError& e) {
        row.reason = row.reason.empty() ? e.what() : row.reason + "; " + e.what();
    }
    return row;
}

// Works out the user's own design on `own`, a copy of the user's records: the
// off-coil dry bulb, the target and the construction it uses.
Candidate userDesign(CalculationContext& own, AlternativesTable& table)
{
    DesignState& ds = own.design;
    table.selectionMode = ds.selectionMode;
    table.heatPipeOnly = ds.heatPipeOnly;
    table.offCoilDryBulb = ds.air[3].dryBulb;
    table.targetDryBulb4 = ds.air[4].dryBulb;
    try {
        calculateDesign(own);
        table.offCoilDryBulb = ds.air[3].dryBulb;
        if (!table.selectionMode) {
            table.targetDryBulb4 = ds.air[4].dryBulb;
        }
    } catch (const EngineError& e) {
        table.designProblem = std::string("The design itself cannot be calculated: ") + e.what();
    }
    return {ds.heatpipeRows, ds.heatpipeFinsPerInch,
            findText<FinType>(ds.finTypeHeatpipe).value_or(FinType::Louvre)};
}

bool sameConstruction(const Candidate& a, const Candidate& b)
{
    return a.rows == b.rows && a.finsPerInch == b.finsPerInch && a.finType == b.finType;
}

} // namespace

std::vector<Candidate> allCandidates()
{
    std::vector<Candidate> candidates;
    for (int32_t rows : kRows) {
        for (int32_t finsPerInch : kFinsPerInch) {
            for (FinType finType : kFinTypes) {
                candidates.push_back({rows, finsPerInch, finType});
            }
        }
    }
    return candidates;
}

AlternativesTable rateAlternatives(const CalculationContext& user)
{
    // Every candidate works on a copy of the user's records, so theirs stay as they are.
    AlternativesTable table;
    Candidate chosen;
    {
        CalculationContext own = user;
        chosen = userDesign(own, table);
    }
    CalculationContext work;
    for (const Candidate& candidate : allCandidates()) {
        work = user; // assigned, not built anew: its texts and tables keep their memory
        Alternative row = rateCandidate(work, candidate, table);
        row.current = table.designProblem.empty() && sameConstruction(candidate, chosen);
        table.rows.push_back(std::move(row));
    }
    return table;
}

AlternativesTable rateAlternatives()
{
    return rateAlternatives(currentContext());
}

} // namespace vexa::Alternatives
