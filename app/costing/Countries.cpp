#include "app/costing/Countries.h"

#include "engine/bindata/Cities.h"

#include <string_view>

namespace vexa::app {

namespace {

// Items keep the list's entries as their location: the list and the engine's
// reading of stored locations must name the same entries for the same cities.
constexpr bool sameAsStoredLocations()
{
    for (size_t index = 0; index < kCostingCountries.size(); ++index) {
        if (std::string_view(kCostingCountries[index].entry) != BinData::kLocationEntries[index].entry ||
            kCostingCountries[index].city != BinData::kLocationEntries[index].city) {
            return false;
        }
    }
    return kCostingCountries.size() == BinData::kLocationEntries.size();
}
static_assert(sameAsStoredLocations());

} // namespace

Country binCityFor(const QString& countryText)
{
    const QString trimmed = countryText.trimmed();
    for (const CostingCountry& country : kCostingCountries) {
        if (trimmed == QString::fromUtf8(country.entry)) {
            return country.city;
        }
    }
    return Country::United_Kingdom_London;
}

} // namespace vexa::app
