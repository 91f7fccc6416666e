/*
 * Turns an item into the captioned rows of the View window. VEXA_ITEM_COLUMNS is expanded with
 * macros that call addRow for each property and each computed column. Each call gives a place, a
 * tab, a section, a caption, a viewformat type that writes the value and a viewshown type that
 * decides whether the value applies. Rows whose place is not positive are dropped at compile time,
 * the rest are sorted by place, and values that do not apply read "n/a".
 */
#include "app/quotemanager/ViewItemRows.h"

#include "app/common/EnumText.h"

#include "app/quotemanager/QuoteText.h"
#include "engine/quotestore/Item.h"

#include <algorithm>
#include <utility>

namespace vexa::app {

namespace {

// The text for every row whose Shown test fails.
const QString kNotApplicable = QStringLiteral("n/a");

} // namespace

// How the View window writes a value: the formats the item's column table names.
namespace viewformat {

struct Plain {
    static QString text(const Item&, double value) { return plainText(value); }
};

struct Whole {
    template <typename T>
    static QString text(const Item&, T value)
    {
        return QString::number(value);
    }
};

struct Text {
    static QString text(const Item&, const std::string& value) { return QString::fromStdString(value); }
};

// Any casing other than Stainless is written as Galvanised.
struct Casing {
    static QString text(const Item&, CasingMat value)
    {
        return qText(value == CasingMat::Stainless ? CasingMat::Stainless : CasingMat::Galvanised);
    }
};

// A heat pipe only unit is a horseshoe or a straight one; every other is a combination.
struct UnitStyle {
    // Any type other than heat pipe only shows Combination, whatever the stored style; a
    // heat-pipe-only unit shows Horseshoe for that value and Straight for anything else.
    static QString text(const Item& item, HeatpipeStyling value)
    {
        if (item.OptHeatpipeType() != Heatpipe::Heat_Pipe_Only) {
            return qText(HeatpipeStyling::Combination_Heatpipe);
        }
        return qText(value == HeatpipeStyling::Horseshoe_Heatpipe ? HeatpipeStyling::Horseshoe_Heatpipe
                                                                  : HeatpipeStyling::Straight_Heatpipe);
    }
};

struct DrainpanName {
    static QString text(const Item&, Drainpan value)
    {
        // When textOf has no text for the value, the row reads "N/A" in capitals, unlike
        // kNotApplicable.
        return textOf(value) ? qText(value) : QStringLiteral("N/A");
    }
};

struct DrainpanMaterial {
    static QString text(const Item&, bool stainless)
    {
        return stainless ? QStringLiteral("Stainless Steel") : QStringLiteral("Galvanised Sheet");
    }
};

struct OrientationName {
    static QString text(const Item&, Orient value)
    {
        // Any value other than Ver is written as Hor.
        return qText(value == Orient::Ver ? Orient::Ver : Orient::Hor);
    }
};

struct YesNo {
    static QString text(const Item&, bool value)
    {
        return value ? QStringLiteral("Yes") : QStringLiteral("No");
    }
};

} // namespace viewformat

// When the View window shows a value rather than "n/a".
namespace viewshown {

struct Always {
    static bool test(const Item&) { return true; }
};

struct Water {
    static bool test(const Item& item) { return item.OptHeatpipeType() == Heatpipe::Chilled_Water; }
};

struct Refrigerant {
    static bool test(const Item& item) { return item.OptHeatpipeType() == Heatpipe::Refrigerant; }
};

struct WaterOrRefrigerant {
    static bool test(const Item& item) { return Water::test(item) || Refrigerant::test(item); }
};

struct Straight {
    static bool test(const Item& item) { return item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe; }
};

struct WithDrainpan {
    static bool test(const Item& item) { return item.DrainpanType() != Drainpan::None; }
};

} // namespace viewshown

namespace {

using PlacedRows = std::vector<std::pair<int, ViewRow>>;

// get is called only when Shown passes, so values of columns that do not apply are never read; a
// Place of zero or less adds nothing.
template <int Place, typename Format, typename Shown, typename Get>
void addRow(PlacedRows& rows, const Item& item, const char* tab, const char* section, const char* caption,
            Get&& get)
{
    if constexpr (Place > 0) {
        rows.push_back({Place,
                        {QString::fromUtf8(tab), QString::fromUtf8(section), QString::fromUtf8(caption),
                         Shown::test(item) ? Format::text(item, get()) : kNotApplicable}});
    }
}

} // namespace

// e.g. item 12 with mark AHU-1 gives "Item Number: 12 Reference: AHU-1".
QString viewCaption(const Item& item)
{
    return QStringLiteral("Item Number: %1 Reference: %2")
        .arg(item.ItemNo())
        .arg(QString::fromStdString(item.Mark()));
}

std::vector<ViewRow> viewRows(const Item& item)
{
    const ItemKey key{};
    PlacedRows placed;
// VEXA_VIEW_ROW opens the addRow call and leaves it open; the two macros below append the getter
// lambda and close it. Each View argument is a parenthesised list of six, so "VEXA_VIEW_ROW View"
// becomes a call of VEXA_VIEW_ROW.
#define VEXA_VIEW_ROW(place, tab, section, caption, format, shown)                                           \
    addRow<place, viewformat::format, viewshown::shown>(placed, item, tab, section, caption,
// For a stored property, the getter calls the item's accessor of that name.
#define VEXA_VIEW_PROPERTY(Name, Type, Column, Codec, Written, JsonPlace, View)                              \
    VEXA_VIEW_ROW View[&]                                                                                    \
    {                                                                                                        \
        return item.Name();                                                                                  \
    });
// For a computed column, the lambda returns the column's value expression, capturing by reference.
#define VEXA_VIEW_COMPUTED(Column, value, Codec, Written, View)                                              \
    VEXA_VIEW_ROW View[&]                                                                                    \
    {                                                                                                        \
        return value;                                                                                        \
    });
    // Rows are added in column-table order; the same property macro serves the first two kinds of
    // column.
    VEXA_ITEM_COLUMNS(VEXA_VIEW_PROPERTY, VEXA_VIEW_PROPERTY, VEXA_VIEW_COMPUTED)
#undef VEXA_VIEW_ROW
#undef VEXA_VIEW_PROPERTY
#undef VEXA_VIEW_COMPUTED
    std::sort(placed.begin(), placed.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<ViewRow> rows;
    rows.reserve(placed.size());
    // The rows are moved out and their places dropped.
    for (auto& [place, row] : placed) {
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace vexa::app
