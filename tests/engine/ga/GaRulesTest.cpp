// The rules every general arrangement drawing shares, the template of each kind of
// unit and the bookmarks of the combination drawing.

#include "tests/engine/ga/GaFixture.h"

#include "engine/ga/CombinationDrawing.h"
#include "engine/ga/GaDocument.h"
#include "engine/ga/HorseshoeDrawing.h"
#include "engine/ga/StraightDrawing.h"

#include <gtest/gtest.h>

using namespace vexa;
using namespace vexa::ga;
using namespace vexa::ga::test;

namespace {

// Collects the bookmark names in the order the builder yields them, so a test can compare that
// order, not just the set of names, against an expected list.
std::vector<std::string> names(const std::vector<BookmarkText>& bookmarks)
{
    std::vector<std::string> out;
    for (const BookmarkText& b : bookmarks) {
        out.push_back(b.name);
    }
    return out;
}

std::string textOf(const std::vector<BookmarkText>& bookmarks, const std::string& name)
{
    for (const BookmarkText& b : bookmarks) {
        if (b.name == name) {
            return b.text;
        }
    }
    return "<none>";
}

} // namespace

// dimensionText gives one decimal and rounds halves away from zero: 219.25 and -1.25 are exact in
// binary, so they are true ties and become "219.3" and "-1.3"; -0.04 rounds to "0.0" with no minus
// sign.
TEST(GaRules, NumbersCarryOneDecimalWithHalvesAwayFromZero)
{
    // clang-format off
    const std::pair<double, const char*> cases[] = {
        {1204, "1204.0"}, {49.5, "49.5"}, {50, "50.0"}, {219.25, "219.3"}, {-1.25, "-1.3"}, {0, "0.0"},
        {-0.04, "0.0"},
    };
    // clang-format on
    for (const auto& [value, text] : cases) {
        // Streaming the value names the failing case in the output.
        EXPECT_EQ(dimensionText(value), text) << value;
    }
}

// A weight of zero is taken as not yet costed and gives empty text rather than "0 kg".
TEST(GaRules, WeightInWholeKilogramsAndNoneBeforeCosting)
{
    EXPECT_EQ(weightText(212), "212 kg");
    EXPECT_EQ(weightText(1), "1 kg");
    EXPECT_EQ(weightText(0), "");
}

// The code reads name, fins per inch, ". ", rows, " - ", tubes, "T x ", length; the blank before
// each number is its sign place, so -1 tubes gives "--1T", and a name passed with a leading blank
// keeps it.
TEST(GaRules, HeatPipeCodeHasOneBlankBeforeEachNumber)
{
    EXPECT_EQ(heatpipeCode("12HP", 8, 4, 20, 1800), "12HP 8. 4 - 20T x 1800");
    EXPECT_EQ(heatpipeCode("12HP", 14, 10, 9, 600), "12HP 14. 10 - 9T x 600");
    EXPECT_EQ(heatpipeCode(" 12HP", 8, 4, 20, 1800), " 12HP 8. 4 - 20T x 1800");
    EXPECT_EQ(heatpipeCode("12HP", 8, 4, -1, 0), "12HP 8. 4 --1T x 0");
}

// 1910 mm is still one section and 1911 is two; odd tube counts give the larger section the extra
// tube and a 38 mm height difference (21 gives 11 and 38), even counts split equally with none (22
// gives 11 and 0).
TEST(GaRules, TwoSectionsAboveAFinnedHeightOf1910)
{
    EXPECT_FALSE(isTwoSections(1910));
    EXPECT_TRUE(isTwoSections(1911));
    // clang-format off
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        // tubes high, larger section, height difference
        {21, 11, 38},
        {22, 11, 0},
        {1,  1,  38},
    };
    // clang-format on
    for (const auto& [tubes, section, k] : cases) {
        const Sections s = largerSection(tubes);
        EXPECT_EQ(s.sectionTubesHigh, section) << tubes;
        EXPECT_EQ(s.heightDifference_mm, k) << tubes;
    }
}

