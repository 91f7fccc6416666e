// The dimension rules of the general arrangement drawings as the dialogs and vexa ga
// keep them: defaults worked out from the unit, refusals with their messages, and
// the values that follow an accepted one.

#include "engine/ga/CombinationGaDimensions.h"
#include "engine/ga/HorseshoeGaDimensions.h"
#include "engine/ga/StraightGaDimensions.h"

#include <gtest/gtest.h>

using namespace vexa::ga;

// Only the unit differs between rows. The width stays 2000 in all of them while height and depth
// change. In every row the height limits lie 70 below and 100 above the default: 866 gives 796 to
// 966, 942 gives 872 to 1042, 904 gives 834 to 1004.
TEST(GaDimensions, StraightDefaultsFollowOrientationAndSections)
{
    struct Case {
        const char* what;
        StraightGaDimensions::Unit unit;
        int32_t overallHeight, minHeight, maxHeight, flangeWidth, overallWidth, overallDepth;
    };
    // clang-format off
    const Case cases[] = {
        {"vertical, 20 tubes",           {900, 20, false, false, false}, 866,  796,  966, 50, 2000, 185},
        {"horizontal, 20 tubes",         {900, 20, true,  false, true},  942,  872, 1042, 50, 2000, 365},
        {"vertical, 41 in two sections", {900, 41, false, true,  false}, 904,  834, 1004, 50, 2000, 185},
    };
    // clang-format on
    for (const Case& c : cases) {
        // All rows share these assertions, so the trace labels any failure with the row's name.
        SCOPED_TRACE(c.what);
        const StraightGaDimensions dims(c.unit);
        EXPECT_EQ(dims.overallHeight(), c.overallHeight);
        EXPECT_EQ(dims.heightLimits().min, c.minHeight);
        EXPECT_EQ(dims.heightLimits().max, c.maxHeight);
        EXPECT_EQ(dims.flangeWidth(), c.flangeWidth);
        EXPECT_EQ(dims.overallWidth(), c.overallWidth); // 900 + 900 + 2 x 50, then 2 x 50 of flange depth
        EXPECT_EQ(dims.overallDepth(), c.overallDepth);
    }
}

TEST(GaDimensions, StraightCentreFlangeMovesTheWidthLimits)
{
    // Starts from the default centre flange of 50, whose width limits are 1930 to 2100, as the
    // refusal test shows.
    StraightGaDimensions dims({900, 20, false, false, false});
    ASSERT_TRUE(dims.setOverallWidth(2000).accepted);
    ASSERT_TRUE(dims.setCentreFlange(16).accepted);
    EXPECT_EQ(dims.finnedLength(), 1832);
    // With a centre flange of 16 the limits become 1862 to 2032, and 2000 lies between them.
    EXPECT_EQ(dims.widthLimits().min, 1862);
    EXPECT_EQ(dims.widthLimits().max, 2032);
    EXPECT_EQ(dims.overallWidth(), 2000) << "within the new limits: kept";

    ASSERT_TRUE(dims.setCentreFlange(50).accepted);
    // 2100 is the top limit under a flange of 50 but lies above 2032, so the next change of flange
    // must move it.
    ASSERT_TRUE(dims.setOverallWidth(2100).accepted);
    ASSERT_TRUE(dims.setCentreFlange(16).accepted);
    // With finnedLength at 1832, that is 1832 + 100 = 1932.
    EXPECT_EQ(dims.overallWidth(), 1932) << "outside the new limits: back to FL + 100";
    // Changing the centre flange leaves the flange depth at 50.
    EXPECT_EQ(dims.flangeDepth(), 50);
}

// Refused values keep the old value and give the dialog's title and message; the
// limits hold on both sides, and no number at all (a value too large for one) is
// refused like any other.
TEST(GaDimensions, RefusalsKeepTheOldValue)
{
    // All three objects start from their defaults; the checks after the loop compare against those
    // defaults to show that no refusal changed anything.
    StraightGaDimensions straight({900, 20, false, false, false});
    HorseshoeGaDimensions horseshoe({20, 1800, 3, false});
    CombinationGaDimensions combination({20, 1800, 2, true, false, ""});
    struct Case {
        const char* what;
        dims::Verdict verdict;
        const char* title;
        const char* message;
    };
    // An empty optional, passed where a width or a connection length is expected.
    const std::optional<int32_t> none;
    // clang-format off
    const Case cases[] = {
        {"centre flange 14",     straight.setCentreFlange(14),           "Invaild Entry",             "Invaild Input,  Please enter value between 15 - 100"},
        {"centre flange 101",    straight.setCentreFlange(101),          "Invaild Entry",             "Invaild Input,  Please enter value between 15 - 100"},
        {"straight height 795",  straight.setOverallHeight(795),         "Invaild Overall Height",    "Invaild Input,  Please enter value between 796 - 966"},
        {"straight width none",  straight.setOverallWidth(none),         "Invaild Overall width",     "Invaild Input,  Please enter value between 1930 - 2100"},
        {"internal depth 2001",  horseshoe.setInternalDepth(2001),       "Invaild Internal Depth",    "Invaild Input,  Please enter value between 100 - 2000"},
        {"internal baffle 59",   horseshoe.setInternalBaffle(59),        "Invaild Internal Baffle",   "Invaild Input,  Please enter value between 60 - 150"},
        {"external baffle 301",  horseshoe.setExternalBaffle(301),       "Invaild External Baffle",   "Invaild Input,  Please enter value between 120 - 300"},
        {"horseshoe height 917", horseshoe.setOverallHeight(917),        "Invaild Overall Height",    "Invaild Input,  Please enter value between 796 - 916"},
        {"combination height",   combination.setOverallHeight(840),      "Invaild Overall Height",    "Invaild Input,  Please enter value between 841 - 901"},
        {"return baffle 99",     combination.setReturnBaffle(99),        "Invaild Return Baffle",     "Invaild Input,  Please enter value between 100 - 250"},
        {"front baffle 144",     combination.setFrontBaffle(144),        "Invaild Front Baffle",      "Invaild Input,  Please enter value between 145 - 350"},
        {"connection none",      combination.setConnectionLength(none),  "Invaild Connection Length", "Invaild Input,  Please enter value between 100 - 300"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.verdict.accepted);
        EXPECT_EQ(c.verdict.title, c.title);
        EXPECT_EQ(c.verdict.message, c.message);
    }
    // Each object still holds its default after its refusals; the depth of 360 and connection
    // length of 150 are defaults asserted nowhere else.
    EXPECT_EQ(straight.centreFlange(), 50);
    EXPECT_EQ(straight.overallHeight(), 866);
    EXPECT_EQ(horseshoe.internalDepth(), 360);
    EXPECT_EQ(combination.overallHeight(), 851);
    EXPECT_EQ(combination.connectionLength(), 150);
}

