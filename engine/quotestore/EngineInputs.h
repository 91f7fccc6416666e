#pragma once

#include <string>
#include <vector>

namespace vexa {
struct CalculationContext;
} // namespace vexa

// What a quotation item was calculated from, kept with it so that a later program
// can run the same unit through its own engine and price tables again.
namespace vexa::store {

// One input: the engine object and property it is given to ("Main.DryBulb_1",
// "Cost.Margin", "Bin.City") and its value as text: a whole number, an
// enumeration's stored value, 1/0 for a flag, the shortest exact text of a
// single or double, or the text itself. "Result.ExWorksPriceForeign" records the
// foreign price the inputs gave, which the item's row does not keep.
struct EngineInput {
    std::string name;
    std::string value;

    bool operator==(const EngineInput&) const = default;
};

using EngineInputs = std::vector<EngineInput>;

// The inputs of the design, the costing and (usedBinData) the bin payback that
// a context's records hold after a calculation and costing, in the order the
// windows give them: only those the chosen modes use.
EngineInputs capturedEngineInputs(const CalculationContext& context, bool usedBinData);
// The same for the calling thread's context.
EngineInputs capturedEngineInputs(bool usedBinData);

// One input a line, "name=value", after a first line naming the format.
std::string engineInputsText(const EngineInputs& inputs);

// The inputs of a text engineInputsText wrote. Throws EngineError naming the
// line when the text is not such a text.
EngineInputs parseEngineInputs(const std::string& text);

// The value of the named input, or nullptr.
const std::string* findInput(const EngineInputs& inputs, const std::string& name);

} // namespace vexa::store
