/*
 * Keeps a straight heat pipe drawing's dimensions consistent while the user edits them. The
 * constructor derives every default from the unit, and each setter recomputes only what depends on
 * the value it changed. Finned length follows supply air, extract air and centre flange; flange
 * depth follows overall width and finned length; flange width follows overall height and tube
 * rows. A checked setter that withinLimits refuses leaves all state as it was.
 */
#include "engine/ga/StraightGaDimensions.h"

namespace vexa::ga {

StraightGaDimensions::StraightGaDimensions(const Unit& unit)
    : m_twoSections(unit.twoSections), m_section(dims::sectionDrawn(unit.tubesHigh, unit.twoSections)),
      m_tubeRows(dims::straightTubeRows(m_section.tubesHigh, unit.horizontal)), m_supplyAir(unit.finnedWidth),
      m_extractAir(unit.finnedWidth)
{
    // m_centreFlange still holds its default from the member initialiser here, so the first finned
    // length uses the default centre flange.
    m_finnedLength = dims::straightFinnedLength(m_supplyAir, m_extractAir, m_centreFlange);
    // No flange depth has been worked out yet, so the width allows the default depth on each side
    // of the finned length.
    m_overallWidth = m_finnedLength + 2 * dims::kStraightFlangeDepthDefault_mm;
    m_overallDepth = dims::straightOverallDepth(unit.eliminators);
    m_overallHeight = dims::straightOverallHeight(m_tubeRows);
    // Height limits depend only on tube rows, so they are set once here and no setter changes
    // them.
    m_heightLimits = dims::straightHeightLimits(m_tubeRows);
    m_flangeWidth = dims::straightFlangeWidth(m_overallHeight, m_tubeRows);
}

dims::Verdict StraightGaDimensions::setCentreFlange(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, dims::kCentreFlangeLimits, dims::kCentreFlangeTitle);
    if (!verdict.accepted) {
        return verdict;
    }
    m_centreFlange = *mm;
    m_finnedLength = dims::straightFinnedLength(m_supplyAir, m_extractAir, m_centreFlange);
    // The width limits move with the new finned length, so a width that was valid may now fall
    // outside them; it is reset here rather than refused.
    if (!widthLimits().contains(m_overallWidth)) {
        m_overallWidth = m_finnedLength + dims::kStraightWidthReset_mm;
    }
    // Recomputed even when the width is kept, because the finned length it is measured against has
    // changed.
    m_flangeDepth = dims::straightFlangeDepth(m_overallWidth, m_finnedLength);
    return verdict;
}

dims::Verdict StraightGaDimensions::setOverallHeight(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, m_heightLimits, dims::kOverallHeightTitle);
    if (verdict.accepted) {
        m_overallHeight = *mm;
        m_flangeWidth = dims::straightFlangeWidth(m_overallHeight, m_tubeRows);
    }
    return verdict;
}

dims::Verdict StraightGaDimensions::setOverallWidth(const std::optional<int32_t>& mm)
{
    dims::Verdict verdict = dims::withinLimits(mm, widthLimits(), dims::kStraightOverallWidthTitle);
    if (verdict.accepted) {
        m_overallWidth = *mm;
        m_flangeDepth = dims::straightFlangeDepth(m_overallWidth, m_finnedLength);
    }
    return verdict;
}

void StraightGaDimensions::setSupplyAir(int32_t mm)
{
    m_supplyAir = mm;
    m_finnedLength = dims::straightFinnedLength(m_supplyAir, m_extractAir, m_centreFlange);
}

void StraightGaDimensions::setExtractAir(int32_t mm)
{
    m_extractAir = mm;
    m_finnedLength = dims::straightFinnedLength(m_supplyAir, m_extractAir, m_centreFlange);
}

} // namespace vexa::ga
