#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vexa::store {

// 32767: the most units one item row holds (its quantity is a 16-bit number).
inline constexpr int32_t kMostUnits = 32767;

// What the quantity dialog and vexa say of a quantity they refuse.
inline constexpr const char* kQuantityRule = "The quantity must be a whole number from 1 to 32767.";

// The quantity typed, as a whole number from 1 to 32767 (blanks around it and a
// leading "+" allowed); nothing for any other text: "--", "-2", "0", "2.5", "3 units".
std::optional<int32_t> quantityFromText(const std::string& text);

} // namespace vexa::store
