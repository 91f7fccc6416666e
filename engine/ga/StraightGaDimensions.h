#pragma once

#include "engine/ga/DimensionRules.h"

#include <cstdint>
#include <optional>

namespace vexa::ga {

// The straight heat pipe as its drawing is confirmed: the defaults worked out from
// the unit, the dimensions a user may change (centre flange, overall height and
// overall width), each checked, and the values that follow from them. Lengths in mm.
class StraightGaDimensions {
public:
    struct Unit {
        int32_t finnedWidth = 0; // the coil's width: supply and extract air each
        int32_t tubesHigh = 0;   // the whole unit's
        bool horizontal = false;
        bool twoSections = false;
        bool eliminators = false;
    };

    StraightGaDimensions() = default;
    explicit StraightGaDimensions(const Unit& unit);

    // Each keeps its old value and gives the refusal when the value (none: no
    // number) is outside its limits. A centre flange works the finned length out
    // again and puts an overall width outside the new limits back to FL + 100.
    dims::Verdict setCentreFlange(const std::optional<int32_t>& mm);
    dims::Verdict setOverallHeight(const std::optional<int32_t>& mm);
    dims::Verdict setOverallWidth(const std::optional<int32_t>& mm);
    // Not checked: a drawing may give the air sides other than the coil's width.
    void setSupplyAir(int32_t mm);
    void setExtractAir(int32_t mm);

    const dims::Section& section() const { return m_section; }
    bool twoSections() const { return m_twoSections; }
    int32_t tubeRows() const { return m_tubeRows; }
    int32_t supplyAir() const { return m_supplyAir; }
    int32_t extractAir() const { return m_extractAir; }
    int32_t centreFlange() const { return m_centreFlange; }
    int32_t finnedLength() const { return m_finnedLength; }
    int32_t flangeDepth() const { return m_flangeDepth; }
    int32_t overallWidth() const { return m_overallWidth; }
    int32_t overallDepth() const { return m_overallDepth; }
    int32_t overallHeight() const { return m_overallHeight; }
    int32_t flangeWidth() const { return m_flangeWidth; }
    const dims::Limits& heightLimits() const { return m_heightLimits; }
    dims::Limits widthLimits() const { return dims::straightWidthLimits(m_finnedLength); }

private:
    bool m_twoSections = false;
    dims::Section m_section;
    int32_t m_tubeRows = 0;
    int32_t m_supplyAir = 0;
    int32_t m_extractAir = 0;
    int32_t m_centreFlange = dims::kCentreFlangeDefault_mm;
    int32_t m_finnedLength = 0;
    int32_t m_flangeDepth = dims::kStraightFlangeDepthDefault_mm;
    int32_t m_overallWidth = 0;
    int32_t m_overallDepth = 0;
    int32_t m_overallHeight = 0;
    dims::Limits m_heightLimits;
    int32_t m_flangeWidth = 0;
};

} // namespace vexa::ga
