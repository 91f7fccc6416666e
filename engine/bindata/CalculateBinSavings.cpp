#include "engine/bindata/CalculateBinSavings.h"

#include "engine/bindata/BinTables.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/engineering/HeatpipeEffectiveness.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <algorithm>
#include <cmath>

namespace vexa::BinData {

namespace {

constexpr double kAirHeatCapacity_kJm3K = 1.2; // 1.2 kg/m3 x 1 kJ/kg K: sensible heat only
constexpr double kMonthsPerYear = 12;

// The payback in months of price over a yearly money saving; 0 when nothing is saved.
double paybackMonths(double price, double moneySaving)
{
    return moneySaving == 0 ? 0 : num::roundHalfAway(price / moneySaving * kMonthsPerYear, 0);
}
// The energy of one bin: the precool duty against a refrigeration plant with a
// coefficient of performance of 3, plus the equal reheat duty one for one, i.e.
// 4 x (2 x duty) x hours / 6; the precool part is a quarter of the energy.
constexpr double kPrecoolShare = 0.25;
constexpr double kReheatShare = 0.75;

} // namespace

float precoolDuty_kW(float effectiveness, float offCoil_C, float airFlow_m3s, float dryBulb_C)
{
    // Air no warmer than the air leaving the coil needs no precooling.
    if (!(dryBulb_C > offCoil_C)) {
        return 0;
    }
    const float offPrecool_C =
        static_cast<float>(effectiveness * (static_cast<double>(offCoil_C) - dryBulb_C) + dryBulb_C);
    return static_cast<float>((static_cast<double>(dryBulb_C) - offPrecool_C) * kAirHeatCapacity_kJm3K *
                              airFlow_m3s);
}

double unroundedEnergySaving_kWh(float precoolDuty_kW, double hours)
{
    return 4 * (2 * static_cast<double>(precoolDuty_kW)) * hours / 6;
}

double binEnergySaving_kWh(float effectiveness, float offCoil_C, float airFlow_m3s, float binDryBulb_C,
                           float hours)
{
    const float duty_kW = precoolDuty_kW(effectiveness, offCoil_C, airFlow_m3s, binDryBulb_C);
    return num::roundHalfAway(unroundedEnergySaving_kWh(duty_kW, hours), 0);
}

BinSavings CalculateBinSavings(const DesignState& ds, CostingState& cs, BinState& bins)
{
    if (bins.site) {
        bins.dryBulb_C = bins.site->dryBulb_C;
        bins.wetBulb_C = bins.site->wetBulb_C;
        bins.hours = bins.site->hours;
        bins.relativeHumidity_pct = bins.site->relativeHumidity_pct;
    } else {
        LoadBinTable(bins, bins.tableIndex);
    }

    const float effectiveness = HeatpipeSelection::HeatpipeEffectiveness(ds);
    if (!std::isfinite(effectiveness)) {
        throw CalculationError("Bin savings: the design gives no heat pipe effectiveness; calculate the "
                               "design first");
    }
    const double energyCost = cs.energyCost;
    // Each bin is its own air-on condition; the design's air-on dry bulb, an input,
    // is left as it is.

    double totalEnergy = 0;
    double totalMoney = 0;
    for (size_t bin = 1; bin <= 10; ++bin) {
        const float binDryBulb = bins.dryBulb_C[bin];
        const double energy = binEnergySaving_kWh(effectiveness, ds.air[3].dryBulb, ds.airFlowRate_m3s,
                                                  binDryBulb, bins.hours[bin]);
        const double money = num::roundHalfAway(energy * energyCost, 0);
        bins.energySaving_kWh[bin] = energy;
        bins.moneySaving[bin] = money;
        totalEnergy += energy;
        totalMoney += money;
    }
    bins.totalEnergySaving_kWh = totalEnergy;
    bins.totalMoneySaving = totalMoney;

    // The money saved is in the currency of the energy cost, so the price it pays
    // back is the design-point payback's price in that currency, not the sterling price.
    BinSavings savings;
    savings.paybackPeriod_months = paybackMonths(cs.paybackPriceBase, totalMoney);
    bins.hourly.reset();
    if (bins.site && !bins.site->hourlyDryBulb_C.empty()) {
        bins.hourly = HourlySavings(cs, effectiveness, ds.air[3].dryBulb, ds.airFlowRate_m3s, *bins.site);
    }
    cs.paybackPeriod_months = savings.paybackPeriod_months;
    savings.annualPreCoolSaving = num::roundHalfAway(totalEnergy * kPrecoolShare * energyCost, 0);
    savings.annualReHeatSaving = num::roundHalfAway(totalEnergy * kReheatShare * energyCost, 0);
    savings.annualCostSaving = totalMoney;
    return savings;
}

HourlySavingsRecord HourlySavings(const CostingState& cs, float effectiveness, float offCoil_C,
                                  float airFlow_m3s, const SiteBins& site)
{
    HourlySavingsRecord record;
    std::array<double, 13> monthEnergy{};
    size_t hour = 0;
    for (size_t month = 1; month <= 12; ++month) {
        const size_t monthEnd = std::min(site.hourlyDryBulb_C.size(), hour + site.monthHours[month - 1]);
        for (; hour < monthEnd; ++hour) {
            const float duty_kW =
                precoolDuty_kW(effectiveness, offCoil_C, airFlow_m3s, site.hourlyDryBulb_C[hour]);
            monthEnergy[month] += unroundedEnergySaving_kWh(duty_kW, 1);
        }
    }
    double yearEnergy = 0;
    for (size_t month = 1; month <= 12; ++month) {
        record.monthEnergySaving_kWh[month] = num::roundHalfAway(monthEnergy[month], 0);
        yearEnergy += monthEnergy[month];
    }
    // The year is rounded once, from the hours themselves, not from the rounded months.
    record.energySaving_kWh = num::roundHalfAway(yearEnergy, 0);
    record.moneySaving = num::roundHalfAway(record.energySaving_kWh * cs.energyCost, 0);
    record.paybackPeriod_months = paybackMonths(cs.paybackPriceBase, record.moneySaving);
    return record;
}

} // namespace vexa::BinData
