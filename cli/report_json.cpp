#include "report_json.hpp"

#include <nlohmann/json.hpp>

namespace tallyrise::cli {

std::string reportAsJson(const AnalysisReport& report) {
    using Json = nlohmann::ordered_json;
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
                         {"tables", std::move(tables)}};
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tallyrise::cli
