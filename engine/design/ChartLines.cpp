#include "engine/design/ChartLines.h"

#include "engine/common/NumberText.h"
#include "engine/engineering/Psycrometric.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/state/DesignState.h"

#include <algorithm>
#include <cmath>

namespace vexa::ChartLines {

namespace {

constexpr double kStep_C = 0.5; // points every half degree read as smooth curves
constexpr int kCoilProcessPoints = 40;
constexpr double kWetBulbStep_C = 5;
constexpr double kHighestWetBulb_C = 30;
constexpr double kEnthalpyStep_kJkg = 10;
constexpr double kHighestEnthalpy_kJkg = 120;

double saturationHumidityRatio(double t, double pressure_kPa)
{
    return humidityRatioAt(t, 100, pressure_kPa);
}

// The humidity ratio of moist air of enthalpy h at dry bulb t.
double humidityRatioOfEnthalpy(double h, double t)
{
    return (h - 1.006 * t) / (2501 + 1.805 * t);
}

// The humidity ratio on the wet bulb line of tStar at dry bulb t.
double humidityRatioOfWetBulb(double tStar, double t, double pressure_kPa)
{
    const double wsStar =
        Psycrometric::SaturationHumidityRatio(Psycrometric::SaturationPressure(tStar), pressure_kPa, t);
    return Psycrometric::HumidityRatioFromWetBulb(t, tStar, wsStar);
}

// A line W(t) that falls with t, drawn from where it leaves the saturation curve
// (or the top of the chart) down to dry air or the right edge of the chart.
template <typename Line>
ChartCurve fallingLine(const Line& humidityRatio, double start_C, double pressure_kPa)
{
    ChartCurve curve;
    for (double t = start_C; t <= kHighestDryBulb_C + 1e-9; t += kStep_C) {
        const double w = humidityRatio(t);
        if (w > kHighestHumidityRatio || w > saturationHumidityRatio(t, pressure_kPa) + 1e-12) {
            continue;
        }
        if (w < 0) {
            // The last point lies on the dry-air axis, found by halving the step.
            double low = t - kStep_C;
            double high = t;
            for (int i = 0; i < 40; ++i) {
                const double mid = (low + high) / 2;
                (humidityRatio(mid) < 0 ? high : low) = mid;
            }
            curve.push_back({low, 0});
            break;
        }
        curve.push_back({t, w});
    }
    return curve;
}

// Where a falling line W(t) meets the saturation curve, by halving: the first
// dry bulb at which the line lies at or below saturation.
template <typename Line>
double saturationCrossing(const Line& humidityRatio, double low, double high, double pressure_kPa)
{
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        const double w = humidityRatio(mid);
        (w > saturationHumidityRatio(mid, pressure_kPa) || w > kHighestHumidityRatio ? low : high) = mid;
    }
    return high;
}

// A falling line from its exact crossing of the saturation curve (or the top of
// the chart), searched between low and high, then every half degree.
template <typename Line>
ChartCurve lineFromSaturation(const Line& humidityRatio, double low, double high, double pressure_kPa)
{
    const double start = saturationCrossing(humidityRatio, low, high, pressure_kPa);
    ChartCurve points{{start, humidityRatio(start)}};
    for (const ChartPoint& p :
         fallingLine(humidityRatio, std::floor(start / kStep_C) * kStep_C + kStep_C, pressure_kPa)) {
        points.push_back(p);
    }
    return points;
}

std::string wholeNumber(double value)
{
    return std::to_string(static_cast<int>(value));
}

double relativeHumidityOf(const ChartPoint& p, double pressure_kPa)
{
    const double pws = Psycrometric::SaturationPressure(p.dryBulb);
    const double ws = Psycrometric::SaturationHumidityRatio(pws, pressure_kPa, p.dryBulb);
    return Psycrometric::RelativeHumidity(p.humidityRatio / ws, pws, pressure_kPa);
}

void appendStraight(ChartCurve& path, const ChartPoint& to)
{
    path.push_back(to);
}

} // namespace

double chartPressure_kPa(const DesignState& design)
{
    const float design_kPa = design.barometricPressure_kPa;
    // The float 101.325 is not the double 101.325: sea level keeps the chart's own value.
    if (design_kPa == 0 || design_kPa == StandardAtmosphere::kSeaLevelPressure_kPa) {
        return kChartPressure_kPa;
    }
    return design_kPa;
}

std::string chartTitle(double pressure_kPa)
{
    const std::string pressure = pressure_kPa == kChartPressure_kPa
                                     ? num::shortestText(pressure_kPa)
                                     : num::shortestText(static_cast<float>(pressure_kPa));
    return "Psychrometric chart at " + pressure + " kPa";
}

