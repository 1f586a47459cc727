/*
 * Appends the report's two customer sections to an HTML string the caller passes in, both drawn
 * from the customer ledger and both writing nothing when it holds no customers. The movers section
 * takes its span of months from the movement table, has largestMovers pick the customers and
 * writes one row per month and movement. The appendix prints either the whole ledger, split by
 * month into tables, or a single sentence naming the CSV export. Customer keys are data and not
 * catalog text, so they are escaped but not translated.
 */
#include "report/report_movers_html.hpp"

#include <algorithm>
#include <vector>

#include "analysis/customer_table.hpp"
#include "analysis/largest_movers.hpp"
#include "analysis/number_format.hpp"
#include "report/report_language.hpp"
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
void appendMovers(std::string& out, const AnalysisReport& report, const Movers& movers, const ReportLanguage& lang) {
    // The first entry is told by its address, which is why the loop takes references: a copy would
    // never match, and every entry would get a leading dot.
    for (const ExplainedCustomer& c : movers.largest) {
        if (&c != &movers.largest.front()) out += " \xC2\xB7 ";
        out += customerName(report, c.customer);
        out += " <span class=\"n\">";
        // Amounts are held in cents: 15000 divided by 100 as a double is 150.00.
        out += htmlEscape(lang.figure(Cell::money(double(c.shownCents) / 100)));
        out += "</span>";
        if (c.month.movement == Movement::reactivation) out += " " + lang.html("(reactivated)");
    }
    // The comparison also guards the unsigned subtraction: 14 customers with 10 listed write "and
    // 4 more", while equal numbers write nothing.
    if (movers.count > movers.largest.size())
        out += " \xC2\xB7 " + lang.html("and {n} more", {{"n", lang.count(movers.count - movers.largest.size())}});
}

}  // namespace

void appendLargestMovers(std::string& out, const AnalysisReport& report, const ReportLanguage& lang) {
    const ResultTable* movement = findTable(report, TableId::mrrByMonth);
    if (report.customers.customerCount() == 0 || !movement || movement->rows.empty()) return;
    // The months the movement table lists: its newest.
    const MonthIndex last = report.customers.endMonth();
    // Both ends are included, hence the + 1: 24 rows ending at month m start at m - 23. This
    // counts on one row per month in the movement table, and on the check above for at least one
    // row.
    const MonthIndex first = last - MonthIndex(std::min(movement->rows.size(), kReportRowCap)) + 1;
    const std::vector<MonthMovers> months = largestMovers(report, first, last, kMoversListed);
    if (months.empty()) return;
    out += "<h2>" + lang.html("Largest movers by month") + "</h2><table><thead><tr><th>" + lang.html("Month") +
           "</th><th>" + lang.html("Movement") + "</th><th>" + lang.html("Customers, largest first") +
           "</th></tr></thead><tbody>";
    for (const MonthMovers& month : months)
        for (const Movers& movers : month.movers) {
            // Only the first row of a month holds the month cell, which spans as many rows as the
            // month has movements, so the later rows must start with the movement cell.
            out += "<tr>";
            // The month once, beside all of its movements.
            if (&movers == &month.movers.front())
                out += "<td rowspan=\"" + std::to_string(month.movers.size()) + "\"" + kNoWrap + ">" +
                       htmlEscape(monthKey(month.month)) + "</td>";
            out += "<td";
            out += kNoWrap;
            out += ">";
            out += htmlEscape(lang.text(figureLabel(movers.figure)));
            out += " (";
            out += lang.count(movers.count);
            out += ")</td><td>";
            appendMovers(out, report, movers, lang);
            out += "</td></tr>";
        }
    out += "</tbody></table>";
}

void appendCustomerAppendix(std::string& out, const AnalysisReport& report, const ReportLanguage& lang) {
    const CustomerLedger& ledger = report.customers;
    if (ledger.customerCount() == 0) return;
    const std::size_t months = std::size_t(ledger.endMonth() - ledger.startMonth()) + 1;
    out += "<h2>";
    out += lang.html(kCustomerTableTitle);
    out += " (";
    out += lang.count(ledger.customerCount());
    out += ")</h2>";
    // Either limit alone is enough: 61 customers over 2 months get the sentence, while 60 over 36
    // are still printed.
    if (ledger.customerCount() > kAppendixCustomers || months > kAppendixMonths) {
        out += "<p>" +
               lang.html("{customers} customers over {months} months are too many to print here: the CSV export "
                         "holds the whole table (tallyrise report FILE --format csv --table {table}).",
                         {{"customers", lang.count(ledger.customerCount())},
                          {"months", lang.count(months)},
                          {"table", lang.count(kCustomerTableNumber)}}) +
               "</p>";
        return;
    }
    const std::vector<std::string> headers = customerTableHeaders(ledger);
    std::vector<std::vector<Cell>> rows;
    rows.reserve(ledger.customerCount());
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) rows.push_back(customerTableRow(ledger, c));
    // Months in tables of kAppendixMonthsPerTable, each with the customer column.
    for (std::size_t from = 1; from < headers.size(); from += kAppendixMonthsPerTable) {
        // Column 0 is the customer, so months count from 1, and the end is exclusive. With 14
        // months there are 15 headers: the first table takes columns 1 to 12, the second 13 and
        // 14.
        const std::size_t to = std::min(headers.size(), from + kAppendixMonthsPerTable);
        out += "<table style=\"font-size:11px\"><thead><tr><th>";
        out += htmlEscape(lang.text(headers[0]));
        out += "</th>";
        for (std::size_t m = from; m < to; ++m) out += "<th class=\"n\">" + htmlEscape(headers[m]) + "</th>";
        out += "</tr></thead><tbody>";
        for (const std::vector<Cell>& row : rows) {
            out += "<tr><td>";
            out += htmlEscape(lang.cell(row[0]));
            out += "</td>";
            for (std::size_t m = from; m < to; ++m) out += "<td class=\"n\">" + htmlEscape(lang.figure(row[m])) + "</td>";
            out += "</tr>";
        }
        out += "</tbody></table>";
    }
}

}  // namespace tallyrise
