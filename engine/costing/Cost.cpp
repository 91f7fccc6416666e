#include "engine/costing/Cost.h"

#include "engine/bindata/Bin.h"
#include "engine/common/EngineError.h"
#include "engine/costing/BuildSizesText.h"
#include "engine/costing/CalculatePrice.h"
#include "engine/costing/CalculateWeight.h"
#include "engine/costing/CostingSequence.h"
#include "engine/ga/Horseshoe.h"
#include "engine/ga/Straight.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/EnumerationText.h"

namespace vexa {

namespace {

CostingState& cs()
{
    return costingState();
}

} // namespace

Cost::Cost()
{
    CostingState& state = cs();
    state.casingMaterial = toText(CasingMat::Galvanised);
    state.drainpanType = toText(Drainpan::None);
    state.eliminators = false;
    state.stainlessSteelDrainpan = false;
    state.exchangeRate = 1;
    state.energyCost = 0.3;
    state.annualRunningHours = 3000;
    BinState& bins = binState();
    bins.cityName = "United Kingdom - London";
    bins.savingCaption = "Cost Saving (£)";
    bins.tableIndex = 0;
    bins.site.reset();
    bins.hourly.reset();
}

Cost::~Cost() = default;

vexa::Straight& Cost::Straight()
{
    if (!m_straight) {
        m_straight.reset(new vexa::Straight());
    }
    return *m_straight;
}

vexa::Horseshoe& Cost::Horseshoe()
{
    if (!m_horseshoe) {
        m_horseshoe.reset(new vexa::Horseshoe());
    }
    return *m_horseshoe;
}

vexa::Bin& Cost::Bin()
{
    if (!m_bin) {
        m_bin.reset(new vexa::Bin());
    }
    return *m_bin;
}

void Cost::setCasingMaterial(CasingMat material)
{
    cs().casingMaterial = toText(material);
}

void Cost::setDrainpanType(Drainpan type)
{
    cs().drainpanType = toText(type);
}

std::string Cost::Sizes() const
{
    return cs().sizes;
}

void Cost::InitiateCostingCalculations()
{
    calculateCosting(currentContext());
}

void Cost::setOptEliminators(bool fitted)
{
    cs().eliminators = fitted;
}

void Cost::setOrienitation(OrientationType orientation)
{
    cs().orientation = toText(orientation);
}

void Cost::setOptStainlessSteelDrainpan(bool stainless)
{
    cs().stainlessSteelDrainpan = stainless;
}

int32_t Cost::ExWorksPriceSterling() const
{
    return cs().exWorksPriceSterling;
}

double Cost::ApproxiamateWeight() const
{
    return cs().approximateWeight_kg;
}

void Cost::setExchangeRate(double unitsPerPound)
{
    // Written so that NaN is refused too.
    if (!(unitsPerPound >= 0.000001)) {
        throw EngineError("The Exchange Rate must be greater than 0.000001");
    }
    cs().exchangeRate = unitsPerPound;
}

int32_t Cost::ExWorksPriceForeign() const
{
    return cs().exWorksPriceForeign;
}

void Cost::setEnergyCost(double perKWh)
{
    if (!(perKWh >= 0.000001 && perKWh <= 1000)) {
        throw EngineError("The Energy Cost must be between the values 0.000001 and 1000");
    }
    cs().energyCost = perKWh;
}

double Cost::AnnualPrecoolSaving() const
{
    return cs().annualPrecoolSaving;
}
double Cost::AnnualReheatSaving() const
{
    return cs().annualReheatSaving;
}
double Cost::PaybackPeriod() const
{
    return cs().paybackPeriod_months;
}
double Cost::AnnualCostSaving() const
{
    return cs().annualCostSaving;
}

void Cost::setAnnualRunningHours(double hours)
{
    if (!(hours >= 100 && hours <= 8760)) {
        throw EngineError("The Annual Running Hours must be between the values 100 and 8760");
    }
    cs().annualRunningHours = hours;
}

void Cost::setHeatpipeStyle(HeatpipeStyling style)
{
    switch (style) {
    case HeatpipeStyling::Horseshoe_Heatpipe:
    case HeatpipeStyling::Straight_Heatpipe:
    case HeatpipeStyling::Combination_Heatpipe:
        cs().horseshoeStyle = style == HeatpipeStyling::Horseshoe_Heatpipe;
        cs().straightStyle = style == HeatpipeStyling::Straight_Heatpipe;
        return;
    }
    throw EngineError("Invalid Heatpipe Style Selected");
}

void Cost::setMargin(int16_t pct)
{
    cs().margin_pct = pct;
}

void Cost::setAdditionalCost(double pounds)
{
    cs().additionalCost = pounds;
}

} // namespace vexa
