#pragma once

#include <array>
#include <string>
#include <vector>

namespace vexa {
struct DesignState;
} // namespace vexa

namespace vexa::ChartLines {

// The area every psychrometric chart of the program shows (the workbook and the
// Chart window): dry bulb 0 to 50 degC, humidity ratio 0 to 0.03 kg/kg, at the
// design's pressure: 101.325 kPa unless the design stands above or below sea level.
inline constexpr double kChartPressure_kPa = 101.325;

// The pressure a chart of the design is drawn at, kPa: the design record's
// barometric pressure, exactly 101.325 at sea level and before any design. Every
// line below is drawn at the pressure it is given.
double chartPressure_kPa(const DesignState& design);
// The title of a chart drawn at pressure_kPa: "Psychrometric chart at 81.489 kPa".
// The pressure is written as the design record holds it (a float), not as the
// double it widens to ("81.48899841308594").
std::string chartTitle(double pressure_kPa);
inline constexpr double kLowestDryBulb_C = 0;
inline constexpr double kHighestDryBulb_C = 50;
inline constexpr double kHighestHumidityRatio = 0.03;

// True when an air state lies inside the charted area's limits: dry bulb not
// above 50 degC and humidity ratio not above 0.03 kg/kg.
bool fitsTheChart(double dryBulb_C, double humidityRatio);

struct ChartPoint {
    double dryBulb = 0;       // degC
    double humidityRatio = 0; // kg/kg
};
using ChartCurve = std::vector<ChartPoint>;

// A labelled line of the chart: its points, inside the charted area, and its
// label ("60 %", "WB 20", "h 60").
struct ChartLine {
    std::string label;
    ChartCurve points;
};

// Humidity ratio of air at dry bulb t and relative humidity rh (%).
double humidityRatioAt(double t, double relativeHumidity_pct, double pressure_kPa);

// A line of constant relative humidity (%), every half degree, up to the top or
// the right edge of the chart.
ChartCurve relativeHumidityCurve(double relativeHumidity_pct, double pressure_kPa);
// The saturation curve (100 %), every half degree, up to the top of the chart.
ChartCurve saturationCurve(double pressure_kPa);
// Lines of constant relative humidity 10 % to 90 %, every half degree.
std::vector<ChartLine> relativeHumidityLines(double pressure_kPa);
// Lines of constant wet bulb 0, 5, ..., 30 degC: from saturation to dry air.
std::vector<ChartLine> wetBulbLines(double pressure_kPa);
// Lines of constant enthalpy 10, 20, ..., 120 kJ/kg: from saturation to dry air.
std::vector<ChartLine> enthalpyLines(double pressure_kPa);

// The cooling coil's process from the air on the coil (state 2) to the air off it
// (state 3), as a curve that never rises above saturation.
ChartCurve coolingCoilProcess(ChartPoint onCoil, ChartPoint offCoil, double pressure_kPa);

// The four states joined in process order: 1 to 2 (precool section, straight),
// 2 to 3 along coolingCoilProcess, 3 to 4 (reheat section, straight).
ChartCurve processPath(const std::array<ChartPoint, 4>& states, double pressure_kPa);

} // namespace vexa::ChartLines
