/*
 * Turns one quoted item into named texts for a letter template, and supplies the template's coil
 * labels and the rows to drop for each item kind. itemBookmarks gathers (number, text) pairs: rows
 * 1 to 19 and 29 for every item, then construction or coil rows chosen by OptHeatpipeType, then 26
 * to 28. It puts the place letter from itemLetter in front of each number, after Item<p> and
 * Mark<p>. The pairs keep the order they were added in, not numeric order. coilLabels and
 * unusedScheduleRows depend only on the item kind.
 */
#include "engine/quotedocs/ItemBookmarks.h"

#include "engine/common/NumberText.h"
#include "engine/state/EnumerationText.h"

#include <stdexcept>

namespace vexa::quotedocs {

namespace {

std::string plain(double value)
{
    return num::shortestText(value);
}

// An air state as "24.0 /" and "18.0", the dry bulb's stroke leading to the wet bulb.
std::string dryBulb(double value)
{
    return num::format(value, "00.0") + " /";
}

std::string wetBulb(double value)
{
    return num::format(value, "00.0");
}

std::string drainpanMaterial(const Item& item)
{
    // Compares printed names rather than enum values, so a value outside the enumeration, which
    // drainpanName prints as no drain pan, also gives "n/a".
    if (drainpanName(item.DrainpanType()) == toText(Drainpan::None)) {
        return "n/a";
    }
    return item.StainlessSteelDrainpan() ? "Stainless Steel" : "Galvanised Steel";
}

std::string yesNo(bool value)
{
    return value ? "Yes" : "No";
}

// The construction rows 20 to 25 of a heat-pipe-only item.
void heatPipeOnlyConstruction(const Item& item, std::vector<std::pair<int, std::string>>& data)
{
    // Any casing material other than stainless prints as galvanised. Likewise, below, any
    // orientation other than vertical prints as horizontal.
    data.emplace_back(
        20, std::string(toText(item.CasingMaterial() == CasingMat::Stainless ? CasingMat::Stainless
                                                                             : CasingMat::Galvanised)));
    const bool straight = item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe;
    if (straight) {
        data.emplace_back(21, std::string(toText(HeatpipeStyling::Straight_Heatpipe)));
        data.emplace_back(22, drainpanName(item.DrainpanType()));
        data.emplace_back(23, drainpanMaterial(item));
        data.emplace_back(24,
                          std::string(toText(item.Orientation() == Orient::Ver ? Orient::Ver : Orient::Hor)));
        data.emplace_back(25, yesNo(item.Eliminators()));
        return;
    }
    // Any other style keeps the template's unit type and prints as a horseshoe.
    if (item.HeatpipeStyle() == HeatpipeStyling::Horseshoe_Heatpipe) {
        // Only a horseshoe writes row 21; other non-straight styles leave it unset.
        data.emplace_back(21, std::string(toText(HeatpipeStyling::Horseshoe_Heatpipe)));
    }
    // A non-straight heat pipe prints rows 22 to 25 as no drain pan and "n/a", whatever the item
    // holds.
    data.emplace_back(22, std::string(toText(Drainpan::None)));
    data.emplace_back(23, "n/a");
    data.emplace_back(24, "n/a");
    data.emplace_back(25, "n/a");
}

void coilData(const Item& item, std::vector<std::pair<int, std::string>>& data)
{
    data.emplace_back(30, trimmed(item.FinType_CC()));
    data.emplace_back(31, std::to_string(item.FPI_CC()));
    data.emplace_back(32, std::to_string(item.Rows_CC()));
    // Rows 33 onward mean different things per coil kind. Chilled water fills 33 to 37, while
    // other coils fill 33 to 36. This is why coilLabels swaps its label set and unusedScheduleRows
    // drops CoilLabel37 for a refrigerant coil.
    if (item.OptHeatpipeType() == Heatpipe::Chilled_Water) {
        data.emplace_back(33, plain(item.InletWaterTemp()));
        data.emplace_back(34, plain(item.OutletWaterTemp()));
        data.emplace_back(35, plain(item.AirPressureDrop()));
        data.emplace_back(36, plain(item.FluidPressureDrop()));
        data.emplace_back(37, item.ConnectionSize());
    } else {
        data.emplace_back(33, plain(item.AirPressureDrop()));
        data.emplace_back(34, plain(item.EvaporatingTemp()));
        data.emplace_back(35, item.InletConnectionSize());
        data.emplace_back(36, item.OutletConnectionSize());
    }
    // The casing here prints in full words rather than through toText. Row 21 is always "Combi",
    // and no row 24 is written, matching the A24 row that unusedScheduleRows drops for coil kinds.
    data.emplace_back(20,
                      item.CasingMaterial() == CasingMat::Stainless ? "Stainless Steel" : "Galvanised Steel");
    data.emplace_back(21, "Combi");
    data.emplace_back(22, drainpanName(item.DrainpanType()));
    data.emplace_back(23, drainpanMaterial(item));
    // A chilled-water coil always prints "No" for eliminators, whatever the item says.
    data.emplace_back(25,
                      item.OptHeatpipeType() == Heatpipe::Chilled_Water ? "No" : yesNo(item.Eliminators()));
}

} // namespace

char itemLetter(int place)
{
    // Only places 1 to 5 map to a letter, so place 3 gives 'C'. Anything else throws
    // std::out_of_range.
    if (place < 1 || place > 5) {
        throw std::out_of_range("an item's place on a page is 1 to 5");
    }
    return static_cast<char>('A' + place - 1);
}

std::string trimmed(std::string_view text)
{
    // Only blanks and tabs are stripped; newlines and other whitespace stay. Empty or all-blank
    // text gives an empty string.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    // For "  ab ", first is 2 and last is 3, so substr(2, 2) gives "ab".
    return std::string(text.substr(first, last - first + 1));
}

std::string drainpanName(Drainpan type)
{
    // A value outside the enumeration prints as no drain pan, as it always has.
    return std::string(textOf(type).value_or(toText(Drainpan::None)));
}

std::vector<Bookmark> itemBookmarks(const Item& item, int place)
{
    // Place 2, for example, gives the bookmarks B1 to B37, led by Item2 and Mark2.
    const std::string letter(1, itemLetter(place));
    std::vector<std::pair<int, std::string>> data = {
        {1, plain(item.AirFlowRate())},
        {2, std::to_string(item.Height())},
        {3, std::to_string(item.Width())},
        {4, plain(item.AirVelocity())},
        {5, item.FinMaterial()},
        {6, plain(item.PreCoolSaving())},
        {7, plain(item.Duty())},
        {8, plain(item.ReHeatSaving())},
        {9, dryBulb(item.DB1())},
        {10, wetBulb(item.WB1())},
        {11, dryBulb(item.DB2())},
        {12, wetBulb(item.WB2())},
        {13, dryBulb(item.DB3())},
        {14, wetBulb(item.WB3())},
        {15, dryBulb(item.DB4())},
        {16, wetBulb(item.WB4())},
        {17, trimmed(item.FinType_HP())},
        {18, std::to_string(item.Rows_HP())},
        {19, std::to_string(item.FPI_HP())},
        {29, plain(item.PressureDrop())},
    };
    // Every kind other than heat-pipe-only, including any unlisted value, goes through coilData.
    if (item.OptHeatpipeType() == Heatpipe::Heat_Pipe_Only) {
        heatPipeOnlyConstruction(item, data);
    } else {
        coilData(item, data);
    }
    // Rows 26 to 28 come last for every kind.
    data.emplace_back(26, item.Sizes());
    data.emplace_back(27, std::to_string(item.Weight()));
    data.emplace_back(28, std::to_string(item.Qty()));

    std::vector<Bookmark> result;
    // The extra two slots hold the Item and Mark bookmarks pushed before the data rows.
    result.reserve(data.size() + 2);
    result.push_back({"Item" + std::to_string(place), std::to_string(item.ItemNo())});
    result.push_back({"Mark" + std::to_string(place), item.Mark()});
    for (auto& [number, text] : data) {
        // The texts are moved out because data is not used after this loop.
        result.push_back({letter + std::to_string(number), std::move(text)});
    }
    return result;
}

std::vector<Bookmark> coilLabels(Heatpipe kind)
{
    struct Row {
        const char* label;
        const char* unit;
    };
    // The rows of the chilled water and refrigerant coils, as their own letters show them.
    static const Row kChilledWater[] = {
        {"Fin type", ""},
        {"Fins per inch", ""},
        {"Rows", ""},
        {"Water on temperature", "\xC2\xB0"
                                 "C"},
        {"Water off temperature", "\xC2\xB0"
                                  "C"},
        {"Air pressure drop", "Pa"},
        {"Water pressure drop", "kPa"},
        {"Connection size", ""},
    };
    static const Row kRefrigerant[] = {
        {"Fin type", ""},
        {"Fins per inch", ""},
        {"Rows", ""},
        {"Air pressure drop", "Pa"},
        {"Evaporating temperature", "\xC2\xB0"
                                    "C"},
        {"Inlet connection", ""},
        {"Outlet connection", ""},
        {"", ""},
    };
    std::vector<Bookmark> labels;
    // Writes sixteen bookmarks, a label and a unit for each row from 30 to 37. For heat-pipe-only
    // or any other kind, all of them are empty strings; for refrigerant, row 37's label and unit
    // are empty.
    for (int n = 30; n <= 37; ++n) {
        Row row{"", ""};
        if (kind == Heatpipe::Chilled_Water) {
            // The index n - 30 maps rows 30 to 37 onto the arrays' eight entries, 0 to 7.
            row = kChilledWater[n - 30];
        } else if (kind == Heatpipe::Refrigerant) {
            row = kRefrigerant[n - 30];
        }
        labels.push_back({"CoilLabel" + std::to_string(n), row.label});
        labels.push_back({"CoilUnit" + std::to_string(n), row.unit});
    }
    return labels;
}

std::vector<std::string> unusedScheduleRows(Heatpipe kind)
{
    // Chilled water, and any value not handled by a case, falls through to the final return, which
    // drops only A24.
    switch (kind) {
    case Heatpipe::Heat_Pipe_Only: {
        std::vector<std::string> rows = {"CoilHeading"};
        for (int n = 30; n <= 37; ++n) {
            rows.push_back("CoilLabel" + std::to_string(n));
        }
        return rows;
    }
    case Heatpipe::Refrigerant:
        return {"CoilLabel37", "A24"};
    case Heatpipe::Chilled_Water:
        break;
    }
    return {"A24"};
}

} // namespace vexa::quotedocs
