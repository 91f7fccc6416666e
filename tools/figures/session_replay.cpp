// Random steps on one Main, its Cost and its Bin, never reset, as a user of the
// program makes them: set inputs (some refused), select, rate, cost, choose a city
// or a site, work out the bin savings, rate the alternatives, change the mode.
// After every step it prints the step, its outcome, every getter of the three
// objects and every field of the engine's records (design, costing, bins), one
// "name=value" line each. The same seed gives the same steps, so the output of
// two builds can be compared with diff: `vexa calc` resets the engine before
// every job and cannot see what one calculation leaves for the next.
//
//   session_replay [--seed S] [--steps N] [--changes] [--quiet]
//
// --changes prints every line once and afterwards only the lines that changed;
// --quiet prints only the step count at the end (for a test that it runs through).

#include "engine/alternatives/Alternatives.h"
#include "engine/bindata/Bin.h"
#include "engine/bindata/BinTables.h"
#include "engine/bindata/SiteWeather.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vexa;

// The number of fields of an aggregate: a field added to a record fails the
// build here until the dump below prints it too.
struct AnyField {
    // AnyField converts to any type, so it can stand for a field of any type in a braced
    // initializer. Its declaration alone is enough for the requires-expression below.
    template <typename T>
    operator T() const; // never defined: only asked about in unevaluated contexts
};

// Counts fields by trial: it adds one AnyField at a time to a braced initializer of T and stops at
// the first count the compiler refuses. For a record of five fields, T{a, a, a, a, a} compiles and
// T{a, a, a, a, a, a} does not, so the result is 5.
template <typename T, typename... Fields>
consteval size_t fieldCount()
{
    // The requires-expression is only checked, never run, so AnyField's undefined conversion is
    // never called.
    if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
        return fieldCount<T, Fields..., AnyField>();
    } else {
        // Fields holds the initializers that worked, so its size is the count.
        return sizeof...(Fields);
    }
}

// Each number must be raised together with a new dump line whenever a field is added to the
// record.
static_assert(fieldCount<DesignState>() == 55, "a DesignState field is missing from dumpDesign");
static_assert(fieldCount<AirState>() == 5, "an AirState field is missing from dumpDesign");
static_assert(fieldCount<CostingState>() == 30, "a CostingState field is missing from dumpCosting");
static_assert(fieldCount<ComponentCosts>() == 13, "a ComponentCosts field is missing from dumpCosting");
static_assert(fieldCount<CasingCosts>() == 12, "a CasingCosts field is missing from dumpCosting");
// site and hourly are two of BinState's 13 fields; dumpBins prints their members only when they
// hold a value.
static_assert(fieldCount<BinState>() == 13, "a BinState field is missing from dumpBins");
static_assert(fieldCount<SiteBins>() == 6, "a SiteBins field is missing from dumpBins");
static_assert(fieldCount<HourlySavingsRecord>() == 4,
              "an HourlySavingsRecord field is missing from dumpBins");

// Random numbers the same on every standard library: the engine's raw output
// only, no distributions (their results are the library's choice).
class Random {
public:
    // std::mt19937_64's output sequence is fixed by the C++ standard for a given seed, unlike the
    // standard distributions, so only its raw draws are used below.
    explicit Random(uint64_t seed) : m_engine(seed) {}
    // 0 to n - 1.
    int32_t below(int32_t n) { return static_cast<int32_t>(m_engine() % static_cast<uint64_t>(n)); }
    // Both ends are included: between(1, 4) is 1 + below(4), so 1, 2, 3 or 4.
    int32_t between(int32_t low, int32_t high) { return low + below(high - low + 1); }
    // In [0, 1).
    double unit() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    // True with probability p; chance(0) is never true and chance(1) always is, as unit() stays
    // below 1.
    bool chance(double p) { return unit() < p; }
    // low to high with one decimal.
    float tenths(double low, double high)
    {
        // Rounding can reach either end: tenths(0.5, 14) with a unit() of 0.999 gives 13.9865,
        // which rounds to 14.
        return static_cast<float>(num::roundHalfAway(low + (high - low) * unit(), 1));
    }
    template <typename T>
    const T& pick(const std::vector<T>& values)
    {
        // One draw of below over the vector's size chooses the element.
        return values[static_cast<size_t>(below(static_cast<int32_t>(values.size())))];
    }

private:
    // The session's only source of randomness; its draws must come in the same order in every
    // build for a seed to give the same steps.
    std::mt19937_64 m_engine;
};

// The text overloads give every printed value one fixed form, so two builds' output can be
// compared line by line; floats and doubles go through num::shortestText.
std::string text(float value)
{
    return num::shortestText(value);
}
std::string text(double value)
{
    return num::shortestText(value);
}
std::string text(int32_t value)
{
    return std::to_string(value);
}
std::string text(int16_t value)
{
    return std::to_string(value);
}
std::string text(bool value)
{
    return value ? "true" : "false";
}
// Strings are quoted, so an empty string shows as "" and a value with spaces stays readable.
std::string text(const std::string& value)
{
    return "\"" + value + "\"";
}
// Enumerations print as their underlying number, so an out-of-range value from choice() shows as
// that number.
template <typename Enum>
requires std::is_enum_v<Enum> std::string text(Enum value)
{
    return std::to_string(static_cast<int64_t>(value));
}
// Arrays print on one line: {1, 2, 3} becomes [1 2 3], each element in its own text() form.
template <typename T, size_t N>
std::string text(const std::array<T, N>& values)
{
    std::string joined = "[";
    for (size_t n = 0; n < N; ++n) {
        joined += (n ? " " : "") + text(values[n]);
    }
    return joined + "]";
}