// Rows with a connection text get a smaller default front baffle: 115 for "2 inch" and 100 in the
// last row, against 145 otherwise.
TEST(GaDimensions, CombinationDefaultsAndFlangeDepth)
{
    struct Case {
        const char* what;
        CombinationGaDimensions::Unit unit;
        int32_t overallHeight, minHeight, maxHeight, flangeDepth, returnBaffle, frontBaffle;
    };
    // clang-format off
    const Case cases[] = {
        {"drainpan, 2 rows",           {20, 1800, 2, true,  false, ""},           851, 841, 901, 25, 100, 145},
        {"no drainpan, 3 rows",        {20, 1800, 3, false, false, ""},           816, 796, 916, 25, 120, 145},
        {"2 inch connection",          {20, 1800, 3, false, false, "2 inch"},     816, 796, 916, 25, 120, 115},
        {"41 tubes in two sections",   {41, 1800, 3, false, true,  "1 inch"},     854, 834, 954, 25, 120, 100},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CombinationGaDimensions dims(c.unit);
        EXPECT_EQ(dims.overallHeight(), c.overallHeight);
        EXPECT_EQ(dims.heightLimits().min, c.minHeight);
        EXPECT_EQ(dims.heightLimits().max, c.maxHeight);
        EXPECT_EQ(dims.flangeDepth(), c.flangeDepth);
        EXPECT_EQ(dims.returnBaffle(), c.returnBaffle);
        // The default baffles sit at the lower end of their limits, so each minimum equals the
        // row's expected default.
        EXPECT_EQ(dims.returnBaffleLimits().min, c.returnBaffle);
        EXPECT_EQ(dims.frontBaffle(), c.frontBaffle);
        EXPECT_EQ(dims.frontBaffleLimits().min, c.frontBaffle);
        // The width adds both baffles to the unit's 1800: for the drainpan row, 100 + 1800 + 145 =
        // 2045.
        EXPECT_EQ(dims.overallWidth(), c.returnBaffle + 1800 + c.frontBaffle);
        // The depth is 500 in every row, whatever the unit.
        EXPECT_EQ(dims.overallDepth(), 500);
    }
}

TEST(GaDimensions, HorseshoeBafflesStaySixtyApart)
{
    HorseshoeGaDimensions dims({20, 1800, 3, false});
    EXPECT_EQ(dims.overallDepth(), 580);
    EXPECT_EQ(dims.endPlateWidth(), 110);
    EXPECT_EQ(dims.overallHeight(), 816);
    EXPECT_EQ(dims.flangeWidth(), 25.0);

    // Setting the internal baffle to 100 pushes the external one to 100 + 60 = 160. The change is
    // accepted, with an empty title and a note as its message.
    dims::Verdict verdict = dims.setInternalBaffle(100);
    EXPECT_TRUE(verdict.accepted);
    EXPECT_EQ(verdict.title, "");
    EXPECT_EQ(verdict.message, dims::kExternalBaffleMovedNote);
    EXPECT_EQ(dims.externalBaffle(), 160);
    // The width is the external baffle plus the unit's 1800 plus 60.
    EXPECT_EQ(dims.overallWidth(), 160 + 1800 + 60);

    // Lowering the external baffle to 150 pulls the internal one down to 150 - 60 = 90.
    verdict = dims.setExternalBaffle(150);
    EXPECT_EQ(verdict.message, dims::kInternalBaffleMovedNote);
    EXPECT_EQ(dims.internalBaffle(), 90);

    // 200 leaves a gap of 110 to the internal baffle of 90.
    verdict = dims.setExternalBaffle(200);
    EXPECT_TRUE(verdict.accepted);
    EXPECT_EQ(verdict.message, "") << "60 mm apart or more: nothing moved";
    EXPECT_EQ(dims.internalBaffle(), 90);
}
