#pragma once

#include "engine/common/EngineError.h"
#include "engine/state/Enumerations.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The text of every value of the engine's enumerations, written once: the engine
// keeps these texts in its records, the store writes them in its columns, the
// documents print them and vexa reads them. A new value is one row of its table.
namespace vexa {

template <typename Enum>
struct EnumText {
    Enum value;
    std::string_view text;
};

// Specialised beside each enumeration below: `what` names it in a message about
// unknown text, `invalid` is the engine's message for a value outside it.
template <typename Enum>
struct EnumTable;

template <>
struct EnumTable<CasingMat> {
    static constexpr std::string_view what = "casing material";
    static constexpr std::string_view invalid = "Invalid Casing Material Selected";
    static constexpr std::array<EnumText<CasingMat>, 2> entries{{
        {CasingMat::Galvanised, "Galvanised sheet"},
        {CasingMat::Stainless, "Stainless sheet"},
    }};
};

template <>
struct EnumTable<Drainpan> {
    static constexpr std::string_view what = "drain pan";
    static constexpr std::string_view invalid = "Invalid Drainpan Type Selected";
    static constexpr std::array<EnumText<Drainpan>, 4> entries{{
        {Drainpan::None, "No Drainpan"},
        {Drainpan::Flat, "Flat Drainpan"},
        {Drainpan::Sloping, "Sloping Drainpan"},
        {Drainpan::Perforated, "Perforated Base"},
    }};
};

template <>
struct EnumTable<HeatpipeStyling> {
    static constexpr std::string_view what = "heat pipe style";
    static constexpr std::string_view invalid = "Invalid Heatpipe Style Selected";
    static constexpr std::array<EnumText<HeatpipeStyling>, 3> entries{{
        {HeatpipeStyling::Horseshoe_Heatpipe, "Horseshoe"},
        {HeatpipeStyling::Straight_Heatpipe, "Straight"},
        {HeatpipeStyling::Combination_Heatpipe, "Combi"},
    }};
};

template <>
struct EnumTable<OrientationType> {
    static constexpr std::string_view what = "orientation";
    static constexpr std::string_view invalid = "Invalid Orientation Type Selected";
    static constexpr std::array<EnumText<OrientationType>, 2> entries{{
        {OrientationType::Horizontal, "Horizontal"},
        {OrientationType::Vertical, "Vertical"},
    }};
};

template <>
struct EnumTable<Orient> {
    static constexpr std::string_view what = "orientation";
    static constexpr std::string_view invalid = "Invalid Orientation Type Selected";
    static constexpr std::array<EnumText<Orient>, 2> entries{{
        {Orient::Hor, "Horizontal"},
        {Orient::Ver, "Vertical"},
    }};
};

template <>
struct EnumTable<AirFlowDirection> {
    static constexpr std::string_view what = "handing";
    static constexpr std::string_view invalid = "Invalid Handing Selected";
    static constexpr std::array<EnumText<AirFlowDirection>, 2> entries{{
        {AirFlowDirection::L, "LHS"},
        {AirFlowDirection::R, "RHS"},
    }};
};

template <>
struct EnumTable<Ref> {
    static constexpr std::string_view what = "refrigerant";
    static constexpr std::string_view invalid = "Invalid Refrigerant Selected";
    static constexpr std::array<EnumText<Ref>, 2> entries{{
        {Ref::R22, "R22"},
        {Ref::R134a, "R134a"},
    }};
};

template <>
struct EnumTable<FinMat> {
    static constexpr std::string_view what = "fin material";
    static constexpr std::string_view invalid = "Invalid Fin Material Selected";
    static constexpr std::array<EnumText<FinMat>, 4> entries{{
        {FinMat::Aluminium, "Aluminium"},
        {FinMat::Copper, "Copper"},
        {FinMat::Vinyl, "Vinyl"},
        {FinMat::Blygold, "Blygold"},
    }};
};

template <>
struct EnumTable<FinType> {
    static constexpr std::string_view what = "fin type";
    static constexpr std::string_view invalid = "Invalid Fin Type Selected";
    static constexpr std::array<EnumText<FinType>, 2> entries{{
        {FinType::Louvre, "Louvre"},
        {FinType::Ripple, "Ripple"},
    }};
};

template <>
struct EnumTable<VexaType> {
    static constexpr std::string_view what = "application type";
    static constexpr std::string_view invalid = "Invalid Application Type Selected";
    static constexpr std::array<EnumText<VexaType>, 2> entries{{
        {VexaType::UK, "UK"},
        {VexaType::Sharjah, "Dubai"},
    }};
};

// The value's text, or none for a value outside the enumeration.
template <typename Enum>
std::optional<std::string_view> textOf(Enum value)
{
    for (const EnumText<Enum>& entry : EnumTable<Enum>::entries) {
        if (entry.value == value) {
            return entry.text;
        }
    }
    return std::nullopt;
}

// The value's text; a value outside the enumeration (a number cast by a caller)
// is refused with the engine's message.
template <typename Enum>
std::string_view toText(Enum value)
{
    if (const std::optional<std::string_view> text = textOf(value)) {
        return *text;
    }
    throw EngineError(std::string(EnumTable<Enum>::invalid));
}

// The value written as `text` exactly, or none.
template <typename Enum>
std::optional<Enum> findText(std::string_view text)
{
    for (const EnumText<Enum>& entry : EnumTable<Enum>::entries) {
        if (entry.text == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The value written as `text` exactly; other text is refused by name, never read
// as the first value.
template <typename Enum>
Enum fromText(std::string_view text)
{
    if (const std::optional<Enum> value = findText<Enum>(text)) {
        return *value;
    }
    throw EngineError("Unknown " + std::string(EnumTable<Enum>::what) + " \"" + std::string(text) + "\"");
}

// As fromText, with empty text (a value never written) read as `whenEmpty`.
template <typename Enum>
Enum fromTextOr(std::string_view text, Enum whenEmpty)
{
    return text.empty() ? whenEmpty : fromText<Enum>(text);
}

} // namespace vexa
