/*
 * Estimates the weight in kg from fin, tube, casing, fitting and header terms built on fixed
 * geometry and densities. The heat pipe and cooling coil are summed, then the total is scaled for
 * eliminators.
 */
#include "engine/costing/CalculateWeight.h"

#include "engine/common/NumberText.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

namespace vexa::Costing {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kRowDepth_m = 0.033;
constexpr double kTubePitch_m = 0.0381;
constexpr double kFinThickness_m = 0.00015;
constexpr double kAluminiumDensity_kgm3 = 2740;
constexpr double kCopperDensity_kgm3 = 8910;
constexpr double kTubeWallSection_m2 = 0.00001458;
constexpr double kSteelSheet_m = 0.0016;
constexpr double kSteelDensity_kgm3 = 7200;
constexpr double kEliminatorAllowance = 1.125;

// Fins of both sections for the given rows and fins per inch: copper fins weigh
// 3.25 times as much, 6 fins per inch of another material use thicker fins.
double finWeight(const DesignState& ds, int32_t rows, int32_t finsPerInch)
{
    const double W = ds.finnedWidth_mm;
    // Fin count across the width (fins per inch × W / 25.4) times the area of one fin (rows × row
    // depth × face height) gives the sheet area. Example: W 1000, 10 fins per inch, 2 rows, 20
    // tubes give 393.7 × 0.0503 m² × 0.00015 × 2740 × 2 ≈ 16.3 kg.
    double fins = W * finsPerInch / kMmPerInch * (rows * kRowDepth_m * ds.tubesHigh * kTubePitch_m) *
                  kFinThickness_m * kAluminiumDensity_kgm3 * 2;
    if (ds.finMaterial == toText(FinMat::Copper)) {
        fins = fins * 3.25;
    } else if (finsPerInch == 6) {
        fins = fins * 1.66;
    }
    return fins;
}

double tubeWeight(const DesignState& ds, int32_t rows)
{
    // Tube count (tubes high × rows × 2 sections) times the finned width in metres gives the
    // length, which times the wall section and copper density gives kg.
    return static_cast<double>(ds.tubesHigh) * rows * 2 * (ds.finnedWidth_mm / 1000.0) * kTubeWallSection_m2 *
           kCopperDensity_kgm3;
}

} // namespace

double HeatpipeWeight(const DesignState& ds, const CostingState& cs)
{
    const bool straight = cs.straightStyle;
    const double N = ds.tubesHigh;
    const double W = ds.finnedWidth_mm;
    const int32_t R = ds.heatpipeRows;
    double casing =
        (0.15 * N * kTubePitch_m * 6 + 0.15 * W / 1000 * 4) * 1.3 * kSteelSheet_m * kSteelDensity_kgm3;
    double fittings = N * R * W / 8000;
    // A straight heat pipe drops the 1.3 casing factor, and its fittings are divided by 1.4.
    if (straight) {
        casing = casing / 1.3;
        fittings = fittings / 1.4;
    }
    return finWeight(ds, R, ds.heatpipeFinsPerInch) + tubeWeight(ds, R) + casing + fittings;
}

double CoolingCoilWeight(const DesignState& ds)
{
    const double N = ds.tubesHigh;
    const double W = ds.finnedWidth_mm;
    const int32_t Rc = ds.coilRows;
    const double casing = (Rc * kRowDepth_m * N * kTubePitch_m * 6 + 0.15 * W / 1000 * 4) * 1.3 *
                          kSteelSheet_m * kSteelDensity_kgm3;
    // Headers are an allowance of 4 kg per metre of face height.
    const double headers = N * kTubePitch_m * 4;
    return finWeight(ds, Rc, ds.coilFinsPerInch) + tubeWeight(ds, Rc) + casing + headers;
}

void CalculateWeight(const DesignState& ds, CostingState& cs)
{
    double weight = HeatpipeWeight(ds, cs);
    if (!ds.heatPipeOnly) {
        weight = weight + CoolingCoilWeight(ds);
    }
    if (cs.eliminators) {
        // The 12.5 % is applied to the whole total, cooling coil included.
        weight = weight * kEliminatorAllowance;
    }
    cs.approximateWeight_kg = num::roundHalfAway(weight, 0);
}

} // namespace vexa::Costing