bool fitsTheChart(double dryBulb_C, double humidityRatio)
{
    return dryBulb_C <= kHighestDryBulb_C && humidityRatio <= kHighestHumidityRatio;
}

double humidityRatioAt(double t, double relativeHumidity_pct, double pressure_kPa)
{
    const double pws = Psycrometric::SaturationPressure(t);
    return Psycrometric::HumidityRatioFromVapourPressure(
        Psycrometric::VapourPressure(relativeHumidity_pct, pws), pressure_kPa);
}

ChartCurve relativeHumidityCurve(double relativeHumidity_pct, double pressure_kPa)
{
    ChartCurve curve;
    for (double t = kLowestDryBulb_C; t <= kHighestDryBulb_C + 1e-9; t += kStep_C) {
        const double w = humidityRatioAt(t, relativeHumidity_pct, pressure_kPa);
        if (w > kHighestHumidityRatio) {
            // The curve leaves through the top of the chart: its last point lies there.
            double low = t - kStep_C;
            double high = t;
            for (int i = 0; i < 40; ++i) {
                const double mid = (low + high) / 2;
                (humidityRatioAt(mid, relativeHumidity_pct, pressure_kPa) > kHighestHumidityRatio ? high
                                                                                                  : low) =
                    mid;
            }
            curve.push_back({low, humidityRatioAt(low, relativeHumidity_pct, pressure_kPa)});
            break;
        }
        curve.push_back({t, w});
    }
    return curve;
}

ChartCurve saturationCurve(double pressure_kPa)
{
    return relativeHumidityCurve(100, pressure_kPa);
}

std::vector<ChartLine> relativeHumidityLines(double pressure_kPa)
{
    std::vector<ChartLine> lines;
    for (int rh = 10; rh <= 90; rh += 10) {
        lines.push_back({std::to_string(rh) + " %", relativeHumidityCurve(rh, pressure_kPa)});
    }
    return lines;
}

std::vector<ChartLine> wetBulbLines(double pressure_kPa)
{
    std::vector<ChartLine> lines;
    for (double tStar = kLowestDryBulb_C; tStar <= kHighestWetBulb_C; tStar += kWetBulbStep_C) {
        const auto line = [tStar, pressure_kPa](double t) {
            return humidityRatioOfWetBulb(tStar, t, pressure_kPa);
        };
        lines.push_back(
            {"WB " + wholeNumber(tStar), lineFromSaturation(line, tStar, tStar + kStep_C, pressure_kPa)});
    }
    return lines;
}

std::vector<ChartLine> enthalpyLines(double pressure_kPa)
{
    std::vector<ChartLine> lines;
    for (double h = kEnthalpyStep_kJkg; h <= kHighestEnthalpy_kJkg; h += kEnthalpyStep_kJkg) {
        const auto line = [h](double t) { return humidityRatioOfEnthalpy(h, t); };
        const double dryAir_C = h / 1.006;
        lines.push_back(
            {"h " + wholeNumber(h), lineFromSaturation(line, kLowestDryBulb_C,
                                                       std::min(dryAir_C, kHighestDryBulb_C), pressure_kPa)});
    }
    return lines;
}

ChartCurve coolingCoilProcess(ChartPoint onCoil, ChartPoint offCoil, double pressure_kPa)
{
    // The coil cools and dries the air close to saturation. A straight line
    // between two states near saturation cuts across the saturation curve, which
    // bends upward, so the curve follows the straight line only while it stays
    // at or below the relative humidity of the wetter end state (never above
    // 100 %); where the straight line would pass above that, the curve runs along
    // that line of constant relative humidity instead.
    const double ceiling_pct = std::min(
        100.0, std::max(relativeHumidityOf(onCoil, pressure_kPa), relativeHumidityOf(offCoil, pressure_kPa)));
    ChartCurve curve;
    for (int i = 0; i <= kCoilProcessPoints; ++i) {
        const double s = static_cast<double>(i) / kCoilProcessPoints;
        const double t = onCoil.dryBulb + s * (offCoil.dryBulb - onCoil.dryBulb);
        const double straight = onCoil.humidityRatio + s * (offCoil.humidityRatio - onCoil.humidityRatio);
        curve.push_back({t, std::min(straight, humidityRatioAt(t, ceiling_pct, pressure_kPa))});
    }
    // The end points are the states themselves.
    curve.front() = onCoil;
    curve.back() = offCoil;
    return curve;
}

ChartCurve processPath(const std::array<ChartPoint, 4>& states, double pressure_kPa)
{
    ChartCurve path{states[0]};
    for (const ChartPoint& p : coolingCoilProcess(states[1], states[2], pressure_kPa)) {
        appendStraight(path, p);
    }
    appendStraight(path, states[3]);
    return path;
}

} // namespace vexa::ChartLines
