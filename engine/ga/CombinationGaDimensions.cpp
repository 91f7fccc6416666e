/*
 * Holds a combination unit's drawing dimensions while a user confirms them. The constructor works
 * out the drawn section, the default overall height and flange depth, and the baffle limits from
 * the unit. Each setter checks one value against its limits before storing it. Only a new overall
 * height moves another stored value, the flange depth; the overall width is summed on each call.
 */
#include "engine/ga/CombinationGaDimensions.h"

#include "engine/ga/CombinationDrawing.h"

namespace vexa::ga {

CombinationGaDimensions::CombinationGaDimensions(const Unit& unit)
    : m_twoSections(unit.twoSections), m_drainpan(unit.drainpan),
      m_section(dims::sectionDrawn(unit.tubesHigh, unit.twoSections)), m_finnedLength(unit.finnedLength)
{
    m_overallHeight = dims::combinationOverallHeight(m_section.tubesHigh, m_drainpan);
    m_heightLimits = dims::combinationHeightLimits(m_section.tubesHigh, m_drainpan);
    m_flangeDepth = dims::combinationFlangeDepth(m_overallHeight, m_section.tubesHigh, m_drainpan);
    // The chilled water coil's connections decide how deep the front baffle must be.
    const int32_t frontMinimum = frontBaffleMinimum(unit.connectionSize);
    m_frontBaffleLimits = {frontMinimum, dims::kFrontBaffleMaximum};
    m_frontBaffle = frontMinimum;
    const int32_t returnMinimum = dims::returnBaffleMinimum(unit.coolingCoilRows);
    m_returnBaffleLimits = {returnMinimum, dims::kReturnBaffleMaximum};
    m_returnBaffle = returnMinimum;
}

dims::Verdict CombinationGaDimensions::setOverallHeight(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, m_heightLimits, dims::kOverallHeightTitle);
    if (verdict.accepted) {
        m_overallHeight = *mm;
        m_flangeDepth = dims::combinationFlangeDepth(m_overallHeight, m_section.tubesHigh, m_drainpan);
    }
    return verdict;
}

dims::Verdict CombinationGaDimensions::setReturnBaffle(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, m_returnBaffleLimits, dims::kReturnBaffleTitle);
    if (verdict.accepted) {
        m_returnBaffle = *mm;
    }
    return verdict;
}

dims::Verdict CombinationGaDimensions::setFrontBaffle(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, m_frontBaffleLimits, dims::kFrontBaffleTitle);
    if (verdict.accepted) {
        m_frontBaffle = *mm;
    }
    return verdict;
}

dims::Verdict CombinationGaDimensions::setConnectionLength(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict =
        dims::withinLimits(mm, dims::kConnectionLengthLimits, dims::kConnectionLengthTitle);
    if (verdict.accepted) {
        m_connectionLength = *mm;
    }
    return verdict;
}

} // namespace vexa::ga
