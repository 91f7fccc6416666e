/*
 * Works out a horseshoe heat pipe drawing's default overall height, its height limits and its
 * flange width from the section drawn, then checks each change a user makes against its limits.
 * The constructor from a Unit must run before the setters, because setOverallHeight checks against
 * the limits it fills. The two baffle setters keep the external baffle at least
 * kBaffleDifference_mm beyond the internal one by moving the other baffle. A refused verdict
 * leaves every member as it was.
 */
#include "engine/ga/HorseshoeGaDimensions.h"

namespace vexa::ga {

HorseshoeGaDimensions::HorseshoeGaDimensions(const Unit& unit)
    : m_twoSections(unit.twoSections), m_section(dims::sectionDrawn(unit.tubesHigh, unit.twoSections)),
      m_rows(unit.rows), m_finnedLength(unit.finnedLength)
{
    // Height, limits and flange width all come from the section drawn, so a unit in two sections
    // is sized by its larger section and not by the whole unit's tubes high. The height must be
    // set before the flange width, which is worked out from it.
    m_overallHeight = dims::horseshoeOverallHeight(m_section.tubesHigh);
    m_heightLimits = dims::horseshoeHeightLimits(m_section.tubesHigh);
    m_flangeWidth = dims::horseshoeFlangeWidth(m_overallHeight, m_section.tubesHigh);
}

// With the internal baffle at 200, an accepted external baffle below 200 + kBaffleDifference_mm
// pulls the internal baffle down to external − kBaffleDifference_mm, and the verdict's message
// says so.
dims::Verdict HorseshoeGaDimensions::setExternalBaffle(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, dims::kExternalBaffleLimits, dims::kExternalBaffleTitle);
    if (!verdict.accepted) {
        return verdict;
    }
    m_externalBaffle = *mm;
    if (m_externalBaffle - m_internalBaffle < dims::kBaffleDifference_mm) {
        m_internalBaffle = m_externalBaffle - dims::kBaffleDifference_mm;
        verdict.message = dims::kInternalBaffleMovedNote;
    }
    return verdict;
}

// The mirror of setExternalBaffle: here the external baffle is pushed up to internal +
// kBaffleDifference_mm.
dims::Verdict HorseshoeGaDimensions::setInternalBaffle(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, dims::kInternalBaffleLimits, dims::kInternalBaffleTitle);
    if (!verdict.accepted) {
        return verdict;
    }
    m_internalBaffle = *mm;
    if (m_externalBaffle - m_internalBaffle < dims::kBaffleDifference_mm) {
        m_externalBaffle = m_internalBaffle + dims::kBaffleDifference_mm;
        verdict.message = dims::kExternalBaffleMovedNote;
    }
    return verdict;
}

dims::Verdict HorseshoeGaDimensions::setInternalDepth(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, dims::kInternalDepthLimits, dims::kInternalDepthTitle);
    if (verdict.accepted) {
        m_internalDepth = *mm;
    }
    return verdict;
}

dims::Verdict HorseshoeGaDimensions::setOverallHeight(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, m_heightLimits, dims::kOverallHeightTitle);
    if (verdict.accepted) {
        m_overallHeight = *mm;
        // The flange width is worked out again only when the height is accepted, so it always
        // matches the stored height.
        m_flangeWidth = dims::horseshoeFlangeWidth(m_overallHeight, m_section.tubesHigh);
    }
    return verdict;
}

} // namespace vexa::ga
