/*
 * Checks the text forms of the engine's enumerations and of the city table. Each value writes a
 * distinct, non-empty text that reads back to the same value. A number outside an enumeration, or
 * an unknown text, raises EngineError with that enumeration's own message. An empty text can fall
 * back to a given value, and each country's city is found again by its name.
 */
#include "engine/state/EnumerationText.h"
#include "engine/bindata/Cities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vexa {
namespace {

// Every value of an enumeration has one text of its own, reads back from it, and
// a number outside the enumeration is refused with the engine's message.
template <typename Enum>
void expectRoundTrips(int32_t values)
{
    // Collects each text written so far; a failed insert means two numbers share one text, which
    // would make reading back ambiguous.
    std::set<std::string_view> seen;
    // Assumes the values run densely from 0 to values - 1, so each caller's count must match the
    // enumeration's declaration.
    for (int32_t number = 0; number < values; ++number) {
        const auto value = static_cast<Enum>(number);
        const std::string_view text = toText(value);
        EXPECT_FALSE(text.empty()) << number;
        EXPECT_TRUE(seen.insert(text).second) << text << " names two values";
        EXPECT_EQ(fromText<Enum>(text), value) << text;
    }
    // The table must hold exactly as many entries as values walked, so an extra entry fails here
    // even when every round trip passes.
    EXPECT_EQ(EnumTable<Enum>::entries.size(), static_cast<size_t>(values));
    try {
        // values is one past the last value, the first number outside the enumeration; writing it
        // must throw rather than return any text.
        toText(static_cast<Enum>(values));
        ADD_FAILURE() << "a value outside the enumeration was written";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.description(), EnumTable<Enum>::invalid);
    }
}

TEST(EnumerationTextTest, EveryValueReadsBackFromItsOwnText)
{
    // Each count is the number of declared values: CasingMat has 2, so 0 and 1 round-trip and 2 is
    // refused.
    expectRoundTrips<CasingMat>(2);
    expectRoundTrips<Drainpan>(4);
    expectRoundTrips<HeatpipeStyling>(3);
    expectRoundTrips<OrientationType>(2);
    expectRoundTrips<Orient>(2);
    expectRoundTrips<AirFlowDirection>(2);
    expectRoundTrips<Ref>(2);
    expectRoundTrips<FinMat>(4);
    expectRoundTrips<FinType>(2);
    expectRoundTrips<VexaType>(2);
}

TEST(EnumerationTextTest, TheTextsAreTheOnesTheRecordsAndColumnsHold)
{
    // Stored rows and documents carry these exact texts: changing one loses data.
    EXPECT_EQ(toText(Drainpan::Perforated), "Perforated Base");
    EXPECT_EQ(toText(CasingMat::Galvanised), "Galvanised sheet");
    EXPECT_EQ(toText(HeatpipeStyling::Combination_Heatpipe), "Combi");
    EXPECT_EQ(toText(AirFlowDirection::L), "LHS");
    EXPECT_EQ(toText(VexaType::Sharjah), "Dubai");
}

template <typename Enum>
std::string refusalOf(std::string_view text)
{
    try {
        fromText<Enum>(text);
    } catch (const EngineError& e) {
        return e.description();
    }
    // Reached only if reading did not throw; this text matches no expected message, so the
    // comparison fails and shows what happened.
    return "read as a value";
}

TEST(EnumerationTextTest, UnknownTextIsRefusedByNameNeverReadAsTheFirstValue)
{
    EXPECT_EQ(refusalOf<FinMat>("Purple"), "Unknown fin material \"Purple\"");
    EXPECT_EQ(refusalOf<FinType>("louvre"), "Unknown fin type \"louvre\"");
    // A leading blank is not trimmed: the text must match exactly, and the message quotes it as
    // given.
    EXPECT_EQ(refusalOf<Drainpan>(" Flat Drainpan"), "Unknown drain pan \" Flat Drainpan\"");
    EXPECT_EQ(refusalOf<CasingMat>(""), "Unknown casing material \"\"");
    // findText reports an unknown text as an empty optional instead of throwing.
    EXPECT_FALSE(findText<Ref>("R-22").has_value());
}

TEST(EnumerationTextTest, EmptyTextTakesTheGivenValueAndOtherTextIsStillRefused)
{
    // Only the empty text falls back; a known text still reads as its own value and an unknown one
    // still throws.
    EXPECT_EQ(fromTextOr("", FinType::Ripple), FinType::Ripple);
    EXPECT_EQ(fromTextOr("Louvre", FinType::Ripple), FinType::Louvre);
    EXPECT_THROW(fromTextOr("Wavy", FinType::Ripple), EngineError);
}

TEST(EnumerationTextTest, EveryCityIsFoundByItsNameAndOnlyByIt)
{
    // Countries are walked from 0 until cityOf finds none; that first number must be 16, so
    // countries 0 to 15 have cities.
    for (int32_t number = 0;; ++number) {
        const auto country = static_cast<Country>(number);
        const std::optional<BinData::City> city = BinData::cityOf(country);
        if (!city) {
            EXPECT_EQ(number, 16);
            break;
        }
        EXPECT_EQ(BinData::countryNamed(city->name), country) << city->name;
    }
    // A country name alone, or a text that merely resembles a city name, is not in the table and
    // gives an empty optional.
    EXPECT_FALSE(BinData::countryNamed("Qatar").has_value());
    EXPECT_FALSE(BinData::countryNamed("Doha airport (weather file)").has_value());
}

} // namespace
} // namespace vexa
