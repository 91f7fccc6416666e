#pragma once

#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// The one list of the properties of the engine's objects: the design object Main
// and its costing object Cost. Each entry names the property, its type, how it is
// given and read, and whether and when it is kept with a quotation item. vexa's
// jobs let and read the properties through it, the item keeps its inputs through
// it and a re-price gives them back through it.
namespace vexa::properties {

// The kinds of value a property takes or gives.
enum class Type { Int16, Int32, Float, Double, Flag, Text, Enumeration };

// A property's value; an enumeration's is its stored number (int32_t).
using Value = std::variant<int16_t, int32_t, float, double, bool, std::string>;

template <typename Object>
struct Property {
    std::string name;
    Type type = Type::Int32;
    // Gives the object the value (of the property's type); empty: read only.
    std::function<void(Object&, const Value&)> set;
    // Reads the value back (of the property's type); empty: not read back.
    std::function<Value(const Object&)> get;
    // Kept with an item: its place among the object's kept inputs (from 1) and its
    // value as the records hold it after a calculation and costing, or nothing when
    // the chosen modes do not use it. 0 and empty: not kept.
    int keptAt = 0;
    std::function<std::optional<Value>(const DesignState&, const CostingState&)> kept;
};

// The properties of Main, in the order of its interface (vexa prints them so).
const std::vector<Property<Main>>& ofMain();
// The properties of Cost, in the order of its interface (the objects it hands out
// are not properties here).
const std::vector<Property<Cost>>& ofCost();

// The kept properties of each object, in the order they are kept.
const std::vector<const Property<Main>*>& keptOfMain();
const std::vector<const Property<Cost>*>& keptOfCost();

// The property of that name, or nullptr.
template <typename Object>
const Property<Object>* find(const std::vector<Property<Object>>& table, const std::string& name)
{
    for (const Property<Object>& property : table) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

template <typename T>
constexpr Type typeOf()
{
    if constexpr (std::is_enum_v<T>) {
        return Type::Enumeration;
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return Type::Int16;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return Type::Int32;
    } else if constexpr (std::is_same_v<T, float>) {
        return Type::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return Type::Double;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Type::Flag;
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "a property is a number, a flag, a text or an enumeration");
        return Type::Text;
    }
}

template <typename T>
Value toValue(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>);
        return static_cast<int32_t>(value);
    } else {
        return value;
    }
}

template <typename T>
T fromValue(const Value& value)
{
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(std::get<int32_t>(value));
    } else {
        return std::get<T>(value);
    }
}

// The records a kept value of the object is read from: Main's from the design
// record, Cost's from the costing record.
template <typename Object>
using RecordsOf = std::conditional_t<std::is_same_v<Object, Main>, DesignState, CostingState>;

template <typename Object>
const RecordsOf<Object>& recordsOf(const DesignState& ds, const CostingState& cs)
{
    if constexpr (std::is_same_v<Object, Main>) {
        return ds;
    } else {
        return cs;
    }
}

// One entry of a table, built by readWrite, writeOnly or readOnly from the object's
// typed setter and getter (the property's type comes from them). kept() adds how it
// is kept with an item.
template <typename Object, typename T>
class Entry {
public:
    explicit Entry(Property<Object> property) : m_property(std::move(property)) {}

    // Kept at place `at` whenever the item is kept; `read` gives the value (a T)
    // from the object's record.
    template <typename Read>
    Entry&& kept(int at, Read read) &&
    {
        return std::move(*this).kept(
            at, [](const RecordsOf<Object>&) { return true; }, read);
    }
    // Kept at place `at` when `used` says the chosen modes use it.
    template <typename Used, typename Read>
    Entry&& kept(int at, Used used, Read read) &&
    {
        static_assert(std::is_same_v<std::invoke_result_t<Read, const RecordsOf<Object>&>, T>,
                      "a kept value is read as the property's own type");
        m_property.keptAt = at;
        m_property.kept = [used, read](const DesignState& ds,
                                       const CostingState& cs) -> std::optional<Value> {
            const RecordsOf<Object>& records = recordsOf<Object>(ds, cs);
            if (!used(records)) {
                return std::nullopt;
            }
            return toValue(read(records));
        };
        return std::move(*this);
    }

    operator Property<Object>() && { return std::move(m_property); }

private:
    Property<Object> m_property;
};

template <typename T, typename Object, typename Setter>
std::function<void(Object&, const Value&)> setterOf(void (Object::*setter)(Setter))
{
    return [setter](Object& object, const Value& value) { (object.*setter)(fromValue<T>(value)); };
}

template <typename Object, typename T>
std::function<Value(const Object&)> getterOf(T (Object::*getter)() const)
{
    return [getter](const Object& object) { return toValue((object.*getter)()); };
}

template <typename Object, typename Setter, typename T>
Entry<Object, T> readWrite(const char* name, void (Object::*setter)(Setter), T (Object::*getter)() const)
{
    static_assert(std::is_same_v<std::decay_t<Setter>, T>, "a property is given and read as one type");
    return Entry<Object, T>(
        Property<Object>{name, typeOf<T>(), setterOf<T>(setter), getterOf(getter), 0, {}});
}

template <typename Object, typename Setter>
Entry<Object, std::decay_t<Setter>> writeOnly(const char* name, void (Object::*setter)(Setter))
{
    using T = std::decay_t<Setter>;
    return Entry<Object, T>(Property<Object>{name, typeOf<T>(), setterOf<T>(setter), {}, 0, {}});
}

template <typename Object, typename T>
Entry<Object, T> readOnly(const char* name, T (Object::*getter)() const)
{
    return Entry<Object, T>(Property<Object>{name, typeOf<T>(), {}, getterOf(getter), 0, {}});
}

} // namespace vexa::properties
