#pragma once

// The barometric pressure of a site from its altitude, for sites above or below
// sea level.
namespace vexa::StandardAtmosphere {

// 101.325 kPa: the standard atmosphere at sea level, the pressure every design
// uses unless a site altitude or pressure is chosen.
inline constexpr float kSeaLevelPressure_kPa = 101.325F;

// The lowest and highest barometric pressure a design may use, kPa: about 4,200 m
// above and 700 m below sea level.
inline constexpr float kLowestPressure_kPa = 60;
inline constexpr float kHighestPressure_kPa = 110;

// The standard atmosphere's pressure at altitude Z (m), kPa, rounded to 1 Pa:
// P = 101.325 x (1 - 2.25577e-5 x Z)^5.2559 (ASHRAE Handbook of Fundamentals,
// psychrometrics chapter). 0 m gives exactly 101.325.
float pressureAtAltitude_kPa(double altitude_m);

} // namespace vexa::StandardAtmosphere