// The note gives the whole unit: stacked it is twice the section less the difference, 2 × 1204 −
// 38 = 2370.0; side by side with a difference of 0 it is 2 × 1204 = 2408.0.
TEST(GaRules, TwoSectionNoteGivesTheWholeUnit)
{
    EXPECT_EQ(
        twoSectionNote(true, 1204, 38),
        "* HEAT PIPE SUPPLIED IN TWO SECTIONS STACKED ONE ON TOP OF THE OTHER. ONLY ONE OF THE SECTIONS IS "
        "SHOWN, OVERALL HEIGHT = 2370.0 mm *");
    EXPECT_EQ(twoSectionNote(false, 1204, 0),
              "* HEAT PIPE SUPPLIED IN TWO SECTIONS FITTED SIDE BY SIDE. ONLY ONE OF THE SECTIONS IS SHOWN, "
              "OVERALL WIDTH = 2408.0 mm *");
}

// Only these two exact texts count as a drain pan; "No Drainpan" and "Perforated Base" do not.
TEST(GaRules, OnlyFlatAndSlopingDrainpansCount)
{
    EXPECT_TRUE(hasDrainpan("Flat Drainpan"));
    EXPECT_TRUE(hasDrainpan("Sloping Drainpan"));
    EXPECT_FALSE(hasDrainpan("No Drainpan"));
    EXPECT_FALSE(hasDrainpan("Perforated Base"));
}

// One flag does two jobs: for straight units it means horizontal, for the others left hand;
// straight units ignore coil and hand, and horseshoes ignore coil and drain pan.
TEST(GaRules, TemplateOfEveryKindOfUnit)
{
    enum Style { Straight, Horseshoe, Combination };
    struct Case {
        Style style;
        bool horizontalOrLeft; // straight: horizontal; others: left hand
        bool drainpan;
        CoilKind coil;
        const char* file;
    };
    constexpr CoilKind CW = CoilKind::ChilledWater;
    constexpr CoilKind RF = CoilKind::Refrigerant;
    // clang-format off
    const Case cases[] = {
        {Straight,    true,  false, CW, "HorizontalStraightHeatpipe.dotx"},
        {Straight,    false, false, CW, "VerticalStraightHeatpipe.dotx"},
        {Straight,    true,  true,  CW, "HorizontalStraightHeatpipeDrainpan.dotx"},
        {Straight,    false, true,  CW, "VerticalStraightHeatpipeDrainpan.dotx"},
        {Horseshoe,   true,  false, CW, "HorseshoeHeatpipeLeft.dotx"},
        {Horseshoe,   false, false, CW, "HorseshoeHeatpipeRight.dotx"},
        {Combination, true,  true,  RF, "RefrigerantHeatpipeDrainpanLEFT.dotx"},
        {Combination, false, true,  RF, "RefrigerantHeatpipeDrainpanRIGHT.dotx"},
        {Combination, true,  true,  CW, "CombinationHeatpipeDrainpanLEFT.dotx"},
        {Combination, false, true,  CW, "CombinationHeatpipeDrainpanRIGHT.dotx"},
        {Combination, true,  false, RF, "RefrigerantHeatpipeLEFT.dotx"},
        {Combination, false, false, RF, "RefrigerantHeatpipeRIGHT.dotx"},
        {Combination, true,  false, CW, "CombinationHeatpipeLEFT.dotx"},
        {Combination, false, false, CW, "CombinationHeatpipeLEFT.dotx"}, // no right-hand drawing
    };
    // clang-format on
    for (const Case& c : cases) {
        // Straight cases never use this hand; they pass the flag itself as the orientation.
        const Hand hand = c.horizontalOrLeft ? Hand::Left : Hand::Right;
        switch (c.style) {
        case Straight:
            EXPECT_EQ(straightTemplate(c.horizontalOrLeft, c.drainpan), c.file);
            break;
        case Horseshoe:
            EXPECT_EQ(horseshoeTemplate(hand), c.file);
            break;
        case Combination:
            // The chilled water case with no drain pan and a right hand still expects the LEFT
            // template.
            EXPECT_EQ(combinationTemplate(c.drainpan, c.coil, hand), c.file);
            break;
        }
    }
}

// With a drain pan the depth is the overall height less a fixed 826 (851 gives 25, 901 gives 75);
// without one it is (OH − 766) / 2 rounded half to even, so 25.5 becomes 26 and 26.5 also becomes
// 26.
TEST(GaRules, CombinationFlangeDepth)
{
    // clang-format off
    const std::tuple<int32_t, int32_t, bool, int32_t> cases[] = {
        // OH, tubes high, drain pan, flange depth
        {851, 20, true,  25},  // 851 - floor(826.0)
        {816, 20, false, 25},  // (816 - 766) / 2
        {817, 20, false, 26},  // 25.5 to even
        {819, 20, false, 26},  // 26.5 to even
        {901, 20, true,  75},
    };
    // clang-format on
    for (const auto& [oh, tubes, drainpan, depth] : cases) {
        EXPECT_EQ(combinationFlangeDepth(oh, tubes, drainpan), depth) << oh;
    }
}

