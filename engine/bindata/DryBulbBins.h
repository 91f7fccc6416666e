#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vexa::BinData {

// A temperature exactly as its decimal text gives it, in billionths of a degree
// Celsius: the bins compare the values a weather file writes, not their nearest
// binary numbers (20.1 and 24.6 are not halfway between anything in binary).
using ExactTemperature = int64_t;
inline constexpr ExactTemperature kExactPerDegree = 1'000'000'000;

// The exact value of a temperature's text ("-3.5", "+20", "12.25"). A text with
// an exponent or more than nine decimals is taken from value_C, its number, to
// the nearest billionth.
ExactTemperature exactTemperature(std::string_view text, double value_C);

// Ten bins of equal width from the coldest to the warmest hour of a year. Bin k
// (0 to 9) holds the hours from coldest + k x width up to, not including, coldest
// + (k + 1) x width, compared exactly; the warmest hour closes bin 9. A year of one
// temperature is one bin.
class DryBulbBins {
public:
    static constexpr size_t kBins = 10;

    DryBulbBins(ExactTemperature coldest, ExactTemperature warmest);

    size_t binOf(ExactTemperature dryBulb) const;
    // The bin's label: its middle dry bulb, to 0.1 degC (halves away from zero).
    float label_C(size_t bin) const;

private:
    ExactTemperature m_coldest;
    ExactTemperature m_span;
};

// The mean dry bulb of the hours of each of the ten bins (0 for a bin without
// hours), degC, for a year of hourly dry bulbs as they are kept (each read as its
// shortest decimal text, which is the text of the weather file it came from).
std::array<double, DryBulbBins::kBins> meanDryBulbs_C(const std::vector<float>& hourlyDryBulb_C);

} // namespace vexa::BinData
