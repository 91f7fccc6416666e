#include "cli/AlternativesCommand.h"

#include "cli/JobRunner.h"

#include "engine/alternatives/Alternatives.h"

#include <ostream>

namespace vexa::cli {

namespace {

using Alternatives::Alternative;

constexpr const char* kNotPriced = "not priced: the job has no \"Cost\"";

// The columns in the order printed; a design or costing figure of a candidate the
// engine refused, or a price of a job without "Cost", is null (an empty CSV cell).
Json rowJson(const Alternative& row, bool heatPipeOnly, bool priced)
{
    const Json none;
    Json json = Json::object();
    json["NoOfRowsHeatpipe"] = row.candidate.rows;
    json["FPI_Heatpipe"] = row.candidate.finsPerInch;
    json["FinType_Heatpipe"] = static_cast<int32_t>(row.candidate.finType);
    json["Current"] = row.current;
    json["MeetsTarget"] = row.meetsTarget;
    json["Reason"] = priced ? row.reason : row.reason.empty() ? kNotPriced : row.reason + "; " + kNotPriced;
    const bool r = row.rated;
    json["Effectivness"] = r ? fromFloat(row.effectiveness_pct) : none;
    json["DryBulb_2"] = r ? fromFloat(row.dryBulb2) : none;
    json["DryBulb_4"] = r ? fromFloat(row.dryBulb4) : none;
    json["PressureDrop"] = r ? fromFloat(row.heatpipePressureDrop_Pa) : none;
    json["TotalPressureDrop"] = r ? fromFloat(row.totalPressureDrop_Pa) : none;
    json["PreCoolSaving"] = r ? fromDouble(row.preCoolSaving_kW) : none;
    json["ReHeatSaving"] = r ? fromDouble(row.reHeatSaving_kW) : none;
    const bool coil = r && !heatPipeOnly; // a heat pipe on its own has no coil figures
    json["NoOfRowsCoolingCoil"] = coil ? Json(row.coilRows) : none;
    json["FPI_CoolingCoil"] = coil ? Json(row.coilFinsPerInch) : none;
    json["Duty"] = coil ? fromFloat(row.duty_kW) : none;
    const bool c = priced && row.costed;
    json["ExWorksPriceSterling"] = c ? Json(row.exWorksPriceSterling) : none;
    json["ExWorksPriceForeign"] = c ? Json(row.exWorksPriceForeign) : none;
    json["ApproxiamateWeight"] = c ? fromDouble(row.approximateWeight_kg) : none;
    json["Sizes"] = c ? Json(row.sizes) : none;
    json["AnnualCostSaving"] = c ? fromDouble(row.annualCostSaving) : none;
    json["PaybackPeriod"] = c ? fromDouble(row.paybackPeriod_months) : none;
    return json;
}

std::string csvCell(const Json& value)
{
    if (value.is_null()) {
        return "";
    }
    if (!value.is_string()) {
        return value.dump();
    }
    // Texts are always quoted, a quote doubled, so a comma in a message stays in its cell.
    std::string text = "\"";
    for (char c : value.get<std::string>()) {
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return text + "\"";
}

void printCsv(const Json& rows, std::ostream& out)
{
    bool first = true;
    for (const auto& [key, value] : rows.front().items()) {
        out << (first ? "" : ",") << key;
        first = false;
    }
    out << "\n";
    for (const Json& row : rows) {
        first = true;
        for (const auto& [key, value] : row.items()) {
            out << (first ? "" : ",") << csvCell(value);
            first = false;
        }
        out << "\n";
    }
}

} // namespace

Json alternativesJson(bool priced)
{
    Json rows = Json::array();
    const Alternatives::AlternativesTable table = Alternatives::rateAlternatives();
    for (const Alternative& row : table.rows) {
        rows.push_back(rowJson(row, table.heatPipeOnly, priced));
    }
    return rows;
}

int runAlternatives(const Json& job, bool csv, std::ostream& out, std::ostream& err)
{
    // The job leaves its design inputs and costing options in the engine's shared
    // records, where the table takes them from.
    const JobOutcome outcome = runJob(job);
    for (const std::string& problem : outcome.inputProblems) {
        err << "vexa: " << problem << "\n";
    }
    if (!outcome.inputProblems.empty()) {
        return 2;
    }
    if (outcome.result.contains("error")) {
        err << "vexa: " << outcome.result["error"]["at"].get<std::string>() << ": "
            << outcome.result["error"]["description"].get<std::string>() << "\n";
        return 1;
    }
    // The engine's costing defaults would price every candidate at cost; a job that
    // asks for no costing gets no prices.
    const Json rows = alternativesJson(job.contains("Cost"));
    if (csv) {
        printCsv(rows, out);
    } else {
        out << rows.dump(2) << "\n";
    }
    return 0;
}

} // namespace vexa::cli
