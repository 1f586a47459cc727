/*
 * Appends two paragraphs to the caller's HTML string: what the report covers, and the notes that
 * go with the retention table. Both look up their result tables by id in the AnalysisReport, and a
 * lookup that fails ends the call before a tag is opened. The mrrByMonth table serves both, as the
 * source of the period for the first and of the largest MRR for the second. reportSourceName
 * stands apart: it only makes a display name from a loaded table.
 */
#include "report/report_cover_html.hpp"

#include <algorithm>
#include <vector>

#include "analysis/number_format.hpp"
#include "report/report_html.hpp"
#include "report/report_language.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kMiddleDot = " \u00b7 ";

// The figure of a row's column, 0 when it has none.
double figureAt(const std::vector<Cell>& row, std::optional<std::size_t> column) {
    // The bounds test comes before the row is indexed, so a row shorter than the header is not
    // read past its end. A cell of another kind than money also counts as 0.
    return column && *column < row.size() && row[*column].kind == CellKind::money ? row[*column].number : 0;
}

}  // namespace

void appendReportCover(std::string& out, const AnalysisReport& report, std::string_view sourceName,
                       const ReportLanguage& lang) {
    const ResultTable* months = findTable(report, TableId::mrrByMonth);
    if (!months || months->rows.empty()) return;
    out += "<p class=\"cv\">";
    if (!sourceName.empty()) {
        out += lang.html("Source: {source}", {{"source", sourceName}});
        out += kMiddleDot;
    }
    // The movement table lists the newest month first.
    out += lang.html("Period: {from} to {to}",
                     {{"from", lang.cell(months->rows.back().front())}, {"to", lang.cell(months->rows.front().front())}});
    if (!report.dataCheck.currency.empty()) {
        out += kMiddleDot;
        out += lang.html("Currency: {currency}", {{"currency", report.dataCheck.currency}});
    }
    if (!report.dataCheck.columns.empty()) {
        const std::string separator = lang.listSeparator();
        std::string columns;
        for (const ColumnUse& use : report.dataCheck.columns) {
            // Comparing addresses finds the first column without a counter. This needs `use` to be
            // a reference: a copy would have its own address, and the list would then start with a
            // separator.
            if (&use != &report.dataCheck.columns.front()) columns += separator;
            columns += lang.text(use.role);
            columns += " (";
            columns += use.header;
            columns += ")";
        }
        out += kMiddleDot;
        out += lang.html("Columns read: {columns}", {{"columns", columns}});
    }
    out += "</p>";
}

std::string reportSourceName(const LoadedTable& table) {
    std::string name = table.fileName();
    if (table.sheetName()) name += " (" + *table.sheetName() + ")";
    return name;
}

void appendRetentionNotes(std::string& out, const AnalysisReport& report, const ReportLanguage& lang) {
    const ResultTable* retention = findTable(report, TableId::retentionByMonth);
    const ResultTable* movement = findTable(report, TableId::mrrByMonth);
    if (!retention || retention->rows.empty() || !movement) return;
    out += "<p><small>";
    out += lang.prose("New here is the MRR of customers paying for the first time. The movement table's New also "
                     "holds customers who pay again after a month or more without, which this table shows as "
                     "Reactivation.");
    const auto mrrColumn = movement->columnIndex("mrr");
    // Starting at 0 means that without a money figure in the mrr column the limit below is 0 too,
    // and no month is listed.
    double largest = 0;
    for (const auto& row : movement->rows) largest = std::max(largest, figureAt(row, mrrColumn));
    const auto startColumn = retention->columnIndex("startMrr");
    std::vector<std::string> small;
    for (const auto& row : retention->rows) {
        const double start = figureAt(row, startColumn);
        // With a largest MRR of 10,000 the limit is 500: a start of 499 is listed, while 500 and 0
        // are not.
        if (start > 0 && start < kSmallBaseShare * largest) small.push_back(lang.cell(row.front()));
    }
    if (!small.empty()) {
        std::reverse(small.begin(), small.end());  // oldest first, as a reader counts months
        std::string months = lang.htmlValue(small.front());
        if (small.size() > 1) {
            const std::string separator = lang.listSeparator();
            std::string list = small.front();
            // Stops before the last month, which goes into {last}: three months give "2026-01,
            // 2026-02" as the list and "2026-03" as the last. With two months the loop does not
            // run.
            for (std::size_t at = 1; at + 1 < small.size(); ++at) list += separator + small[at];
            months = lang.html("{list} and {last}", {{"list", list}, {"last", small.back()}});
        }
        out += lang.prose(" The ratios of {months} rest on a small base: a start MRR under 5% of the largest "
                         "month's ({largest}), so a few customers move their churn, NRR and quick ratio a long way.",
                         {{"months", months, true}, {"largest", lang.money(largest)}});
    }
    out += "</small></p>";
}

}  // namespace tallyrise
