/*
 * Lists, for each named property of the Main and Cost objects, its setter, its getter or both. For
 * properties marked kept, it also gives a rank, an optional condition on the design or costing
 * state, and a function that takes the value from that state. ofMain and ofCost build their tables
 * once as function-local statics that never change. keptOfMain and keptOfCost derive from them the
 * kept entries sorted by rank, as pointers into those tables. The conditions test the modes chosen
 * in a DesignState or CostingState, so that only the inputs a design uses are kept.
 */
#include "engine/properties/EngineProperties.h"

#include "engine/engineering/StandardAtmosphere.h"
#include "engine/state/EnumerationText.h"

#include <algorithm>

namespace vexa::properties {

namespace {

// When the design's chosen modes use an input. The kept values are read from the
// records as they stand after a calculation (the wet bulb of state 4 as entered,
// the texts of the lists as stored), not through the object's getters.
bool coolingCoil(const DesignState& ds)
{
    // Heat pipe only rules out any coil; otherwise refrigerant picks the refrigerant coil and its
    // absence the chilled-water coil, so exactly one of heatPipeOnly, refrigerantCoil and
    // chilledWaterCoil holds.
    return !ds.heatPipeOnly;
}
bool refrigerantCoil(const DesignState& ds)
{
    // Example: heatPipeOnly false and refrigerant true keep EvaporatingTemperature and
    // FinType_CoolingCoil, drop InletWaterTemp and OutletWaterTemp, and give HeatpipeType the
    // value Refrigerant.
    return !ds.heatPipeOnly && ds.refrigerant;
}
bool chilledWaterCoil(const DesignState& ds)
{
    // The inlet and outlet water temperatures are kept only under this condition.
    return !ds.heatPipeOnly && !ds.refrigerant;
}
bool wetBulbInput(const DesignState& ds)
{
    // Exactly one of wetBulbInput and humidityInput holds, so WetBulb_1 or RelativeHumidity_1 is
    // kept, never both.
    return ds.wetBulbInput;
}
bool humidityInput(const DesignState& ds)
{
    return !ds.wetBulbInput;
}
bool selection(const DesignState& ds)
{
    // Selection keeps DryBulb_4 and one of WetBulb_4 or RelativeHumidity_4; rating, its
    // complement, keeps DryBulb_3, FPI_Heatpipe and NoOfRowsHeatpipe instead.
    return ds.selectionMode;
}
bool selectionByWetBulb(const DesignState& ds)
{
    // selectionByWetBulb and selectionByHumidity split the selection case on the same flag that
    // wetBulbInput tests.
    return ds.selectionMode && ds.wetBulbInput;
}
bool selectionByHumidity(const DesignState& ds)
{
    return ds.selectionMode && !ds.wetBulbInput;
}
bool rating(const DesignState& ds)
{
    return !ds.selectionMode;
}
// Only a unit placed above or below sea level carries its pressure, so that the
// inputs of every unit at sea level read as they always did.
bool offSeaLevel(const DesignState& ds)
{
    // An exact comparison: any pressure not equal to kSeaLevelPressure_kPa, however close, counts
    // as off sea level and is kept.
    return ds.barometricPressure_kPa != StandardAtmosphere::kSeaLevelPressure_kPa;
}
// Never set is horizontal to the costing, but stays unset for what follows.
bool orientationSet(const CostingState& cs)
{
    // Any non-empty text passes, whatever it says; fromText then reads it.
    return !cs.orientation.empty();
}

// The result points into table, so it must be given a table that outlives it, as the static tables
// of ofMain and ofCost do.
template <typename Object>
std::vector<const Property<Object>*> keptInOrder(const std::vector<Property<Object>>& table)
{
    std::vector<const Property<Object>*> kept;
    // Walks the table in declaration order; the sort below then imposes rank order.
    for (const Property<Object>& property : table) {
        if (property.keptAt > 0) {
            kept.push_back(&property);
        }
    }
    // Sorted by rank alone; std::sort is not stable, so entries sharing a rank would come out in
    // no fixed order, while the shown tables use each rank once. Example: HeatpipeType at 2 comes
    // before FinMaterial at 6, though listed after it.
    std::sort(kept.begin(), kept.end(), [](const auto* a, const auto* b) { return a->keptAt < b->keptAt; });
    return kept;
}

} // namespace

// Built once, on first call, as a function-local static whose entries never change, so pointers
// into it stay valid. The .kept ranks, 1 to 24 and each used once, fix the order keptOfMain gives
// whatever the listing order: application type, heat pipe type, tube diameter, heat pipe fin type,
// mode, fin material, cooling-coil fin type, coil temperatures, wet bulb option, air states of 1,
// 4 and 3, heat pipe fins and rows, finned size, air flow, and barometric pressure last.
// SiteAltitude and both connection sizes are not kept.
const std::vector<Property<Main>>& ofMain()
{
    using M = Main;
    using D = const DesignState&;
    // clang-format off
    static const std::vector<Property<Main>> table = {
        writeOnly("Finned_Height",          &M::setFinned_Height)                                   .kept(21, [](D ds) { return ds.finnedHeight_mm; }),
        writeOnly("Finned_Width",           &M::setFinned_Width)                                    .kept(22, [](D ds) { return ds.finnedWidth_mm; }),
        writeOnly("AirFlowRate",            &M::setAirFlowRate)                                     .kept(23, [](D ds) { return ds.airFlowRate_m3s; }),
        writeOnly("FinMaterial",            &M::setFinMaterial)                                     .kept(6,  [](D ds) { return fromTextOr(ds.finMaterial, FinMat::Aluminium); }),
        writeOnly("FinType_Heatpipe",       &M::setFinType_Heatpipe)                                .kept(4,  [](D ds) { return fromTextOr(ds.finTypeHeatpipe, FinType::Louvre); }),
        writeOnly("DryBulb_1",              &M::setDryBulb_1)                                       .kept(12, [](D ds) { return ds.air[1].dryBulb; }),
        readOnly ("DryBulb_2",                                         &M::DryBulb_2),
        readWrite("DryBulb_4",              &M::setDryBulb_4,          &M::DryBulb_4)               .kept(15, selection, [](D ds) { return ds.air[4].dryBulb; }),
        readWrite("DryBulb_3",              &M::setDryBulb_3,          &M::DryBulb_3)               .kept(18, rating, [](D ds) { return ds.air[3].dryBulb; }),
        readWrite("WetBulb_1",              &M::setWetBulb_1,          &M::WetBulb_1)               .kept(13, wetBulbInput, [](D ds) { return ds.air[1].wetBulb; }),
        readOnly ("WetBulb_2",                                         &M::WetBulb_2),
        readOnly ("WetBulb_3",                                         &M::WetBulb_3),
        readWrite("WetBulb_4",              &M::setWetBulb_4,          &M::WetBulb_4)               .kept(16, selectionByWetBulb, [](D ds) { return ds.enteredWetBulb_4; }),
        readOnly ("ActualFaceHeight",                                  &M::ActualFaceHeight),
        readOnly ("ActualFaceArea",                                    &M::ActualFaceArea),
        readOnly ("ActualFaceVelocity",                                &M::ActualFaceVelocity),
        readOnly ("PressureDrop",                                      &M::PressureDrop),
        writeOnly("OptWetBulb",             &M::setOptWetBulb)                                      .kept(11, [](D ds) { return ds.wetBulbInput ? WBorRH::Wet_Bulb : WBorRH::Relative_Humidity; }),
        writeOnly("OptMode",                &M::setOptMode)                                         .kept(5,  [](D ds) { return ds.selectionMode ? SELECTorRATE::Selection_Mode : SELECTorRATE::Rating_Mode; }),
        readOnly ("HumidityRatio_4",                                   &M::HumidityRatio_4),
        readOnly ("HumidityRatio_3",                                   &M::HumidityRatio_3),
        readOnly ("HumidityRatio_2",                                   &M::HumidityRatio_2),
        readOnly ("HumidityRatio_1",                                   &M::HumidityRatio_1),
        readOnly ("Effectivness",                                      &M::Effectivness),
        readWrite("FPI_Heatpipe",           &M::setFPI_Heatpipe,       &M::FPI_Heatpipe)            .kept(19, rating, [](D ds) { return ds.heatpipeFinsPerInch; }),
        readWrite("RelativeHumidity_1",     &M::setRelativeHumidity_1, &M::RelativeHumidity_1)      .kept(14, humidityInput, [](D ds) { return ds.air[1].relativeHumidity; }),
        readOnly ("Enthaply_1",                                        &M::Enthaply_1),
        readOnly ("Enthaply_2",                                        &M::Enthaply_2),
        readOnly ("Enthaply_3",                                        &M::Enthaply_3),
        readOnly ("Enthaply_4",                                        &M::Enthaply_4),
        readOnly ("RelativeHumidity_3",                                &M::RelativeHumidity_3),
        readWrite("RelativeHumidity_4",     &M::setRelativeHumidity_4, &M::RelativeHumidity_4)      .kept(17, selectionByHumidity, [](D ds) { return ds.air[4].relativeHumidity; }),
        readOnly ("RelativeHumidity_2",                                &M::RelativeHumidity_2),
        writeOnly("EvaporatingTemperature", &M::setEvaporatingTemperature)                          .kept(8,  refrigerantCoil, [](D ds) { return ds.evaporatingTemp_C; }),
        writeOnly("OutletWaterTemp",        &M::setOutletWaterTemp)                                 .kept(10, chilledWaterCoil, [](D ds) { return ds.outletWaterTemp_C; }),
        writeOnly("InletWaterTemp",         &M::setInletWaterTemp)                                  .kept(9,  chilledWaterCoil, [](D ds) { return ds.inletWaterTemp_C; }),
        writeOnly("FinType_CoolingCoil",    &M::setFinType_CoolingCoil)                             .kept(7,  coolingCoil, [](D ds) { return fromTextOr(ds.finTypeCoolingCoil, FinType::Louvre); }),
        readOnly ("PreCoolSaving",                                     &M::PreCoolSaving),
        readOnly ("Duty",                                              &M::Duty),
        readOnly ("ReHeatSaving",                                      &M::ReHeatSaving),
        readOnly ("FluidPressureDrop",                                 &M::FluidPressureDrop),
        readOnly ("NoOfRowsCoolingCoil",                               &M::NoOfRowsCoolingCoil),
        readOnly ("FPI_CoolingCoil",                                   &M::FPI_CoolingCoil),
        readOnly ("CoilCode",                                          &M::CoilCode),
        readOnly ("AirPressureDrop",                                   &M::AirPressureDrop),
        readOnly ("TotalPressureDrop",                                 &M::TotalPressureDrop),
        readWrite("NoOfRowsHeatpipe",       &M::setNoOfRowsHeatpipe,   &M::NoOfRowsHeatpipe)        .kept(20, rating, [](D ds) { return ds.heatpipeRows; }),
        readOnly ("TubesHigh",                                         &M::TubesHigh),
        writeOnly("HeatpipeType",           &M::setHeatpipeType)                                    .kept(2,  [](D ds) { return ds.heatPipeOnly ? Heatpipe::Heat_Pipe_Only : ds.refrigerant ? Heatpipe::Refrigerant : Heatpipe::Chilled_Water; }),
        readOnly ("Log_Mean_Enthalpy_Diff",                            &M::Log_Mean_Enthalpy_Diff),
        readOnly ("AirsideResistance",                                 &M::AirsideResistance),
        readOnly ("L_At_Mean_Fluid_Temp",                              &M::L_At_Mean_Fluid_Temp),
        readOnly ("FluidFlowRate",                                     &M::FluidFlowRate),
        readOnly ("TubeVelocity",                                      &M::TubeVelocity),
        readOnly ("Internal_Tube_Heat_Transfer_Coefficient",           &M::Internal_Tube_Heat_Transfer_Coefficient),
        readOnly ("RequiredSurfaceArea",                               &M::RequiredSurfaceArea),
        readOnly ("Wet_Thermal_Resistance",                            &M::Wet_Thermal_Resistance),
        readOnly ("Wet_Heat_Transfer_Coefficient",                     &M::Wet_Heat_Transfer_Coefficient),
        writeOnly("TubeDiameter",           &M::setTubeDiameter)                                    .kept(3,  [](D ds) { return ds.tubeDiameter; }),
        readWrite("VexaApplicationType",    &M::setVexaApplicationType, &M::VexaApplicationType)    .kept(1,  [](D ds) { return fromTextOr(ds.applicationType, VexaType::UK); }),
        readOnly ("ConnectionSize",                                    &M::ConnectionSize),
        readWrite("InletConnectionSize",    &M::setInletConnectionSize, &M::InletConnectionSize),
        readWrite("OutletConnectionSize",   &M::setOutletConnectionSize, &M::OutletConnectionSize),
        readOnly ("Mean_Coil_Fluid_Temp",                              &M::Mean_Coil_Fluid_Temp),
        readOnly ("Effective_Fin_Resistance",                          &M::Effective_Fin_Resistance),
        writeOnly("SiteAltitude",           &M::setSiteAltitude),
        // Read back by vexa only off sea level, by its own rule.
        writeOnly("BarometricPressure",     &M::setBarometricPressure)                              .kept(24, offSeaLevel, [](D ds) { return ds.barometricPressure_kPa; }),
    };
    // clang-format on
    return table;
}

// Built once like ofMain. Ranks 1 to 11, each used once, put HeatpipeStyle first, then casing,
// drainpan type, stainless drainpan, eliminators, orientation, margin, exchange rate, energy cost,
// running hours and additional cost. HeatpipeStyle prefers horseshoe over straight and gives
// Combination_Heatpipe when neither flag is set; Orienitation alone carries a condition.
const std::vector<Property<Cost>>& ofCost()
{
    using C = Cost;
    using S = const CostingState&;
    // clang-format off
    static const std::vector<Property<Cost>> table = {
        writeOnly("CasingMaterial",            &C::setCasingMaterial)                 .kept(2,  [](S cs) { return fromTextOr(cs.casingMaterial, CasingMat::Galvanised); }),
        writeOnly("DrainpanType",              &C::setDrainpanType)                   .kept(3,  [](S cs) { return fromTextOr(cs.drainpanType, Drainpan::None); }),
        readOnly ("Sizes",                                                     &C::Sizes),
        writeOnly("OptEliminators",            &C::setOptEliminators)                 .kept(5,  [](S cs) { return cs.eliminators; }),
        writeOnly("Orienitation",              &C::setOrienitation)                   .kept(6,  orientationSet, [](S cs) { return fromText<OrientationType>(cs.orientation); }),
        writeOnly("OptStainlessSteelDrainpan", &C::setOptStainlessSteelDrainpan)      .kept(4,  [](S cs) { return cs.stainlessSteelDrainpan; }),
        readOnly ("ExWorksPriceSterling",                                      &C::ExWorksPriceSterling),
        readOnly ("ApproxiamateWeight",                                        &C::ApproxiamateWeight),
        writeOnly("ExchangeRate",              &C::setExchangeRate)                   .kept(8,  [](S cs) { return cs.exchangeRate; }),
        readOnly ("ExWorksPriceForeign",                                       &C::ExWorksPriceForeign),
        writeOnly("EnergyCost",                &C::setEnergyCost)                     .kept(9,  [](S cs) { return cs.energyCost; }),
        readOnly ("AnnualPrecoolSaving",                                       &C::AnnualPrecoolSaving),
        readOnly ("AnnualReheatSaving",                                        &C::AnnualReheatSaving),
        readOnly ("PaybackPeriod",                                             &C::PaybackPeriod),
        readOnly ("AnnualCostSaving",                                          &C::AnnualCostSaving),
        writeOnly("AnnualRunningHours",        &C::setAnnualRunningHours)             .kept(10, [](S cs) { return cs.annualRunningHours; }),
        writeOnly("HeatpipeStyle",             &C::setHeatpipeStyle)                  .kept(1,  [](S cs) { return cs.horseshoeStyle ? HeatpipeStyling::Horseshoe_Heatpipe : cs.straightStyle ? HeatpipeStyling::Straight_Heatpipe : HeatpipeStyling::Combination_Heatpipe; }),
        writeOnly("Margin",                    &C::setMargin)                         .kept(7,  [](S cs) { return cs.margin_pct; }),
        writeOnly("AdditionalCost",            &C::setAdditionalCost)                 .kept(11, [](S cs) { return cs.additionalCost; }),
    };
    // clang-format on
    return table;
}

// Built on the first call, which also builds ofMain's table; both are function-local statics, so
// each is initialised once, even with concurrent first calls.
const std::vector<const Property<Main>*>& keptOfMain()
{
    // Computed once, since which entries are kept depends only on the table; the conditions are
    // not tested here but left to whoever reads the list against a state.
    static const std::vector<const Property<Main>*> kept = keptInOrder(ofMain());
    return kept;
}

// Same as keptOfMain, over the costing table: all eleven of its entries, in rank order.
const std::vector<const Property<Cost>*>& keptOfCost()
{
    // Holds pointers into the static table of ofCost.
    static const std::vector<const Property<Cost>*> kept = keptInOrder(ofCost());
    return kept;
}

} // namespace vexa::properties
