#pragma once

#include "app/common/NumberInput.h"

#include <QString>

namespace vexa::app {

// The ranges the costing window accepts for its commercial inputs; the stored
// settings are held to the same ranges when they are read.
// clang-format off
constexpr double kLeastEnergyCost   = 0.000001; // per kWh
constexpr double kMostEnergyCost    = 1000;     // per kWh
constexpr double kLeastRunningHours = 100;
constexpr double kMostRunningHours  = 8760;     // every hour of the year
constexpr double kLeastExchangeRate = 0.000001; // currency units per pound
// clang-format on

inline bool isUsableEnergyCost(const QString& text)
{
    const std::optional<double> value = readNumber(text);
    return value && *value >= kLeastEnergyCost && *value <= kMostEnergyCost;
}

inline bool isUsableExchangeRate(const QString& text)
{
    const std::optional<double> value = readNumber(text);
    return value && *value >= kLeastExchangeRate;
}

} // namespace vexa::app
