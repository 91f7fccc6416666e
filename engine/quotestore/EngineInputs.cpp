/*
 * Captures the engine's inputs as an ordered list of name and value texts, writes them as a
 * versioned text with one escaped name=value line each, and reads that text back.
 * capturedEngineInputs gathers the kept main and costing properties, the bin data when it was
 * used, and the ex-works price through InputList. engineInputsText and parseEngineInputs are
 * inverses, and findInput looks up one input by name.
 */
#include "engine/quotestore/EngineInputs.h"

#include "engine/bindata/Cities.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/properties/EngineProperties.h"
#include "engine/state/BinState.h"
#include "engine/state/CalculationContext.h"
#include "engine/state/CostingState.h"
#include "engine/state/DesignState.h"

#include <optional>
#include <sstream>
#include <type_traits>
#include <variant>

namespace vexa::store {

namespace {

// The first line of every inputs text; a later format gets a new number.
const std::string kFormatLine = "VexaEngineInputs=1";

// Keeps the inputs in the order they are added and turns each value into text the same way
// keptText does, so captured values and kept values read alike.
class InputList {
public:
    void add(const std::string& name, const std::string& value) { m_inputs.push_back({name, value}); }
    void add(const std::string& name, int64_t value) { add(name, std::to_string(value)); }
    // Pass text as std::string: a character literal would convert to bool and pick this overload.
    void add(const std::string& name, bool value) { add(name, std::string(value ? "1" : "0")); }
    void add(const std::string& name, float value) { add(name, num::shortestText(value)); }
    void add(const std::string& name, double value) { add(name, num::shortestText(value)); }
    template <typename Enum>
    void addEnum(const std::string& name, Enum value)
    {
        // An enumeration is stored as its integer value.
        add(name, static_cast<int64_t>(value));
    }
    EngineInputs take() { return std::move(m_inputs); }

private:
    EngineInputs m_inputs;
};

// The text of a kept value: a whole number, an enumeration's stored value, 1/0
// for a flag, the shortest exact text of a single or double, or the text itself.
std::string keptText(const properties::Value& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "1" : "0";
            } else if constexpr (std::is_floating_point_v<V>) {
                return num::shortestText(v);
            } else {
                // Any other alternative of the variant is written as a whole number.
                return std::to_string(int64_t{v});
            }
        },
        value);
}

// The kept properties of one object, in their order, that the chosen modes use.
template <typename Object>
void addKept(InputList& list, const CalculationContext& context, const char* object,
             const std::vector<const properties::Property<Object>*>& kept)
{
    for (const properties::Property<Object>* property : kept) {
        // A property that the chosen modes do not use gives no value and is left out; the others
        // are named by the object, a dot and the property name, such as Cost.<name>.
        if (const std::optional<properties::Value> value = property->kept(context.design, context.costing)) {
            list.add(std::string(object) + "." + property->name, keptText(*value));
        }
    }
}

// An imported site's ten bins, "DB WB RH hours" four numbers a bin, so that the
// payback can be worked out again without the site's row.
std::string siteBinsText(const SiteBins& site)
{
    std::string text;
    // Bins are indexed from 1 to 10, giving forty numbers separated by single blanks with no
    // leading blank.
    for (size_t bin = 1; bin <= 10; ++bin) {
        for (const float value :
             {site.dryBulb_C[bin], site.wetBulb_C[bin], site.relativeHumidity_pct[bin], site.hours[bin]}) {
            text += (text.empty() ? "" : " ") + num::shortestText(value);
        }
    }
    return text;
}

std::string escaped(const std::string& value)
{
    std::string text;
    // Only backslash, newline and carriage return are escaped, so each value stays on one line; an
    // '=' needs no escape because parsing splits at the first one.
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
        // A backslash at the end reads as '\0' and so reaches the error below.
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

EngineInputs capturedEngineInputs(const CalculationContext& context, bool usedBinData)
{
    InputList list;
    addKept(list, context, "Main", properties::keptOfMain());
    addKept(list, context, "Cost", properties::keptOfCost());
    if (usedBinData) {
        const BinState& bins = context.bins;
        // An imported site is kept with its name and its own bins, and a known city by its
        // enumeration; a name that is neither records only Bin.UseBinData.
        if (const std::optional<SiteBins>& site = bins.site) {
            list.add("Bin.Site", bins.cityName);
            list.add("Bin.SiteBins", siteBinsText(*site));
        } else if (const std::optional<Country> city = BinData::countryNamed(bins.cityName)) {
            list.addEnum("Bin.City", *city);
        }
        list.add("Bin.UseBinData", true);
    }
    // The price is written last, after the properties and the bins.
    list.add("Result.ExWorksPriceForeign", int64_t{context.costing.exWorksPriceForeign});
    return list.take();
}

EngineInputs capturedEngineInputs(bool usedBinData)
{
    return capturedEngineInputs(currentContext(), usedBinData);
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
    // The first line must match exactly; a text with CRLF line ends keeps a '\r' on it and is
    // refused.
    if (!std::getline(lines, line) || line != kFormatLine) {
        throw EngineError("The engine inputs cannot be read: they do not start with \"" + kFormatLine + "\"");
    }
    EngineInputs inputs;
    for (size_t lineNumber = 2; std::getline(lines, line); ++lineNumber) {
        if (line.empty()) {
            continue;
        }
        const size_t equals = line.find('=');
        // A line that starts with '=' has no name.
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
    // When a name repeats, the first match wins; the pointer stays valid only while the list is
    // not changed.
    for (const EngineInput& input : inputs) {
        if (input.name == name) {
            return &input.value;
        }
    }
    return nullptr;
}

} // namespace vexa::store