// Sizes up to 1 1/2 inch give 100, then 115, 130 and 145 for 2, 2 1/2 and 3 inch; any other text,
// including empty, "2 x 3 inch" and upper-case "2 INCH", falls through to 145, so the match is
// exact and case-sensitive.
TEST(GaRules, FrontBaffleFollowsTheConnectionSize)
{
    // clang-format off
    const std::pair<const char*, int32_t> cases[] = {
        {"3/4 inch", 100}, {"1 inch", 100}, {"1 1/4 inch", 100}, {"1 1/2 inch", 100},
        {"2 inch", 115},   {"2 1/2 inch", 130}, {"3 inch", 145}, {"2 x 3 inch", 145}, {"", 145},
        {"2 INCH", 145},
    };
    // clang-format on
    for (const auto& [size, baffle] : cases) {
        EXPECT_EQ(frontBaffleMinimum(size), baffle) << size;
    }
}

// Only the chilled water coil takes the design's connection size; a refrigerant coil draws none.
TEST(GaRules, CombinationDrawsTheCoilsConnectionSizeFromTheLastDesign)
{
    DesignState ds;
    ds.connectionSize = "1 1/2 inch";
    EXPECT_EQ(drawnConnectionSize(ds, CoilKind::ChilledWater), "1 1/2 inch");
    EXPECT_EQ(drawnConnectionSize(ds, CoilKind::Refrigerant), "");
}

// Each case's own bookmarks come first, then one of two shared lists; the lists differ only in
// FlangeDepth1 and FlangeDepth2, which without a drain pan sit in the shared tail.
TEST(GaRules, CombinationCaseBookmarksComeFirst)
{
    struct Case {
        bool drainpan;
        CoilKind coil;
        Hand hand;
        std::vector<std::string> order;
    };
    const std::vector<std::string> withDrainpan = {"OverallHeight",   "OverallWidth", "OverallDepth",
                                                   "ReturnBaffle",    "FinnedLength", "FrontBaffle",
                                                   "ConnectionLength"};
    const std::vector<std::string> withoutDrainpan = {"OverallHeight", "OverallWidth", "OverallDepth",
                                                      "ReturnBaffle",  "FinnedLength", "FlangeDepth1",
                                                      "FlangeDepth2",  "FrontBaffle",  "ConnectionLength"};
    // first is taken by value so a braced list can be extended in place and returned as the whole
    // expected order.
    auto then = [](std::vector<std::string> first, const std::vector<std::string>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    constexpr CoilKind CW = CoilKind::ChilledWater;
    constexpr CoilKind RF = CoilKind::Refrigerant;
    // clang-format off
    const Case cases[] = {
        {true,  RF, Hand::Left,  then({"FlangeDepth1", "INLET", "OUTLET", "DuctHeight"}, withDrainpan)},
        {true,  RF, Hand::Right, then({"FlangeDepth1", "INLET", "OUTLET", "DuctHeight"}, withDrainpan)},
        {true,  CW, Hand::Left,  then({"ConnectionSize", "DuctHeight", "FlangeDepth1"}, withDrainpan)},
        {true,  CW, Hand::Right, then({"ConnectionSize", "DuctHeight", "FlangeDepth1"}, withDrainpan)},
        {false, RF, Hand::Left,  then({"INLET", "OUTLET"}, withoutDrainpan)},
        {false, RF, Hand::Right, then({"INLET", "OUTLET"}, withoutDrainpan)},
        {false, CW, Hand::Left,  then({"ConnectionSize"}, withoutDrainpan)},
        {false, CW, Hand::Right, then({"ConnectionLength", "Note", "Hand", "HandNote", "ConnectionSize"}, withoutDrainpan)},
    };
    // clang-format on
    for (const Case& c : cases) {
        CombinationDrawing d;
        d.drainpan = c.drainpan;
        d.coil = c.coil;
        d.hand = c.hand;
        // The enums are cast to int so the failing case prints as numbers.
        EXPECT_EQ(names(combinationBookmarks(d)), c.order)
            << c.drainpan << " " << static_cast<int>(c.coil) << " " << static_cast<int>(c.hand);
    }
}

TEST(GaRules, CombinationValues)
{
    // The drawing is built directly, with no engine state, so every figure comes from the fields
    // set here.
    CombinationDrawing d;
    d.drainpan = true;
    d.overallHeight = 851;
    d.flangeDepth = combinationFlangeDepth(851, 20, true);
    d.returnBaffle = 120;
    d.finnedLength = 1800;
    d.frontBaffle = 100;
    d.connectionLength = 150;
    d.connectionSize = "1 1/2 inch";
    // OverallWidth 2020.0 equals the finned length plus both baffles here, 1800 + 120 + 100; the
    // connection size is written in upper case.
    const auto bookmarks = combinationBookmarks(d);
    // clang-format off
    const std::pair<const char*, const char*> expected[] = {
        {"ConnectionSize", "1 1/2 INCH"}, {"DuctHeight", "766.0"},   {"FlangeDepth1", "25.0"},
        {"OverallHeight", "851.0"},       {"OverallWidth", "2020.0"}, {"OverallDepth", "500.0"},
        {"ReturnBaffle", "120.0"},        {"FinnedLength", "1800.0"}, {"FrontBaffle", "100.0"},
        {"ConnectionLength", "150.0"},
    };
    // clang-format on
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(textOf(bookmarks, name), text) << name;
    }
    // Dropping the drain pan and turning to the right hand brings in the Note, Hand and HandNote
    // bookmarks.
    d.drainpan = false;
    d.hand = Hand::Right;
    EXPECT_EQ(textOf(combinationBookmarks(d), "Note"),
              "NOTE. CONNECTIONS SHOWN ON LHS LOOKING IN DIRECTION OF AIRFLOW");
    // The left-hand drawing serves, titled for the right hand.
    EXPECT_EQ(textOf(combinationBookmarks(d), "Hand"), "RIGHT HAND");
    EXPECT_EQ(textOf(combinationBookmarks(d), "HandNote"),
              "RIGHT HAND: COIL CONNECTIONS ON RHS LOOKING IN DIRECTION OF AIRFLOW");
    d.coil = CoilKind::Refrigerant;
    EXPECT_EQ(textOf(combinationBookmarks(d), "INLET"), "");
    EXPECT_EQ(textOf(combinationBookmarks(d), "ConnectionSize"), "<none>");
}

