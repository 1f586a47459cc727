#pragma once
// Test checks of report figures by the text every output writes for them:
// EXPECT_EQ(row.at(1), "1,049.90") compares the cell as cellText() writes
// it, and a failure prints that text with the cell's kind.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.hpp"

namespace tallyrise {

inline bool operator==(const Cell& cell, std::string_view text) { return cellText(cell) == text; }

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "cell " << int(cell.kind) << " \"" << cellText(cell) << "\"";
}

namespace test {

// A card as the text report lists it: "label = value (tone)", with ", judged"
// when its tone weighs the figure.
inline std::string shownCard(const MetricCard& card) {
    return card.label + " = " + cellText(card.value) + " (" + std::string(toneName(card.tone)) +
           (card.judged ? ", judged)" : ")");
}

// A finding with its arguments and amount as the outputs write them:
// "high 1 n=15.5% | amount | subject | fix".
inline std::string shownFinding(const Finding& finding) {
    std::string text = std::string(severityName(finding.severity)) + " " + std::to_string(int(finding.kind));
    for (const FindingArg& arg : finding.args) text += " " + arg.name + "=" + cellText(arg.value);
    return text + " | " + (finding.amount ? cellText(*finding.amount) : "") + " | " + finding.subject + " | " +
           finding.fixColumn;
}

// The rows of a table as the outputs write them.
inline std::vector<std::vector<std::string>> texts(const std::vector<std::vector<Cell>>& rows) {
    std::vector<std::vector<std::string>> written;
    written.reserve(rows.size());
    for (const auto& row : rows) written.push_back(rowTexts(row));
    return written;
}

// A finding with texts of its own, as views show any finding they are given.
inline Finding generalFinding(Severity severity, std::string title, std::string detail,
                              std::optional<Cell> amount = std::nullopt) {
    return {severity,
            FindingKind::general,
            {{"title", Cell::plain(std::move(title))}, {"detail", Cell::plain(std::move(detail))}},
            std::move(amount)};
}

// The finding that `customer` stopped paying, having paid `amount` (money,
// or none) the month before.
inline Finding stoppedPaying(const std::string& customer, std::optional<Cell> amount,
                             Severity severity = Severity::medium) {
    std::vector<FindingArg> args{{"customer", Cell::plain(customer)}};
    if (amount) args.push_back({"mrr", *amount});
    return {severity, FindingKind::customerStoppedPaying, std::move(args), std::move(amount), customer};
}

// A table of plain text cells, for outputs that only carry cells through.
inline ResultTable textTable(std::string title, const std::vector<std::string>& headers,
                             const std::vector<std::vector<std::string>>& rows) {
    ResultTable table{TableId::mrrByMonth, std::move(title), {}, {}};
    for (const std::string& header : headers) table.columns.push_back({"", header});
    for (const auto& row : rows) {
        table.rows.emplace_back();
        for (const std::string& text : row) table.rows.back().push_back(Cell::plain(text));
    }
    return table;
}

// A report of one card, three findings (two high, one low with an amount)
// and two small text tables, for the views' own state: filters, search, choice.
inline AnalysisReport reportWithTwoTables() {
    AnalysisReport report;
    report.cards = {{"ARR", Cell::money(1200), Tone::neutral}};
    report.findings = {generalFinding(Severity::high, "A", "a"), generalFinding(Severity::low, "B", "b", Cell::money(5)),
                       generalFinding(Severity::high, "C", "c")};
    report.tables = {textTable("First", {"Name", "Note"}, {{"Acme Corp", ""}, {"bolt", "x"}, {"x", "ACME ltd"}}),
                     textTable("Second", {"N"}, {{"x"}, {"y"}})};
    return report;
}

}  // namespace test
}  // namespace tallyrise
