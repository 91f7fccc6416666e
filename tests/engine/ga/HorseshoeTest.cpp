// The horseshoe heat pipe drawing made by the engine: pitch by tube diameter, the
// hand, the unit in two sections and the heat pipe code.

#include "tests/engine/ga/GaFixture.h"

#include "engine/common/NumberText.h"
#include "engine/ga/Horseshoe.h"

using namespace vexa;
using namespace vexa::ga;
using namespace vexa::ga::test;

namespace {

// horseshoe() asks the fixture's cost each time rather than keeping a reference, so every call
// goes through the cost's own creation rule.
class HorseshoeTest : public GaTest {
protected:
    Horseshoe& horseshoe() { return cost().Horseshoe(); }

    // 20 tubes, 3 rows, 120 mm external and 60 mm internal baffles, 360 mm deep.
    void setUnit(int32_t overallHeight)
    {
        // The tube diameter chooses the tube pitch, and "12" gives the 38.1 mm pitch used in the
        // worked figures below.
        horseshoe().setTubeDiameter("12");
        horseshoe().setNumberOfTubesHigh(20);
        horseshoe().setNumberOfRows(3);
        horseshoe().setInternal_Baffle(60);
        horseshoe().setExternal_Baffle(120);
        horseshoe().setInternal_Depth(360);
        // "L" selects the left-hand template.
        horseshoe().setAirFlowDirection("L");
        horseshoe().setOverall_Height(overallHeight);
    }

    std::filesystem::path draw()
    {
        // GA does not throw here on failure: an empty path and DocumentMessage say why, and the
        // check prints the message but still returns the empty path.
        horseshoe().GA();
        EXPECT_FALSE(horseshoe().DocumentPath().empty()) << horseshoe().DocumentMessage();
        return horseshoe().DocumentPath();
    }
};

} // namespace

// Only the first call creates the object and clears the flag; a second call returns the same
// object and leaves a flag set afterwards untouched.
TEST_F(HorseshoeTest, MakingTheObjectClearsTheTwoSectionFlag)
{
    designState().TwoSectionFlag = true;
    horseshoe();
    EXPECT_FALSE(designState().TwoSectionFlag);
    designState().TwoSectionFlag = true;
    horseshoe();
    EXPECT_TRUE(designState().TwoSectionFlag) << "only when it is made";
}

TEST_F(HorseshoeTest, WritesEveryDimensionTheReferencesAndTheCode)
{
    setUnit(816);
    // The 5000 mm width is not used: the width written is 1980.0.
    horseshoe().setOverall_Width(5000); // worked out again from the external baffle
    // Blanks around the references are trimmed before they are written.
    horseshoe().setCustomer_Ref("  C-10442 ");
    horseshoe().setProject_Ref(" RIVERSIDE OFFICES");
    // The code shows 4 rows and 8 fins from the design state, not the 3 rows set on the horseshoe,
    // while the 110 mm end plates do follow those 3 rows; the finned length 1800 also comes from
    // the design state.
    const auto document = draw();
    // clang-format off
    const std::pair<const char*, const char*> expected[] = {
        {"OverallHeight", "816.0"},     {"OverallWidth", "1980.0"},   {"ExternalBaffle", "120.0"},
        {"InternalBaffle", "60.0"},     {"FinnedLength", "1800.0"},   {"FlangeWidth1", "25.5"},
        {"FlangeWidth2", "25.5"},       {"InternalDepth", "360.0"},   {"EndPlateWidth1", "110.0"},
        {"EndPlateWidth2", "110.0"},    {"Stacked", ""},
        {"CustomerRef", "C-10442"},     {"ProjectName", "RIVERSIDE OFFICES"},
        {"HeatpipeCode", " 12HP 8. 4 - 20T x 1800"},
    };
    // clang-format on
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(bookmark(document, name), text) << name;
    }
}

// Worked case for " 1/2 ": blanks are trimmed, the pitch is 31.75, floor(20 × 31.75 + 4) = 639 and
// (816 − 639) / 2 = 88.5; an empty diameter gets the same pitch as "12" and "5/8".
TEST_F(HorseshoeTest, TubePitchFollowsTheTubeDiameterInSinglePrecision)
{
    // Flange width for 20 tubes and OH 816: (816 - floor(20 x p + 4)) / 2.
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"12",    "25.5"},   // 38.1f: floor(765.99997) = 765
        {"5/8",   "25.5"},
        {"",      "25.5"},
        {"3/8",   "152.5"},  // 25.4f: floor(511.99999) = 511
        {" 1/2 ", "88.5"},   // 31.75: 639
    };
    // clang-format on
    for (const auto& [diameter, flangeWidth] : cases) {
        SCOPED_TRACE(diameter);
        setUnit(816);
        horseshoe().setTubeDiameter(diameter);
        EXPECT_EQ(bookmark(draw(), "FlangeWidth1"), flangeWidth);
    }
}

