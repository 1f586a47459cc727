/*
 * Turns a finished analysis report into the bytes of a workbook by building a list of sheets and
 * handing it to buildXlsx. The summary comes first, then the result tables in report order, the
 * customers by month and the findings. The cells are passed on typed rather than as text, so the
 * writer can choose number formats. The customer sheet makes its rows on demand from the ledger
 * inside the report, so the report must stay alive until buildXlsx returns.
 */
#include "report/report_xlsx.hpp"

#include "analysis/customer_table.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/number_format.hpp"
#include "report/xlsx_writer.hpp"

namespace tallyrise {
namespace {

XlsxSheet summarySheet(const AnalysisReport& report) {
    XlsxSheet sheet{"Summary", {"Metric", "Value"}, {}};
    for (const MetricCard& card : report.cards) sheet.rows.push_back({Cell::plain(card.label), card.value});
    return sheet;
}

// A workbook is built in memory, so its customer sheet stays well below the
// cells the CSV export streams.
constexpr std::size_t kCustomerSheetMaxCells = 1'000'000;

// One row per customer, one column per month: what analysts pivot; past
// kCustomerSheetMaxCells one line says why it is not there.
XlsxSheet customerSheet(const CustomerLedger& ledger) {
    // Checked before any row is made, so a ledger over the limit costs one line of text. Exactly
    // 1,000,000 cells still get the full sheet.
    if (customerTableCells(ledger) > kCustomerSheetMaxCells)
        return {kCustomerTableTitle,
                {"Customer"},
                {{Cell::plain(formatCount(ledger.customerCount()) + " customers over " +
                              formatCount(std::size_t(ledger.endMonth() - ledger.startMonth() + 1)) +
                              " months are too many for this sheet: export MRR by customer as CSV, or report "
                              "through an earlier month.")}}};
    XlsxSheet sheet{kCustomerTableTitle, customerTableHeaders(ledger), {}};
    sheet.madeRows = ledger.customerCount();
    // The ledger is captured by reference and read again for each row, so the returned sheet must
    // not outlive it.
    sheet.madeRow = [&ledger](std::size_t customer) { return customerTableRow(ledger, customer); };
    return sheet;
}

XlsxSheet findingsSheet(const AnalysisReport& report) {
    XlsxSheet sheet{"Findings", {"Severity", "Finding", "Detail", "Customer", "Amount"}, {}};
    // A finding without a customer or an amount still gets five cells, so the columns stay
    // aligned.
    for (const Finding& finding : report.findings)
        sheet.rows.push_back({Cell::plain(std::string(severityName(finding.severity))),
                              Cell::plain(findingTitle(finding)), Cell::plain(findingDetail(finding)),
                              finding.subject.empty() ? Cell::empty() : Cell::plain(finding.subject),
                              finding.amount.value_or(Cell::empty())});
    return sheet;
}

}  // namespace

std::string reportToXlsx(const AnalysisReport& report) {
    std::vector<XlsxSheet> sheets{summarySheet(report)};
    for (const ResultTable& table : report.tables) sheets.push_back({table.title, columnHeaders(table), table.rows});
    sheets.push_back(customerSheet(report.customers));
    sheets.push_back(findingsSheet(report));
    return buildXlsx(sheets);
}

}  // namespace tallyrise
