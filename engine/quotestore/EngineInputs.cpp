#include "engine/quotestore/EngineInputs.h"

#include "engine/bindata/Cities.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/engineering/StandardAtmosphere.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"
#include "engine/state/EnumerationText.h"

#include <optional>
#include <sstream>

namespace vexa::store {

namespace {

// The first line of every inputs text; a later format gets a new number.
const std::string kFormatLine = "VexaEngineInputs=1";

class InputList {
public:
    void add(const char* name, const std::string& value) { m_inputs.push_back({name, value}); }
    void add(const char* name, int64_t value) { add(name, std::to_string(value)); }
    void add(const char* name, bool value) { add(name, std::string(value ? "1" : "0")); }
    void add(const char* name, float value) { add(name, num::shortestText(value)); }
    void add(const char* name, double value) { add(name, num::shortestText(value)); }
    template <typename Enum>
    void addEnum(const char* name, Enum value)
    {
        add(name, static_cast<int64_t>(value));
    }
    EngineInputs take() { return std::move(m_inputs); }

private:
    EngineInputs m_inputs;
};

void addDesign(InputList& list)
{
    const DesignState& ds = designState();
    list.addEnum("Main.VexaApplicationType", fromTextOr(ds.applicationType, VexaType::UK));
    list.addEnum("Main.HeatpipeType", ds.heatPipeOnly  ? Heatpipe::Heat_Pipe_Only
                                      : ds.refrigerant ? Heatpipe::Refrigerant
                                                       : Heatpipe::Chilled_Water);
    list.add("Main.TubeDiameter", ds.tubeDiameter);
    list.addEnum("Main.FinType_Heatpipe", fromTextOr(ds.finTypeHeatpipe, FinType::Louvre));
    list.addEnum("Main.OptMode", ds.selectionMode ? SELECTorRATE::Selection_Mode : SELECTorRATE::Rating_Mode);
    list.addEnum("Main.FinMaterial", fromTextOr(ds.finMaterial, FinMat::Aluminium));
    if (!ds.heatPipeOnly) {
        list.addEnum("Main.FinType_CoolingCoil", fromTextOr(ds.finTypeCoolingCoil, FinType::Louvre));
        if (ds.refrigerant) {
            list.add("Main.EvaporatingTemperature", ds.evaporatingTemp_C);
        } else {
            list.add("Main.InletWaterTemp", ds.inletWaterTemp_C);
            list.add("Main.OutletWaterTemp", ds.outletWaterTemp_C);
        }
    }
    const bool wetBulb = ds.wetBulbInput;
    list.addEnum("Main.OptWetBulb", wetBulb ? WBorRH::Wet_Bulb : WBorRH::Relative_Humidity);
    list.add("Main.DryBulb_1", ds.air[1].dryBulb);
    wetBulb ? list.add("Main.WetBulb_1", ds.air[1].wetBulb)
            : list.add("Main.RelativeHumidity_1", ds.air[1].relativeHumidity);
    if (ds.selectionMode) {
        list.add("Main.DryBulb_4", ds.air[4].dryBulb);
        wetBulb ? list.add("Main.WetBulb_4", ds.enteredWetBulb_4)
                : list.add("Main.RelativeHumidity_4", ds.air[4].relativeHumidity);
    } else {
        list.add("Main.DryBulb_3", ds.air[3].dryBulb);
        list.add("Main.FPI_Heatpipe", int64_t{ds.heatpipeFinsPerInch});
        list.add("Main.NoOfRowsHeatpipe", int64_t{ds.heatpipeRows});
    }
    list.add("Main.Finned_Height", int64_t{ds.finnedHeight_mm});
    list.add("Main.Finned_Width", int64_t{ds.finnedWidth_mm});
    list.add("Main.AirFlowRate", ds.airFlowRate_m3s);
    // Only a unit placed above or below sea level carries its pressure, so that the
    // inputs of every unit at sea level read as they always did.
    if (ds.barometricPressure_kPa != StandardAtmosphere::kSeaLevelPressure_kPa) {
        list.add("Main.BarometricPressure", ds.barometricPressure_kPa);
    }
}

// An imported site's ten bins, "DB WB RH hours" four numbers a bin, so that the
// payback can be worked out again without the site's row.
std::string siteBinsText(const SiteBins& site)
{
    std::string text;
    for (size_t bin = 1; bin <= 10; ++bin) {
        for (const float value :
             {site.dryBulb_C[bin], site.wetBulb_C[bin], site.relativeHumidity_pct[bin], site.hours[bin]}) {
            text += (text.empty() ? "" : " ") + num::shortestText(value);
        }
    }
    return text;
}

void addCosting(InputList& list)
{
    const CostingState& cs = costingState();
    list.addEnum("Cost.HeatpipeStyle", cs.horseshoeStyle  ? HeatpipeStyling::Horseshoe_Heatpipe
                                       : cs.straightStyle ? HeatpipeStyling::Straight_Heatpipe
                                                          : HeatpipeStyling::Combination_Heatpipe);
    list.addEnum("Cost.CasingMaterial", fromTextOr(cs.casingMaterial, CasingMat::Galvanised));
    list.addEnum("Cost.DrainpanType", fromTextOr(cs.drainpanType, Drainpan::None));
    list.add("Cost.OptStainlessSteelDrainpan", cs.stainlessSteelDrainpan);
    list.add("Cost.OptEliminators", cs.eliminators);
    // Never set is horizontal to the costing, but stays unset for what follows.
    if (!cs.orientation.empty()) {
        list.addEnum("Cost.Orienitation", fromText<OrientationType>(cs.orientation));
    }
    list.add("Cost.Margin", int64_t{cs.margin_pct});
    list.add("Cost.ExchangeRate", cs.exchangeRate);
    list.add("Cost.EnergyCost", cs.energyCost);
    list.add("Cost.AnnualRunningHours", cs.annualRunningHours);
    list.add("Cost.AdditionalCost", cs.additionalCost);
}

std::string escaped(const std::string& value)
{
    std::string text;
    for (const char c : value) {
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            text += c;
        }
    }
    return text;
}

std::string unescaped(const std::string& text, size_t lineNumber)
{
    std::string value;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\\') {
            value += text[index];
            continue;
        }
        const char next = index + 1 < text.size() ? text[++index] : '\0';
        if (next == '\\') {
            value += '\\';
        } else if (next == 'n') {
            value += '\n';
        } else if (next == 'r') {
            value += '\r';
        } else {
            throw EngineError("The engine inputs cannot be read: line " + std::to_string(lineNumber) +
                              " has an unknown escape");
        }
    }
    return value;
}

} // namespace

