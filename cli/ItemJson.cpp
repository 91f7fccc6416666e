/*
 * Turns an Item into a JSON object by expanding the item's column X-macro twice. The first pass
 * counts the columns that have a JSON place, which sizes an array. The second pass stores each
 * such column's value at its place, and then the array is copied into the object.
 */
#include "cli/ItemJson.h"

#include <array>
#include <type_traits>

namespace vexa::cli {

namespace {

// How many properties the JSON object holds.
#define VEXA_JSON_COUNT(Name, Type, Column, Codec, Written, JsonPlace, View) +((JsonPlace) > 0 ? 1 : 0)
#define VEXA_NOTHING(...)
// Each column adds +1 or +0: columns at places 1, 0 and 2 give 0 +1 +0 +1, so two slots.
constexpr size_t kJsonProperties = 0 VEXA_ITEM_COLUMNS(VEXA_JSON_COUNT, VEXA_JSON_COUNT, VEXA_NOTHING);
#undef VEXA_JSON_COUNT

using Properties = std::array<std::pair<const char*, Json>, kJsonProperties>;

// Puts a property at its place; enumerations as their whole-number values.
template <int Place, typename Get>
void place(Properties& properties, const char* name, Get&& get)
{
    // A column at place 0 compiles to nothing, so its getter is never called; a column at place 3
    // lands in slot 2.
    if constexpr (Place > 0) {
        using Value = std::decay_t<decltype(get())>;
        if constexpr (std::is_enum_v<Value>) {
            properties[Place - 1] = {name, static_cast<int32_t>(get())};
        } else {
            properties[Place - 1] = {name, get()};
        }
    }
}

} // namespace

Json itemJson(const Item& item)
{
    Properties properties;
#define VEXA_JSON_PROPERTY(Name, Type, Column, Codec, Written, JsonPlace, View)                              \
    place<JsonPlace>(properties, #Name, [&] { return item.Name(); });
    VEXA_ITEM_COLUMNS(VEXA_JSON_PROPERTY, VEXA_JSON_PROPERTY, VEXA_NOTHING)
#undef VEXA_JSON_PROPERTY
#undef VEXA_NOTHING
    Json json = Json::object();
    for (auto& [name, value] : properties) {
        json[name] = std::move(value);
    }
    return json;
}

} // namespace vexa::cli
