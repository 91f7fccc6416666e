#include "engine/quotestore/ItemRow.h"

#include "engine/common/NumberText.h"
#include "engine/common/StoreError.h"
#include "engine/state/EnumerationText.h"

#include <QHash>
#include <QStringList>

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vexa::store {

namespace {

QVariant text(const std::string& value)
{
    return QString::fromStdString(value);
}

// An item saved without a program version or inputs keeps NULL there, as the
// rows saved before they were kept have.
QVariant optionalText(const std::string& value)
{
    return value.empty() ? QVariant(QMetaType::fromType<QString>()) : text(value);
}

// A value outside its enumeration is written as `otherwise`, as rows always were.
template <typename Enum>
QString enumText(Enum value, Enum otherwise)
{
    const std::string_view text = textOf(value).value_or(toText(otherwise));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int positionOf(const char* column);

// Reads one column of the current row by name; nulls read as empty or 0.
class RowReader {
public:
    explicit RowReader(const QSqlQuery& query) : m_query(query) {}

    QVariant value(const char* column) const { return m_query.value(positionOf(column)); }
    std::string text(const char* column) const { return value(column).toString().trimmed().toStdString(); }
    double number(const char* column) const
    {
        const QVariant stored = value(column);
        return stored.isNull() ? 0.0 : num::leadingNumber(stored.toString().toStdString());
    }
    // One of an enumeration's texts; an empty column reads as `whenEmpty`, as rows
    // saved without it always have, and any other text is refused by name.
    template <typename Enum>
    Enum choice(const char* column, Enum whenEmpty) const
    {
        const std::string stored = text(column);
        if (stored.empty()) {
            return whenEmpty;
        }
        if (const std::optional<Enum> value = findText<Enum>(stored)) {
            return *value;
        }
        throw StoreError("Reading the quotation's items", "the quotation store",
                         "the column " + std::string(column) + " holds an unknown " +
                             std::string(EnumTable<Enum>::what) + " \"" + stored + "\"");
    }
    int16_t int16(const char* column) const { return num::toInt16(number(column)); }
    int32_t int32(const char* column) const { return num::toInt32(number(column)); }
    double real(const char* column) const
    {
        const QVariant stored = value(column);
        return stored.isNull() ? 0.0 : stored.toDouble();
    }
    // A Boolean column holds true/false (PostgreSQL) or 1/0 (SQLite).
    bool flag(const char* column) const
    {
        const QVariant stored = value(column);
        if (stored.isNull()) {
            return false;
        }
        const QString asText = stored.toString().trimmed().toLower();
        return asText == QLatin1String("true") || asText == QLatin1String("t") ||
               num::leadingNumber(asText.toStdString()) != 0;
    }

private:
    const QSqlQuery& m_query;
};

// The codecs the item's column table names: how a value is written to its column
// (no value: the column is left out of the list) and how it is read back (no
// value: the property keeps its default).
namespace codec {

// A number or a flag as it is.
struct Value {
    template <typename T>
    static std::optional<QVariant> write(const T& value)
    {
        QVariant stored = value;
        return stored;
    }
    template <typename T>
    static std::optional<QVariant> write(const std::optional<T>& value)
    {
        return value ? write(*value) : std::nullopt;
    }
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item&)
    {
        if constexpr (std::is_same_v<T, double>) {
            return row.real(column);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            return row.int16(column);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return row.int32(column);
        } else {
            static_assert(std::is_same_v<T, bool>, "a Value column holds a number or a flag");
            return row.flag(column);
        }
    }
};

// Trimmed when read; a null reads as empty.
struct Text {
    static std::optional<QVariant> write(const std::string& value) { return text(value); }
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item&)
    {
        return row.text(column);
    }
};

// NULL when empty.
struct OptionalText : Text {
    static std::optional<QVariant> write(const std::string& value) { return optionalText(value); }
};

// NULL when empty, and read back exactly as it was written.
struct ExactText : OptionalText {
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item&)
    {
        return row.value(column).toString().toStdString();
    }
};

// One of an enumeration's texts: a value outside it is written as `Otherwise`, an
// empty column reads as `WhenEmpty`.
template <auto Otherwise, auto WhenEmpty>
struct Choice {
    template <typename Enum>
    static std::optional<QVariant> write(Enum value)
    {
        return QVariant(enumText(value, Otherwise));
    }
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item&)
    {
        return row.choice(column, WhenEmpty);
    }
};

