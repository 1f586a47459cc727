// The printable report of a realistic 200,000-row export, the size at which
// one block per stopped customer made the document hundreds of pages long:
// both charts as SVG, the stopped customers as one group listed after the
// tables, and a repeating header on every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analysis/column_mapping.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/number_format.hpp"
#include "count_of.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "payments_generator.hpp"
#include "report/report_findings_html.hpp"
#include "report/report_html.hpp"

using namespace tallyrise;

namespace {

using test::countOf;

AnalysisReport generatedReport(std::size_t rows) {
    const std::string csv = bench::generatePaymentsCsv(rows);
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(csv, "payments.csv", kUserFileMaxBytes));
    const TableMap tables{{"pay", table}};
    OptionValues options;
    autoMapOptionValues(tallyriseTool().options, tables, options);
    return tallyriseTool().analyze(tables, options);
}

TEST(LargeReportHtml, ChartsOneGroupAndRepeatingHeaders) {
    const AnalysisReport report = generatedReport(200'000);
    std::size_t stopped = 0;
    for (const Finding& finding : report.findings) stopped += finding.kind == FindingKind::customerStoppedPaying;
    ASSERT_GT(stopped, 20u) << "the export should have a long list of stopped customers";

    const std::string html = buildReportHtml(report, "Tallyrise", {2026, 3, 5});
    EXPECT_EQ(countOf(html, "<svg "), 2u);
    const std::string title = std::to_string(stopped) + " customers stopped paying";
    EXPECT_EQ(countOf(html, "<h2>" + title + "</h2>"), 1u);
    EXPECT_EQ(countOf(html, "stopped paying</td>"), 1u) << "one summary row, no row per customer";
    EXPECT_GT(html.find("<h2>" + title + "</h2>"), html.find("<h2>Cohort retention"));
    // A row per table row, per listed stopped customer, per reason the data
    // check lists and per status value that left rows out (the failed
    // payments); the other customers are counted.
    std::size_t tableRows = 0;
    for (const ResultTable& table : report.tables) tableRows += table.rows.size();
    const std::size_t leftOut = report.dataCheck.leftOut.size();
    const std::size_t statuses = report.dataCheck.rowMeaning.statuses.values.size();
    ASSERT_EQ(statuses, 1u) << "the export's failed payments";
    EXPECT_EQ(countOf(html, "<tr><td>"), tableRows + std::min(stopped, kGroupListCap) + leftOut + statuses);
    if (stopped > kGroupListCap) {
        EXPECT_EQ(countOf(html, "First 200 customers shown, and " + formatCount(stopped - kGroupListCap) + " more;"),
                  1u);
    }
    // Every table opens with its header row in <thead>: findings, the report's
    // tables, the largest movers, the customer list, the data check's reasons
    // and its statuses. The table of every customer's MRR is too large to
    // print: a sentence names its CSV export.
    EXPECT_EQ(countOf(html, "<table"), countOf(html, "<table><thead><tr>"));
    EXPECT_EQ(countOf(html, "<table"), 4u + report.tables.size() + (leftOut > 0 ? 1u : 0u));
    EXPECT_EQ(countOf(html, "too many to print here: the CSV export holds the whole table"), 1u);
}

}  // namespace