EngineInputs capturedEngineInputs(bool usedBinData)
{
    InputList list;
    addDesign(list);
    addCosting(list);
    if (usedBinData) {
        if (const std::optional<SiteBins>& site = binState().site) {
            list.add("Bin.Site", binState().cityName);
            list.add("Bin.SiteBins", siteBinsText(*site));
        } else if (const std::optional<Country> city = BinData::countryNamed(binState().cityName)) {
            list.addEnum("Bin.City", *city);
        }
        list.add("Bin.UseBinData", true);
    }
    list.add("Result.ExWorksPriceForeign", int64_t{costingState().exWorksPriceForeign});
    return list.take();
}

std::string engineInputsText(const EngineInputs& inputs)
{
    std::string text = kFormatLine + "\n";
    for (const EngineInput& input : inputs) {
        text += input.name + "=" + escaped(input.value) + "\n";
    }
    return text;
}

EngineInputs parseEngineInputs(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFormatLine) {
        throw EngineError("The engine inputs cannot be read: they do not start with \"" + kFormatLine + "\"");
    }
    EngineInputs inputs;
    for (size_t lineNumber = 2; std::getline(lines, line); ++lineNumber) {
        if (line.empty()) {
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw EngineError("The engine inputs cannot be read: line " + std::to_string(lineNumber) +
                              " is not name=value");
        }
        inputs.push_back({line.substr(0, equals), unescaped(line.substr(equals + 1), lineNumber)});
    }
    return inputs;
}

const std::string* findInput(const EngineInputs& inputs, const std::string& name)
{
    for (const EngineInput& input : inputs) {
        if (input.name == name) {
            return &input.value;
        }
    }
    return nullptr;
}

} // namespace vexa::store
