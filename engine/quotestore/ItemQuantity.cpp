/*
 * Turns typed quantity text into a unit count, accepting only a whole number from 1 to kMostUnits.
 */
#include "engine/quotestore/ItemQuantity.h"

#include <cctype>

namespace vexa::store {

std::optional<int32_t> quantityFromText(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    // Only one "+" is skipped, and only after the blanks: " +12 " gives 12, while "+" alone or
    // "++3" gives nothing.
    if (begin < end && text[begin] == '+') {
        ++begin;
    }
    if (begin == end) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        // Checked after every digit, so "40000" stops at its fifth digit and a long run of digits
        // cannot overflow the int64.
        if (value > kMostUnits) {
            return std::nullopt;
        }
    }
    // Only "0", "00" and the like get here below 1.
    if (value < 1) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

} // namespace vexa::store
