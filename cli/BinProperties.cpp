#include "cli/BinProperties.h"

#include "cli/JobSites.h"
#include "engine/bindata/Cities.h"
#include "engine/bindata/SiteWeather.h"

namespace vexa::cli {

namespace {

// The engine shows a city outside its list as "n/a" with no bins; a job names a
// city of the list or is refused, so that nothing is stored against a city that
// is not there.
void letCity(Bin& bin, const Json& value)
{
    const int32_t number = toEnumValue(value);
    if (!BinData::cityOf(static_cast<Country>(number))) {
        int32_t last = 0;
        while (BinData::cityOf(static_cast<Country>(last + 1))) {
            ++last;
        }
        throw InputError("expected a city of the weather bin list (0 to " + std::to_string(last) + "), got " +
                         value.dump());
    }
    bin.setCity(static_cast<Country>(number));
}

// An imported site of the quotation store, by its name as vexa site list shows it.
void letSite(Bin& bin, const Json& value)
{
    bin.setSite(*siteForJob(toText(value)));
}

} // namespace

const PropertyTable<Bin>& binProperties()
{
    using B = Bin;
    // clang-format off
    static const PropertyTable<Bin> table = {
        {"City",                   letCity,                 {}},
        {"Site",                   letSite,                 {}},
        {"BinAnnualPreCoolSaving", {},                      get(&B::BinAnnualPreCoolSaving)},
        {"BinAnnualReHeatSaving",  {},                      get(&B::BinAnnualReHeatSaving)},
        {"BinPaybackPeriod",       {},                      get(&B::BinPaybackPeriod)},
        {"BinAnnualCostSaving",    {},                      get(&B::BinAnnualCostSaving)},
    };
    // clang-format on
    return table;
}

} // namespace vexa::cli
