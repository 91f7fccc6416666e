/*
 * Maps a stored column name to the caption the quote manager shows for it, by a linear search of a
 * fixed table that ignores case.
 */
#include "app/quotemanager/FieldCaptions.h"

#include <array>
#include <utility>

namespace vexa::app {

QString fieldCaption(const QString& column)
{
    // clang-format off
    static const std::array<std::pair<const char*, const char*>, 12> captions{{
        {"Carriage",        "Freight"},
        {"Discount",        "Discount"},
        {"Installation",    "Installation"},
        {"QuoteNote",       "Quote Note"},
        {"DeliveryWeek",    "Delivery (working weeks)"},
        {"DeliveryAddress", "Delivery Address"},
        {"Username",        "Username"},
        {"Mark",            "Mark"},
        {"Qty",             "Qty"},
        {"Handing",         "Handing"},
        {"Refrigerant",     "Refrigerant"},
        {"CustomerAccount", "Company"},
    }};
    // clang-format on
    for (const auto& [stored, caption] : captions) {
        // Case is ignored, so carriage and CARRIAGE both give Freight; a name not in the table is
        // returned unchanged.
        if (column.compare(QLatin1String(stored), Qt::CaseInsensitive) == 0) {
            return QLatin1String(caption);
        }
    }
    return column;
}

} // namespace vexa::app
