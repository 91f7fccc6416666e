/*
 * Sizes the cooling coil that sits between the heat pipe sections, working from the design record.
 * It finds the log mean enthalpy difference, the fin and airside resistances and the saturation
 * slope, then the water or refrigerant circuiting, the rows and fins per inch, the connection
 * sizes, the coil code and the pressure drops. SelectCoolingCoil is the only entry point that
 * writes the record, and each helper in the unnamed namespace takes one step. The sizing
 * arithmetic carries unrounded values in a local Coil, while the record gets rounded copies. The
 * enthalpies of air states 1 and 3 and the heat pipe pressure drop must already be on the record.
 */
#include "engine/design/CoolingCoilSelections.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

#include <array>
#include <cmath>

namespace vexa::CoolingCoilSelections {

namespace {

// The cooling coil always has 5/8 inch tubes at 38.1 mm pitch.
constexpr double kCoilTubePitch_mm = 38.1;
// Inside cross-section of one tube, m2.
constexpr double kTubeInsideArea_m2 = 1.04e-4;
// WaterCircuiting needs the tube velocity strictly below this limit. RefrigerantCircuiting accepts
// a load per circuit equal to kMaxLoadPerCircuit_W.
constexpr double kMaxTubeVelocity_mps = 1.5;
constexpr double kMaxLoadPerCircuit_W = 8000;
// The letters run from fewest circuits (H, tubesHigh / 2) to most (D, 2 x tubesHigh), so each
// later letter lowers the velocity or the load per circuit.
constexpr std::array<const char*, 5> kCircuitLetters = {"H", "P", "F", "Q", "D"};

// Working values for one selection, filled in order by SelectCoolingCoil. letter stays empty until
// the circuiting step, and rows and finsPerInch stay 0 until chooseRowsAndFins.
struct Coil {
    int tubesHigh = 0;
    double logMeanDifference = 0; // kJ/kg, unrounded
    double airsideResistance = 0;
    double finResistance = 0;
    double slope = 0; // L, J/kg per K
    double waterFlow_m3s = 0;
    double tubeVelocity_mps = 0; // unrounded
    double insideCoefficient = 0;
    std::string letter;
    int32_t rows = 0;
    int32_t finsPerInch = 0;
};

double rounded(double value, int decimals)
{
    return num::roundHalfAway(value, decimals);
}

// Enthalpy of saturated air at t, in single precision as the coil method holds it.
float saturatedEnthalpy(float t, float pressure_kPa)
{
    using namespace Psycrometric;
    const float pws = static_cast<float>(SaturationPressure(t));
    const float ws = static_cast<float>(SaturationHumidityRatio(pws, pressure_kPa, t));
    return static_cast<float>(Enthalpy(t, ws));
}

// The sides are paired counterflow: for chilled water, state 1 faces the outlet water and state 3
// faces the inlet water. A refrigerant has one evaporating temperature on both sides. Example: d1
// = 20 and d2 = 10 kJ/kg give 10 / ln 2 = 14.43 kJ/kg.
double logMeanEnthalpyDifference(const DesignState& ds)
{
    const float P = ds.barometricPressure_kPa;
    const double h1 = ds.air[1].enthalpy;
    const double h3 = ds.air[3].enthalpy;
    double d1 = 0;
    double d2 = 0;
    if (ds.chilledWater) {
        d1 = h1 - saturatedEnthalpy(ds.outletWaterTemp_C, P);
        d2 = h3 - saturatedEnthalpy(ds.inletWaterTemp_C, P);
    } else {
        const float evaporating = ds.evaporatingTemp_C;
        d1 = h1 - saturatedEnthalpy(evaporating, P);
        d2 = h3 - saturatedEnthalpy(evaporating, P);
    }
    // The logarithm needs both differences positive, and equal differences would give 0/0. Because
    // the test is negated, a NaN difference is refused too.
    if (!(d1 > 0 && d2 > 0) || d1 == d2) {
        throw CalculationError(
            "Cooling coil selection: the coil cannot reach the air off coil state with this "
            "fluid temperature (the air must stay warmer than saturated air at the fluid "
            "temperature on both sides of the coil)");
    }
    return (d1 - d2) / std::log(d1 / d2);
}

// Any material text not listed gives 0, which leaves only the airside and tube-side terms in the
// wet resistance.
double finResistanceFor(const std::string& finMaterial)
{
    if (finMaterial == toText(FinMat::Aluminium)) {
        return 0.0077;
    }
    if (finMaterial == toText(FinMat::Copper)) {
        return 0.005;
    }
    if (finMaterial == toText(FinMat::Vinyl)) {
        return 0.006;
    }
    return 0;
}

// The bands are exclusive upper bounds, tried from the smallest. For example, 1.0e-3 m3/s passes
// 4.97e-4 and 8.59e-4 and stops below 1.407e-3, giving 1 1/4 inch. A flow of 7.938e-3 or more
// gives two 3 inch connections.
std::string connectionSizeFor(double waterFlow_m3s)
{
    struct Band {
        double below_m3s;
        const char* size;
    };
    static constexpr std::array<Band, 7> kBands = {{{4.97e-4, "3/4 inch"},
                                                    {8.59e-4, "1 inch"},
                                                    {1.407e-3, "1 1/4 inch"},
                                                    {1.985e-3, "1 1/2 inch"},
                                                    {3.575e-3, "2 inch"},
                                                    {5.63e-3, "2 1/2 inch"},
                                                    {7.938e-3, "3 inch"}}};
    for (const Band& band : kBands) {
        if (waterFlow_m3s < band.below_m3s) {
            return band.size;
        }
    }
    return "2 x 3 inch";
}

// 3/4 inch and 1 inch share one header area. Any other text, including the empty size a
// refrigerant coil leaves, gets the twin 3 inch area.
double headerArea_m2(const std::string& connectionSize)
{
    if (connectionSize == "3/4 inch" || connectionSize == "1 inch") {
        return 4.91e-4;
    }
    if (connectionSize == "1 1/4 inch") {
        return 8.04e-4;
    }
    if (connectionSize == "1 1/2 inch") {
        return 1.134e-3;
    }
    if (connectionSize == "2 inch") {
        return 2.043e-3;
    }
    if (connectionSize == "2 1/2 inch") {
        return 3.117e-3;
    }
    if (connectionSize == "3 inch") {
        return 4.536e-3;
    }
    return 9.072e-3; // "2 x 3 inch"
}

// This pairs with circuitsFor: for every letter, circuits x lengths per circuit = tubesHigh x
// rows. For example, P gives 2/3 x 1.5 = 1.
double tubeLengthsPerCircuit(const std::string& letter, int32_t rows)
{
    if (letter == "H") {
        return 2.0 * rows;
    }
    if (letter == "P") {
        return 1.5 * rows;
    }
    if (letter == "F") {
        return rows;
    }
    if (letter == "Q") {
        return rows * 2 / 3.0;
    }
    return rows / 2.0; // "D"
}

// The bands are exclusive upper bounds. For example, 10000 W passes 1760 and 4000 and is below
// 11000, so it gets 7/8 inch.
std::string outletConnectionFor(double duty_W)
{
    struct Band {
        double below_W;
        const char* size;
    };
    static constexpr std::array<Band, 7> kBands = {{{1760, "1/2 inch"},
                                                    {4000, "5/8 inch"},
                                                    {11000, "7/8 inch"},
                                                    {21000, "1 1/8 inch"},
                                                    {38000, "1 3/8 inch"},
                                                    {62000, "1 5/8 inch"},
                                                    {123000, "2 1/8 inch"}}};
    for (const Band& band : kBands) {
        if (duty_W < band.below_W) {
            return band.size;
        }
    }
    return "2 3/8 inch";
}

// The circuit count can be fractional, so 6.67 circuits still counts as below 7.
std::string inletConnectionFor(double circuits)
{
    if (circuits < 7) {
        return "5/8 inch";
    }
    if (circuits < 13) {
        return "7/8 inch";
    }
    return "1 1/8 inch";
}

// Rows needed at finsPerInch for one pass; stores the pass's wet resistance,
// coefficient and surface area, as the last pass evaluated is what the record keeps.
int32_t rowsForPass(DesignState& ds, const Coil& coil, double finResistance, int32_t finsPerInch)
{
    // The airside and fin resistances are scaled by 1000. The tube-side term grows with 2.55 x
    // fins per inch, so denser fins raise the resistance as well as the surface per row.
    const double wetResistance = 1000 * (coil.airsideResistance + finResistance) +
                                 coil.slope * (2.55 * finsPerInch) / coil.insideCoefficient;
    const double coefficient = 1 / wetResistance;
    // A refrigerant coil is sized for 10 % more than the cooling duty.
    const double dutyBasis_W = ds.chilledWater ? ds.CoolingDutyWatts : 1.1 * ds.CoolingDutyWatts;
    const double surface_m2 = dutyBasis_W / (coefficient * coil.logMeanDifference * 1000);
    ds.wetThermalResistance = rounded(wetResistance, 2);
    ds.wetHeatTransferCoefficient = rounded(coefficient, 4);
    ds.requiredSurfaceArea_m2 = rounded(surface_m2, 2);

    // 2.41 x fins per inch x face area is the surface one row gives. Five rows become 6, seven
    // become 8, and fewer than 3 become 3. Example: 20 m2 at 12 fins per inch over 1 m2 is 0.69
    // rows, which ends as 3.
    int32_t rows = num::toInt32(surface_m2 / (2.41 * finsPerInch * ds.faceArea_m2)) + 1;
    if (rows == 5) {
        rows = 6;
    } else if (rows == 7) {
        rows = 8;
    } else if (rows < 3) {
        rows = 3;
    }
    return rows;
}

// Lowers the fin density from 12 towards 6 fins per inch as long as the row count
// does not grow; never more than 10 rows.
void chooseRowsAndFins(DesignState& ds, Coil& coil)
{
    // Indexed by the pass that is kept: pass 1 ran at 12, pass 2 at 10, pass 3 at 8 and pass 4 at
    // 6. Index 0 covers a first pass rejected for needing more than 10 rows.
    constexpr std::array<int32_t, 5> kFinsPerInchOfPass = {12, 12, 10, 8, 6};
    int32_t previousRows = 10;
    int32_t finsPerInch = 12;
    int pass = 1;
    int32_t rows = 0;
    for (;; ++pass) {
        double finResistance = coil.finResistance;
        // Only the fourth pass, at 6 fins per inch, drops an aluminium fin's resistance to 0.0048.
        if (pass == 4 && ds.finMaterial == toText(FinMat::Aluminium)) {
            finResistance = 0.0048;
            ds.effectiveFinResistance = rounded(finResistance, 5);
        }
        rows = rowsForPass(ds, coil, finResistance, finsPerInch);
        // A pass that needs more rows than the pass before is rejected, and the previous rows and
        // fins are kept. Example: 4, 4, then 6 rows ends at 4 rows and 10 fins per inch.
        if (rows > previousRows) {
            rows = previousRows;
            --pass;
            break;
        }
        if (pass == 4) {
            break;
        }
        previousRows = rows;
        finsPerInch -= 2;
    }
    coil.rows = rows;
    coil.finsPerInch = kFinsPerInchOfPass.at(static_cast<size_t>(pass));
}

void fluidPressureDrop(DesignState& ds, const Coil& coil)
{
    // Example: 1.99e-3 m3/s through a 2 inch header (2.043e-3 m2) gives m = 0.97 m/s.
    const double headerVelocity_mps = coil.waterFlow_m3s / headerArea_m2(ds.connectionSize);
    const double f = tubeLengthsPerCircuit(coil.letter, coil.rows);
    const double v = coil.tubeVelocity_mps;
    const double m = headerVelocity_mps;
    const double drop_kPa =
        (1.33 * ds.finnedWidth_mm * f * v * v + 5100 * m * m - 2300 * v * m + 2200 * v * v) / 1000;
    ds.fluidPressureDrop_kPa = static_cast<float>(rounded(drop_kPa, 1));
}

std::string coilCode(const DesignState& ds, const Coil& coil)
{
    // The code is 12W or 12DE, then the letter, fins per inch, a dot, rows, a dash, tubes high, Tx
    // and the finned width.
    return std::string(ds.chilledWater ? "12W" : "12DE") + coil.letter + num::S(coil.finsPerInch) + "." +
           num::S(coil.rows) + "-" + num::S(coil.tubesHigh) + "Tx" + num::S(ds.finnedWidth_mm);
}

void airPressureDrops(DesignState& ds, const Coil& coil)
{
    // This is the same 1.64 exponent that HeatpipePressureDrop uses, so both drops scale alike
    // with air speed.
    const double velocityTerm = std::pow(static_cast<double>(ds.faceVelocity_mps), 1.64);
    const double fins = coil.finsPerInch / 12.0;
    // Louvre fins scale with (fins/12)^1.3 and 8.89, other fin types linearly with 3.32. At 12
    // fins per inch the fin factor is 1 for both.
    const double drop_Pa = ds.finTypeCoolingCoil == toText(FinType::Louvre)
                               ? coil.rows * 1.44 * std::pow(fins, 1.3) * 8.89 * velocityTerm
                               : coil.rows * 1.44 * fins * 3.32 * velocityTerm;
    ds.airPressureDrop_Pa = static_cast<float>(rounded(drop_Pa, 0));
    // The total adds the heat pipe drop already on the record, so the heat pipe step has to run
    // before the coil.
    ds.totalPressureDrop_Pa = static_cast<float>(
        rounded(static_cast<double>(ds.heatpipePressureDrop_Pa) + ds.airPressureDrop_Pa, 0));
}

void requireFiniteResults(const DesignState& ds)
{
    // Any NaN or infinity among these nine rounded record values is reported as a single
    // CalculationError.
    const std::array<double, 9> results = {
        ds.logMeanEnthalpyDiff_kJkg, ds.lAtMeanFluidTemp,      ds.fluidFlowRate_ls,
        ds.tubeVelocity_mps,         ds.wetThermalResistance,  ds.wetHeatTransferCoefficient,
        ds.requiredSurfaceArea_m2,   ds.fluidPressureDrop_kPa, ds.airPressureDrop_Pa};
    for (const double value : results) {
        if (!std::isfinite(value)) {
            throw CalculationError("Cooling coil selection: a result is not a number");
        }
    }
}

} // namespace

// With 30 tubes high, H gives 15 circuits, P 20, F 30, Q 45 and D 60. Any other text is treated as
// D.
double circuitsFor(const std::string& letter, int tubesHigh)
{
    if (letter == "H") {
        return tubesHigh / 2.0;
    }
    if (letter == "P") {
        return tubesHigh * 2 / 3.0;
    }
    if (letter == "F") {
        return tubesHigh;
    }
    if (letter == "Q") {
        return tubesHigh * 3 / 2.0;
    }
    return tubesHigh * 2.0; // "D"
}

// The two float enthalpies are differenced in double over 2 K and scaled by 1000. For example,
// 30.0 and 25.4 kJ/kg give 2300 J/kg per K.
double SaturationEnthalpySlope(double meanFluidTemp_C, double pressure_kPa)
{
    const float pressure = static_cast<float>(pressure_kPa);
    const float above = saturatedEnthalpy(static_cast<float>(meanFluidTemp_C + 1), pressure);
    const float below = saturatedEnthalpy(static_cast<float>(meanFluidTemp_C - 1), pressure);
    return (static_cast<double>(above) - below) / 2 * 1000;
}

// Each letter tried overwrites tubeVelocity_mps, so when no letter gets below the limit, the value
// left is D's. Example: 1e-3 m3/s with 30 tubes high gives 0.64 m/s for H.
std::string WaterCircuiting(double waterFlow_m3s, int tubesHigh, double& tubeVelocity_mps)
{
    for (const char* letter : kCircuitLetters) {
        tubeVelocity_mps = waterFlow_m3s / (kTubeInsideArea_m2 * circuitsFor(letter, tubesHigh));
        if (tubeVelocity_mps < kMaxTubeVelocity_mps) {
            return letter;
        }
    }
    return "D";
}

std::string RefrigerantCircuiting(double duty_W, int tubesHigh)
{
    for (const char* letter : kCircuitLetters) {
        if (duty_W / circuitsFor(letter, tubesHigh) <= kMaxLoadPerCircuit_W) {
            return letter;
        }
    }
    return "D";
}

void SelectCoolingCoil(DesignState& ds)
{
    Coil coil;
    // floorToInt32 keeps whole tubes, so a 1150 mm face (30.18 pitches) has 30 tubes.
    coil.tubesHigh = num::floorToInt32(ds.actualFaceHeight_mm / kCoilTubePitch_mm);

    coil.logMeanDifference = logMeanEnthalpyDifference(ds);
    ds.logMeanEnthalpyDiff_kJkg = rounded(coil.logMeanDifference, 1);

    coil.finResistance = finResistanceFor(ds.finMaterial);
    ds.effectiveFinResistance = rounded(coil.finResistance, 5);
    const double k = ds.finTypeCoolingCoil == toText(FinType::Louvre) ? 65 : 36;
    // Example: 2.5 m/s with louvre fins gives 1 / (1.625 x 65) = 0.00947.
    coil.airsideResistance = 1 / (std::pow(static_cast<double>(ds.faceVelocity_mps), 0.53) * k);
    ds.airsideResistance = rounded(coil.airsideResistance, 5);

    // Chilled water uses the average of the inlet and outlet water temperatures. A refrigerant
    // uses its evaporating temperature.
    const double meanFluidTemp_C = ds.chilledWater
                                       ? (static_cast<double>(ds.outletWaterTemp_C) + ds.inletWaterTemp_C) / 2
                                       : ds.evaporatingTemp_C;
    ds.meanCoilFluidTemp_C = rounded(meanFluidTemp_C, 1);
    coil.slope = SaturationEnthalpySlope(meanFluidTemp_C, ds.barometricPressure_kPa);
    ds.lAtMeanFluidTemp = rounded(coil.slope, 1);

    if (ds.chilledWater) {
        // fabs accepts either order of inlet and outlet temperatures.
        const double waterRange_K =
            std::fabs(static_cast<double>(ds.inletWaterTemp_C) - ds.outletWaterTemp_C);
        if (waterRange_K == 0) {
            throw CalculationError("Cooling coil selection: the inlet and outlet water temperatures "
                                   "are equal, so no water flow can be worked out");
        }
        // 2.39e-7: m3 of water per J at a 1 K rise (water's heat capacity and density).
        coil.waterFlow_m3s = ds.CoolingDutyWatts * 2.39e-7 / waterRange_K;
        ds.fluidFlowRate_ls = rounded(coil.waterFlow_m3s * 1000, 2);
        ds.connectionSize = connectionSizeFor(coil.waterFlow_m3s);
        coil.letter = WaterCircuiting(coil.waterFlow_m3s, coil.tubesHigh, coil.tubeVelocity_mps);
        // Uses the unrounded velocity of the chosen letter.
        coil.insideCoefficient = 3380 * std::pow(coil.tubeVelocity_mps, 0.8);
    } else {
        // A refrigerant coil has no water connection, no tube velocity and a fixed inside
        // coefficient of 4000.
        ds.connectionSize.clear();
        coil.letter = RefrigerantCircuiting(ds.CoolingDutyWatts, coil.tubesHigh);
        coil.tubeVelocity_mps = 0;
        coil.insideCoefficient = 4000;
    }
    ds.tubeVelocity_mps = rounded(coil.tubeVelocity_mps, 2);
    ds.internalTubeHeatTransferCoefficient = rounded(coil.insideCoefficient, 1);

    // Needs the log mean difference, the resistances, the slope and the inside coefficient all set
    // above.
    chooseRowsAndFins(ds, coil);
    ds.coilRows = coil.rows;
    ds.coilFinsPerInch = coil.finsPerInch;

    // Only chilled water writes the fluid pressure drop. Each fluid clears the other fluid's
    // connection fields.
    if (ds.chilledWater) {
        fluidPressureDrop(ds, coil);
        ds.inletConnectionSize.clear();
        ds.outletConnectionSize.clear();
    } else {
        ds.outletConnectionSize = outletConnectionFor(ds.CoolingDutyWatts);
        ds.inletConnectionSize = inletConnectionFor(circuitsFor(coil.letter, coil.tubesHigh));
    }
    ds.coilCode = coilCode(ds, coil);
    airPressureDrops(ds, coil);
    requireFiniteResults(ds);
}

} // namespace vexa::CoolingCoilSelections
