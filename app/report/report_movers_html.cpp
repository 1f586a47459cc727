#include "report/report_movers_html.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/customer_table.hpp"
#include "analysis/figure_explanation.hpp"
#include "analysis/number_format.hpp"
#include "report/figure_display.hpp"
#include "report/report_html.hpp"

namespace tallyrise {
namespace {

// Inline, as the style sheet is shared with reports without these sections.
constexpr const char* kNoWrap = " style=\"white-space:nowrap\"";

constexpr Figure kMovements[] = {Figure::newMrr, Figure::expansion, Figure::contraction, Figure::churned};

std::string customerName(const AnalysisReport& report, std::size_t customer) {
    return htmlEscape(shownCustomerKey(report.customers.customerKey(customer)));
}

// "ann 150.00 (reactivated) · eve 33.33 · and 4 more": a middle dot, as a
// customer's key may hold commas.
void appendMovers(std::string& out, const AnalysisReport& report, const FigureExplanation& explained) {
    const std::size_t listed = std::min(explained.customers.size(), kMoversListed);
    for (std::size_t i = 0; i < listed; ++i) {
        const ExplainedCustomer& c = explained.customers[i];
        if (i > 0) out += " \xC2\xB7 ";
        out += customerName(report, c.customer);
        out += " <span class=\"n\">";
        out += htmlEscape(figureForDisplay(Cell::money(double(c.shownCents) / 100)));
        out += "</span>";
        if (c.month.movement == Movement::reactivation) out += " (reactivated)";
    }
    if (explained.customers.size() > listed)
        out += " \xC2\xB7 and " + std::to_string(explained.customers.size() - listed) + " more";
}

}  // namespace

void appendLargestMovers(std::string& out, const AnalysisReport& report) {
    const ResultTable* movement = findTable(report, TableId::mrrByMonth);
    const auto monthColumn = movement ? movement->columnIndex("month") : std::nullopt;
    if (report.customers.customerCount() == 0 || !monthColumn) return;
    std::string rows;
    const std::size_t months = std::min(movement->rows.size(), kReportRowCap);
    for (std::size_t r = 0; r < months; ++r) {
        const auto month = parseMonthKey(movement->rows[r][*monthColumn].text);
        if (!month) continue;
        std::vector<FigureExplanation> moved;
        for (const Figure figure : kMovements)
            if (auto explained = explainFigure(report, *month, figure); explained && !explained->customers.empty())
                moved.push_back(std::move(*explained));
        // The month once, beside all of its movements.
        for (const FigureExplanation& explained : moved) {
            rows += "<tr>";
            if (&explained == &moved.front())
                rows += "<td rowspan=\"" + std::to_string(moved.size()) + "\"" + kNoWrap + ">" +
                        htmlEscape(monthKey(*month)) + "</td>";
            rows += "<td";
            rows += kNoWrap;
            rows += ">";
            rows += htmlEscape(figureLabel(explained.figure));
            rows += " (";
            rows += std::to_string(explained.customers.size());
            rows += ")</td><td>";
            appendMovers(rows, report, explained);
            rows += "</td></tr>";
        }
    }
    if (rows.empty()) return;
    out += "<h2>Largest movers by month</h2><table><thead><tr><th>Month</th><th>Movement</th>"
           "<th>Customers, largest first</th></tr></thead><tbody>";
    out += rows;
    out += "</tbody></table>";
}

void appendCustomerAppendix(std::string& out, const AnalysisReport& report) {
    const CustomerLedger& ledger = report.customers;
    if (ledger.customerCount() == 0) return;
    const std::size_t months = std::size_t(ledger.endMonth() - ledger.startMonth()) + 1;
    out += "<h2>";
    out += kCustomerTableTitle;
    out += " (";
    out += std::to_string(ledger.customerCount());
    out += ")</h2>";
    if (ledger.customerCount() > kAppendixCustomers || months > kAppendixMonths) {
        out += "<p>" + std::to_string(ledger.customerCount()) + " customers over " + std::to_string(months) +
               " months are too many to print here: the CSV export holds the whole table (tallyrise report "
               "FILE --format csv --table " +
               std::to_string(kCustomerTableNumber) + ").</p>";
        return;
    }
    const std::vector<std::string> headers = customerTableHeaders(ledger);
    std::vector<std::vector<Cell>> rows;
    rows.reserve(ledger.customerCount());
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) rows.push_back(customerTableRow(ledger, c));
    // Months in tables of kAppendixMonthsPerTable, each with the customer column.
    for (std::size_t from = 1; from < headers.size(); from += kAppendixMonthsPerTable) {
        const std::size_t to = std::min(headers.size(), from + kAppendixMonthsPerTable);
        out += "<table style=\"font-size:11px\"><thead><tr><th>";
        out += htmlEscape(headers[0]);
        out += "</th>";
        for (std::size_t m = from; m < to; ++m) out += "<th class=\"n\">" + htmlEscape(headers[m]) + "</th>";
        out += "</tr></thead><tbody>";
        for (const std::vector<Cell>& row : rows) {
            out += "<tr><td>";
            out += htmlEscape(cellText(row[0]));
            out += "</td>";
            for (std::size_t m = from; m < to; ++m) out += "<td class=\"n\">" + htmlEscape(figureForDisplay(row[m])) + "</td>";
            out += "</tr>";
        }
        out += "</tbody></table>";
    }
}

}  // namespace tallyrise
