/*
 * Turns the design's precool saving into yearly precool and reheat savings and a payback period,
 * storing each rounded to a whole number.
 */
#include "engine/costing/CalculateSavings.h"

#include "engine/common/NumberText.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

namespace vexa::Costing {

namespace {
constexpr double kRefrigerationCop = 3;
constexpr double kMonthsPerYear = 12;
} // namespace

void CalculateSavings(const DesignState& ds, CostingState& cs, double priceBase)
{
    const double Q = ds.preCoolSaving_kW;
    const double precool = Q / kRefrigerationCop * cs.energyCost * cs.annualRunningHours;
    const double reheat = Q * cs.energyCost * cs.annualRunningHours;
    const double saving = precool + reheat;
    // A zero yearly saving gives a payback of 0 instead of a division by zero. Example: 10 kW,
    // cost 0.1, 1000 h give 333.33 + 1000 = 1333.33; a price base of 4000 gives 36 months.
    const double payback = saving == 0 ? 0 : priceBase / saving * kMonthsPerYear;

    cs.annualPrecoolSaving = num::roundHalfAway(precool, 0);
    cs.annualReheatSaving = num::roundHalfAway(reheat, 0);
    cs.paybackPeriod_months = num::roundHalfAway(payback, 0);
    cs.annualCostSaving = num::roundHalfAway(saving, 0);
}

} // namespace vexa::Costing
