#pragma once

#include "engine/state/Enumerations.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::BinData {

// A city with weather bins: its name as shown, the weather table it uses and the
// caption of the money column of the savings chart (in the city's currency).
struct City {
    const char* name;
    int16_t table;
    const char* savingCaption;
};

// The city of a Country value; none for a value outside the enumeration.
std::optional<City> cityOf(Country country);

// The Country value of a city's name exactly as the table writes it ("Qatar -
// Doha"), or none: a site imported from a weather file, or unknown text.
std::optional<Country> countryNamed(std::string_view name);

// The country list of the costing window, as items stored before they kept their
// weather city's name hold their location ("Hong Kong"): each entry stands for
// one city.
struct LocationEntry {
    const char* entry;
    Country city;
};
// clang-format off
inline constexpr std::array<LocationEntry, 14> kLocationEntries{{
    {"United Kingdom - London",   Country::United_Kingdom_London},
    {"United Kingdom - Aberdeen", Country::United_Kingdom_Aberdeen},
    {"Bahrain",                   Country::Bahrain_Manama},
    {"Hong Kong",                 Country::Hong_Kong_Hong_Kong},
    {"India - Mumbai",            Country::India_Mumbai},
    {"India - Calcutta",          Country::India_Calcutta},
    {"Korea",                     Country::Korea_Soeul},
    {"Kuwait",                    Country::Kuwait_Kuwait_City},
    {"Oman",                      Country::Oman_Muscat},
    {"Qatar",                     Country::Qatar_Doha},
    {"Saudi Arabia - Jeddah",     Country::Saudi_Arabia_Jeddah},
    {"Saudi Arabia - Riyadh",     Country::Saudi_Arabia_Riyadh},
    {"U.A.E.",                    Country::UAE_Dubai},
    {"Germany - Frankfurt",       Country::Germany_Frankfurt},
}};
// clang-format on

// The city of an item's location: a city's name ("Qatar - Doha") or an entry of
// the costing window's country list ("Qatar"); none for anything else.
std::optional<Country> cityOfLocation(std::string_view location);

} // namespace vexa::BinData
