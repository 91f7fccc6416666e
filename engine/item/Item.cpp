/*
 * Backs the item's hand-written accessors and checks the column table while compiling. Handing and
 * Refrigerant are kept as the decimal text of their enumeration's number and read back through
 * storedValue. unitFlag gives the values of the computed kind-flag columns. Two static_asserts
 * reject a misnumbered Json or View place.
 */
#include "engine/item/Item.h"

#include "engine/common/EngineError.h"

#include <array>
#include <string>

namespace vexa {

namespace {

int32_t storedValue(const std::string& text)
{
    // Empty text means the property was never set; non-numeric text makes std::stoi throw
    // std::invalid_argument instead.
    if (text.empty()) {
        throw EngineError("Type mismatch");
    }
    return std::stoi(text);
}

// The places of the JSON properties are 1..n without a gap or a repeat, and no two
// View rows share a place: a misnumbered row fails the build.
#define VEXA_JSON_PLACE(Name, Type, Column, Codec, Written, Json, View) Json,
#define VEXA_VIEW_PLACE_OF(place, tab, section, caption, format, shown) place,
#define VEXA_VIEW_PLACE(Name, Type, Column, Codec, Written, Json, View) VEXA_VIEW_PLACE_OF View
#define VEXA_S_VIEW_PLACE(Column, value, Codec, Written, View) VEXA_VIEW_PLACE_OF View
#define VEXA_NOTHING(...)
// S rows have no Json place, so only F and P rows enter this list. All three row kinds have a View
// place, and NO_VIEW contributes 0.
constexpr std::array kJsonPlaces = {VEXA_ITEM_COLUMNS(VEXA_JSON_PLACE, VEXA_JSON_PLACE, VEXA_NOTHING)};
constexpr std::array kViewPlaces = {VEXA_ITEM_COLUMNS(VEXA_VIEW_PLACE, VEXA_VIEW_PLACE, VEXA_S_VIEW_PLACE)};
#undef VEXA_JSON_PLACE
#undef VEXA_VIEW_PLACE_OF
#undef VEXA_VIEW_PLACE
#undef VEXA_S_VIEW_PLACE
#undef VEXA_NOTHING

template <size_t N>
constexpr bool placesOnceEach(const std::array<int, N>& places, bool contiguous)
{
    int highest = 0;
    int count = 0;
    for (size_t i = 0; i < N; ++i) {
        // A place of 0 means the row is left out, so any number of rows may share it.
        if (places[i] == 0) {
            continue;
        }
        for (size_t j = i + 1; j < N; ++j) {
            if (places[j] == places[i]) {
                return false;
            }
        }
        highest = places[i] > highest ? places[i] : highest;
        ++count;
    }
    // With distinct places, highest equal to count means no gap. {2, 0, 1, 3} counts 3 with
    // highest 3 and passes; {1, 3} counts 2 with highest 3 and fails.
    return !contiguous || highest == count;
}

static_assert(placesOnceEach(kJsonPlaces, true),
              "the JSON places of the item's columns are not 1..n once each");
static_assert(placesOnceEach(kViewPlaces, false), "two View rows of the item's columns share a place");

} // namespace

std::optional<bool> unitFlag(const Item& item, Heatpipe kind)
{
    switch (item.OptHeatpipeType()) {
    case Heatpipe::Heat_Pipe_Only:
    case Heatpipe::Chilled_Water:
    case Heatpipe::Refrigerant:
        // For a Refrigerant item, Chilled_Water gives false and Refrigerant gives true. Any other
        // stored kind falls out of the switch to no value.
        return item.OptHeatpipeType() == kind;
    }
    return std::nullopt;
}

void Item::setID(const std::string& value)
{
    // Only the first call stores its value, even an empty one.
    if (!m_idSet) {
        m_ID = value;
        m_idSet = true;
    }
}

AirFlowDirection Item::Handing() const
{
    return static_cast<AirFlowDirection>(storedValue(m_Handing));
}

void Item::setHanding(AirFlowDirection value)
{
    m_Handing = std::to_string(static_cast<int32_t>(value));
}

Ref Item::Refrigerant() const
{
    return static_cast<Ref>(storedValue(m_Refrigerant));
}

void Item::setRefrigerant(Ref value)
{
    m_Refrigerant = std::to_string(static_cast<int32_t>(value));
}

} // namespace vexa
