#pragma once

#include "engine/ga/DimensionRules.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa::ga {

// A combination unit (heat pipe with its chilled water or refrigerant cooling coil)
// as its drawing is confirmed: the defaults worked out from the unit, the
// dimensions a user may change (overall height, return baffle, front baffle,
// connection length), each checked, and the values that follow. Lengths in mm.
class CombinationGaDimensions {
public:
    struct Unit {
        int32_t tubesHigh = 0;    // the whole unit's
        int32_t finnedLength = 0; // the coil's finned length
        int32_t coolingCoilRows = 0;
        bool drainpan = false; // ga::hasDrainpan of the drain pan type
        bool twoSections = false;
        // The chilled water coil's connection size as the coil selection names it;
        // empty for a refrigerant coil or a coil not selected.
        std::string connectionSize;
    };

    CombinationGaDimensions() = default;
    explicit CombinationGaDimensions(const Unit& unit);

    // Each keeps its old value and gives the refusal when the value (none: no
    // number) is outside its limits.
    dims::Verdict setOverallHeight(const std::optional<int32_t>& mm);
    dims::Verdict setReturnBaffle(const std::optional<int32_t>& mm);
    dims::Verdict setFrontBaffle(const std::optional<int32_t>& mm);
    dims::Verdict setConnectionLength(const std::optional<int32_t>& mm);

    const dims::Section& section() const { return m_section; }
    bool twoSections() const { return m_twoSections; }
    bool drainpan() const { return m_drainpan; }
    int32_t finnedLength() const { return m_finnedLength; }
    int32_t overallHeight() const { return m_overallHeight; }
    int32_t flangeDepth() const { return m_flangeDepth; }
    int32_t returnBaffle() const { return m_returnBaffle; }
    int32_t frontBaffle() const { return m_frontBaffle; }
    int32_t connectionLength() const { return m_connectionLength; }
    // Return baffle + finned length + front baffle.
    int32_t overallWidth() const { return m_returnBaffle + m_finnedLength + m_frontBaffle; }
    int32_t overallDepth() const { return dims::kCombinationOverallDepth; }
    const dims::Limits& heightLimits() const { return m_heightLimits; }
    const dims::Limits& returnBaffleLimits() const { return m_returnBaffleLimits; }
    const dims::Limits& frontBaffleLimits() const { return m_frontBaffleLimits; }

private:
    bool m_twoSections = false;
    bool m_drainpan = false;
    dims::Section m_section;
    int32_t m_finnedLength = 0;
    int32_t m_overallHeight = 0;
    dims::Limits m_heightLimits;
    int32_t m_flangeDepth = 0;
    dims::Limits m_frontBaffleLimits;
    int32_t m_frontBaffle = 0;
    dims::Limits m_returnBaffleLimits;
    int32_t m_returnBaffle = 0;
    int32_t m_connectionLength = dims::kConnectionLengthDefault_mm;
};

} // namespace vexa::ga
