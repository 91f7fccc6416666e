/*
 * Turns kept "name=value" inputs back into engine runs, and rebuilds such inputs for items stored
 * without them. calculateFromInputs checks every name first, then resets the context. It gives
 * Main its kept properties and calculates, then gives Cost its own and costs, and runs the bin
 * payback last when the inputs ask for it. Each property is found through a name map built once
 * per object type, and each value is parsed by the property's type. inputsFromStoredItem works the
 * other way: it reads an Item's stored columns, applying the windows' defaults and limits so the
 * engine accepts the result.
 */
#include "engine/quotestore/EngineInputsRun.h"

#include "engine/state/CalculationContext.h"
#include "engine/state/EnumerationText.h"

#include "engine/bindata/Bin.h"
#include "engine/bindata/Cities.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/design/Main.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/properties/EngineProperties.h"
#include "engine/state/EngineState.h"

#include "engine/bindata/SiteWeather.h"

#include <charconv>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace vexa::store {

namespace {

[[noreturn]] void unreadable(const std::string& name, const std::string& value, const char* why)
{
    // Every read failure gives the same message form, e.g. "... Main.FPI_Heatpipe=7.5 is not a
    // number", so the caller sees both the input and its text.
    throw EngineError("The engine inputs cannot be read: " + name + "=" + value + " " + why);
}

template <typename Number>
Number numberOf(const std::string& name, const std::string& value)
{
    Number number{};
    const char* end = value.data() + value.size();
    // from_chars accepts no leading spaces or plus sign, and it reports values out of the type's
    // range as an error. An empty value, "12 " or "300000" for an int16_t therefore all throw.
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The whole text must be consumed: "12.5" read as int16_t stops at the '.', so it is refused
    // rather than taken as 12.
    if (error != std::errc() || stop != end) {
        unreadable(name, value, "is not a number");
    }
    return number;
}

template <typename Enum>
Enum enumOf(const std::string& name, const std::string& value)
{
    // The stored value is read as an int32_t and converted as it stands, with no check against the
    // enumeration's members.
    return static_cast<Enum>(numberOf<int32_t>(name, value));
}

bool flagOf(const std::string& name, const std::string& value)
{
    // Only the exact texts "1" and "0" are flags; "true", "01" or "" throw.
    if (value != "0" && value != "1") {
        unreadable(name, value, "is not 1 or 0");
    }
    return value == "1";
}

// The value of a kept input as the property's type takes it.
properties::Value valueOf(properties::Type type, const std::string& name, const std::string& text)
{
    switch (type) {
    case properties::Type::Int16:
        return numberOf<int16_t>(name, text);
    case properties::Type::Int32:
    // An enumeration is kept as its integer value, so it is read exactly like an Int32.
    case properties::Type::Enumeration:
        return numberOf<int32_t>(name, text);
    case properties::Type::Float:
        return numberOf<float>(name, text);
    case properties::Type::Double:
        return numberOf<double>(name, text);
    case properties::Type::Flag:
        return flagOf(name, text);
    case properties::Type::Text:
        break;
    }
    // Text properties take the kept value unchanged, including an empty one.
    return text;
}

// The kept properties of an object by their input names ("Main.DryBulb_1").
template <typename Object>
std::map<std::string, const properties::Property<Object>*>
keptByName(const char* object, const std::vector<const properties::Property<Object>*>& kept)
{
    std::map<std::string, const properties::Property<Object>*> byName;
    for (const properties::Property<Object>* property : kept) {
        // emplace keeps the first property when two share a name, so a later duplicate is never
        // reachable by input name.
        byName.emplace(std::string(object) + "." + property->name, property);
    }
    return byName;
}

const std::map<std::string, const properties::Property<Main>*>& mainInputs()
{
    // Built on the first call only and then shared. The language makes this first initialisation
    // safe across threads.
    static const auto inputs = keptByName("Main", properties::keptOfMain());
    return inputs;
}

const std::map<std::string, const properties::Property<Cost>*>& costInputs()
{
    static const auto inputs = keptByName("Cost", properties::keptOfCost());
    return inputs;
}

// Gives the object the inputs that are its kept properties, in the inputs' order.
template <typename Object>
void giveInputs(Object& object, const EngineInputs& inputs,
                const std::map<std::string, const properties::Property<Object>*>& known)
{
    // Names that belong to the other object, to Bin or to Result are skipped here. If a name
    // appears twice, both values are set in order, so the later one wins.
    for (const EngineInput& input : inputs) {
        if (const auto found = known.find(input.name); found != known.end()) {
            const properties::Property<Object>& property = *found->second;
            property.set(object, valueOf(property.type, input.name, input.value));
        }
    }
}

bool startsWith(const std::string& text, const char* prefix)
{
    // rfind starting at position 0 can only match at the start, so this tests for a prefix without
    // searching the rest of the text.
    return text.rfind(prefix, 0) == 0;
}

// The site an item was priced with, from its ten bins as the inputs keep them
// (its hours are not kept: the payback comes from the bins).
BinData::SiteWeather siteOfBins(const std::string& name, const std::string& text)
{
    std::istringstream numbers(text);
    std::vector<float> values;
    // Numbers may be separated by any whitespace. Each one must be a whole float text, and a bad
    // word is reported under Bin.SiteBins.
    for (std::string word; numbers >> word;) {
        values.push_back(numberOf<float>("Bin.SiteBins", word));
    }
    // Exactly forty numbers, four for each of the ten bins. Thirty-nine or forty-one throw rather
    // than leave a bin half filled.
    if (values.size() != 40) {
        throw EngineError("The engine inputs cannot be read: Bin.SiteBins holds " +
                          std::to_string(values.size()) + " numbers, not 40");
    }
    BinData::SiteWeather site;
    site.name = name;
    for (size_t bin = 0; bin < 10; ++bin) {
        // Each bin's four numbers lie side by side: dry bulb, wet bulb, relative humidity, hours.
        // Bin 2, for example, takes values[8] to values[11].
        site.bins.dryBulb_C[bin] = values[4 * bin];
        site.bins.wetBulb_C[bin] = values[4 * bin + 1];
        site.bins.relativeHumidity_pct[bin] = values[4 * bin + 2];
        site.bins.hours[bin] = values[4 * bin + 3];
    }
    return site;
}

void runBinPayback(Cost& cost, const EngineInputs& inputs)
{
    const std::string* use = findInput(inputs, "Bin.UseBinData");
    // An absent Bin.UseBinData, or "0", means no payback run; any text other than 0 or 1 throws.
    if (use == nullptr || !flagOf("Bin.UseBinData", *use)) {
        return;
    }
    Bin& bin = cost.Bin();
    // The city is set before the site, and the payback only runs after both are in place.
    if (const std::string* city = findInput(inputs, "Bin.City")) {
        bin.setCity(enumOf<Country>("Bin.City", *city));
    }
    if (const std::string* siteBins = findInput(inputs, "Bin.SiteBins")) {
        const std::string* name = findInput(inputs, "Bin.Site");
        // Without a Bin.Site input the site is named with an empty text.
        bin.setSite(siteOfBins(name != nullptr ? *name : std::string(), *siteBins));
    }
    bin.UseBinData();
}

void checkNames(const EngineInputs& inputs)
{
    for (const EngineInput& input : inputs) {
        // Result entries are accepted without being applied: they record outputs, not inputs.
        const bool known = mainInputs().count(input.name) > 0 || costInputs().count(input.name) > 0 ||
                           input.name == "Bin.City" || input.name == "Bin.UseBinData" ||
                           input.name == "Bin.Site" || input.name == "Bin.SiteBins" ||
                           startsWith(input.name, "Result.");
        if (!known) {
            throw EngineError("The engine inputs cannot be read: " + input.name +
                              " is no input of the engine");
        }
    }
}

} // namespace

