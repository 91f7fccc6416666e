/*
 * Turns a straight heat pipe's choices into drawing content: the template file name from
 * orientation and drain pan, the casing depth from the eliminators, and the dimension bookmarks
 * with their texts. startStraightDrawing chains them by opening the template, writing the
 * dimensions and then the Stacked note. It returns the open document for the caller to finish.
 */
#include "engine/ga/StraightDrawing.h"

namespace vexa::ga {

namespace {

// Moisture eliminators behind the coil make the casing 180 mm deeper.
constexpr int32_t kDepthWithEliminators_mm = 365;
constexpr int32_t kDepthWithoutEliminators_mm = 185;

} // namespace

int32_t straightOverallDepth(bool eliminators)
{
    return eliminators ? kDepthWithEliminators_mm : kDepthWithoutEliminators_mm;
}

std::string straightTemplate(bool horizontal, bool drainpan)
{
    // Example: horizontal with a drain pan gives HorizontalStraightHeatpipeDrainpan.dotx, and
    // vertical without one gives VerticalStraightHeatpipe.dotx, because the empty string adds
    // nothing.
    return std::string(horizontal ? "Horizontal" : "Vertical") + "StraightHeatpipe" +
           (drainpan ? "Drainpan" : "") + ".dotx";
}

std::vector<BookmarkText> straightBookmarks(const StraightDimensions& d)
{
    // Each flange dimension fills two bookmarks with the same text, so both flanges on the drawing
    // show one value.
    std::vector<BookmarkText> bookmarks{
        {"OverallHeight", dimensionText(d.overallHeight)},
        {"OverallWidth", dimensionText(d.overallWidth)},
        {"OverallDepth", dimensionText(d.overallDepth)},
        {"SupplyAir", dimensionText(d.supplyAir)},
        {"FinnedLength", dimensionText(d.finnedLength)},
        {"FlangeWidth1", dimensionText(d.flangeWidth)},
        {"FlangeWidth2", dimensionText(d.flangeWidth)},
        {"ExtractAir", dimensionText(d.extractAir)},
        {"CentreFlangeWidth1", dimensionText(d.centreFlangeWidth)},
        {"CentreFlangeWidth2", dimensionText(d.centreFlangeWidth)},
        {"FlangeDepth1", dimensionText(d.flangeDepth)},
        {"FlangeDepth2", dimensionText(d.flangeDepth)},
    };
    // The templates draw the eliminators inside the bookmark Eliminators; the
    // depth is the one sign of them that the dimension dialog passes on.
    if (d.overallDepth < kDepthWithEliminators_mm) {
        // Any depth below 365, such as 185, empties the bookmark and so takes the eliminators off
        // the drawing; a depth of 365 or more leaves them as the template draws them.
        bookmarks.push_back({"Eliminators", ""});
    }
    return bookmarks;
}

GaDocument startStraightDrawing(bool horizontal, std::string_view drainpanType,
                                const StraightDimensions& dimensions,
                                const std::optional<std::string>& stacked)
{
    GaDocument document(straightTemplate(horizontal, hasDrainpan(drainpanType)));
    document.write(straightBookmarks(dimensions));
    document.writeStacked(stacked);
    return document;
}

} // namespace vexa::ga
