#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

// The weather of an imported site, chosen instead of a city: its ten bins (indexed
// 1 to 10 like the loaded arrays) and its dry bulb hour by hour.
struct SiteBins {
    std::array<float, 11> dryBulb_C{};
    std::array<float, 11> wetBulb_C{};
    std::array<float, 11> hours{};
    std::array<float, 11> relativeHumidity_pct{};
    std::vector<float> hourlyDryBulb_C;   // the year's hours in order
    std::array<int16_t, 12> monthHours{}; // how many of those hours each month has, January first

    bool operator==(const SiteBins&) const = default;
};

// The savings of the same year summed hour by hour, whole numbers: energy per
// month (index 1 to 12) and in the year, money, and the payback in months.
struct HourlySavingsRecord {
    std::array<double, 13> monthEnergySaving_kWh{};
    double energySaving_kWh = 0;
    double moneySaving = 0;
    double paybackPeriod_months = 0;

    bool operator==(const HourlySavingsRecord&) const = default;
};

// The bin-data part of the engine's process-wide design record: the chosen city,
// the weather table loaded for it and the savings of the last bin calculation,
// which the bin windows read. Arrays are indexed by bin number, 1 to 10.
struct BinState {
    std::string cityName;      // "United Kingdom - London" ... or "n/a"
    std::string savingCaption; // "Cost Saving (£)" ..., names the money column of the charts
    int16_t tableIndex = 0;    // weather table 0 to 14

    std::array<float, 11> dryBulb_C{};
    std::array<float, 11> wetBulb_C{};
    std::array<float, 11> hours{}; // per year
    std::array<float, 11> relativeHumidity_pct{};

    std::array<double, 11> energySaving_kWh{}; // per year, whole
    std::array<double, 11> moneySaving{};      // currency units per year, whole
    double totalEnergySaving_kWh = 0;
    double totalMoneySaving = 0;

    // The imported site chosen instead of a city (none: the city's table), and the
    // hour-by-hour savings of the last bin calculation for it.
    std::optional<SiteBins> site;
    std::optional<HourlySavingsRecord> hourly;

    bool operator==(const BinState&) const = default;
};

// The calling thread's record: the program's, or the one of its ContextScope.
BinState& binState();

// Puts the record back to its state when the engine is loaded: every number zero,
// every text empty.
void resetBinState();

} // namespace vexa
