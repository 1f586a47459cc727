#include "report/report_cover_html.hpp"

#include <algorithm>
#include <vector>

#include "analysis/number_format.hpp"
#include "report/report_html.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kMiddleDot = " \u00b7 ";

// The figure of a row's column, 0 when it has none.
double figureAt(const std::vector<Cell>& row, std::optional<std::size_t> column) {
    return column && *column < row.size() && row[*column].kind == CellKind::money ? row[*column].number : 0;
}

}  // namespace

void appendReportCover(std::string& out, const AnalysisReport& report, std::string_view sourceName) {
    const ResultTable* months = findTable(report, TableId::mrrByMonth);
    if (!months || months->rows.empty()) return;
    out += "<p class=\"cv\">";
    if (!sourceName.empty()) {
        out += "Source: ";
        out += htmlEscape(sourceName);
        out += kMiddleDot;
    }
    // The movement table lists the newest month first.
    out += "Period: ";
    out += htmlEscape(cellText(months->rows.back().front()));
    out += " to ";
    out += htmlEscape(cellText(months->rows.front().front()));
    if (!report.dataCheck.currency.empty()) {
        out += kMiddleDot;
        out += "Currency: ";
        out += htmlEscape(report.dataCheck.currency);
    }
    if (!report.dataCheck.columns.empty()) {
        out += kMiddleDot;
        out += "Columns read: ";
        for (const ColumnUse& use : report.dataCheck.columns) {
            if (&use != &report.dataCheck.columns.front()) out += ", ";
            out += htmlEscape(use.role);
            out += " (";
            out += htmlEscape(use.header);
            out += ")";
        }
    }
    out += "</p>";
}

std::string reportSourceName(const LoadedTable& table) {
    std::string name = table.fileName();
    if (table.sheetName()) name += " (" + *table.sheetName() + ")";
    return name;
}

void appendRetentionNotes(std::string& out, const AnalysisReport& report) {
    const ResultTable* retention = findTable(report, TableId::retentionByMonth);
    const ResultTable* movement = findTable(report, TableId::mrrByMonth);
    if (!retention || retention->rows.empty() || !movement) return;
    out += "<p><small>New here is the MRR of customers paying for the first time. The movement table's New "
           "also holds customers who pay again after a month or more without, which this table shows as "
           "Reactivation.";
    const auto mrrColumn = movement->columnIndex("mrr");
    double largest = 0;
    for (const auto& row : movement->rows) largest = std::max(largest, figureAt(row, mrrColumn));
    const auto startColumn = retention->columnIndex("startMrr");
    std::vector<std::string> small;
    for (const auto& row : retention->rows) {
        const double start = figureAt(row, startColumn);
        if (start > 0 && start < kSmallBaseShare * largest) small.push_back(cellText(row.front()));
    }
    if (!small.empty()) {
        std::reverse(small.begin(), small.end());  // oldest first, as a reader counts months
        out += " The ratios of ";
        for (const std::string& month : small) {
            if (&month != &small.front()) out += &month == &small.back() ? " and " : ", ";
            out += htmlEscape(month);
        }
        out += " rest on a small base: a start MRR under 5% of the largest month's (";
        out += htmlEscape(formatMoney(largest));
        out += "), so a few customers move their churn, NRR and quick ratio a long way.";
    }
    out += "</small></p>";
}

}  // namespace tallyrise
