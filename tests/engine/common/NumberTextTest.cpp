/*
 * Pins down the number conversions the engine uses for display and storage. Pattern formatting and
 * roundHalfAway round half away from zero on the exact binary value. Integer conversions round
 * half to even and throw CalculationError when out of range or given NaN. leadingNumber reads only
 * a numeric prefix, and shortestText gives the fewest digits that read back as the same float or
 * double. The error types' number and description are checked too.
 */
#include "engine/common/NumberText.h"
#include "engine/common/EngineError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vexa;

namespace {

// One formatting case: the value, a pattern of zeros with an optional point, and the exact text
// expected.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// clang-format off
const FormatCase kFormatCases[] = {
    {2.5,                "0",     "3"},     // a tie goes away from zero...
    {-2.5,               "0",     "-3"},    // ...on both sides
    {0.125,              "0.00",  "0.13"},  // an exact binary tie
    {1.005,              "0.00",  "1.00"},  // 1.005 is stored just below the tie
    {2.05F,              "0.0",   "2.0"},   // the float 2.05 is 2.0499999
    {27.05,              "0.0",   "27.1"},  // the double 27.05 is just above the tie
    {5.5,                "00.00", "05.50"},
    {123.456,            "00.00", "123.46"},
    {-0.04,              "0.0",   "0.0"},   // no minus sign on a zero
    {0.0,                "0",     "0"},
    {87.349998474121094, "0.00",  "87.35"},
    {1e15 + 0.5,         "0",     "1000000000000001"},
};
// clang-format on

TEST(NumberText, FormatRoundsHalfAwayFromZeroOnTheBinaryValue)
{
    for (const FormatCase& c : kFormatCases) {
        // A pattern sets the minimum integer digits and the exact decimals: "00.00" pads 5.5 to
        // "05.50" but leaves 123.456 with all three integer digits.
        EXPECT_EQ(num::format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

TEST(NumberText, RoundHalfAwayGivesTheNearestDoubleOfTheDecimal)
{
    // Rounding works on the float's binary value, which the expected 27.0 shows lies below the
    // 27.05 tie.
    EXPECT_EQ(num::roundHalfAway(27.05F, 1), 27.0);
    // The result is a double; narrowed to float it must equal 27.1F, so the rounded double lands
    // on the same float.
    EXPECT_EQ(static_cast<float>(num::roundHalfAway(27.0999F, 1)), 27.1F);
    EXPECT_EQ(num::roundHalfAway(-0.125, 2), -0.13);
    EXPECT_EQ(num::roundHalfAway(0.0210999995, 4), 0.0211);
    // NaN passes through unchanged instead of throwing.
    EXPECT_TRUE(std::isnan(num::roundHalfAway(std::nan(""), 2)));
}

TEST(NumberText, IntegerConversionRoundsHalfToEven)
{
    // clang-format off
    const struct { double value; int32_t expected; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-1.5, -2},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Both widths use the same half-to-even rule: 2.5 and -2.5 go to 2 and -2, while 3.5 goes
        // to 4.
        EXPECT_EQ(num::toInt32(c.value), c.expected) << c.value;
        EXPECT_EQ(num::toInt16(c.value), c.expected) << c.value;
    }
}

TEST(NumberText, IntegerConversionOutOfRangeIsAnOverflow)
{
    EXPECT_EQ(num::toInt16(32767.4), 32767);
    // The range check follows the rounding: 32767.5 rounds to the even 32768, one past the int16
    // maximum.
    EXPECT_THROW(num::toInt16(32767.5), CalculationError); // rounds to 32768
    // -32768.5 lies between -32769 and -32768; half to even picks -32768, which still fits.
    EXPECT_EQ(num::toInt16(-32768.5), -32768);             // rounds to the even -32768
    EXPECT_THROW(num::toInt32(3e9), CalculationError);
    EXPECT_THROW(num::toInt32(std::nan("")), CalculationError);
    EXPECT_THROW(num::floorToInt32(std::numeric_limits<double>::infinity()), CalculationError);
}

TEST(NumberText, FloorAndTrunc)
{
    // floor goes toward minus infinity and trunc toward zero, so they differ only for negative
    // fractions.
    EXPECT_EQ(num::floorToInt32(-0.5), -1);
    EXPECT_EQ(num::truncToInt32(-0.5), 0);
    EXPECT_EQ(num::floorToInt32(31.9), 31);
    EXPECT_EQ(num::truncToInt32(31.9), 31);
}

TEST(NumberText, SWritesALeadingBlankForNonNegativeNumbers)
{
    EXPECT_EQ(num::S(12), " 12");
    EXPECT_EQ(num::S(0), " 0");
    EXPECT_EQ(num::S(-3), "-3");
}

TEST(NumberText, LeadingNumberReadsTheNumericStart)
{
    // clang-format off
    const struct { const char* text; double expected; } cases[] = {
        {"12.5 mm", 12.5}, {"  -3.2x", -3.2}, {"abc", 0}, {"", 0}, {"1.2.3", 1.2},
        {"+7", 7},         {".5", 0.5},       {"-", 0},   {"1e3", 1}, {"65", 65},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Reading stops at the first character that cannot continue a plain decimal. Exponents are
        // not read, so "1e3" gives 1, and text with no digits gives 0.
        EXPECT_EQ(num::leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(NumberText, ShortestTextReadsBackAsTheSameValue)
{
    EXPECT_EQ(num::shortestText(27.1F), "27.1");
    EXPECT_EQ(num::shortestText(38.1F), "38.1");
    // Widening 27.1F to double exposes its exact binary value, so the shortest double text needs
    // 17 significant digits.
    EXPECT_EQ(num::shortestText(static_cast<double>(27.1F)), "27.100000381469727");
    EXPECT_EQ(num::shortestText(0.1), "0.1");
    // At this magnitude seven significant digits already read back as 287784.90625F, so the
    // trailing digits are dropped.
    EXPECT_EQ(num::shortestText(287784.90625F), "287784.9");
}

TEST(EngineErrorTest, CarriesNumberAndDescription)
{
    const EngineError refused("The Width must be between the values 100 and 3000");
    // An EngineError built from a message carries number 13, while a CalculationError carries 0.
    EXPECT_EQ(refused.number(), 13);
    EXPECT_EQ(refused.description(), "The Width must be between the values 100 and 3000");
    const CalculationError failed("Overflow");
    EXPECT_EQ(failed.number(), 0);
}

} // namespace
