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
#include "engine/state/EngineState.h"

#include "engine/bindata/SiteWeather.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace vexa::store {

namespace {

[[noreturn]] void unreadable(const std::string& name, const std::string& value, const char* why)
{
    throw EngineError("The engine inputs cannot be read: " + name + "=" + value + " " + why);
}

template <typename Number>
Number numberOf(const std::string& name, const std::string& value)
{
    Number number{};
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stop != end) {
        unreadable(name, value, "is not a number");
    }
    return number;
}

template <typename Enum>
Enum enumOf(const std::string& name, const std::string& value)
{
    return static_cast<Enum>(numberOf<int32_t>(name, value));
}

bool flagOf(const std::string& name, const std::string& value)
{
    if (value != "0" && value != "1") {
        unreadable(name, value, "is not 1 or 0");
    }
    return value == "1";
}

using MainLet = std::function<void(Main&, const std::string& name, const std::string& value)>;
using CostLet = std::function<void(Cost&, const std::string& name, const std::string& value)>;

template <typename Object, typename Value>
auto letNumber(void (Object::*setter)(Value))
{
    return [setter](Object& object, const std::string& name, const std::string& value) {
        (object.*setter)(numberOf<Value>(name, value));
    };
}

template <typename Object, typename Enum>
auto letEnum(void (Object::*setter)(Enum))
{
    return [setter](Object& object, const std::string& name, const std::string& value) {
        (object.*setter)(enumOf<Enum>(name, value));
    };
}

template <typename Object>
auto letFlag(void (Object::*setter)(bool))
{
    return [setter](Object& object, const std::string& name, const std::string& value) {
        (object.*setter)(flagOf(name, value));
    };
}

const std::map<std::string, MainLet>& mainLets()
{
    using M = Main;
    static const std::map<std::string, MainLet> lets = {
        {"Main.VexaApplicationType", letEnum(&M::setVexaApplicationType)},
        {"Main.HeatpipeType", letEnum(&M::setHeatpipeType)},
        {"Main.TubeDiameter",
         [](M& main, const std::string&, const std::string& value) { main.setTubeDiameter(value); }},
        {"Main.FinType_Heatpipe", letEnum(&M::setFinType_Heatpipe)},
        {"Main.OptMode", letEnum(&M::setOptMode)},
        {"Main.FinMaterial", letEnum(&M::setFinMaterial)},
        {"Main.FinType_CoolingCoil", letEnum(&M::setFinType_CoolingCoil)},
        {"Main.EvaporatingTemperature", letNumber(&M::setEvaporatingTemperature)},
        {"Main.InletWaterTemp", letNumber(&M::setInletWaterTemp)},
        {"Main.OutletWaterTemp", letNumber(&M::setOutletWaterTemp)},
        {"Main.OptWetBulb", letEnum(&M::setOptWetBulb)},
        {"Main.DryBulb_1", letNumber(&M::setDryBulb_1)},
        {"Main.WetBulb_1", letNumber(&M::setWetBulb_1)},
        {"Main.RelativeHumidity_1", letNumber(&M::setRelativeHumidity_1)},
        {"Main.DryBulb_4", letNumber(&M::setDryBulb_4)},
        {"Main.WetBulb_4", letNumber(&M::setWetBulb_4)},
        {"Main.RelativeHumidity_4", letNumber(&M::setRelativeHumidity_4)},
        {"Main.DryBulb_3", letNumber(&M::setDryBulb_3)},
        {"Main.FPI_Heatpipe", letNumber(&M::setFPI_Heatpipe)},
        {"Main.NoOfRowsHeatpipe", letNumber(&M::setNoOfRowsHeatpipe)},
        {"Main.Finned_Height", letNumber(&M::setFinned_Height)},
        {"Main.Finned_Width", letNumber(&M::setFinned_Width)},
        {"Main.AirFlowRate", letNumber(&M::setAirFlowRate)},
        {"Main.BarometricPressure", letNumber(&M::setBarometricPressure)},
    };
    return lets;
}

