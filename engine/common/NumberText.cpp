/*
 * Converts between numbers and text: rounding halves away from zero at a given count of decimals,
 * formatting to a digit pattern, checked conversion to 16- and 32-bit integers, integer text with
 * a space in place of a plus sign, reading the number at the start of a text and the shortest
 * round-trip text. Rounding and formatting share scaledMagnitude, which decides the half case on
 * the exact product rather than on the rounded one. Integer conversions and parsing that go out of
 * range throw CalculationError("Overflow").
 */
#include "engine/common/NumberText.h"

#include "engine/common/EngineError.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vexa::num {

namespace {

// Powers up to 10^15, each an exact double; a decimals count outside 0 to 15 makes at() throw
// std::out_of_range.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// |value| × 10^decimals rounded to a whole number, halves away from zero, decided on
// the exact product: hi + lo is the product without rounding error.
double scaledMagnitude(double value, int decimals)
{
    const double scale = kPowersOfTen.at(static_cast<size_t>(decimals));
    const double magnitude = std::fabs(value);
    const double hi = magnitude * scale;
    if (hi >= 0x1p52) {
        return std::nearbyint(hi); // every double this large is already whole
    }
    const double lo = std::fma(magnitude, scale, -hi);
    double whole = std::floor(hi);
    const double aboveHalf = (hi - whole) - 0.5; // exact: both terms share hi's grid
    // Example: 2.675 to 2 decimals is stored just below 2.675, so hi rounds to 267.5 but lo is
    // negative; aboveHalf is 0, which is not >= -lo, and the result is 267. A true half such as
    // 0.5 at 0 decimals has lo = 0 and goes up to 1.
    if (aboveHalf >= -lo) {
        whole += 1.0;
    }
    return whole;
}

template <typename Int>
Int toInteger(double rounded)
{
    // Written as a negated test so NaN, which fails every comparison, also throws.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw CalculationError("Overflow");
    }
    return static_cast<Int>(rounded);
}

template <typename T>
std::string shortest(T value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // 64 characters hold the shortest round-trip text of any float or double.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double whole = scaledMagnitude(value, decimals);
    // copysign restores the sign, so -0.4 at 0 decimals gives -0.0.
    return std::copysign(whole / kPowersOfTen.at(static_cast<size_t>(decimals)), value);
}

std::string format(double value, std::string_view pattern)
{
    const size_t point = pattern.find('.');
    // Only the counts of characters before and after the point matter: "00.000" asks for at least
    // 2 integer digits and exactly 3 decimals.
    const int integerDigits = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    if (!std::isfinite(value)) {
        return shortest(value);
    }

    const double whole = scaledMagnitude(value, decimals);
    // 400 characters hold the fixed whole-number text of any finite double, which has at most 309
    // digits.
    std::array<char, 400> buffer{};
    const auto printed =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
    const std::string_view digits(buffer.data(), static_cast<size_t>(printed.ptr - buffer.data()));
    const size_t minimumDigits = static_cast<size_t>(integerDigits + decimals);
    const size_t padding = digits.size() < minimumDigits ? minimumDigits - digits.size() : 0;
    // Example: 3.14159 with "00.000" gives whole 3142, four digits against a minimum of 5, so one
    // zero is padded and integerLength is 2, giving "03.142". With ".00", 0.5 becomes ".50", with
    // no integer digit.
    const size_t integerLength = padding + digits.size() - static_cast<size_t>(decimals);

    std::string text;
    text.reserve(padding + digits.size() + 2);
    // The sign follows the rounded magnitude, so -0.0004 with "0.00" prints "0.00" rather than
    // "-0.00".
    if (value < 0 && whole != 0.0) {
        text.push_back('-');
    }
    std::string padded(padding, '0');
    padded.append(digits);
    text.append(padded, 0, integerLength);
    if (decimals > 0) {
        text.push_back('.');
        text.append(padded, integerLength, std::string::npos);
    }
    return text;
}

int16_t toInt16(double value)
{
    // nearbyint uses the current rounding mode, which by default sends ties to even: 2.5 gives 2,
    // unlike roundHalfAway.
    return toInteger<int16_t>(std::nearbyint(value));
}

int32_t toInt32(double value)
{
    return toInteger<int32_t>(std::nearbyint(value));
}

int32_t floorToInt32(double value)
{
    return toInteger<int32_t>(std::floor(value));
}

int32_t truncToInt32(double value)
{
    // floor and trunc differ below zero: -2.5 gives -3 in floorToInt32 and -2 here.
    return toInteger<int32_t>(std::trunc(value));
}

std::string S(int64_t value)
{
    if (value < 0) {
        return std::to_string(value);
    }
    // A non-negative number gets a leading space where a minus would go: 5 gives " 5", -5 gives
    // "-5".
    std::string text(1, ' ');
    text += std::to_string(value);
    return text;
}

double leadingNumber(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    const size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    // Reads digits with at most one point and stops at the first other character; exponents are
    // not read, so "1e3" gives 1.
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // "abc", "" and "-." have no digit and give 0.
    if (!seenDigit) {
        return 0.0;
    }
    std::string number(text.substr(start, pos - start));
    // from_chars does not accept a leading plus sign, so it is dropped: "  +12.5kg" parses as
    // 12.5.
    if (number.front() == '+') {
        number.erase(0, 1);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        throw CalculationError("Overflow");
    }
    return value;
}

std::string shortestText(float value)
{
    return shortest(value);
}

std::string shortestText(double value)
{
    return shortest(value);
}

} // namespace vexa::num
