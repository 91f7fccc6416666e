#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The dimension rules of the general arrangement drawings, in mm, on the tube pitch
// of 38.1 mm: the defaults, the limits a user's value must keep, the values worked
// out from others, and the messages of a refused value. Every height rule takes the
// tubes high of the section drawn.
namespace vexa::ga::dims {

// A closed range of whole millimetres.
struct Limits {
    int32_t min = 0;
    int32_t max = 0;
    bool contains(int32_t value) const { return value >= min && value <= max; }
};

// What became of a value given for a dimension. A refused value keeps the old one
// and carries the message box's title and text; an accepted value may carry a note
// (empty title) when it moved another dimension to keep a rule.
struct Verdict {
    bool accepted = true;
    std::string title;
    std::string message; // empty when there is nothing to say
};

// A dimension's text read as the whole number at its start (halves to even); none
// when that number is too large to be a dimension at all.
std::optional<int32_t> wholeNumberAtStart(std::string_view text);
// A number given as it is (a command's value) read the same way.
std::optional<int32_t> wholeNumberOf(double value);

// The section drawn. A unit in two sections is drawn by its larger section: half the
// tubes of an even count, half of one more for an odd count, and the two sections
// then differ in height by 38 mm.
struct Section {
    int32_t tubesHigh = 0;
    int32_t heightDifference_mm = 0;
};
Section sectionDrawn(int32_t tubesHigh, bool twoSections);

// "Min " S(min) " Max " S(max): the numbers with their leading blank.
std::string minMaxText(const Limits& limits);
// The same between brackets.
std::string bracketedMinMaxText(const Limits& limits);
// "Invaild Input,  Please enter value between " min " - " max.
std::string rangeMessage(const Limits& limits);
// Accepts a value within the limits; refuses any other (or none) with the range
// message under the title given.
Verdict withinLimits(const std::optional<int32_t>& value, const Limits& limits, std::string_view title);

// Straight heat pipe. Tube rows counted for the height: two more for a horizontal unit.
int32_t straightTubeRows(int32_t tubesHigh, bool horizontal);
int32_t straightOverallHeight(int32_t tubeRows);
Limits straightHeightLimits(int32_t tubeRows);
int32_t straightFlangeWidth(int32_t overallHeight_mm, int32_t tubeRows);
// The finned length spans supply air, extract air and a centre flange on each side.
int32_t straightFinnedLength(int32_t supplyAir_mm, int32_t extractAir_mm, int32_t centreFlange_mm);
Limits straightWidthLimits(int32_t finnedLength_mm);
int32_t straightFlangeDepth(int32_t overallWidth_mm, int32_t finnedLength_mm);
// A unit with eliminators is deeper.
int32_t straightOverallDepth(bool eliminators);
inline constexpr Limits kCentreFlangeLimits{15, 100};
// The straight unit starts with a centre flange of 50 mm each side of the divide and
// a flange depth of 50 mm beyond each end of the finned length.
inline constexpr int32_t kCentreFlangeDefault_mm = 50;
inline constexpr int32_t kStraightFlangeDepthDefault_mm = 50;
// An overall width left outside its limits by a new centre flange goes back to
// this much beyond the finned length.
inline constexpr int32_t kStraightWidthReset_mm = 100;

// Combination unit (heat pipe with its cooling coil).
int32_t combinationOverallHeight(int32_t tubesHigh, bool drainpan);
Limits combinationHeightLimits(int32_t tubesHigh, bool drainpan);
int32_t combinationFlangeDepth(int32_t overallHeight_mm, int32_t tubesHigh, bool drainpan);
// The return baffle's default and least width: wider behind a coil of more than two rows.
int32_t returnBaffleMinimum(int32_t coolingCoilRows);
inline constexpr int32_t kFrontBaffleMaximum = 350;
inline constexpr int32_t kReturnBaffleMaximum = 250;
inline constexpr Limits kConnectionLengthLimits{100, 300};
inline constexpr int32_t kConnectionLengthDefault_mm = 150;
inline constexpr int32_t kCombinationOverallDepth = 500;

// Horseshoe heat pipe.
int32_t horseshoeOverallHeight(int32_t tubesHigh);
Limits horseshoeHeightLimits(int32_t tubesHigh);
double horseshoeFlangeWidth(int32_t overallHeight_mm, int32_t tubesHigh);
int32_t horseshoeEndPlateWidth(int32_t rows);
int32_t horseshoeOverallDepth(int32_t internalDepth_mm, int32_t rows);
inline constexpr Limits kInternalDepthLimits{100, 2000};
inline constexpr Limits kInternalBaffleLimits{60, 150};
inline constexpr Limits kExternalBaffleLimits{120, 300};
inline constexpr int32_t kInternalBaffleDefault_mm = 60;
inline constexpr int32_t kExternalBaffleDefault_mm = 120;
inline constexpr int32_t kInternalDepthDefault_mm = 360;
// The external baffle stands at least this much beyond the internal one.
inline constexpr int32_t kBaffleDifference_mm = 60;
// The overall width is the external baffle, the finned length and this allowance.
inline constexpr int32_t kHorseshoeWidthAllowance_mm = 60;

// The titles of the refusals, one for each dimension a user may edit.
inline constexpr std::string_view kCentreFlangeTitle = "Invaild Entry";
inline constexpr std::string_view kOverallHeightTitle = "Invaild Overall Height";
inline constexpr std::string_view kStraightOverallWidthTitle = "Invaild Overall width";
inline constexpr std::string_view kConnectionLengthTitle = "Invaild Connection Length";
inline constexpr std::string_view kFrontBaffleTitle = "Invaild Front Baffle";
inline constexpr std::string_view kReturnBaffleTitle = "Invaild Return Baffle";
inline constexpr std::string_view kExternalBaffleTitle = "Invaild External Baffle";
inline constexpr std::string_view kInternalBaffleTitle = "Invaild Internal Baffle";
inline constexpr std::string_view kInternalDepthTitle = "Invaild Internal Depth";

// The notes of a baffle moved to keep the two baffles 60 mm apart.
inline constexpr std::string_view kInternalBaffleMovedNote =
    "Please Note, minimum differance of 60mm required between Internal & External Baffle, Internal Baffle "
    "has been updated to reflect this";
inline constexpr std::string_view kExternalBaffleMovedNote =
    "Please Note, minimum differance of 60mm required between Internal & External Baffle, External Baffle "
    "has been updated to reflect this";

} // namespace vexa::ga::dims
