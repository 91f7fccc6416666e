/*
 * Costs each part of a coil into one field of cs.components from the rates that rate() returns.
 * The pricing passes call these functions with the rows they choose, then sum the fields. Some
 * choices also read ds.heatPipeOnly and cs.horseshoeStyle. The horseshoe pass sets heatPipeOnly to
 * true while it runs.
 */
#include "engine/costing/ComponentCosts.h"

#include "engine/common/NumberText.h"
#include "engine/costing/CostRates.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

namespace vexa::Costing {

namespace {

// Fixed fin geometry of the cost: 38.1 mm tube pitch and 33 mm row depth, in metres.
constexpr double kFinPitch_m = 0.0381;
constexpr double kRowDepth_m = 0.033;
constexpr double kFinsPerMmPerFpi = 0.0394; // 1 / 25.4 mm, to three figures
// Adds 10 % to the fin sheet area.
constexpr double kFinSheetAllowance = 1.1;

constexpr double kCopperDensity_kgm3 = 8900;
constexpr double kAluminiumDensity_kgm3 = 2700;
constexpr double kTubeWallSection_m2 = 0.0000146;
constexpr double kTubeLengthAllowance = 1.1;

// A coating cost below this amount is replaced by the kCoatingMinimum rate.
constexpr double kCoatingMinimumBelow = 48;

// Also true during the horseshoe pass of a unit with a cooling coil, because that pass sets
// heatPipeOnly for its duration.
bool horseshoeHeatpipeOnly(const DesignState& ds, const CostingState& cs)
{
    return ds.heatPipeOnly && cs.horseshoeStyle;
}

} // namespace

void FinCost(const DesignState& ds, CostingState& cs, int32_t rows)
{
    const std::string& material = ds.finMaterial;
    // The fins per inch are the heat pipe's in every pass, also when the cooling coil rows are
    // costed.
    const int32_t finsPerInch = ds.heatpipeFinsPerInch;
    const double fins = static_cast<double>(finsPerInch) * ds.finnedWidth_mm * kFinsPerMmPerFpi;
    const double sheet_m2 =
        kFinSheetAllowance * kFinPitch_m * ds.tubesHigh * kRowDepth_m * static_cast<double>(rows) * fins;
    // Aluminium and Blygold fins at 6 per inch are 0.25 mm thick instead of 0.15 mm. Copper and
    // vinyl keep 0.15 mm.
    const bool thickFins =
        (material == toText(FinMat::Aluminium) || material == toText(FinMat::Blygold)) && finsPerInch == 6;
    const double thickness_m = thickFins ? 0.00025 : 0.00015;
    // Only copper uses the copper density; every other material is weighed as aluminium.
    const double density = material == toText(FinMat::Copper) ? kCopperDensity_kgm3 : kAluminiumDensity_kgm3;
    const double mass_kg = sheet_m2 * thickness_m * density;

    double perKg = 0; // an unknown material text costs nothing
    if (material == toText(FinMat::Aluminium) || material == toText(FinMat::Blygold)) {
        perKg = rate(cs, kAluminiumFinPerKg);
    } else if (material == toText(FinMat::Copper)) {
        perKg = rate(cs, kCopperFinPerKg);
    } else if (material == toText(FinMat::Vinyl)) {
        perKg = rate(cs, kVinylFinPerKg);
    }
    cs.components.fin = static_cast<float>(mass_kg * perKg);
}

void TubeCost(const DesignState& ds, CostingState& cs, int32_t rows)
{
    const bool heatpipeOnly = ds.heatPipeOnly;
    const bool acrossBothSections = heatpipeOnly && !cs.horseshoeStyle;
    // Only a straight heat pipe alone runs each tube across both sections, doubling the length.
    // The horseshoe pass doubles its rows instead.
    const double length_mm = ds.finnedWidth_mm * (acrossBothSections ? 2 : 1) * kTubeLengthAllowance;
    const double mass_kg = (static_cast<double>(ds.tubesHigh) * rows * length_mm / 1000) *
                           kTubeWallSection_m2 * kCopperDensity_kgm3;
    // The horseshoe pass also takes the heat pipe tube rate, since heatPipeOnly is true while it
    // runs.
    cs.components.tube =
        static_cast<float>(mass_kg * rate(cs, heatpipeOnly ? kHeatpipeTubePerKg : kCoolingCoilTubePerKg));
}

void TubeAllowanceA(const DesignState& ds, CostingState& cs, int32_t rows)
{
    cs.components.tubeAllowanceA =
        static_cast<float>(rate(cs, kTubeAllowanceA) * ds.tubesHigh * static_cast<double>(rows));
}

void TubeAllowanceB(const DesignState& ds, CostingState& cs, int32_t rows)
{
    const double full = rate(cs, kTubeAllowanceB) * ds.tubesHigh * static_cast<double>(rows);
    // Halved for the cooling coil and for a straight heat pipe; full only for a horseshoe pass.
    cs.components.tubeAllowanceB = static_cast<float>(horseshoeHeatpipeOnly(ds, cs) ? full : full / 2);
}

void FixedAmount(CostingState& cs)
{
    cs.components.fixedAmount = static_cast<float>(rate(cs, kFixedPerCoil));
}

void CoolingCoilAllowance(const DesignState& ds, CostingState& cs)
{
    // 20 plus 1 per 3000 W of cooling duty: 30000 W gives 30.
    cs.components.coolingCoilAllowance =
        static_cast<float>(20 + static_cast<double>(ds.CoolingDutyWatts) / 3000);
}

void FittingAllowance(const DesignState& ds, CostingState& cs, int32_t rows)
{
    // Taller coils need twice the fittings per row.
    const double perRow = ds.tubesHigh >= 20 ? 40 : 20;
    // Example: 2 rows at 24 tubes high give 2 × 40 = 80 items at the per-item rate.
    cs.components.fittingAllowance = static_cast<float>(rows * rate(cs, kPerItem) * perRow);
}

void CoatingCost(const DesignState& ds, CostingState& cs)
{
    // Only Blygold fins are coated; any other material clears the field to 0.
    if (ds.finMaterial != toText(FinMat::Blygold)) {
        cs.components.coating = 0;
        return;
    }
    double perM2 = 0; // no coating rate for other row counts: the minimum applies
    switch (ds.heatpipeRows) {
    case 1:
        perM2 = rate(cs, kCoating1Row);
        break;
    case 2:
        perM2 = rate(cs, kCoating2Rows);
        break;
    case 3:
        perM2 = rate(cs, kCoating3Rows);
        break;
    case 4:
        perM2 = rate(cs, kCoating4Rows);
        break;
    case 6:
        perM2 = rate(cs, kCoating6Rows);
        break;
    case 8:
        perM2 = rate(cs, kCoating8Rows);
        break;
    default:
        break;
    }
    // Face area in m²: 20 tubes at 38.1 mm over a 1000 mm width give 0.762 m². A horseshoe is
    // coated on both sections, doubling it.
    const double face_m2 = ds.tubesHigh * kFinPitch_m * ds.finnedWidth_mm / 1000;
    double cost = face_m2 * perM2 * (cs.horseshoeStyle ? 2 : 1);
    if (cost < kCoatingMinimumBelow) {
        cost = rate(cs, kCoatingMinimum);
    }
    cs.components.coating = static_cast<float>(cost);
}

void ChargeCost(const DesignState& ds, CostingState& cs)
{
    // Example: W 1000 mm, 20 tubes and 2 rows give 1000 × 20 × 2 × 0.00005 = 2, times 1.25 = 2.5
    // kg at the charge rate.
    cs.components.charge = static_cast<float>(rate(cs, kChargePerKg) * 1.25 * ds.finnedWidth_mm *
                                              ds.tubesHigh * ds.heatpipeRows * 0.00005);
}

void EliminatorCost(const DesignState& ds, CostingState& cs)
{
    if (!cs.eliminators) {
        // Without eliminators the field is cleared, so a value from an earlier unit cannot carry
        // over.
        cs.components.eliminators = 0;
        return;
    }
    const double length_mm = ds.finnedLength_mm;
    const double pitch_m = static_cast<double>(ds.TubePitch) / 1000;
    // One blade per whole 25 mm of finned length. Frames are 2 per whole 0.65 m of face height.
    // Example: 1000 mm long and 0.762 m high give 40 blades and 2 frames; with 4 added that is 6
    // frames, times 3.5.
    const int32_t blades = num::floorToInt32(length_mm / 25);
    const int32_t frames = 2 * num::floorToInt32(ds.tubesHigh * pitch_m / 0.65);
    cs.components.eliminators =
        static_cast<float>(rate(cs, kEliminatorBlades) * blades * ds.tubesHigh * pitch_m +
                           rate(cs, kEliminatorFrames) * (frames + 4) * (length_mm / 400 + 1));
}

} // namespace vexa::Costing