// The code is written only when the trimmed diameter reads wholly as a number; "5/8", "" and
// "12mm" leave the bookmark as the template has it, which here is empty.
TEST_F(HorseshoeTest, HeatPipeCodeStartsWithTheTubeDiameterAsANumber)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"12",    " 12HP 8. 4 - 20T x 1800"},
        {" 12 ",  " 12HP 8. 4 - 20T x 1800"},
        {"5/8",   ""},  // not a number: left as the template has it
        {"",      ""},
        {"12mm",  ""},
    };
    // clang-format on
    for (const auto& [diameter, code] : cases) {
        SCOPED_TRACE(diameter);
        setUnit(816);
        horseshoe().setTubeDiameter(diameter);
        EXPECT_EQ(bookmark(draw(), "HeatpipeCode"), code);
    }
}

// Only an exact upper-case "L" after trimming gives the left hand; "l", "R" and "" all give the
// right.
TEST_F(HorseshoeTest, AirFlowDirectionLChoosesTheLeftHand)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {" L ", "HorseshoeHeatpipeLeft.docx"},
        {"L",   "HorseshoeHeatpipeLeft.docx"},
        {"l",   "HorseshoeHeatpipeRight.docx"},
        {"R",   "HorseshoeHeatpipeRight.docx"},
        {"",    "HorseshoeHeatpipeRight.docx"},
    };
    // clang-format on
    for (const auto& [direction, file] : cases) {
        setUnit(816);
        horseshoe().setAirFlowDirection(direction);
        const auto document = draw();
        EXPECT_EQ(document.filename(), file) << direction;
        // Repeated drawings do not overwrite each other, so the file is removed to keep a later
        // case on the same template from being saved under another name.
        std::filesystem::remove(document);
    }
}

// One row and two rows both give 75 mm end plates; only more than two rows gives 110 mm.
TEST_F(HorseshoeTest, EndPlatesAreWiderForMoreThanTwoRows)
{
    // clang-format off
    const std::pair<int16_t, const char*> cases[] = {{2, "75.0"}, {3, "110.0"}, {1, "75.0"}};
    // clang-format on
    for (const auto& [rows, width] : cases) {
        setUnit(816);
        horseshoe().setNumberOfRows(rows);
        const auto document = draw();
        EXPECT_EQ(bookmark(document, "EndPlateWidth1"), width) << rows;
        EXPECT_EQ(bookmark(document, "EndPlateWidth2"), width) << rows;
    }
}

TEST_F(HorseshoeTest, TwoSectionsDrawTheLargerSection)
{
    struct Case {
        int32_t tubesHigh;
        const char* sectionHeight;
        const char* flangeWidth;
        const char* wholeHeight;
    };
    // clang-format off
    const Case cases[] = {
        // x = 10.5: 11 tubes, a = rnd(419 + 4) = 423, b = rnd(380 + 4) = 384 (10 x 38.1f is
        // just under 381), k = 38; (900 - 807) / 4 = 23.25, rnd(469.5) = 470;
        // flange width (470 - 423) / 2
        {21, "470.0", "23.5", "902.0"},
        // x = 11: a = b = 423, k = 0; (1000 - 846) / 4 = 38.5
        {22, "500.0", "38.5", "1000.0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tubesHigh);
        // A finned height of 1911 is just over the two-section limit; the design state's tube
        // count gives the split.
        designState().finnedHeight_mm = 1911;
        designState().tubesHigh = c.tubesHigh;
        // The overall heights are chosen so that both the section height and the flange width come
        // out as traced in the cases.
        setUnit(c.tubesHigh == 21 ? 900 : 1000);
        const auto document = draw();
        EXPECT_TRUE(designState().TwoSectionFlag);
        EXPECT_EQ(bookmark(document, "OverallHeight"), c.sectionHeight);
        EXPECT_EQ(bookmark(document, "FlangeWidth1"), c.flangeWidth);
        EXPECT_EQ(
            bookmark(document, "Stacked"),
            std::string("* HEAT PIPE SUPPLIED IN TWO SECTIONS STACKED ONE ON TOP OF THE OTHER. ONLY ONE OF "
                        "THE SECTIONS IS SHOWN, OVERALL HEIGHT = ") +
                c.wholeHeight + " mm *");
        // The code shows the whole unit's 21 or 22 tubes, not the 11 of the section drawn.
        EXPECT_EQ(bookmark(document, "HeatpipeCode"), " 12HP 8. 4 -" + num::S(c.tubesHigh) + "T x 1800");
        // A second drawing without setting anything again gives the same figures.
        const auto again = draw();
        EXPECT_EQ(bookmark(again, "OverallHeight"), c.sectionHeight);
        EXPECT_EQ(bookmark(again, "FlangeWidth1"), c.flangeWidth);
    }
}

TEST_F(HorseshoeTest, OneSectionEmptiesStackedAndUsesTheTubesHighSet)
{
    setUnit(816);
    // The 21 tubes set on the horseshoe, not the design state's 20, give the flange width: (816 −
    // 804) / 2 = 6.0.
    horseshoe().setNumberOfTubesHigh(21); // floor(21 x 38.1f + 4) = 804
    const auto document = draw();
    EXPECT_FALSE(designState().TwoSectionFlag);
    EXPECT_EQ(bookmark(document, "FlangeWidth1"), "6.0");
    EXPECT_EQ(bookmark(document, "Stacked"), "");
}
