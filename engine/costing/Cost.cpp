/*
 * Forwards Cost's option setters and result getters to the costing record of the shared
 * calculation context, so a Cost holds only the context pointer and three helper objects built on
 * first use. The constructor may write the costing and bin defaults. The setters check ranges with
 * negated comparisons, so NaN is refused as well. InitiateCostingCalculations runs the costing
 * sequence on the context, and the getters then read the stored results back from the same record.
 */
#include "engine/costing/Cost.h"

#include "engine/bindata/Bin.h"
#include "engine/common/EngineError.h"
#include "engine/costing/BuildSizesText.h"
#include "engine/costing/CalculatePrice.h"
#include "engine/costing/CalculateWeight.h"
#include "engine/costing/CostingSequence.h"
#include "engine/ga/Horseshoe.h"
#include "engine/ga/Straight.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/EnumerationText.h"

namespace vexa {

Cost::Cost(CalculationContext& context, bool writesDefaults) : m_context(&context)
{
    // Without defaults, the costing and bin records keep whatever values they already hold,
    // including values another Cost on the same context set.
    if (!writesDefaults) {
        return;
    }
    CostingState& state = m_context->costing;
    state.casingMaterial = toText(CasingMat::Galvanised);
    state.drainpanType = toText(Drainpan::None);
    state.eliminators = false;
    state.stainlessSteelDrainpan = false;
    state.exchangeRate = 1;
    state.energyCost = 0.3;
    state.annualRunningHours = 3000;
    // The bin defaults also clear any stored site and hourly data, so nothing from earlier use of
    // the context remains there.
    BinState& bins = m_context->bins;
    bins.cityName = "United Kingdom - London";
    bins.savingCaption = "Cost Saving (£)";
    bins.tableIndex = 0;
    bins.site.reset();
    bins.hourly.reset();
}

Cost::~Cost() = default;

// Built on first call against the same context and kept until this Cost is destroyed, so later
// calls return the same object; Horseshoe and Bin follow the same rule.
vexa::Straight& Cost::Straight()
{
    if (!m_straight) {
        m_straight.reset(new vexa::Straight(*m_context));
    }
    return *m_straight;
}

vexa::Horseshoe& Cost::Horseshoe()
{
    if (!m_horseshoe) {
        m_horseshoe.reset(new vexa::Horseshoe(*m_context));
    }
    return *m_horseshoe;
}

vexa::Bin& Cost::Bin()
{
    if (!m_bin) {
        m_bin.reset(new vexa::Bin(*m_context));
    }
    return *m_bin;
}

void Cost::setCasingMaterial(CasingMat material)
{
    m_context->costing.casingMaterial = toText(material);
}

void Cost::setDrainpanType(Drainpan type)
{
    m_context->costing.drainpanType = toText(type);
}

std::string Cost::Sizes() const
{
    return m_context->costing.sizes;
}

void Cost::InitiateCostingCalculations()
{
    calculateCosting(*m_context);
}

void Cost::setOptEliminators(bool fitted)
{
    m_context->costing.eliminators = fitted;
}

void Cost::setOrienitation(OrientationType orientation)
{
    m_context->costing.orientation = toText(orientation);
}

void Cost::setOptStainlessSteelDrainpan(bool stainless)
{
    m_context->costing.stainlessSteelDrainpan = stainless;
}

int32_t Cost::ExWorksPriceSterling() const
{
    return m_context->costing.exWorksPriceSterling;
}

double Cost::ApproxiamateWeight() const
{
    return m_context->costing.approximateWeight_kg;
}

void Cost::setExchangeRate(double unitsPerPound)
{
    // Written so that NaN is refused too.
    if (!(unitsPerPound >= 0.000001)) {
        throw EngineError("The Exchange Rate must be greater than 0.000001");
    }
    m_context->costing.exchangeRate = unitsPerPound;
}

int32_t Cost::ExWorksPriceForeign() const
{
    return m_context->costing.exWorksPriceForeign;
}

void Cost::setEnergyCost(double perKWh)
{
    // Both ends are inclusive: 1000 is accepted, while 1000.01 and NaN throw and leave the stored
    // cost unchanged.
    if (!(perKWh >= 0.000001 && perKWh <= 1000)) {
        throw EngineError("The Energy Cost must be between the values 0.000001 and 1000");
    }
    m_context->costing.energyCost = perKWh;
}

double Cost::AnnualPrecoolSaving() const
{
    return m_context->costing.annualPrecoolSaving;
}
double Cost::AnnualReheatSaving() const
{
    return m_context->costing.annualReheatSaving;
}
double Cost::PaybackPeriod() const
{
    return m_context->costing.paybackPeriod_months;
}
double Cost::AnnualCostSaving() const
{
    return m_context->costing.annualCostSaving;
}

void Cost::setAnnualRunningHours(double hours)
{
    // Inclusive range from 100 hours to 8760, the hours of a 365-day year (365 x 24).
    if (!(hours >= 100 && hours <= 8760)) {
        throw EngineError("The Annual Running Hours must be between the values 100 and 8760");
    }
    m_context->costing.annualRunningHours = hours;
}

void Cost::setHeatpipeStyle(HeatpipeStyling style)
{
    // Each valid style sets both flags together: horseshoe gives true/false, straight gives
    // false/true, and combination leaves both false.
    switch (style) {
    case HeatpipeStyling::Horseshoe_Heatpipe:
    case HeatpipeStyling::Straight_Heatpipe:
    case HeatpipeStyling::Combination_Heatpipe:
        m_context->costing.horseshoeStyle = style == HeatpipeStyling::Horseshoe_Heatpipe;
        m_context->costing.straightStyle = style == HeatpipeStyling::Straight_Heatpipe;
        return;
    }
    // Only a value outside the three enumerators reaches here; the flags keep their previous
    // values.
    throw EngineError("Invalid Heatpipe Style Selected");
}

// Stored without any range check here.
void Cost::setMargin(int16_t pct)
{
    m_context->costing.margin_pct = pct;
}

void Cost::setAdditionalCost(double pounds)
{
    m_context->costing.additionalCost = pounds;
}

} // namespace vexa
