#include "report/report_movers_html.hpp"

#include <algorithm>
#include <vector>

#include "analysis/customer_table.hpp"
#include "analysis/largest_movers.hpp"
#include "analysis/number_format.hpp"
#include "report/figure_display.hpp"
#include "report/report_html.hpp"

namespace tallyrise {
namespace {

// Inline, as the style sheet is shared with reports without these sections.
constexpr const char* kNoWrap = " style=\"white-space:nowrap\"";

std::string customerName(const AnalysisReport& report, std::size_t customer) {
    return htmlEscape(shownCustomerKey(report.customers.customerKey(customer)));
}

// "ann 150.00 (reactivated) · eve 33.33 · and 4 more": a middle dot, as a
// customer's key may hold commas.
void appendMovers(std::string& out, const AnalysisReport& report, const Movers& movers) {
    for (const ExplainedCustomer& c : movers.largest) {
        if (&c != &movers.largest.front()) out += " \xC2\xB7 ";
        out += customerName(report, c.customer);
        out += " <span class=\"n\">";
        out += htmlEscape(figureForDisplay(Cell::money(double(c.shownCents) / 100)));
        out += "</span>";
        if (c.month.movement == Movement::reactivation) out += " (reactivated)";
    }
    if (movers.count > movers.largest.size())
        out += " \xC2\xB7 and " + std::to_string(movers.count - movers.largest.size()) + " more";
}

}  // namespace

void appendLargestMovers(std::string& out, const AnalysisReport& report) {
    const ResultTable* movement = findTable(report, TableId::mrrByMonth);
    if (report.customers.customerCount() == 0 || !movement || movement->rows.empty()) return;
    // The months the movement table lists: its newest.
    const MonthIndex last = report.customers.endMonth();
    const MonthIndex first = last - MonthIndex(std::min(movement->rows.size(), kReportRowCap)) + 1;
    const std::vector<MonthMovers> months = largestMovers(report, first, last, kMoversListed);
    if (months.empty()) return;
    out += "<h2>Largest movers by month</h2><table><thead><tr><th>Month</th><th>Movement</th>"
           "<th>Customers, largest first</th></tr></thead><tbody>";
    for (const MonthMovers& month : months)
        for (const Movers& movers : month.movers) {
            out += "<tr>";
            // The month once, beside all of its movements.
            if (&movers == &month.movers.front())
                out += "<td rowspan=\"" + std::to_string(month.movers.size()) + "\"" + kNoWrap + ">" +
                       htmlEscape(monthKey(month.month)) + "</td>";
            out += "<td";
            out += kNoWrap;
            out += ">";
            out += htmlEscape(figureLabel(movers.figure));
            out += " (";
            out += std::to_string(movers.count);
            out += ")</td><td>";
            appendMovers(out, report, movers);
            out += "</td></tr>";
        }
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
