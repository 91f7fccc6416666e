/*
 * Converts JSON values to the engine's typed property values and back, refusing each mismatch with
 * an InputError that names what was expected and what was found. The number readers share number()
 * for the type check and wholeNumber() for range checks. toPropertyValue dispatches on a
 * property's declared type to the matching reader. On the way out, fromFloat and fromDouble turn
 * NaN and infinity into null, and a float is given its shortest decimal form.
 */
#include "cli/JsonValues.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

namespace vexa::cli {

namespace {

// Tells whole numbers and fractions apart, so an error says "got a number with a fraction" for
// 2.5; other values use the library's type name, such as "a string".
std::string typeName(const Json& value)
{
    if (value.is_number_float()) {
        return "a number with a fraction";
    }
    return value.is_number() ? "a number" : std::string("a ") + value.type_name();
}

double number(const Json& value, const char* expected)
{
    if (!value.is_number()) {
        throw InputError(std::string("expected ") + expected + ", got " + typeName(value));
    }
    return value.get<double>();
}

template <typename Int>
Int wholeNumber(const Json& value, const char* expected)
{
    // Integers are checked against Int's range. An unsigned value above Int's maximum is refused
    // before get<int64_t>, then the signed value is bounded, so 40000 read as a 16-bit number
    // fails with "a 16-bit whole number out of range: 40000".
    if (value.is_number_integer() || value.is_number_unsigned()) {
        if (value.is_number_unsigned() &&
            value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
            throw InputError(std::string(expected) + " out of range: " + value.dump());
        }
        const int64_t whole = value.get<int64_t>();
        if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max()) {
            throw InputError(std::string(expected) + " out of range: " + value.dump());
        }
        return static_cast<Int>(whole);
    }
    // A fraction goes to num::toInt16 or num::toInt32, chosen by size, and a CalculationError from
    // them becomes an InputError that quotes the value.
    const double x = number(value, expected);
    try {
        if constexpr (sizeof(Int) == 2) {
            return num::toInt16(x);
        } else {
            return num::toInt32(x);
        }
    } catch (const CalculationError&) {
        throw InputError(std::string(expected) + " out of range: " + value.dump());
    }
}

} // namespace

float toFloat(const Json& value)
{
    // A number beyond the float range becomes infinity, which every bound refuses.
    return static_cast<float>(number(value, "a number"));
}

double toDouble(const Json& value)
{
    return number(value, "a number");
}

int32_t toInt32(const Json& value)
{
    return wholeNumber<int32_t>(value, "a 32-bit whole number");
}

int16_t toInt16(const Json& value)
{
    return wholeNumber<int16_t>(value, "a 16-bit whole number");
}

int32_t toEnumValue(const Json& value)
{
    // Only JSON integers pass: 2.0 counts as a number with a fraction and is refused, where
    // toInt32 would hand it to num::toInt32.
    if (!(value.is_number_integer() || value.is_number_unsigned())) {
        throw InputError("expected an enumeration value (a whole number), got " + typeName(value));
    }
    return wholeNumber<int32_t>(value, "an enumeration value");
}

bool toBool(const Json& value)
{
    if (!value.is_boolean()) {
        throw InputError("expected true or false, got " + typeName(value));
    }
    return value.get<bool>();
}

std::string toText(const Json& value)
{
    if (!value.is_string()) {
        throw InputError("expected a text, got " + typeName(value));
    }
    return value.get<std::string>();
}

Json fromFloat(float value)
{
    if (!std::isfinite(value)) {
        return nullptr; // JSON has no NaN or infinity; the engine never stores them
    }
    // The shortest text of the float read as a double prints back as that text.
    const std::string text = num::shortestText(value);
    // 27.1f widened directly is 27.100000381469727; reparsing its shortest text "27.1" gives the
    // double 27.1, which dumps as 27.1.
    double asDouble = 0;
    std::from_chars(text.data(), text.data() + text.size(), asDouble);
    return asDouble;
}

Json fromDouble(double value)
{
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return value;
}

properties::Value toPropertyValue(properties::Type type, const Json& value)
{
    switch (type) {
    case properties::Type::Int16:
        return toInt16(value);
    case properties::Type::Int32:
        return toInt32(value);
    case properties::Type::Float:
        return toFloat(value);
    case properties::Type::Double:
        return toDouble(value);
    case properties::Type::Flag:
        return toBool(value);
    case properties::Type::Enumeration:
        return toEnumValue(value);
    // Text falls through to toText after the switch, as does any type value the switch does not
    // list.
    case properties::Type::Text:
        break;
    }
    return toText(value);
}

Json fromPropertyValue(const properties::Value& value)
{
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, float>) {
                return fromFloat(v);
            } else if constexpr (std::is_same_v<V, double>) {
                return fromDouble(v);
            } else {
                return v;
            }
        },
        value);
}

} // namespace vexa::cli