TEST(GaRules, StraightAndHorseshoeBookmarksInTheirOrder)
{
    const std::vector<std::string> straight = {"OverallHeight",      "OverallWidth", "OverallDepth",
                                               "SupplyAir",          "FinnedLength", "FlangeWidth1",
                                               "FlangeWidth2",       "ExtractAir",   "CentreFlangeWidth1",
                                               "CentreFlangeWidth2", "FlangeDepth1", "FlangeDepth2"};
    // The two straight dimension sets are both default-made and differ only in overall depth, so
    // the depth alone decides whether an Eliminators bookmark is added.
    StraightDimensions withEliminators;
    withEliminators.overallDepth = straightOverallDepth(true);
    EXPECT_EQ(names(straightBookmarks(withEliminators)), straight);
    // Without them the eliminators drawn in the template are emptied away.
    StraightDimensions without;
    without.overallDepth = straightOverallDepth(false);
    std::vector<std::string> emptied = straight;
    emptied.push_back("Eliminators");
    EXPECT_EQ(names(straightBookmarks(without)), emptied);
    EXPECT_EQ(textOf(straightBookmarks(without), "Eliminators"), "");

    // The horseshoe writes its one external baffle into two bookmarks, one for each view.
    HorseshoeDimensions horseshoe;
    horseshoe.externalBaffle = 250;
    EXPECT_EQ(names(horseshoeBookmarks(horseshoe)),
              (std::vector<std::string>{"OverallHeight", "OverallWidth", "ExternalBaffle", "ExternalBaffle2",
                                        "InternalBaffle", "FinnedLength", "FlangeWidth1", "FlangeWidth2",
                                        "InternalDepth", "EndPlateWidth1", "EndPlateWidth2"}));
    EXPECT_EQ(textOf(horseshoeBookmarks(horseshoe), "ExternalBaffle2"), "250.0") << "one value, both views";
    // The straight overall depth is 365 with eliminators and 185 without; horseshoe end plates are
    // 75 mm for 2 rows and 110 mm for 3.
    EXPECT_EQ(straightOverallDepth(true), 365);
    EXPECT_EQ(straightOverallDepth(false), 185);
    EXPECT_EQ(horseshoeEndPlateWidth(2), 75);
    EXPECT_EQ(horseshoeEndPlateWidth(3), 110);
}
