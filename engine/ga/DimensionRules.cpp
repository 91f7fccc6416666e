/*
 * Computes the general arrangement dimensions of the straight, combination and horseshoe heat
 * pipes from tube counts and other dimensions. It also builds the refusal messages for a user's
 * value that leaves its limits. Heights come from bankHeight's floored tube-bank height plus an
 * allowance for each rule. A few rules are passed through to the drawing code, so the dialog and
 * the drawing share one formula.
 */
#include "engine/ga/DimensionRules.h"

#include "engine/common/NumberText.h"
#include "engine/ga/CombinationDrawing.h"
#include "engine/ga/GaDocument.h"
#include "engine/ga/HorseshoeDrawing.h"
#include "engine/ga/StraightDrawing.h"

#include <cmath>
#include <limits>

namespace vexa::ga::dims {

namespace {

// 38.1 mm: the tube pitch of every heat pipe drawn with these rules.
constexpr double kTubePitch_mm = 38.1;

// floor(count x pitch + offset): the tube bank's height with an allowance.
int32_t bankHeight(int32_t tubes, int32_t offset_mm)
{
    // 8 tubes with an offset of 54: floor(304.8 + 54) = 358.
    return num::floorToInt32(tubes * kTubePitch_mm + offset_mm);
}

} // namespace

std::optional<int32_t> wholeNumberAtStart(std::string_view text)
{
    return wholeNumberOf(num::leadingNumber(std::string(text)));
}

std::optional<int32_t> wholeNumberOf(double value)
{
    // Beyond a 32-bit whole number no dimension can lie within its limits.
    if (!std::isfinite(value) || std::fabs(value) >= double(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return num::toInt32(value);
}

Section sectionDrawn(int32_t tubesHigh, bool twoSections)
{
    if (!twoSections) {
        return {tubesHigh, 0};
    }
    const Sections larger = largerSection(tubesHigh);
    return {larger.sectionTubesHigh, larger.heightDifference_mm};
}

std::string minMaxText(const Limits& limits)
{
    return "Min " + num::S(limits.min) + " Max " + num::S(limits.max);
}

std::string bracketedMinMaxText(const Limits& limits)
{
    return "(" + minMaxText(limits) + ")";
}

std::string rangeMessage(const Limits& limits)
{
    // Formats with std::to_string, where minMaxText uses num::S; limits of {100, 300} end the
    // message with "100 - 300".
    return "Invaild Input,  Please enter value between " + std::to_string(limits.min) + " - " +
           std::to_string(limits.max);
}

Verdict withinLimits(const std::optional<int32_t>& value, const Limits& limits, std::string_view title)
{
    // No value is refused the same way as an out-of-range one. An accepted value returns a default
    // Verdict: accepted, with no title or message.
    if (!value || !limits.contains(*value)) {
        return {false, std::string(title), rangeMessage(limits)};
    }
    return {};
}

int32_t straightTubeRows(int32_t tubesHigh, bool horizontal)
{
    return horizontal ? tubesHigh + 2 : tubesHigh;
}

int32_t straightOverallHeight(int32_t tubeRows)
{
    // Rounded by num::toInt32 rather than floored as bankHeight does.
    return num::toInt32(tubeRows * kTubePitch_mm + 104);
}

Limits straightHeightLimits(int32_t tubeRows)
{
    return {num::toInt32(tubeRows * kTubePitch_mm + 34), num::toInt32(tubeRows * kTubePitch_mm + 204)};
}

int32_t straightFlangeWidth(int32_t overallHeight_mm, int32_t tubeRows)
{
    return num::toInt32((overallHeight_mm - bankHeight(tubeRows, 4)) / 2.0);
}

int32_t straightFinnedLength(int32_t supplyAir_mm, int32_t extractAir_mm, int32_t centreFlange_mm)
{
    return supplyAir_mm + extractAir_mm + 2 * centreFlange_mm;
}

Limits straightWidthLimits(int32_t finnedLength_mm)
{
    return {finnedLength_mm + 30, finnedLength_mm + 200};
}

int32_t straightFlangeDepth(int32_t overallWidth_mm, int32_t finnedLength_mm)
{
    // An overall width of 1100 over a finned length of 1000 gives 50 mm at each end. An odd
    // difference leaves a half for num::toInt32.
    return num::toInt32(num::toInt32(overallWidth_mm - finnedLength_mm) * 0.5);
}

int32_t straightOverallDepth(bool eliminators)
{
    return ga::straightOverallDepth(eliminators);
}

int32_t combinationOverallHeight(int32_t tubesHigh, bool drainpan)
{
    return bankHeight(tubesHigh, drainpan ? 89 : 54);
}

Limits combinationHeightLimits(int32_t tubesHigh, bool drainpan)
{
    // 8 tubes: with a drain pan the limits are 383 to 443 (default 393); without, 338 to 458
    // (default 358).
    return drainpan ? Limits{bankHeight(tubesHigh, 79), bankHeight(tubesHigh, 139)}
                    : Limits{bankHeight(tubesHigh, 34), bankHeight(tubesHigh, 154)};
}

int32_t combinationFlangeDepth(int32_t overallHeight_mm, int32_t tubesHigh, bool drainpan)
{
    return ga::combinationFlangeDepth(overallHeight_mm, tubesHigh, drainpan);
}

int32_t returnBaffleMinimum(int32_t coolingCoilRows)
{
    return coolingCoilRows > 2 ? 120 : 100;
}

int32_t horseshoeOverallHeight(int32_t tubesHigh)
{
    return bankHeight(tubesHigh, 54);
}

Limits horseshoeHeightLimits(int32_t tubesHigh)
{
    return {bankHeight(tubesHigh, 34), bankHeight(tubesHigh, 154)};
}

double horseshoeFlangeWidth(int32_t overallHeight_mm, int32_t tubesHigh)
{
    return (overallHeight_mm - bankHeight(tubesHigh, 4)) / 2.0;
}

int32_t horseshoeEndPlateWidth(int32_t rows)
{
    return ga::horseshoeEndPlateWidth(rows);
}

int32_t horseshoeOverallDepth(int32_t internalDepth_mm, int32_t rows)
{
    // An internal depth of 360 with 4 rows gives 360 + 220 = 580; with 2 rows it gives 510.
    return internalDepth_mm + (rows > 2 ? 220 : 150);
}

} // namespace vexa::ga::dims
