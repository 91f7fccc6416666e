#pragma once

#include "engine/ga/DimensionRules.h"

#include <cstdint>
#include <optional>

namespace vexa::ga {

// The horseshoe heat pipe as its drawing is confirmed: the defaults worked out from
// the unit, the dimensions a user may change (external baffle, internal baffle,
// internal depth, overall height), each checked, and the values that follow. The
// two baffles stay 60 mm apart: a baffle that comes too close moves the other, and
// the verdict carries the note saying so. Lengths in mm.
class HorseshoeGaDimensions {
public:
    struct Unit {
        int32_t tubesHigh = 0;    // the whole unit's
        int32_t finnedLength = 0; // the coil's finned length
        int32_t rows = 0;         // heat pipe rows
        bool twoSections = false;
    };

    HorseshoeGaDimensions() = default;
    explicit HorseshoeGaDimensions(const Unit& unit);

    // Each keeps its old value and gives the refusal when the value (none: no
    // number) is outside its limits.
    dims::Verdict setExternalBaffle(const std::optional<int32_t>& mm);
    dims::Verdict setInternalBaffle(const std::optional<int32_t>& mm);
    dims::Verdict setInternalDepth(const std::optional<int32_t>& mm);
    dims::Verdict setOverallHeight(const std::optional<int32_t>& mm);

    const dims::Section& section() const { return m_section; }
    bool twoSections() const { return m_twoSections; }
    int32_t finnedLength() const { return m_finnedLength; }
    int32_t internalBaffle() const { return m_internalBaffle; }
    int32_t externalBaffle() const { return m_externalBaffle; }
    int32_t internalDepth() const { return m_internalDepth; }
    int32_t overallDepth() const { return dims::horseshoeOverallDepth(m_internalDepth, m_rows); }
    int32_t endPlateWidth() const { return dims::horseshoeEndPlateWidth(m_rows); }
    int32_t overallHeight() const { return m_overallHeight; }
    double flangeWidth() const { return m_flangeWidth; }
    // External baffle + finned length + 60.
    int32_t overallWidth() const
    {
        return m_externalBaffle + m_finnedLength + dims::kHorseshoeWidthAllowance_mm;
    }
    const dims::Limits& heightLimits() const { return m_heightLimits; }

private:
    bool m_twoSections = false;
    dims::Section m_section;
    int32_t m_rows = 0;
    int32_t m_finnedLength = 0;
    int32_t m_internalBaffle = dims::kInternalBaffleDefault_mm;
    int32_t m_externalBaffle = dims::kExternalBaffleDefault_mm;
    int32_t m_internalDepth = dims::kInternalDepthDefault_mm;
    int32_t m_overallHeight = 0;
    dims::Limits m_heightLimits;
    double m_flangeWidth = 0;
};

} // namespace vexa::ga