const std::map<std::string, CostLet>& costLets()
{
    using C = Cost;
    static const std::map<std::string, CostLet> lets = {
        {"Cost.HeatpipeStyle", letEnum(&C::setHeatpipeStyle)},
        {"Cost.CasingMaterial", letEnum(&C::setCasingMaterial)},
        {"Cost.DrainpanType", letEnum(&C::setDrainpanType)},
        {"Cost.OptStainlessSteelDrainpan", letFlag(&C::setOptStainlessSteelDrainpan)},
        {"Cost.OptEliminators", letFlag(&C::setOptEliminators)},
        {"Cost.Orienitation", letEnum(&C::setOrienitation)},
        {"Cost.Margin", letNumber(&C::setMargin)},
        {"Cost.ExchangeRate", letNumber(&C::setExchangeRate)},
        {"Cost.EnergyCost", letNumber(&C::setEnergyCost)},
        {"Cost.AnnualRunningHours", letNumber(&C::setAnnualRunningHours)},
        {"Cost.AdditionalCost", letNumber(&C::setAdditionalCost)},
    };
    return lets;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The bin windows are the user's to open: a re-run on this thread's context shows
// none; the program's presenter and other threads are left alone.
class BinWindowsOff {
public:
    BinWindowsOff() : m_context(currentContext()), m_shown(m_context.binWindowsShown)
    {
        m_context.binWindowsShown = false;
    }
    ~BinWindowsOff() { m_context.binWindowsShown = m_shown; }
    BinWindowsOff(const BinWindowsOff&) = delete;
    BinWindowsOff& operator=(const BinWindowsOff&) = delete;

private:
    CalculationContext& m_context;
    bool m_shown;
};

// The site an item was priced with, from its ten bins as the inputs keep them
// (its hours are not kept: the payback comes from the bins).
BinData::SiteWeather siteOfBins(const std::string& name, const std::string& text)
{
    std::istringstream numbers(text);
    std::vector<float> values;
    for (std::string word; numbers >> word;) {
        values.push_back(numberOf<float>("Bin.SiteBins", word));
    }
    if (values.size() != 40) {
        throw EngineError("The engine inputs cannot be read: Bin.SiteBins holds " +
                          std::to_string(values.size()) + " numbers, not 40");
    }
    BinData::SiteWeather site;
    site.name = name;
    for (size_t bin = 0; bin < 10; ++bin) {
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
    if (use == nullptr || !flagOf("Bin.UseBinData", *use)) {
        return;
    }
    Bin& bin = cost.Bin();
    if (const std::string* city = findInput(inputs, "Bin.City")) {
        bin.setCity(enumOf<Country>("Bin.City", *city));
    }
    if (const std::string* siteBins = findInput(inputs, "Bin.SiteBins")) {
        const std::string* name = findInput(inputs, "Bin.Site");
        bin.setSite(siteOfBins(name != nullptr ? *name : std::string(), *siteBins));
    }
    const BinWindowsOff noWindows;
    bin.UseBinData();
}

void checkNames(const EngineInputs& inputs)
{
    for (const EngineInput& input : inputs) {
        const bool known = mainLets().count(input.name) > 0 || costLets().count(input.name) > 0 ||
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

void calculateFromInputs(const EngineInputs& inputs)
{
    checkNames(inputs);
    resetEngineState();
    Main main;
    for (const EngineInput& input : inputs) {
        if (const auto let = mainLets().find(input.name); let != mainLets().end()) {
            let->second(main, input.name, input.value);
        }
    }
    main.InitiateMainCalculations();
    Cost& cost = main.Cost();
    for (const EngineInput& input : inputs) {
        if (const auto let = costLets().find(input.name); let != costLets().end()) {
            let->second(cost, input.name, input.value);
        }
    }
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
    const auto whole = [](auto value) { return std::to_string(static_cast<int64_t>(value)); };

    const Heatpipe type = item.OptHeatpipeType();
    add("Main.VexaApplicationType", whole(VexaType::UK));
    add("Main.HeatpipeType", whole(type));
    // The UK range always uses its standard tube.
    add("Main.TubeDiameter", "12");
    add("Main.FinType_Heatpipe", whole(fromTextOr(item.FinType_HP(), FinType::Louvre)));
    add("Main.OptMode", whole(item.OptMode()));
    add("Main.FinMaterial", whole(fromTextOr(item.FinMaterial(), FinMat::Aluminium)));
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
    if (pressure_kPa >= StandardAtmosphere::kLowestPressure_kPa &&
        pressure_kPa <= StandardAtmosphere::kHighestPressure_kPa &&
        pressure_kPa != StandardAtmosphere::kSeaLevelPressure_kPa) {
        add("Main.BarometricPressure", number(item.BarometricPressure()));
    }

    const bool straight =
        type == Heatpipe::Heat_Pipe_Only && item.HeatpipeStyle() != HeatpipeStyling::Horseshoe_Heatpipe;
    add("Cost.HeatpipeStyle", whole(type != Heatpipe::Heat_Pipe_Only ? HeatpipeStyling::Combination_Heatpipe
                                    : straight                       ? HeatpipeStyling::Straight_Heatpipe
                                                                     : HeatpipeStyling::Horseshoe_Heatpipe));
    add("Cost.CasingMaterial", whole(item.CasingMaterial()));
    add("Cost.DrainpanType", whole(item.DrainpanType()));
    add("Cost.OptStainlessSteelDrainpan",
        item.DrainpanType() != Drainpan::None && item.StainlessSteelDrainpan() ? "1" : "0");
    add("Cost.OptEliminators", straight && item.Eliminators() ? "1" : "0");
    if (straight) {
        add("Cost.Orienitation", whole(item.Orientation() == Orient::Ver ? OrientationType::Vertical
                                                                         : OrientationType::Horizontal));
    }
    add("Cost.Margin", whole(num::toInt16(item.Margin())));
    add("Cost.ExchangeRate", number(item.ExchangeRate()));
    add("Cost.EnergyCost", number(item.EnergyCost()));
    add("Cost.AnnualRunningHours", number(item.AnnualRunningHours()));
    add("Cost.AdditionalCost", number(item.AdditionalCosting() > 0 ? item.AdditionalCosting() : 0));
    if (item.OptUseBinData()) {
        if (const std::optional<Country> city = BinData::countryNamed(item.Country_City())) {
            add("Bin.City", whole(*city));
        }
        add("Bin.UseBinData", "1");
    }
    return inputs;
}

} // namespace vexa::store