// The lines of one step, in order.
class Lines {
public:
    // Formats the value at once with text(), so Lines keeps only strings and later changes to the
    // dumped state cannot reach them.
    template <typename T>
    void add(const std::string& name, const T& value)
    {
        m_lines.emplace_back(name, text(value));
    }
    // For values already formatted, such as the air states and the series summaries.
    void addText(const std::string& name, std::string value) { m_lines.emplace_back(name, std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& lines() const { return m_lines; }

private:
    // Name and value pairs in the order added; main keys its map of earlier values by the name.
    std::vector<std::pair<std::string, std::string>> m_lines;
};

// Prints one line for each DesignState field under the prefix; the static_assert above fails the
// build when the record gains a field this list lacks.
void dumpDesign(Lines& out, const DesignState& d)
{
    const std::string p = "DesignState.";
    out.add(p + "finnedHeight_mm", d.finnedHeight_mm);
    out.add(p + "finnedWidth_mm", d.finnedWidth_mm);
    out.add(p + "airFlowRate_m3s", d.airFlowRate_m3s);
    out.add(p + "finMaterial", d.finMaterial);
    out.add(p + "finTypeHeatpipe", d.finTypeHeatpipe);
    out.add(p + "finTypeCoolingCoil", d.finTypeCoolingCoil);
    out.add(p + "tubeDiameter", d.tubeDiameter);
    out.add(p + "applicationType", d.applicationType);
    out.add(p + "inletWaterTemp_C", d.inletWaterTemp_C);
    out.add(p + "outletWaterTemp_C", d.outletWaterTemp_C);
    out.add(p + "evaporatingTemp_C", d.evaporatingTemp_C);
    out.add(p + "heatpipeRows", d.heatpipeRows);
    out.add(p + "heatpipeFinsPerInch", d.heatpipeFinsPerInch);
    out.add(p + "barometricPressure_kPa", d.barometricPressure_kPa);
    out.add(p + "selectionMode", d.selectionMode);
    out.add(p + "wetBulbInput", d.wetBulbInput);
    out.add(p + "relativeHumidityInput", d.relativeHumidityInput);
    out.add(p + "heatPipeOnly", d.heatPipeOnly);
    out.add(p + "chilledWater", d.chilledWater);
    out.add(p + "refrigerant", d.refrigerant);
    out.add(p + "TwoSectionFlag", d.TwoSectionFlag);
    out.add(p + "TubePitch", d.TubePitch);
    out.add(p + "actualFaceHeight_mm", d.actualFaceHeight_mm);
    out.add(p + "faceArea_m2", d.faceArea_m2);
    out.add(p + "faceVelocity_mps", d.faceVelocity_mps);
    out.add(p + "tubesHigh", d.tubesHigh);
    out.add(p + "finnedLength_mm", d.finnedLength_mm);
    // Each air state goes on one line of five values: dry bulb, wet bulb, relative humidity,
    // humidity ratio and enthalpy.
    for (size_t n = 0; n < d.air.size(); ++n) {
        const AirState& a = d.air[n];
        out.addText(p + "air[" + std::to_string(n) + "]", text(a.dryBulb) + " " + text(a.wetBulb) + " " +
                                                              text(a.relativeHumidity) + " " +
                                                              text(a.humidityRatio) + " " + text(a.enthalpy));
    }
    out.add(p + "enteredWetBulb_4", d.enteredWetBulb_4);
    out.add(p + "effectiveness_pct", d.effectiveness_pct);
    out.add(p + "heatpipePressureDrop_Pa", d.heatpipePressureDrop_Pa);
    out.add(p + "preCoolSaving_kW", d.preCoolSaving_kW);
    out.add(p + "reHeatSaving_kW", d.reHeatSaving_kW);
    out.add(p + "duty_kW", d.duty_kW);
    out.add(p + "CoolingDutyWatts", d.CoolingDutyWatts);
    out.add(p + "coilRows", d.coilRows);
    out.add(p + "coilFinsPerInch", d.coilFinsPerInch);
    out.add(p + "coilCode", d.coilCode);
    out.add(p + "connectionSize", d.connectionSize);
    out.add(p + "inletConnectionSize", d.inletConnectionSize);
    out.add(p + "outletConnectionSize", d.outletConnectionSize);
    out.add(p + "airPressureDrop_Pa", d.airPressureDrop_Pa);
    out.add(p + "totalPressureDrop_Pa", d.totalPressureDrop_Pa);
    out.add(p + "fluidPressureDrop_kPa", d.fluidPressureDrop_kPa);
    out.add(p + "logMeanEnthalpyDiff_kJkg", d.logMeanEnthalpyDiff_kJkg);
    out.add(p + "airsideResistance", d.airsideResistance);
    out.add(p + "effectiveFinResistance", d.effectiveFinResistance);
    out.add(p + "meanCoilFluidTemp_C", d.meanCoilFluidTemp_C);
    out.add(p + "lAtMeanFluidTemp", d.lAtMeanFluidTemp);
    out.add(p + "fluidFlowRate_ls", d.fluidFlowRate_ls);
    out.add(p + "tubeVelocity_mps", d.tubeVelocity_mps);
    out.add(p + "internalTubeHeatTransferCoefficient", d.internalTubeHeatTransferCoefficient);
    out.add(p + "wetThermalResistance", d.wetThermalResistance);
    out.add(p + "wetHeatTransferCoefficient", d.wetHeatTransferCoefficient);
    out.add(p + "requiredSurfaceArea_m2", d.requiredSurfaceArea_m2);
}

// Prints one line for each CostingState field, including those of its components and casing
// records, which the static_asserts also count.
void dumpCosting(Lines& out, const CostingState& c)
{
    const std::string p = "CostingState.";
    out.add(p + "casingMaterial", c.casingMaterial);
    out.add(p + "drainpanType", c.drainpanType);
    out.add(p + "eliminators", c.eliminators);
    out.add(p + "stainlessSteelDrainpan", c.stainlessSteelDrainpan);
    out.add(p + "orientation", c.orientation);
    out.add(p + "horseshoeStyle", c.horseshoeStyle);
    out.add(p + "straightStyle", c.straightStyle);
    out.add(p + "margin_pct", c.margin_pct);
    out.add(p + "additionalCost", c.additionalCost);
    out.add(p + "exchangeRate", c.exchangeRate);
    out.add(p + "energyCost", c.energyCost);
    out.add(p + "annualRunningHours", c.annualRunningHours);
    out.add(p + "exWorksPriceSterling", c.exWorksPriceSterling);
    out.add(p + "exWorksPriceForeign", c.exWorksPriceForeign);
    out.add(p + "approximateWeight_kg", c.approximateWeight_kg);
    out.add(p + "sizes", c.sizes);
    out.add(p + "annualPrecoolSaving", c.annualPrecoolSaving);
    out.add(p + "annualReheatSaving", c.annualReheatSaving);
    out.add(p + "annualCostSaving", c.annualCostSaving);
    out.add(p + "paybackPeriod_months", c.paybackPeriod_months);
    out.add(p + "paybackPriceBase", c.paybackPriceBase);
    out.add(p + "CostRateTable", c.CostRateTable);
    // The nested records print after the CostingState prefix with their own, "components." here
    // and "casing." below.
    const ComponentCosts& k = c.components;
    out.add(p + "components.fin", k.fin);
    out.add(p + "components.tube", k.tube);
    out.add(p + "components.tubeAllowanceA", k.tubeAllowanceA);
    out.add(p + "components.tubeAllowanceB", k.tubeAllowanceB);
    out.add(p + "components.fixedAmount", k.fixedAmount);
    out.add(p + "components.coolingCoilAllowance", k.coolingCoilAllowance);
    out.add(p + "components.fittingAllowance", k.fittingAllowance);
    out.add(p + "components.coating", k.coating);
    out.add(p + "components.charge", k.charge);
    out.add(p + "components.eliminators", k.eliminators);
    out.add(p + "components.horseshoeCharge", k.horseshoeCharge);
    out.add(p + "components.bends", k.bends);
    out.add(p + "components.items", k.items);
    out.add(p + "heatpipeMaterials", c.heatpipeMaterials);
    out.add(p + "coolingCoilMaterials", c.coolingCoilMaterials);
    out.add(p + "heatpipeLabour", c.heatpipeLabour);
    out.add(p + "coolingCoilLabour", c.coolingCoilLabour);
    out.add(p + "heatpipeShare", c.heatpipeShare);
    out.add(p + "coolingCoilShare", c.coolingCoilShare);
    const CasingCosts& s = c.casing;
    out.add(p + "casing.sheetRate_perm2", s.sheetRate_perm2);
    out.add(p + "casing.rowCount", s.rowCount);
    out.add(p + "casing.depth_mm", s.depth_mm);
    out.add(p + "casing.supportCount", s.supportCount);
    out.add(p + "casing.sidePanel", s.sidePanel);
    out.add(p + "casing.topPanel", s.topPanel);
    out.add(p + "casing.supportPlate", s.supportPlate);
    out.add(p + "casing.tubePlate", s.tubePlate);
    out.add(p + "casing.drainPan", s.drainPan);
    out.add(p + "casing.wholeUnit", s.wholeUnit);
    out.add(p + "casing.horseshoe", s.horseshoe);
    out.add(p + "casing.straight", s.straight);
}

// A long series is summed up: its length, its sum and a hash of its bytes.
std::string summary(const std::vector<float>& values)
{
    // Summed in double, so a year of floats loses less precision than a float total would.
    double sum = 0;
    // Each byte below is XORed into the hash, which is then multiplied by the FNV prime.
    uint64_t hash = 1469598103934665603ULL; // FNV-1a
    for (const float value : values) {
        sum += value;
        unsigned char bytes[sizeof(float)];
        // The hash covers each float's bytes as they lie in memory, so changing any value changes
        // the hash, even when the sum stays the same.
        std::memcpy(bytes, &value, sizeof bytes);
        for (const unsigned char byte : bytes) {
            hash = (hash ^ byte) * 1099511628211ULL;
        }
    }
    // For example, the values 1, 2 and 3 give "3 values, sum 6, hash " followed by the hash of
    // their twelve bytes.
    return std::to_string(values.size()) + " values, sum " + text(sum) + ", hash " + std::to_string(hash);
}

// The optional site and hourly records each print as a true or false line, and their members print
// only when present, so the set of lines can grow and shrink from step to step.
void dumpBins(Lines& out, const BinState& b)
{
    const std::string p = "BinState.";
    out.add(p + "cityName", b.cityName);
    out.add(p + "savingCaption", b.savingCaption);
    out.add(p + "tableIndex", b.tableIndex);
    out.add(p + "dryBulb_C", b.dryBulb_C);
    out.add(p + "wetBulb_C", b.wetBulb_C);
    out.add(p + "hours", b.hours);
    out.add(p + "relativeHumidity_pct", b.relativeHumidity_pct);
    out.add(p + "energySaving_kWh", b.energySaving_kWh);
    out.add(p + "moneySaving", b.moneySaving);
    out.add(p + "totalEnergySaving_kWh", b.totalEnergySaving_kWh);
    out.add(p + "totalMoneySaving", b.totalMoneySaving);
    out.add(p + "site", b.site.has_value());
    if (b.site) {
        out.add(p + "site.dryBulb_C", b.site->dryBulb_C);
        out.add(p + "site.wetBulb_C", b.site->wetBulb_C);
        out.add(p + "site.hours", b.site->hours);
        out.add(p + "site.relativeHumidity_pct", b.site->relativeHumidity_pct);
        // The hourly series can hold up to 8760 values, so it prints as a summary instead of one
        // line per value.
        out.addText(p + "site.hourlyDryBulb_C", summary(b.site->hourlyDryBulb_C));
        out.add(p + "site.monthHours", b.site->monthHours);
    }
    out.add(p + "hourly", b.hourly.has_value());
    if (b.hourly) {
        out.add(p + "hourly.monthEnergySaving_kWh", b.hourly->monthEnergySaving_kWh);
        out.add(p + "hourly.energySaving_kWh", b.hourly->energySaving_kWh);
        out.add(p + "hourly.moneySaving", b.hourly->moneySaving);
        out.add(p + "hourly.paybackPeriod_months", b.hourly->paybackPeriod_months);
    }
}

// The getters are called after every step in this fixed order, so whatever they work out shows in
// the output.
void dumpMain(Lines& out, const Main& m)
{
    const std::string p = "Main.";
    out.add(p + "DryBulb_2", m.DryBulb_2());
    out.add(p + "DryBulb_4", m.DryBulb_4());
    out.add(p + "DryBulb_3", m.DryBulb_3());
    out.add(p + "WetBulb_1", m.WetBulb_1());
    out.add(p + "WetBulb_2", m.WetBulb_2());
    out.add(p + "WetBulb_3", m.WetBulb_3());
    out.add(p + "WetBulb_4", m.WetBulb_4());
    out.add(p + "ActualFaceHeight", m.ActualFaceHeight());
    out.add(p + "ActualFaceArea", m.ActualFaceArea());
    out.add(p + "ActualFaceVelocity", m.ActualFaceVelocity());
    out.add(p + "PressureDrop", m.PressureDrop());
    out.add(p + "HumidityRatio_4", m.HumidityRatio_4());
    out.add(p + "HumidityRatio_3", m.HumidityRatio_3());
    out.add(p + "HumidityRatio_2", m.HumidityRatio_2());
    out.add(p + "HumidityRatio_1", m.HumidityRatio_1());
    out.add(p + "Effectivness", m.Effectivness());
    out.add(p + "FPI_Heatpipe", m.FPI_Heatpipe());
    out.add(p + "RelativeHumidity_1", m.RelativeHumidity_1());
    out.add(p + "Enthaply_1", m.Enthaply_1());
    out.add(p + "Enthaply_2", m.Enthaply_2());
    out.add(p + "Enthaply_3", m.Enthaply_3());
    out.add(p + "Enthaply_4", m.Enthaply_4());
    out.add(p + "RelativeHumidity_3", m.RelativeHumidity_3());
    out.add(p + "RelativeHumidity_4", m.RelativeHumidity_4());
    out.add(p + "RelativeHumidity_2", m.RelativeHumidity_2());
    out.add(p + "PreCoolSaving", m.PreCoolSaving());
    out.add(p + "Duty", m.Duty());
    out.add(p + "ReHeatSaving", m.ReHeatSaving());
    out.add(p + "FluidPressureDrop", m.FluidPressureDrop());
    out.add(p + "NoOfRowsCoolingCoil", m.NoOfRowsCoolingCoil());
    out.add(p + "FPI_CoolingCoil", m.FPI_CoolingCoil());
    out.add(p + "CoilCode", m.CoilCode());
    out.add(p + "AirPressureDrop", m.AirPressureDrop());
    out.add(p + "TotalPressureDrop", m.TotalPressureDrop());
    out.add(p + "NoOfRowsHeatpipe", m.NoOfRowsHeatpipe());
    out.add(p + "TubesHigh", m.TubesHigh());
    out.add(p + "Log_Mean_Enthalpy_Diff", m.Log_Mean_Enthalpy_Diff());
    out.add(p + "AirsideResistance", m.AirsideResistance());
    out.add(p + "L_At_Mean_Fluid_Temp", m.L_At_Mean_Fluid_Temp());
    out.add(p + "FluidFlowRate", m.FluidFlowRate());
    out.add(p + "TubeVelocity", m.TubeVelocity());
    out.add(p + "Internal_Tube_Heat_Transfer_Coefficient", m.Internal_Tube_Heat_Transfer_Coefficient());
    out.add(p + "RequiredSurfaceArea", m.RequiredSurfaceArea());
    out.add(p + "Wet_Thermal_Resistance", m.Wet_Thermal_Resistance());
    out.add(p + "Wet_Heat_Transfer_Coefficient", m.Wet_Heat_Transfer_Coefficient());
    out.add(p + "VexaApplicationType", m.VexaApplicationType());
    out.add(p + "ConnectionSize", m.ConnectionSize());
    out.add(p + "InletConnectionSize", m.InletConnectionSize());
    out.add(p + "OutletConnectionSize", m.OutletConnectionSize());
    out.add(p + "Mean_Coil_Fluid_Temp", m.Mean_Coil_Fluid_Temp());
    out.add(p + "Effective_Fin_Resistance", m.Effective_Fin_Resistance());
    out.add(p + "BarometricPressure", m.BarometricPressure());
}

// Cost's getters, reached only once a step has asked Main for its Cost.
void dumpCost(Lines& out, const Cost& c)
{
    const std::string p = "Cost.";
    out.add(p + "Sizes", c.Sizes());
    out.add(p + "ExWorksPriceSterling", c.ExWorksPriceSterling());
    out.add(p + "ApproxiamateWeight", c.ApproxiamateWeight());
    out.add(p + "ExWorksPriceForeign", c.ExWorksPriceForeign());
    out.add(p + "AnnualPrecoolSaving", c.AnnualPrecoolSaving());
    out.add(p + "AnnualReheatSaving", c.AnnualReheatSaving());
    out.add(p + "PaybackPeriod", c.PaybackPeriod());
    out.add(p + "AnnualCostSaving", c.AnnualCostSaving());
}

// Bin's getters, reached only once a step has asked for the Bin.
void dumpBin(Lines& out, const Bin& b)
{
    const std::string p = "Bin.";
    out.add(p + "BinAnnualPreCoolSaving", b.BinAnnualPreCoolSaving());
    out.add(p + "BinAnnualReHeatSaving", b.BinAnnualReHeatSaving());
    out.add(p + "BinPaybackPeriod", b.BinPaybackPeriod());
    out.add(p + "BinAnnualCostSaving", b.BinAnnualCostSaving());
    out.add(p + "HourlyAnnualEnergySaving", b.HourlyAnnualEnergySaving());
    out.add(p + "HourlyAnnualCostSaving", b.HourlyAnnualCostSaving());
    out.add(p + "HourlyPaybackPeriod", b.HourlyPaybackPeriod());
}

// An imported site made up from a city's table, shifted and scaled, with a year of
// hours whose dry bulbs walk through the bins.
BinData::SiteWeather madeUpSite(Random& random)
{
    // The site starts as a copy of one of the built-in city tables, chosen by index.
    BinData::SiteWeather site;
    const int16_t table = static_cast<int16_t>(random.below(BinData::kBinTableCount));
    site.name = "Made-up site " + std::to_string(table);
    site.country = "Nowhere";
    site.bins = BinData::binTable(table);
    // One shift from -3.0 to 3.0 moves the dry and wet bulb of every bin alike, so each bin keeps
    // the wet bulb depression of the city's table.
    const float shift = random.tenths(-3, 3);
    for (size_t bin = 0; bin < site.bins.dryBulb_C.size(); ++bin) {
        site.bins.dryBulb_C[bin] += shift;
        site.bins.wetBulb_C[bin] += shift;
    }
    // Month hours follow a non-leap year: 744 for January, 672 for February, 8760 in all.
    const std::array<int16_t, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (size_t month = 0; month < days.size(); ++month) {
        site.monthHours[month] = static_cast<int16_t>(days[month] * 24);
    }
    // Short years now and then: the months then run past the hours there are.
    const int32_t hours = random.chance(0.2) ? random.between(0, 8760) : 8760;
    for (int32_t hour = 0; hour < hours; ++hour) {
        // Hour h takes the dry bulb of bin h mod 10: hours 0 to 9 walk bins 0 to 9, and hour 10
        // starts again at bin 0.
        site.hourlyDryBulb_C.push_back(site.bins.dryBulb_C[static_cast<size_t>(hour) % 10]);
    }
    return site;
}

// One session: one Main, its Cost and Bin, created when a step first needs them.
class Session {
public:
    // Only the random engine is seeded; m_main is default-made, and Cost and Bin are reached later
    // through cost() and bin().
    explicit Session(uint64_t seed) : m_random(seed) {}

    // Makes one random step; returns what it did.
    std::string step()
    {
        // One roll from 0 to 99 picks the kind of step, each threshold being the top of its share.
        // Out of 100: 38 set a Main input, 10 a Cost input, 4 choose a city, 2 a site, 10 run the
        // main calculation, 8 the costing, 6 the bin savings, 10 all three, 6 enter a whole
        // design, 2 rate alternatives, and 2 each read Horseshoe or Straight.
        const int32_t roll = m_random.below(100);
        if (roll < 38) {
            return setMainInput();
        }
        if (roll < 48) {
            return setCostInput();
        }
        if (roll < 52) {
            return chooseCity();
        }
        if (roll < 54) {
            return chooseSite();
        }
        if (roll < 64) {
            return act("Main.InitiateMainCalculations", [&] { m_main.InitiateMainCalculations(); });
        }
        if (roll < 72) {
            return act("Cost.InitiateCostingCalculations", [&] { cost().InitiateCostingCalculations(); });
        }
        if (roll < 78) {
            return act("Bin.UseBinData", [&] { bin().UseBinData(); });
        }
        if (roll < 88) {
            // The three calculations in the order a user runs them; an EngineError in one ends the
            // step, and the later ones do not run.
            return act("calculate, cost and bin savings", [&] {
                m_main.InitiateMainCalculations();
                cost().InitiateCostingCalculations();
                bin().UseBinData();
            });
        }
        if (roll < 94) {
            return enterDesign();
        }
        if (roll < 96) {
            return alternatives();
        }
        if (roll < 98) {
            // Reading Horseshoe is a step of its own because, as its description says, the first
            // read clears the two-section flag.
            return act("Cost.Horseshoe (first read clears the two-section flag)",
                       [&] { cost().Horseshoe(); });
        }
        return act("Cost.Straight", [&] { cost().Straight(); });
    }

    // Cost and Bin getters print only after a step has asked for them, so earlier rounds show only
    // Main and the three records.
    void dump(Lines& out) const
    {
        dumpMain(out, m_main);
        if (m_cost) {
            dumpCost(out, *m_cost);
        }
        if (m_bin) {
            dumpBin(out, *m_bin);
        }
        // The records are printed on every round, whether or not Cost and Bin have been reached
        // yet.
        dumpDesign(out, designState());
        dumpCosting(out, costingState());
        dumpBins(out, binState());
    }

private:
    // Asks Main for its Cost once and keeps the pointer; every later step and dump uses that same
    // object.
    Cost& cost()
    {
        if (!m_cost) {
            m_cost = &m_main.Cost();
        }
        return *m_cost;
    }
    // The Bin is reached through the Cost, so a step that first asks for the Bin also brings in
    // the Cost.
    Bin& bin()
    {
        if (!m_bin) {
            m_bin = &cost().Bin();
        }
        return *m_bin;
    }

    // Turns a call into one outcome: "what -> ok", or "what -> error N: description" for an
    // EngineError. Other exceptions are not caught here.
    static std::string act(const std::string& what, const std::function<void()>& action)
    {
        try {
            action();
            return what + " -> ok";
        } catch (const EngineError& e) {
            return what + " -> error " + std::to_string(e.number()) + ": " + e.description();
        }
    }

    // A value out of range now and then.
    float temperature(double low, double high, double outside = 0.03)
    {
        // By default 3 in 100 draws give -25, 61 or 100 instead of a value in the range asked for.
        return m_random.chance(outside) ? m_random.pick<float>({-25, 61, 100}) : m_random.tenths(low, high);
    }
    // Of 100 draws, 35 fall from 1880 to 1940, 60 from 300 to 3200, and 5 take one of four fixed
    // values, 50 and 4001 among them.
    int32_t height()
    {
        const int32_t roll = m_random.below(100);
        if (roll < 35) {
            return m_random.between(1880, 1940);
        }
        if (roll < 95) {
            return m_random.between(300, 3200);
        }
        return m_random.pick<int32_t>({50, 1910, 1911, 4001});
    }
    template <typename Enum>
    Enum choice(int32_t count, double invalid = 0.02)
    {
        // With probability invalid this returns count itself, one past what below(count) gives:
        // choice<FinMat>(4) yields 0 to 3, or now and then 4.
        return static_cast<Enum>(m_random.chance(invalid) ? count : m_random.below(count));
    }

    // Every value is drawn before act runs, in a statement of its own. The step's text then shows
    // the exact value set, and the draws keep the same order whatever the setter does.
    std::string setMainInput()
    {
        Main& m = m_main;
        // 28 outcomes: cases 0 to 26 plus the default for 27. The mode and the heatpipe type each
        // have two cases, so each comes up twice as often as a single input.
        switch (m_random.below(28)) {
        case 0: {
            const int32_t v = height();
            return act("Main.setFinned_Height(" + text(v) + ")", [&] { m.setFinned_Height(v); });
        }
        case 1: {
            // 3 in 100 draws ask for 3001; the rest ask for 300 to 3000.
            const int32_t v = m_random.chance(0.03) ? 3001 : m_random.between(300, 3000);
            return act("Main.setFinned_Width(" + text(v) + ")", [&] { m.setFinned_Width(v); });
        }
        case 2: {
            const float v = m_random.chance(0.03) ? 30.0F : m_random.tenths(0.5, 14);
            return act("Main.setAirFlowRate(" + text(v) + ")", [&] { m.setAirFlowRate(v); });
        }
        case 3: {
            const auto v = choice<FinMat>(4);
            return act("Main.setFinMaterial(" + text(v) + ")", [&] { m.setFinMaterial(v); });
        }
        case 4: {
            const auto v = choice<FinType>(2);
            return act("Main.setFinType_Heatpipe(" + text(v) + ")", [&] { m.setFinType_Heatpipe(v); });
        }
        case 5: {
            const auto v = choice<FinType>(2);
            return act("Main.setFinType_CoolingCoil(" + text(v) + ")", [&] { m.setFinType_CoolingCoil(v); });
        }
        case 6: {
            const float v = temperature(22, 48);
            return act("Main.setDryBulb_1(" + text(v) + ")", [&] { m.setDryBulb_1(v); });
        }
        case 7: {
            const float v = temperature(16, 32);
            return act("Main.setWetBulb_1(" + text(v) + ")", [&] { m.setWetBulb_1(v); });
        }
        case 8: {
            // Off-coil states a coil cannot reach now and then.
            const float v = m_random.chance(0.15) ? m_random.pick<float>({0, 2, 30}) : temperature(9, 17);
            return act("Main.setDryBulb_3(" + text(v) + ")", [&] { m.setDryBulb_3(v); });
        }
        case 9: {
            const float v = temperature(12, 24);
            return act("Main.setDryBulb_4(" + text(v) + ")", [&] { m.setDryBulb_4(v); });
        }
        case 10: {
            const float v = m_random.chance(0.1) ? 26.0F : temperature(10, 20);
            return act("Main.setWetBulb_4(" + text(v) + ")", [&] { m.setWetBulb_4(v); });
        }
        case 11: {
            const float v = m_random.chance(0.05) ? 15.0F : m_random.tenths(21, 100);
            return act("Main.setRelativeHumidity_1(" + text(v) + ")", [&] { m.setRelativeHumidity_1(v); });
        }
        case 12: {
            const float v = m_random.chance(0.05) ? 101.0F : m_random.tenths(50, 100);
            return act("Main.setRelativeHumidity_4(" + text(v) + ")", [&] { m.setRelativeHumidity_4(v); });
        }
        case 13: {
            const auto v = choice<WBorRH>(2);
            return act("Main.setOptWetBulb(" + text(v) + ")", [&] { m.setOptWetBulb(v); });
        }
        case 14:
        case 15: {
            const auto v = choice<SELECTorRATE>(2);
            return act("Main.setOptMode(" + text(v) + ")", [&] { m.setOptMode(v); });
        }
        case 16: {
            // 10 in 100 draws ask for 0, 7 or 14 fins per inch; the rest ask for 6, 8, 10 or 12.
            const int32_t v = m_random.chance(0.1) ? m_random.pick<int32_t>({0, 7, 14})
                                                   : m_random.pick<int32_t>({6, 8, 10, 12});
            return act("Main.setFPI_Heatpipe(" + text(v) + ")", [&] { m.setFPI_Heatpipe(v); });
        }
        case 17: {
            const int32_t v = m_random.chance(0.1) ? m_random.pick<int32_t>({0, 6}) : m_random.between(1, 4);
            return act("Main.setNoOfRowsHeatpipe(" + text(v) + ")", [&] { m.setNoOfRowsHeatpipe(v); });
        }
        case 18:
        case 19: {
            const auto v = choice<Heatpipe>(3);
            return act("Main.setHeatpipeType(" + text(v) + ")", [&] { m.setHeatpipeType(v); });
        }
        case 20: {
            // One of six fixed texts, the empty one included.
            const std::string v = m_random.pick<std::string>({"3/8", "1/2", "5/8", "12", "", "16"});
            return act("Main.setTubeDiameter(" + text(v) + ")", [&] { m.setTubeDiameter(v); });
        }
        case 21: {
            const auto v = choice<VexaType>(2);
            return act("Main.setVexaApplicationType(" + text(v) + ")", [&] { m.setVexaApplicationType(v); });
        }
        case 22: {
            const float v =
                m_random.chance(0.15) ? m_random.pick<float>({16, 14, 12}) : m_random.tenths(0, 8);
            return act("Main.setEvaporatingTemperature(" + text(v) + ")",
                       [&] { m.setEvaporatingTemperature(v); });
        }
        case 23: {
            const float v = m_random.chance(0.15) ? m_random.pick<float>({0, 12, 14}) : m_random.tenths(3, 8);
            return act("Main.setInletWaterTemp(" + text(v) + ")", [&] { m.setInletWaterTemp(v); });
        }
        case 24: {
            const float v = m_random.chance(0.05) ? 31.0F : m_random.tenths(8, 15);
            return act("Main.setOutletWaterTemp(" + text(v) + ")", [&] { m.setOutletWaterTemp(v); });
        }
        case 25: {
            // The same drawn text goes to the inlet or, half the time, to the outlet connection.
            const std::string v = m_random.pick<std::string>({"2", "2 1/2", "3", "DN50", ""});
            if (m_random.chance(0.5)) {
                return act("Main.setInletConnectionSize(" + text(v) + ")",
                           [&] { m.setInletConnectionSize(v); });
            }
            return act("Main.setOutletConnectionSize(" + text(v) + ")",
                       [&] { m.setOutletConnectionSize(v); });
        }
        case 26: {
            // 1 in 10 draws ask for 5000; the rest ask for a whole number from -690 to 3000.
            const float v = m_random.chance(0.1) ? 5000.0F : static_cast<float>(m_random.between(-690, 3000));
            return act("Main.setSiteAltitude(" + text(v) + ")", [&] { m.setSiteAltitude(v); });
        }
        default: {
            const float v = m_random.chance(0.1) ? 55.0F : m_random.tenths(60, 110);
            return act("Main.setBarometricPressure(" + text(v) + ")", [&] { m.setBarometricPressure(v); });
        }
        }
    }

    std::string setCostInput()
    {
        Cost& c = cost();
        // 11 outcomes: cases 0 to 9 plus the default for 10.
        switch (m_random.below(11)) {
        case 0: {
            const auto v = choice<CasingMat>(2);
            return act("Cost.setCasingMaterial(" + text(v) + ")", [&] { c.setCasingMaterial(v); });
        }
        case 1: {
            const auto v = choice<Drainpan>(4);
            return act("Cost.setDrainpanType(" + text(v) + ")", [&] { c.setDrainpanType(v); });
        }
        case 2: {
            const bool v = m_random.chance(0.5);
            return act("Cost.setOptEliminators(" + text(v) + ")", [&] { c.setOptEliminators(v); });
        }
        case 3: {
            const auto v = choice<OrientationType>(2);
            return act("Cost.setOrienitation(" + text(v) + ")", [&] { c.setOrienitation(v); });
        }
        case 4: {
            const bool v = m_random.chance(0.3);
            return act("Cost.setOptStainlessSteelDrainpan(" + text(v) + ")",
                       [&] { c.setOptStainlessSteelDrainpan(v); });
        }
        case 5: {
            // Drawn from 0.5 to 6.0 and rounded to three decimals; 3 in 100 draws ask for 0.
            const double v = m_random.chance(0.03) ? 0.0 : num::roundHalfAway(0.5 + 5.5 * m_random.unit(), 3);
            return act("Cost.setExchangeRate(" + text(v) + ")", [&] { c.setExchangeRate(v); });
        }
        case 6: {
            const double v =
                m_random.chance(0.03) ? 2000.0 : num::roundHalfAway(0.02 + 1.5 * m_random.unit(), 3);
            return act("Cost.setEnergyCost(" + text(v) + ")", [&] { c.setEnergyCost(v); });
        }
        case 7: {
            // Whole hours from 100 to 8760, passed as a double; 3 in 100 draws ask for 50.
            const double v = m_random.chance(0.03) ? 50.0 : m_random.between(100, 8760);
            return act("Cost.setAnnualRunningHours(" + text(v) + ")", [&] { c.setAnnualRunningHours(v); });
        }
        case 8: {
            const auto v = choice<HeatpipeStyling>(3);
            return act("Cost.setHeatpipeStyle(" + text(v) + ")", [&] { c.setHeatpipeStyle(v); });
        }
        case 9: {
            // 5 in 100 draws ask for 0 or 100; the rest ask for 1 to 99, narrowed to int16_t.
            const auto v = static_cast<int16_t>(m_random.chance(0.05) ? m_random.pick<int32_t>({0, 100})
                                                                      : m_random.between(1, 99));
            return act("Cost.setMargin(" + text(v) + ")", [&] { c.setMargin(v); });
        }
        default: {
            const double v = m_random.between(0, 5000);
            return act("Cost.setAdditionalCost(" + text(v) + ")", [&] { c.setAdditionalCost(v); });
        }
        }
    }

    std::string chooseCity()
    {
        // Values outside the list give the name "n/a" and keep the table chosen before.
        const auto v = static_cast<Country>(m_random.chance(0.1) ? m_random.pick<int32_t>({16, 17, 99, -1})
                                                                 : m_random.below(16));
        // bin() is called inside the action, so the first city step is also the one that reaches
        // the Bin and the Cost.
        return act("Bin.setCity(" + text(v) + ")", [&] { bin().setCity(v); });
    }

    std::string chooseSite()
    {
        // The made-up site is built before act, so its draws come in the same order on every run,
        // and its name and length appear in the step's text.
        const BinData::SiteWeather site = madeUpSite(m_random);
        return act("Bin.setSite(" + text(site.name) + ", " + std::to_string(site.hourlyDryBulb_C.size()) +
                       " hours)",
                   [&] { bin().setSite(site); });
    }

    // A whole sensible design at once, so that the session keeps reaching results.
    std::string enterDesign()
    {
        Main& m = m_main;
        // Every value of the design is drawn first, one statement each, so the text below lists
        // exactly what the action sets.
        const bool rating = m_random.chance(0.5);
        const auto kind = static_cast<Heatpipe>(m_random.below(3));
        const int32_t h = height();
        const float db1 = m_random.tenths(26, 44);
        // Wet bulb ends up 4 to 12 degrees below dry bulb: a DB1 of 33.0 with a unit() of 0.5
        // gives 33 - 4 - 4 = 25.0.
        const float wb1 = static_cast<float>(num::roundHalfAway(db1 - 4 - 8 * m_random.unit(), 1));
        const float db4 = m_random.tenths(15, 22);
        // The wet bulb wanted off the coil is 1 to 4 degrees below its dry bulb.
        const float wb4 = static_cast<float>(num::roundHalfAway(db4 - 1 - 3 * m_random.unit(), 1));
        const float db3 = m_random.tenths(10, 15);
        const int32_t fpi = m_random.pick<int32_t>({6, 8, 10, 12});
        const int32_t rows = m_random.between(1, 3);
        return act(std::string("enter a ") + (rating ? "rating" : "selection") + " design, kind " +
                       text(kind) + ", height " + text(h) + ", DB1 " + text(db1) + ", WB1 " + text(wb1) +
                       ", DB3 " + text(db3) + ", DB4 " + text(db4) + ", WB4 " + text(wb4) + ", FPI " +
                       text(fpi) + ", rows " + text(rows),
                   [&] {
                       // The mode and heatpipe type go in first, then the wet bulb choice, then
                       // the coil and air values; the water and evaporating temperatures are
                       // always 6, 12 and 5.
                       m.setOptMode(rating ? SELECTorRATE::Rating_Mode : SELECTorRATE::Selection_Mode);
                       m.setHeatpipeType(kind);
                       m.setOptWetBulb(WBorRH::Wet_Bulb);
                       m.setFinned_Height(h);
                       m.setDryBulb_1(db1);
                       m.setWetBulb_1(wb1);
                       m.setDryBulb_3(db3);
                       m.setDryBulb_4(db4);
                       m.setWetBulb_4(wb4);
                       m.setInletWaterTemp(6);
                       m.setOutletWaterTemp(12);
                       m.setEvaporatingTemperature(5);
                       m.setFPI_Heatpipe(fpi);
                       m.setNoOfRowsHeatpipe(rows);
                   });
    }

    std::string alternatives()
    {
        std::string rows;
        // rows is filled only when rateAlternatives returns, so an EngineError leaves just the
        // outcome line.
        const std::string outcome = act("Alternatives::rateAlternatives", [&] {
            const Alternatives::AlternativesTable table = Alternatives::rateAlternatives();
            // Each table row becomes one indented line under the outcome, with its flags and
            // figures in a fixed order.
            rows = "\n  design problem: " + table.designProblem + ", DB3 " + text(table.offCoilDryBulb) +
                   ", target DB4 " + text(table.targetDryBulb4);
            for (const Alternatives::Alternative& a : table.rows) {
                rows += "\n  " + text(a.candidate.rows) + " rows " + text(a.candidate.finsPerInch) +
                        " fpi fin " + text(a.candidate.finType) + ": " + (a.rated ? "rated " : "") +
                        (a.costed ? "costed " : "") + (a.meetsTarget ? "meets " : "") +
                        text(a.effectiveness_pct) + " " + text(a.dryBulb2) + " " + text(a.dryBulb4) + " " +
                        text(a.totalPressureDrop_Pa) + " " + text(a.duty_kW) + " " +
                        text(a.exWorksPriceSterling) + " " + text(a.approximateWeight_kg) + " " +
                        text(a.sizes) + " " + text(a.paybackPeriod_months) + " " + a.reason;
            }
        });
        // The outcome line comes first, then the table's lines, if any, each already starting with
        // a newline.
        return outcome + rows;
    }

    Random m_random;
    Main m_main;
    // These point at what m_main.Cost() and its Bin() return, and stay null until a step asks for
    // them.
    Cost* m_cost = nullptr;
    Bin* m_bin = nullptr;
};

// Exit code 2 for any argument the parsing loop does not understand.
int usage()
{
    std::cerr << "usage: session_replay [--seed S] [--steps N] [--changes] [--quiet]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    uint64_t seed = 1;
    uint64_t steps = 1000;
    bool changes = false;
    bool quiet = false;
    for (int n = 1; n < argc; ++n) {
        const std::string arg = argv[n];
        // --seed and --steps take the next argument; if one comes last with no value, it falls
        // through to usage().
        if ((arg == "--seed" || arg == "--steps") && n + 1 < argc) {
            // std::stoull throws on text with no number, and that leads to the usage message.
            try {
                (arg == "--seed" ? seed : steps) = std::stoull(argv[++n]);
            } catch (const std::exception&) {
                return usage();
            }
        } else if (arg == "--changes") {
            changes = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return usage();
        }
    }

    Session session(seed);
    std::map<std::string, std::string> shown;
    // Runs steps + 1 rounds: round 0, named start, dumps the state before any step.
    for (uint64_t n = 0; n <= steps; ++n) {
        const std::string what = n == 0 ? std::string("start") : session.step();
        Lines lines;
        // The dump runs even with --quiet, so the getters and records are exercised on every step
        // although nothing is printed.
        session.dump(lines);
        if (quiet) {
            continue;
        }
        std::cout << "== step " << n << ": " << what << "\n";
        for (const auto& [name, value] : lines.lines()) {
            // operator[] gives an empty string for a name not seen before, so a line that first
            // appears later, such as a Cost getter, counts as changed unless its value is empty.
            std::string& before = shown[name];
            // Round 0 prints every line, with or without --changes.
            if (!changes || before != value || n == 0) {
                std::cout << name << "=" << value << "\n";
            }
            // Updated on every round, so with --changes a line prints only when it differs from
            // the round just before.
            before = value;
        }
    }
    // The one line that --quiet still prints.
    std::cout << "session_replay: seed " << seed << ", " << steps << " steps\n";
    return 0;
}