void calculateFromInputs(CalculationContext& context, const EngineInputs& inputs)
{
    // Names are checked before the context is reset, so an unknown name leaves the caller's
    // context as it was. A value that cannot be read throws later, after the reset.
    checkNames(inputs);
    // The bin windows are the user's to open: a re-run shows none.
    context = CalculationContext{};
    context.binWindowsShown = false;
    // Main is built on the fresh context, and its calculation runs before Cost gets any input.
    // Costing therefore starts from this design's results.
    Main main(context);
    giveInputs(main, inputs, mainInputs());
    main.InitiateMainCalculations();
    Cost& cost = main.Cost();
    giveInputs(cost, inputs, costInputs());
    cost.InitiateCostingCalculations();
    runBinPayback(cost, inputs);
}

EngineInputs inputsFromStoredItem(const Item& item)
{
    EngineInputs inputs;
    const auto add = [&inputs](const char* name, std::string value) {
        inputs.push_back({name, std::move(value)});
    };
    const auto number = [](double value) { return num::shortestText(value); };
    // Enumerations and sizes go through int64_t, so they are written as their integer values
    // whatever their underlying type.
    const auto whole = [](auto value) { return std::to_string(static_cast<int64_t>(value)); };

    const Heatpipe type = item.OptHeatpipeType();
    add("Main.VexaApplicationType", whole(VexaType::UK));
    add("Main.HeatpipeType", whole(type));
    // The UK range always uses its standard tube.
    add("Main.TubeDiameter", "12");
    // fromTextOr falls back to the given default when the item's stored text names no member.
    add("Main.FinType_Heatpipe", whole(fromTextOr(item.FinType_HP(), FinType::Louvre)));
    add("Main.OptMode", whole(item.OptMode()));
    add("Main.FinMaterial", whole(fromTextOr(item.FinMaterial(), FinMat::Aluminium)));
    // Coil inputs exist only for combination units: refrigerant units give an evaporating
    // temperature, chilled water units give water temperatures.
    if (type != Heatpipe::Heat_Pipe_Only) {
        add("Main.FinType_CoolingCoil", whole(fromTextOr(item.FinType_CC(), FinType::Ripple)));
        if (type == Heatpipe::Refrigerant) {
            add("Main.EvaporatingTemperature", number(item.EvaporatingTemp()));
        } else {
            add("Main.InletWaterTemp", number(item.InletWaterTemp()));
            add("Main.OutletWaterTemp", number(item.OutletWaterTemp()));
        }
    }
    const bool wetBulb = item.OptWetBulb() == WBorRH::Wet_Bulb;
    add("Main.OptWetBulb", whole(item.OptWetBulb()));
    add("Main.DryBulb_1", number(item.DB1()));
    wetBulb ? add("Main.WetBulb_1", number(item.WB1())) : add("Main.RelativeHumidity_1", number(item.RH1()));
    if (item.OptMode() == SELECTorRATE::Rating_Mode) {
        add("Main.DryBulb_3", number(item.DB3()));
        // The windows' lists: 6, 8, 10 or 12 fins per inch, 1 to 3 rows.
        const int16_t fpi = item.FPI_HP();
        // An FPI outside the list becomes 6: a stored 7 is written as 6, while 10 stays 10. Rows
        // outside 1 to 3 become 1.
        add("Main.FPI_Heatpipe", whole(fpi == 8 || fpi == 10 || fpi == 12 ? fpi : 6));
        add("Main.NoOfRowsHeatpipe", whole(item.Rows_HP() >= 1 && item.Rows_HP() <= 3 ? item.Rows_HP() : 1));
    } else {
        add("Main.DryBulb_4", number(item.DB4()));
        wetBulb ? add("Main.WetBulb_4", number(item.WB4()))
                : add("Main.RelativeHumidity_4", number(item.RH4()));
    }
    add("Main.Finned_Height", whole(item.Height()));
    add("Main.Finned_Width", whole(item.Width()));
    add("Main.AirFlowRate", number(item.AirFlowRate()));
    // Rows written before units could be placed hold 101.325 (or nothing, 0).
    const auto pressure_kPa = static_cast<float>(item.BarometricPressure());
    // Sea-level, zero and out-of-range pressures are left out, so the engine keeps its own default
    // pressure for them.
    if (pressure_kPa >= StandardAtmosphere::kLowestPressure_kPa &&
        pressure_kPa <= StandardAtmosphere::kHighestPressure_kPa &&
        pressure_kPa != StandardAtmosphere::kSeaLevelPressure_kPa) {
        add("Main.BarometricPressure", number(item.BarometricPressure()));
    }

    const bool straight =
        type == Heatpipe::Heat_Pipe_Only && item.HeatpipeStyle() != HeatpipeStyling::Horseshoe_Heatpipe;
    // The style is derived again rather than copied: any unit with a coil is a combination, and a
    // heat pipe only unit is horseshoe unless it is stored as another style.
    add("Cost.HeatpipeStyle", whole(type != Heatpipe::Heat_Pipe_Only ? HeatpipeStyling::Combination_Heatpipe
                                    : straight                       ? HeatpipeStyling::Straight_Heatpipe
                                                                     : HeatpipeStyling::Horseshoe_Heatpipe));
    add("Cost.CasingMaterial", whole(item.CasingMaterial()));
    add("Cost.DrainpanType", whole(item.DrainpanType()));
    add("Cost.OptStainlessSteelDrainpan",
        item.DrainpanType() != Drainpan::None && item.StainlessSteelDrainpan() ? "1" : "0");
    // Eliminators and orientation are only given for straight units; every other unit gets 0 and
    // no orientation.
    add("Cost.OptEliminators", straight && item.Eliminators() ? "1" : "0");
    if (straight) {
        add("Cost.Orienitation", whole(item.Orientation() == Orient::Ver ? OrientationType::Vertical
                                                                         : OrientationType::Horizontal));
    }
    add("Cost.Margin", whole(num::toInt16(item.Margin())));
    add("Cost.ExchangeRate", number(item.ExchangeRate()));
    add("Cost.EnergyCost", number(item.EnergyCost()));
    add("Cost.AnnualRunningHours", number(item.AnnualRunningHours()));
    // A negative additional cost is written as 0.
    add("Cost.AdditionalCost", number(item.AdditionalCosting() > 0 ? item.AdditionalCosting() : 0));
    // The item's city is kept whether or not its payback came from the bins: the
    // costing window shows its country either way. Older rows hold the country
    // list's entry instead of the city's name.
    if (const std::optional<Country> city = BinData::cityOfLocation(item.Country_City())) {
        add("Bin.City", whole(*city));
    }
    if (item.OptUseBinData()) {
        add("Bin.UseBinData", "1");
    }
    return inputs;
}

} // namespace vexa::store
