/*
 * Builds a quotation Item from a calculation context's design, costing and bin records. Most
 * results are rounded through their shortest text, so the stored values match what the boxes show.
 * The heat pipe and coil codes and fin lines are composed from values already set on the item.
 * Coil, water, refrigerant and straight-only fields are set only for the matching unit type.
 * Finally the context's engine inputs are captured as text, so the item can be run again later.
 */
#include "engine/quotestore/ItemFromEngine.h"

#include "engine/state/EnumerationText.h"

#include "engine/common/NumberText.h"
#include "engine/quotestore/EngineInputs.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/state/BinState.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <cctype>

namespace vexa::store {

namespace {

// A result as its box shows it and the dialog reads it back: the shortest text of
// the float, read as a double (27.1, not 27.100000381).
double shown(float value)
{
    // shortestText gives the fewest digits that read back as the same float; parsing that text as
    // a double drops the float's binary noise.
    return num::leadingNumber(num::shortestText(value));
}

std::string capitals(std::string text)
{
    for (char& c : text) {
        // The cast to unsigned char keeps toupper defined for characters above 127.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// "0.25 / ALUMINIUM / LOUVRE": the fin thickness follows from the fin spacing.
std::string finLine(int16_t finsPerInch, const std::string& material, const std::string& finType)
{
    // Any material other than the three known ones leaves the middle part empty.
    std::string word;
    if (material == "Aluminium") {
        word = "ALUMINIUM";
    } else if (material == "Copper") {
        word = "COPPER";
    } else if (material == "Vinyl") {
        word = "ALUMINIUM / VINYL";
    }
    // Below 8 fins per inch the fin is 0.25 thick, otherwise 0.15. For example, 6, "Aluminium" and
    // "Louvre" give "0.25 / ALUMINIUM / LOUVRE".
    return std::string(finsPerInch < 8 ? "0.25 / " : "0.15 / ") + word + " / " + capitals(finType);
}

// "12HP 10. 4- 20Tx 1200"
std::string code(const std::string& tubeDiameter, int16_t finsPerInch, int16_t rows, int16_t tubesHigh,
                 int64_t lastPart)
{
    // The parts run in this order: tube, fin spacing, rows, tubes high, then the last part (a
    // width or an overall length).
    return tubeDiameter + "HP" + num::S(finsPerInch) + "." + num::S(rows) + "-" + num::S(tubesHigh) + "Tx" +
           num::S(lastPart);
}

} // namespace

Item itemFromEngine(const CalculationContext& context, const std::string& mark, int32_t qty, bool usedBinData)
{
    const DesignState& design = context.design;
    const CostingState& costing = context.costing;
    Item item;
    item.setMark(mark);
    item.setQty(qty);
    item.setDB1(shown(design.air[1].dryBulb));
    item.setDB2(shown(design.air[2].dryBulb));
    item.setDB3(shown(design.air[3].dryBulb));
    item.setDB4(shown(design.air[4].dryBulb));
    item.setWB1(shown(design.air[1].wetBulb));
    item.setWB2(shown(design.air[2].wetBulb));
    item.setWB3(shown(design.air[3].wetBulb));
    item.setWB4(shown(design.air[4].wetBulb));
    item.setRH1(shown(design.air[1].relativeHumidity));
    item.setRH2(shown(design.air[2].relativeHumidity));
    item.setRH3(shown(design.air[3].relativeHumidity));
    item.setRH4(shown(design.air[4].relativeHumidity));
    item.setE1(shown(design.air[1].enthalpy));
    item.setE2(shown(design.air[2].enthalpy));
    item.setE3(shown(design.air[3].enthalpy));
    item.setE4(shown(design.air[4].enthalpy));
    item.setHR1(shown(design.air[1].humidityRatio));
    item.setHR2(shown(design.air[2].humidityRatio));
    item.setHR3(shown(design.air[3].humidityRatio));
    item.setHR4(shown(design.air[4].humidityRatio));
    item.setPreCoolSaving(num::leadingNumber(num::shortestText(design.preCoolSaving_kW)));
    item.setDuty(shown(design.duty_kW));
    item.setReHeatSaving(num::leadingNumber(num::shortestText(design.reHeatSaving_kW)));
    item.setMargin(costing.margin_pct);
    item.setAirFlowRate(shown(design.airFlowRate_m3s));
    item.setBarometricPressure(shown(design.barometricPressure_kPa));
    item.setAirVelocity(shown(design.faceVelocity_mps));
    item.setEffectivness(shown(design.effectiveness_pct));
    item.setPressureDrop(shown(design.heatpipePressureDrop_Pa));
    item.setHeight(num::toInt16(design.finnedHeight_mm));
    item.setWidth(num::toInt16(design.finnedLength_mm));
    item.setFinMaterial(design.finMaterial);
    item.setFinType_HP(design.finTypeHeatpipe);
    item.setRows_HP(num::toInt16(design.heatpipeRows));
    item.setFPI_HP(num::toInt16(design.heatpipeFinsPerInch));
    item.setTubesHigh(num::toInt16(design.tubesHigh));
    // The UK site quotes its standard tube whatever the design box shows.
    item.setTubeDiameter_HP(design.applicationType == toText(VexaType::Sharjah) ? design.tubeDiameter
                                                                                : std::string("12"));

    const bool heatPipeOnly = design.heatPipeOnly;
    // heatPipeOnly is tested first, so the refrigerant flag only matters for units that have a
    // coil.
    item.setOptHeatpipeType(heatPipeOnly         ? Heatpipe::Heat_Pipe_Only
                            : design.refrigerant ? Heatpipe::Refrigerant
                                                 : Heatpipe::Chilled_Water);
    item.setOptMode(design.selectionMode ? SELECTorRATE::Selection_Mode : SELECTorRATE::Rating_Mode);
    item.setOptWetBulb(design.wetBulbInput ? WBorRH::Wet_Bulb : WBorRH::Relative_Humidity);
    item.setCasingMaterial(fromTextOr(costing.casingMaterial, CasingMat::Stainless));
    item.setDrainpanType(fromTextOr(costing.drainpanType, Drainpan::None));
    // Only heat pipe only units can be straight; the same test decides the code's length and the
    // eliminator and orientation fields below.
    const bool straight = heatPipeOnly && costing.straightStyle;
    item.setHeatpipeStyle(!heatPipeOnly ? HeatpipeStyling::Combination_Heatpipe
                          : straight    ? HeatpipeStyling::Straight_Heatpipe
                                        : HeatpipeStyling::Horseshoe_Heatpipe);
    item.setSizes(costing.sizes);
    item.setWeight(num::toInt16(costing.approximateWeight_kg));
    item.setCountry_City(context.bins.cityName);
    item.setExchangeRate(costing.exchangeRate);
    item.setEnergyCost(costing.energyCost);
    item.setAnnualRunningHours(costing.annualRunningHours);
    item.setAnnualPrecoolSaving(costing.annualPrecoolSaving);
    item.setAnnualReheatSaving(costing.annualReheatSaving);
    item.setAnnualEnergySaving(costing.annualCostSaving);
    item.setPaybackPeriod(num::toInt32(costing.paybackPeriod_months));
    item.setAdditionalCosting(costing.additionalCost);
    item.setExWorksPrice_UK(costing.exWorksPriceSterling);
    item.setExWorksPrice_Foreign(costing.exWorksPriceForeign);
    item.setOptUseBinData(usedBinData);

    // The codes below are built from the item's stored, narrowed values, not from the design's own
    // numbers.
    const std::string& tube = item.TubeDiameter_HP();
    if (!heatPipeOnly) {
        item.setFinType_CC(design.finTypeCoolingCoil);
        item.setFPI_CC(num::toInt16(design.coilFinsPerInch));
        item.setRows_CC(num::toInt16(design.coilRows));
        // A coil's code ends with the finned width.
        item.setCoilCode(code(tube, item.FPI_CC(), item.Rows_CC(), item.TubesHigh(), item.Width()));
        item.setFinTypeInfo_CC(finLine(item.FPI_CC(), item.FinMaterial(), item.FinType_CC()));
    }
    // A straight heat pipe's code carries its overall length: both sections and
    // the 100 mm between them.
    item.setHeatpipeCode(code(tube, item.FPI_HP(), item.Rows_HP(), item.TubesHigh(),
                              straight ? int64_t{item.Width()} * 2 + 100 : int64_t{item.Width()}));
    item.setFinTypeInfo_HP(finLine(item.FPI_HP(), item.FinMaterial(), item.FinType_HP()));
    item.setStainlessSteelDrainpan(item.DrainpanType() != Drainpan::None && costing.stainlessSteelDrainpan);
    if (straight) {
        item.setEliminators(costing.eliminators);
        item.setOrientation(costing.orientation == toText(OrientationType::Vertical) ? Orient::Ver
                                                                                     : Orient::Hor);
    }
    // A heat pipe only unit sets none of these fields, so they keep the Item's defaults.
    if (design.chilledWater && !heatPipeOnly) {
        item.setInletWaterTemp(shown(design.inletWaterTemp_C));
        item.setOutletWaterTemp(shown(design.outletWaterTemp_C));
        item.setAirPressureDrop(shown(design.airPressureDrop_Pa));
        item.setFluidPressureDrop(shown(design.fluidPressureDrop_kPa));
        item.setConnectionSize(design.connectionSize);
    } else if (design.refrigerant && !heatPipeOnly) {
        // The view window and the letter print a refrigerant coil's air pressure
        // drop too, so it is kept as the chilled water coil's is.
        item.setAirPressureDrop(shown(design.airPressureDrop_Pa));
        item.setEvaporatingTemp(shown(design.evaporatingTemp_C));
        item.setInletConnectionSize(design.inletConnectionSize);
        item.setOutletConnectionSize(design.outletConnectionSize);
    }
    item.setDeleted(false);
    // Every item built here gets handing L and refrigerant R22, whatever the design holds.
    item.setHanding(AirFlowDirection::L);
    item.setRefrigerant(Ref::R22);
    item.setProgramVersion(programVersion().toStdString());
    // The inputs are captured from the same context as the values above, so the text matches this
    // item. The same usedBinData also decides whether the bin inputs are captured.
    item.setEngineInputs(engineInputsText(capturedEngineInputs(context, usedBinData)));
    return item;
}

Item itemFromEngine(const std::string& mark, int32_t qty, bool usedBinData)
{
    // The same build, from the context currentContext returns.
    return itemFromEngine(currentContext(), mark, qty, usedBinData);
}

} // namespace vexa::store