using HandingChoice = Choice<AirFlowDirection::R, AirFlowDirection::R>;
using RefrigerantChoice = Choice<Ref::R134a, Ref::R134a>;
using CasingChoice = Choice<CasingMat::Stainless, CasingMat::Stainless>;
using StyleChoice = Choice<HeatpipeStyling::Horseshoe_Heatpipe, HeatpipeStyling::Combination_Heatpipe>;
using DrainpanChoice = Choice<Drainpan::None, Drainpan::None>;

// Written only for a horizontal or vertical unit; read only for a straight one.
struct OrientationChoice {
    static std::optional<QVariant> write(Orient value)
    {
        if (value == Orient::Hor || value == Orient::Ver) {
            return QVariant(enumText(value, Orient::Ver));
        }
        return std::nullopt;
    }
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item& item)
    {
        if (item.HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe) {
            return row.choice(column, Orient::Hor);
        }
        return std::nullopt;
    }
};

// An enumeration of two values as a flag: true for `IfTrue`.
template <auto IfTrue, auto IfFalse>
struct FlagFor {
    template <typename Enum>
    static std::optional<QVariant> write(Enum value)
    {
        return QVariant(value == IfTrue);
    }
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item&)
    {
        return row.flag(column) ? IfTrue : IfFalse;
    }
};

using WetBulbFlag = FlagFor<WBorRH::Wet_Bulb, WBorRH::Relative_Humidity>;
using SelectFlag = FlagFor<SELECTorRATE::Selection_Mode, SELECTorRATE::Rating_Mode>;

// The kind of unit: its own flag column (with the other two, see unitFlag), read
// from the heat-pipe-only and chilled-water flags.
struct HeatpipeUnit {
    static constexpr const char* alsoRead = "OptChilledWater";
    static std::optional<QVariant> write(Heatpipe value)
    {
        switch (value) {
        case Heatpipe::Heat_Pipe_Only:
        case Heatpipe::Chilled_Water:
        case Heatpipe::Refrigerant:
            return QVariant(value == Heatpipe::Heat_Pipe_Only);
        }
        return std::nullopt;
    }
    template <typename T>
    static std::optional<T> read(const RowReader& row, const char* column, const Item&)
    {
        return row.flag(column)              ? Heatpipe::Heat_Pipe_Only
               : row.flag("OptChilledWater") ? Heatpipe::Chilled_Water
                                             : Heatpipe::Refrigerant;
    }
};

// Written as it is, never read: a loaded item is not marked deleted, whatever its
// row says (the store deletes and restores items by their rows).
struct ValueNotRead {
    template <typename T>
    static std::optional<QVariant> write(const T& value)
    {
        return Value::write(value);
    }
};

struct Unstored {};

} // namespace codec

template <typename Codec>
constexpr bool isRead = requires(const RowReader& row, const Item& item)
{
    Codec::template read<int>(row, "", item);
};

template <typename Codec>
constexpr const char* alsoReadOf()
{
    if constexpr (requires { Codec::alsoRead; }) {
        return Codec::alsoRead;
    } else {
        return nullptr;
    }
}

// Every column a row is read from, for a SELECT list: the columns of the table's
// properties that are read, then what their codecs read besides.
const QStringList& readColumns()
{
    static const QStringList columns = [] {
        QStringList own;
        QStringList besides;
        const auto add = [&](ItemWrite written, const char* column, bool read, const char* alsoRead) {
            if (written != ItemWrite::Unstored && read) {
                own << QLatin1String(column);
            }
            if (alsoRead != nullptr) {
                besides << QLatin1String(alsoRead);
            }
        };
#define VEXA_READ_COLUMN(Name, Type, Column, Codec, Written, Json, View)                                     \
    add(ItemWrite::Written, Column, isRead<codec::Codec>, alsoReadOf<codec::Codec>());
#define VEXA_NOTHING(...)
        VEXA_ITEM_COLUMNS(VEXA_READ_COLUMN, VEXA_READ_COLUMN, VEXA_NOTHING)
#undef VEXA_READ_COLUMN
        return own + besides;
    }();
    return columns;
}

// The position of a column in the select list: a query's own look-up by name
// builds a record on every call, too slow for a quotation of a few hundred items.
// Looked up by the name's bytes, without making a QString of it for each value read.
int positionOf(const char* column)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const QString& name : readColumns()) {
            all.push_back(name.toStdString());
        }
        return all;
    }();
    static const std::unordered_map<std::string_view, int> positions = [] {
        std::unordered_map<std::string_view, int> byName;
        for (size_t index = 0; index < names.size(); ++index) {
            byName.emplace(names[index], static_cast<int>(index));
        }
        return byName;
    }();
    const auto found = positions.find(column);
    return found == positions.end() ? -1 : found->second;
}

