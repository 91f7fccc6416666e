/*
 * Turns a combination unit's dimensions into the drawing it fills in. combinationTemplate picks
 * the Word template from drain pan, coil kind and hand. combinationBookmarks lists the bookmark
 * texts, caseBookmarks first for the case and then the dimensions every case shares.
 * startCombinationDrawing opens the template, writes that list and then the Stacked note. The
 * flange depth and front baffle rules here are the same ones the dimension rules call, so the
 * drawing and the dialog's checks share one formula.
 */
#include "engine/ga/CombinationDrawing.h"

#include "engine/common/NumberText.h"
#include "engine/state/DesignState.h"

#include <cmath>

namespace vexa::ga {

namespace {

// 38.1 mm: the tube pitch of the coil face.
constexpr double kTubePitch_mm = 38.1;
// The unit's casing is 500 mm deep whatever the coil.
constexpr int32_t kOverallDepth_mm = 500;
// The duct stands 60 mm clear of the drain pan's flange.
constexpr int32_t kDuctClearance_mm = 60;

constexpr std::string_view kRightHandNote = "NOTE. CONNECTIONS SHOWN ON LHS LOOKING IN DIRECTION OF AIRFLOW";
// The left-hand drawing that also serves a right-hand unit is titled for the unit.
constexpr std::string_view kRightHand = "RIGHT HAND";
constexpr std::string_view kRightHandConnections =
    "RIGHT HAND: COIL CONNECTIONS ON RHS LOOKING IN DIRECTION OF AIRFLOW";

// Upper-cases ASCII letters only, so "1 1/2 inch" is drawn as "1 1/2 INCH"; digits, blanks and
// other bytes stay as they are.
std::string capitals(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

void caseBookmarks(const CombinationDrawing& d, std::vector<BookmarkText>& out)
{
    const std::string flangeDepth = dimensionText(d.flangeDepth);
    // With 8 tubes and a drain pan, the overall height is 393 and the flange depth 25, so the duct
    // height is 393 - 25 - 60 = 308.
    const std::string ductHeight = dimensionText(d.overallHeight - d.flangeDepth - kDuctClearance_mm);
    const std::string connectionSize = capitals(d.connectionSize);
    if (d.coil == CoilKind::Refrigerant) {
        // Refrigerant connections are not sized on the drawing.
        if (d.drainpan) {
            out.push_back({"FlangeDepth1", flangeDepth});
        }
        out.push_back({"INLET", ""});
        out.push_back({"OUTLET", ""});
        if (d.drainpan) {
            out.push_back({"DuctHeight", ductHeight});
        }
        return;
    }
    // A chilled water unit with a drain pan writes its flange depth here. Without a drain pan,
    // FlangeDepth1 and FlangeDepth2 are written later in combinationBookmarks.
    if (d.drainpan) {
        out.push_back({"ConnectionSize", connectionSize});
        out.push_back({"DuctHeight", ductHeight});
        out.push_back({"FlangeDepth1", flangeDepth});
        return;
    }
    // Only the left-hand-only template (chilled water, no drain pan) reaches here, so a right-hand
    // unit gets its title and notes written into it.
    if (d.hand == Hand::Right) {
        out.push_back({"ConnectionLength", dimensionText(d.connectionLength)});
        out.push_back({"Note", std::string(kRightHandNote)});
        out.push_back({"Hand", std::string(kRightHand)});
        out.push_back({"HandNote", std::string(kRightHandConnections)});
    }
    out.push_back({"ConnectionSize", connectionSize});
}

} // namespace

int32_t combinationFlangeDepth(int32_t overallHeight_mm, int32_t tubesHigh, bool drainpan)
{
    if (drainpan) {
        // 8 tubes with a drain pan at 393 mm: floor(304.8 + 64) = 368, so the flange depth is 25.
        // Without a drain pan at 358 mm: (358 - 308) / 2 = 25. An odd difference leaves a half for
        // num::toInt32 to make whole.
        return num::toInt32(overallHeight_mm - std::floor(tubesHigh * kTubePitch_mm + 64));
    }
    return num::toInt32((overallHeight_mm - std::floor(tubesHigh * kTubePitch_mm + 4)) / 2);
}

int32_t frontBaffleMinimum(std::string_view connectionSize)
{
    // These are exact, case-sensitive matches, so the size must be given as the coil selection
    // writes it, not in the drawn capitals.
    if (connectionSize == "3/4 inch" || connectionSize == "1 inch" || connectionSize == "1 1/4 inch" ||
        connectionSize == "1 1/2 inch") {
        return 100;
    }
    if (connectionSize == "2 inch") {
        return 115;
    }
    if (connectionSize == "2 1/2 inch") {
        return 130;
    }
    return 145;
}

std::string drawnConnectionSize(const DesignState& ds, CoilKind coil)
{
    return coil == CoilKind::ChilledWater ? ds.connectionSize : std::string();
}

std::string combinationTemplate(bool drainpan, CoilKind coil, Hand hand)
{
    const bool refrigerant = coil == CoilKind::Refrigerant;
    // Chilled water without a drain pan ignores the hand. Otherwise the name is built from parts:
    // refrigerant with a drain pan, right hand, gives "RefrigerantHeatpipeDrainpanRIGHT.dotx".
    if (!drainpan && !refrigerant) {
        return "CombinationHeatpipeLEFT.dotx";
    }
    return std::string(refrigerant ? "Refrigerant" : "Combination") + "Heatpipe" +
           (drainpan ? "Drainpan" : "") + (hand == Hand::Left ? "LEFT" : "RIGHT") + ".dotx";
}

std::vector<BookmarkText> combinationBookmarks(const CombinationDrawing& d)
{
    std::vector<BookmarkText> out;
    caseBookmarks(d, out);
    const std::string flangeDepth = dimensionText(d.flangeDepth);
    out.push_back({"OverallHeight", dimensionText(d.overallHeight)});
    out.push_back({"OverallWidth", dimensionText(d.returnBaffle + d.finnedLength + d.frontBaffle)});
    out.push_back({"OverallDepth", dimensionText(kOverallDepth_mm)});
    out.push_back({"ReturnBaffle", dimensionText(d.returnBaffle)});
    out.push_back({"FinnedLength", dimensionText(d.finnedLength)});
    if (!d.drainpan) {
        out.push_back({"FlangeDepth1", flangeDepth});
        out.push_back({"FlangeDepth2", flangeDepth});
    }
    out.push_back({"FrontBaffle", dimensionText(d.frontBaffle)});
    out.push_back({"ConnectionLength", dimensionText(d.connectionLength)});
    return out;
}

GaDocument startCombinationDrawing(const CombinationDrawing& drawing, const std::string& stacked)
{
    GaDocument document(combinationTemplate(drawing.drainpan, drawing.coil, drawing.hand));
    document.write(combinationBookmarks(drawing));
    document.writeStacked(stacked);
    return document;
}

} // namespace vexa::ga
