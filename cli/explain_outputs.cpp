/*
 * Turns the customers behind a figure, or one customer's months and rows, into a complete output
 * string. Two entry points at the end pick a formatter by the format's name, and each formatter
 * walks the already computed entries in the order given. Amounts and customer keys go through the
 * same small helpers in all formats, then into JsonWriter, csvRecord or appendAlignedTable.
 * Nothing is printed here: the caller receives the string.
 */
#include "explain_outputs.hpp"

#include <vector>

#include "analysis/payment_ledger.hpp"
#include "analysis/row_screening.hpp"
#include "base/printable_text.hpp"
#include "json_writer.hpp"
#include "report/csv_export.hpp"
#include "report_text.hpp"

namespace tallyrise::cli {
namespace {

std::string money(double amount) { return cellText(Cell::money(amount)); }

// For a count figure the total is the number of customers listed and explained.total is not used:
// three customers give a count of 3.
std::string totalText(const FigureExplanation& explained) {
    return isCountFigure(explained.figure) ? cellText(Cell::count(explained.customers.size())) : money(explained.total);
}

// A customer's part as the lists write it: shown cents add up to the shown total.
std::string partText(const FigureExplanation& explained, const ExplainedCustomer& c) {
    // In a count figure each customer counts as 1, so the parts add up to totalText. Otherwise the
    // conversion to double comes before the division, which keeps the cents: 1234 becomes 12.34,
    // not 12.
    return isCountFigure(explained.figure) ? cellText(Cell::count(1)) : money(double(c.shownCents) / 100);
}

// Only exactly one is singular; zero gives "0 customers".
std::string customersText(std::size_t n) { return std::to_string(n) + (n == 1 ? " customer" : " customers"); }

std::string_view intervalName(IntervalRead read) {
    switch (read) {
    case IntervalRead::blank: return "blank";
    case IntervalRead::named: return "named";
    case IntervalRead::unknown: return "unknown";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator is left unhandled.
    return "blank";
}

// How the text output says what the interval cell was read as.
std::string_view intervalText(IntervalRead read) {
    switch (read) {
    case IntervalRead::blank: return "none";
    case IntervalRead::named: return "a period";
    case IntervalRead::unknown: return "not a period (monthly)";
    }
    return "none";
}

// The customer is an index into report.customers, so the report must be the one the explanation or
// detail was computed from; another report would name the wrong customer.
std::string key(const AnalysisReport& report, std::size_t customer) {
    return std::string(shownCustomerKey(report.customers.customerKey(customer)));
}

std::string explanationText(const AnalysisReport& report, const FigureExplanation& explained) {
    const std::string label(figureLabel(explained.figure));
    std::vector<std::vector<std::string>> rows;
    rows.reserve(explained.customers.size() + 1);
    for (const ExplainedCustomer& c : explained.customers)
        rows.push_back({key(report, c.customer), partText(explained, c), money(c.month.mrr),
                        money(c.month.before), std::string(movementName(c.month.movement))});
    // This row stops after its second cell, under the figure's own column, because the other
    // columns are not totalled. It is written even when no customers are listed.
    rows.push_back({"Total", totalText(explained)});
    std::string out;
    appendAlignedTable(out,
                       label + " in " + monthKey(explained.month) + ": " + totalText(explained) +
                           " from " + customersText(explained.customers.size()),
                       {"Customer", label, "MRR", "MRR month before", "Movement"}, rows);
    return out;
}

// Amounts are handed over as text already formatted by money(), not as doubles, so they show the
// same digits as the other formats.
std::string explanationJson(const AnalysisReport& report, const FigureExplanation& explained) {
    JsonWriter json;
    json.open('{');
    json.member("month", monthKey(explained.month));
    json.member("figure", figureName(explained.figure));
    json.member("label", figureLabel(explained.figure));
    json.member("total", totalText(explained));
    json.key("customers");
    json.open('[');
    for (const ExplainedCustomer& c : explained.customers) {
        json.item();
        json.open('{');
        json.member("customer", key(report, c.customer));
        json.member("part", partText(explained, c));
        json.member("mrr", money(c.month.mrr));
        json.member("monthBefore", money(c.month.before));
        json.member("movement", movementName(c.month.movement));
        json.close('}');
    }
    json.close(']');
    json.close('}');
    return json.take() + "\n";
}

// Unlike the text table this has no total record, since it would be added in when the last column
// is summed: parts of 12.00 and 8.00 would come to 40.00 instead of 20.00.
std::string explanationCsv(const AnalysisReport& report, const FigureExplanation& explained) {
    std::string out =
        csvRecord({"Customer", "MRR", "MRR month before", "Movement", "Part of " + std::string(figureLabel(explained.figure))});
    for (const ExplainedCustomer& c : explained.customers)
        out += csvRecord({key(report, c.customer), money(c.month.mrr), money(c.month.before),
                          std::string(movementName(c.month.movement)), partText(explained, c)});
    return out;
}

// Used for both the text table and the CSV, so CSV also carries the wording of intervalText, while
// detailJson uses the shorter intervalName.
std::vector<std::string> rowCells(const CountedRow& row) {
    return {std::to_string(row.fileRow()), isoDate(row.date()), money(row.amount()),
            std::string(intervalText(row.interval())), std::to_string(row.spread()), money(row.perMonth())};
}

// The order must match the cells built by rowCells; a column added to one has to be added to the
// other.
const std::vector<std::string> kRowHeaders{"Row", "Date", "Amount", "Interval", "Months", "Per month"};

std::string detailText(const AnalysisReport& report, const CustomerDetail& detail) {
    // This heading is put together by hand, outside appendAlignedTable, so the key goes through
    // printableText first to keep control characters from the file off the terminal.
    std::string out = "Customer " + printableText(key(report, detail.customer)) + ": first month " +
                      monthKey(report.customers.firstMonth(detail.customer)) + ", " +
                      std::to_string(detail.rows.size()) + (detail.rows.size() == 1 ? " counted row" : " counted rows") +
                      "\n\n";
    std::vector<std::vector<std::string>> months;
    for (const CustomerMonth& m : detail.months)
        months.push_back({monthKey(m.month), money(m.mrr), money(m.before), std::string(movementName(m.movement))});
    appendAlignedTable(out, "Months", {"Month", "MRR", "MRR month before", "Movement"}, months);
    out += "\n";
    std::vector<std::vector<std::string>> rows;
    for (const CountedRow& row : detail.rows) rows.push_back(rowCells(row));
    appendAlignedTable(out, "Rows", kRowHeaders, rows);
    return out;
}

std::string detailJson(const AnalysisReport& report, const CustomerDetail& detail) {
    JsonWriter json;
    json.open('{');
    json.member("customer", key(report, detail.customer));
    json.member("firstMonth", monthKey(report.customers.firstMonth(detail.customer)));
    json.key("months");
    json.open('[');
    for (const CustomerMonth& m : detail.months) {
        json.item();
        json.open('{');
        json.member("month", monthKey(m.month));
        json.member("mrr", money(m.mrr));
        json.member("monthBefore", money(m.before));
        json.member("movement", movementName(m.movement));
        json.close('}');
    }
    json.close(']');
    json.key("rows");
    json.open('[');
    for (const CountedRow& row : detail.rows) {
        json.item();
        json.open('{');
        json.member("row", std::size_t(row.fileRow()));
        json.member("date", isoDate(row.date()));
        json.member("amount", money(row.amount()));
        json.member("interval", intervalName(row.interval()));
        // Inside a row "months" is a number, the row's spread; the "months" of the outer object is
        // the array of monthly entries.
        json.member("months", std::size_t(row.spread()));
        json.member("perMonth", money(row.perMonth()));
        json.close('}');
    }
    json.close(']');
    json.close('}');
    return json.take() + "\n";
}

// Neither the key nor the monthly entries are written, which is why no report is needed. Without
// counted rows only the header record remains.
std::string detailCsv(const CustomerDetail& detail) {
    std::string out = csvRecord(kRowHeaders);
    for (const CountedRow& row : detail.rows) out += csvRecord(rowCells(row));
    return out;
}

}  // namespace

std::string explanationOutput(const AnalysisReport& report, const FigureExplanation& explained,
                              const std::string& format) {
    if (format == "json") return explanationJson(report, explained);
    if (format == "csv") return explanationCsv(report, explained);
    // Any name other than "json" or "csv" ends up here, a misspelt one included, so a caller that
    // wants to refuse unknown formats has to do so before the call.
    return explanationText(report, explained);
}

std::string customerDetailOutput(const AnalysisReport& report, const CustomerDetail& detail,
                                 const std::string& format) {
    if (format == "json") return detailJson(report, detail);
    if (format == "csv") return detailCsv(detail);
    return detailText(report, detail);
}

}  // namespace tallyrise::cli