// Adds a column of the table to `columns` when it is written as one of `Wanted`.
template <typename Codec, ItemWrite Written, ItemWrite... Wanted, typename Get>
void addColumn(std::vector<Column>& columns, QString&& name, Get&& get)
{
    if constexpr (((Written == Wanted) || ...)) {
        if (std::optional<QVariant> value = Codec::write(get())) {
            columns.emplace_back(std::move(name), std::move(*value));
        }
    }
}

// Reads a property of the table from its column.
template <typename Codec, ItemWrite Written, typename T, typename Set>
void readColumn(const RowReader& row, const char* column, Item& item, Set&& set)
{
    if constexpr (Written != ItemWrite::Unstored && isRead<Codec>) {
        if (std::optional<T> value = Codec::template read<T>(row, column, item)) {
            set(*value);
        }
    }
}

// The item's columns written as one of `Wanted`, in the table's order.
template <ItemWrite... Wanted>
std::vector<Column> writtenColumns(const Item& item, const ItemKey& key)
{
    std::vector<Column> columns;
    columns.reserve(128);
#define VEXA_WRITE_PROPERTY(Name, Type, Column, Codec, Written, Json, View)                                  \
    addColumn<codec::Codec, ItemWrite::Written, Wanted...>(columns, QStringLiteral(Column),                  \
                                                           [&] { return item.Name(); });
#define VEXA_WRITE_COMPUTED(Column, value, Codec, Written, View)                                             \
    addColumn<codec::Codec, ItemWrite::Written, Wanted...>(columns, QStringLiteral(Column),                  \
                                                           [&] { return value; });
    VEXA_ITEM_COLUMNS(VEXA_WRITE_PROPERTY, VEXA_WRITE_PROPERTY, VEXA_WRITE_COMPUTED)
#undef VEXA_WRITE_PROPERTY
#undef VEXA_WRITE_COMPUTED
    return columns;
}

} // namespace

std::vector<Column> insertOnlyColumns(const Item& item, int32_t uniqueKey, int32_t quoteNumber)
{
    return writtenColumns<ItemWrite::InsertOnly>(item, ItemKey{uniqueKey, quoteNumber});
}

std::vector<Column> alwaysColumns(const Item& item)
{
    return writtenColumns<ItemWrite::Always, ItemWrite::Bookkeeping>(item, ItemKey{});
}

bool keptInHistory(const QString& column)
{
    static const QStringList bookkeeping = [] {
        QStringList names;
#define VEXA_BOOKKEEPING(Name, Type, Column, Codec, Written, Json, View)                                     \
    if (ItemWrite::Written == ItemWrite::Bookkeeping) {                                                      \
        names << QLatin1String(Column);                                                                      \
    }
        VEXA_ITEM_COLUMNS(VEXA_BOOKKEEPING, VEXA_BOOKKEEPING, VEXA_NOTHING)
#undef VEXA_BOOKKEEPING
        return names;
    }();
    return !bookkeeping.contains(column);
}

const QStringList& itemColumnNames()
{
    static const QStringList names = [] {
        QStringList all;
#define VEXA_STORED_PROPERTY(Name, Type, Column, Codec, Written, Json, View)                                 \
    if (ItemWrite::Written != ItemWrite::Unstored) {                                                         \
        all << QLatin1String(Column);                                                                        \
    }
#define VEXA_STORED_COMPUTED(Column, value, Codec, Written, View) all << QLatin1String(Column);
        VEXA_ITEM_COLUMNS(VEXA_STORED_PROPERTY, VEXA_STORED_PROPERTY, VEXA_STORED_COMPUTED)
#undef VEXA_STORED_PROPERTY
#undef VEXA_STORED_COMPUTED
        return all;
    }();
    return names;
}

QString itemSelectList()
{
    return readColumns().join(QStringLiteral(", "));
}

Item itemFromRow(const QSqlQuery& query)
{
    const RowReader row(query);
    Item item;
#define VEXA_READ_PROPERTY(Name, Type, Column, Codec, Written, Json, View)                                   \
    readColumn<codec::Codec, ItemWrite::Written, Type>(                                                      \
        row, Column, item, [&](ItemParameter<Type> value) { item.set##Name(value); });
    VEXA_ITEM_COLUMNS(VEXA_READ_PROPERTY, VEXA_READ_PROPERTY, VEXA_NOTHING)
#undef VEXA_READ_PROPERTY
#undef VEXA_NOTHING
    return item;
}

} // namespace vexa::store
