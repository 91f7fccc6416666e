/*
 * Maps Country values to city rows and names back to Country values. A Country value is a city's
 * position in kCities. Name lookup tries full city names first and then the costing window's
 * shorter location entries.
 */
#include "engine/bindata/Cities.h"

#include <array>

namespace vexa::BinData {

namespace {

// Indexed by the Country value. Bahrain has no table of its own and shares Doha's.
// clang-format off
constexpr std::array<City, 16> kCities = {{
    {"United Kingdom - London",    0,  "Cost Saving (£)"},
    {"United Kingdom - Aberdeen",  1,  "Cost Saving (£)"},
    {"Germany - Frankfurt",        4,  "Cost Saving (EUR)"},
    {"Kuwait - Kuwait City",       9,  "Cost Saving (KWD)"},
    {"U.A.E. - Dubai",             3,  "Cost Saving (DH)"},
    {"Saudi Arabia - Riyadh",      11, "Cost Saving (SAR)"},
    {"Saudi Arabia - Jeddah",      12, "Cost Saving (SAR)"},
    {"Qatar - Doha",               2,  "Cost Saving (QAR)"},
    {"Bahrain - Manama",           2,  "Cost Saving (BHD)"},
    {"Oman - Muscat",              10, "Cost Saving (OMR)"},
    {"India - Mumbai",             7,  "Cost Saving (INR)"},
    {"India - Calcutta",           6,  "Cost Saving (INR)"},
    {"Hong Kong - Hong Kong",      5,  "Cost Saving (HKD)"},
    {"Korea - Soeul",              8,  "Cost Saving (WON)"},
    {"Egypt - Cairo",              13, "Cost Saving ()"},
    {"Egypt - Alexandria",         14, "Cost Saving ()"},
}};
// clang-format on

} // namespace

std::optional<City> cityOf(Country country)
{
    // Converting to int first lets a negative value or one of 16 and above return none instead of
    // indexing past the array.
    const auto index = static_cast<int32_t>(country);
    if (index < 0 || index >= static_cast<int32_t>(kCities.size())) {
        return std::nullopt;
    }
    return kCities[static_cast<size_t>(index)];
}

std::optional<Country> countryNamed(std::string_view name)
{
    for (size_t index = 0; index < kCities.size(); ++index) {
        if (name == kCities[index].name) {
            // The index is the Country value, so "Qatar - Doha" at position 7 gives Country 7.
            return static_cast<Country>(index);
        }
    }
    return std::nullopt;
}

std::optional<Country> cityOfLocation(std::string_view location)
{
    // Full names win first. "Qatar" is not a city name, so it falls through to the list and gives
    // Qatar_Doha. The Egypt cities have no list entry and match only by full name.
    if (const std::optional<Country> city = countryNamed(location)) {
        return city;
    }
    for (const LocationEntry& entry : kLocationEntries) {
        // The match is exact and case-sensitive, with no trimming of spaces.
        if (location == entry.entry) {
            return entry.city;
        }
    }
    return std::nullopt;
}

} // namespace vexa::BinData
