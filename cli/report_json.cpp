#include "report_json.hpp"

#include <nlohmann/json.hpp>

namespace tallyrise::cli {
namespace {

using Json = nlohmann::ordered_json;

Json valueCounts(const std::vector<ValueCount>& values, const char* name) {
    Json list = Json::array();
    for (const ValueCount& value : values) list.push_back({{name, value.value}, {"rows", value.rows}});
    return list;
}

Json dataCheckJson(const DataCheck& check) {
    Json leftOut = Json::array();
    for (const LeftOutRows& rows : check.leftOut) {
        Json examples = Json::array();
        for (const RowExample& example : rows.examples)
            examples.push_back({{"row", example.row}, {"text", example.text}});
        leftOut.push_back({{"reason", leftOutReasonName(rows.reason)},
                           {"count", rows.count},
                           {"examples", std::move(examples)}});
    }
    return {{"rowsRead", check.rowsRead},
            {"rowsUsed", check.rowsUsed},
            {"leftOut", std::move(leftOut)},
            {"blankCustomer", check.blankCustomer},
            {"lastDate", check.lastDate},
            {"partialMonth", check.partialMonth ? Json(*check.partialMonth) : Json(nullptr)},
            {"currencies", valueCounts(check.currencies, "code")},
            {"statusWarnings", valueCounts(check.statusWarnings, "value")}};
}

}  // namespace

std::string reportAsJson(const AnalysisReport& report) {
    Json cards = Json::array();
    for (const MetricCard& card : report.cards)
        cards.push_back({{"label", card.label}, {"value", card.value}, {"tone", toneName(card.tone)}});
    Json findings = Json::array();
    for (const Finding& finding : report.findings) {
        Json entry = {{"severity", severityName(finding.severity)},
                      {"title", finding.title},
                      {"detail", finding.detail}};
        if (finding.amount) entry["amount"] = *finding.amount;
        findings.push_back(std::move(entry));
    }
    Json tables = Json::array();
    for (const ResultTable& table : report.tables)
        tables.push_back({{"title", table.title}, {"columns", table.columns}, {"rows", table.rows}});
    const Json object = {{"cards", std::move(cards)},
                         {"note", report.note},
                         {"findings", std::move(findings)},
                         {"tables", std::move(tables)},
                         {"dataCheck", dataCheckJson(report.dataCheck)}};
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tallyrise::cli
