/*
 * Checks the built-in weather bin tables and how choosing a city loads one of them into the shared
 * bin state. BinData::binTable gives a table by index, and each table holds ten bins of dry bulb,
 * wet bulb, relative humidity and hours. Bin::setCity writes the city's name, table index and
 * saving caption into binState(). It also copies that table there at once, shifted one place so
 * state index 1 holds table bin 0. resetEngineState runs before each Main so no earlier test's
 * choice carries over.
 */
#include "engine/bindata/BinTables.h"
#include "engine/bindata/Bin.h"
#include "engine/common/EngineError.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/BinState.h"
#include "engine/state/EngineState.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace vexa;

TEST(BinTables, HoursAddUpToAYearExceptAberdeen)
{
    // Table 1, Aberdeen's in the city cases, sums to 5940 hours; every other table sums to 8760,
    // which is 365 x 24.
    for (int16_t table = 0; table < BinData::kBinTableCount; ++table) {
        const auto& hours = BinData::binTable(table).hours;
        EXPECT_EQ(std::accumulate(hours.begin(), hours.end(), 0.0), table == 1 ? 5940 : 8760) << table;
    }
    // An index one past the last table and a negative one are both refused with a
    // CalculationError.
    EXPECT_THROW(BinData::binTable(15), CalculationError);
    EXPECT_THROW(BinData::binTable(-1), CalculationError);
}

TEST(BinTables, SpotValuesOfTheTables)
{
    // clang-format off
    const struct { int16_t table; size_t bin; float dryBulb; float wetBulb; float rh; float hours; } cases[] = {
        {0,  0, -8,    -8.7F,  79,   1},
        {0,  9, 28,    20.3F,  49.6F, 14},
        {1,  9, 25.3F, 18.9F,  53,   7},
        {3,  9, 45.4F, 22.3F,  12,   20},
        {8,  3, 2.1F,  -0.04F, 62,   1263},
        {9,  9, 50.3F, 20.8F,  5.3F, 28},
        {10, 0, 12,    11,     89,   0},
        {14, 9, 32.5F, 21.6F,  37,   7},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Bins here use the table's own indices, 0 to 9, not the shifted ones of the state.
        const BinData::BinTable& t = BinData::binTable(c.table);
        EXPECT_EQ(t.dryBulb_C[c.bin], c.dryBulb) << c.table;
        EXPECT_EQ(t.wetBulb_C[c.bin], c.wetBulb) << c.table;
        EXPECT_EQ(t.relativeHumidity_pct[c.bin], c.rh) << c.table;
        EXPECT_EQ(t.hours[c.bin], c.hours) << c.table;
    }
}

TEST(BinCities, CityChoosesNameTableAndCaption)
{
    resetEngineState();
    Main main;
    Bin& bin = main.Cost().Bin();
    // Taken once: each setCity below rewrites this state in place, so every check reads the city
    // just set.
    const BinState& bins = binState();
    // clang-format off
    const struct { int32_t city; const char* name; int16_t table; const char* caption; } cases[] = {
        {0,  "United Kingdom - London",   0,  "Cost Saving (£)"},
        {1,  "United Kingdom - Aberdeen", 1,  "Cost Saving (£)"},
        {2,  "Germany - Frankfurt",       4,  "Cost Saving (EUR)"},
        {3,  "Kuwait - Kuwait City",      9,  "Cost Saving (KWD)"},
        {4,  "U.A.E. - Dubai",            3,  "Cost Saving (DH)"},
        {5,  "Saudi Arabia - Riyadh",     11, "Cost Saving (SAR)"},
        {6,  "Saudi Arabia - Jeddah",     12, "Cost Saving (SAR)"},
        {7,  "Qatar - Doha",              2,  "Cost Saving (QAR)"},
        {8,  "Bahrain - Manama",          2,  "Cost Saving (BHD)"},
        {9,  "Oman - Muscat",             10, "Cost Saving (OMR)"},
        {10, "India - Mumbai",            7,  "Cost Saving (INR)"},
        {11, "India - Calcutta",          6,  "Cost Saving (INR)"},
        {12, "Hong Kong - Hong Kong",     5,  "Cost Saving (HKD)"},
        {13, "Korea - Soeul",             8,  "Cost Saving (WON)"},
        {14, "Egypt - Cairo",             13, "Cost Saving ()"},
        {15, "Egypt - Alexandria",        14, "Cost Saving ()"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Every Country value from 0 to 15 is cast from its integer. Doha and Manama share table 2
        // with different captions.
        bin.setCity(static_cast<Country>(c.city));
        EXPECT_EQ(bins.cityName, c.name);
        EXPECT_EQ(bins.tableIndex, c.table) << c.name;
        EXPECT_EQ(bins.savingCaption, c.caption) << c.name;
        // The table is loaded at once.
        EXPECT_EQ(bins.dryBulb_C[1], BinData::binTable(c.table).dryBulb_C[0]) << c.name;
        // The last bin follows the same shift, state 10 from table 9, so both ends of the copy are
        // checked.
        EXPECT_EQ(bins.hours[10], BinData::binTable(c.table).hours[9]) << c.name;
    }
}

TEST(BinCities, AValueOutsideTheCountriesIsRecordedAsNotAvailable)
{
    resetEngineState();
    Main main;
    Bin& bin = main.Cost().Bin();
    // Dubai is chosen first so the loop can show that a bad value changes name and caption but
    // leaves table 3 loaded.
    bin.setCity(Country::UAE_Dubai);
    for (int32_t value : {16, -1}) {
        // 16 is one past the last country and -1 is below the first; each gives "n/a" and the
        // pound caption.
        bin.setCity(static_cast<Country>(value));
        EXPECT_EQ(binState().cityName, "n/a");
        EXPECT_EQ(binState().savingCaption, "Cost Saving (£)");
        EXPECT_EQ(binState().tableIndex, 3); // Dubai's table stays
        EXPECT_FLOAT_EQ(binState().dryBulb_C[1], 11.9F);
    }
    // A new Cost goes back to London.
    Main other;
    // Nothing is set on this Main; building its Cost alone is enough to put table 0 back in the
    // shared state.
    other.Cost();
    EXPECT_EQ(binState().cityName, "United Kingdom - London");
    EXPECT_EQ(binState().tableIndex, 0);
}
