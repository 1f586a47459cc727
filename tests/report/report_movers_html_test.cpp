// The printable report's customer sections: the largest movers under the
// movement table and the table of every customer's MRR as an appendix, both
// added to a report whose other sections keep their bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/column_mapping.hpp"
#include "analysis/tool_definition.hpp"
#include "count_of.hpp"
#include "intake/load_table.hpp"
#include "report/report_html.hpp"
#include "report/report_movers_html.hpp"

using namespace tallyrise;

namespace {

using test::countOf;

AnalysisReport reportOf(const std::string& csv) {
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(csv, "payments.csv"));
    OptionValues options;
    for (const ToolOption& option : tallyriseTool().options) options[option.id] = option.defaultValue;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    return tallyriseTool().analyze({{"pay", table}}, options);
}

// `customers` customers each paying 10 + their number monthly from January
// for `months` months.
std::string steadyCustomers(int customers, int months) {
    std::string csv = "customer,date,amount\n";
    for (int c = 0; c < customers; ++c)
        for (int m = 0; m < months; ++m)
            csv += "c" + std::to_string(c) + "," + std::to_string(2025 + m / 12) + "-" + (m % 12 < 9 ? "0" : "") +
                   std::to_string(m % 12 + 1) + "-02," + std::to_string(10 + c) + "\n";
    return csv;
}

std::string htmlOf(const AnalysisReport& report) { return buildReportHtml(report, "Tallyrise", {2026, 3, 5}); }

// The document less the sections the ledger adds.
std::string withoutCustomerSections(std::string html) {
    for (const char* heading : {"<h2>Largest movers by month</h2>", "<h2>MRR by customer ("}) {
        const std::size_t from = html.find(heading);
        if (from == std::string::npos) continue;
        const std::size_t to = std::min(html.find("<h2>", from + 4), html.find("<p><small>Made with", from));
        html.erase(from, to - from);
    }
    return html;
}

TEST(ReportMoversHtml, AddsItsSectionsAndLeavesTheOthersAsTheyWere) {
    std::string csv = "customer,date,amount\n";
    csv += "ann,2026-01-05,100\nann,2026-03-05,150\n<b>eve</b>,2026-03-09,40\n";
    const AnalysisReport report = reportOf(csv);
    const std::string html = htmlOf(report);
    AnalysisReport withoutLedger = report;
    withoutLedger.customers = {};
    EXPECT_EQ(withoutCustomerSections(html), htmlOf(withoutLedger));

    // Under the movement table and its formulas, before the cohorts.
    EXPECT_LT(html.find("<h2>MRR by month"), html.find("<h2>Largest movers by month</h2>"));
    EXPECT_LT(html.find("<h2>Largest movers by month</h2>"), html.find("<h2>Cohort retention"));
    EXPECT_EQ(countOf(html, "ann <span class=\"n\">150.00</span> (reactivated)"), 1u);
    EXPECT_EQ(countOf(html, "&lt;b&gt;eve&lt;&#47;b&gt; <span class=\"n\">40.00</span>"), 1u);
    EXPECT_EQ(countOf(html, "<b>eve"), 0u);
    EXPECT_EQ(countOf(html, ">Churned (1)</td><td>ann <span class=\"n\">100.00</span></td>"), 1u);
    // The appendix comes last, before the footer.
    EXPECT_LT(html.find("<h2>Data check"), html.find("<h2>MRR by customer (2)</h2>"));
    EXPECT_EQ(countOf(html, "<td>&lt;b&gt;eve&lt;&#47;b&gt;</td><td class=\"n\">0.00</td><td class=\"n\">0.00</td>"
                            "<td class=\"n\">40.00</td>"),
              1u);
}

TEST(ReportMoversHtml, ListsTenMoversAMonthAndCountsTheRest) {
    const std::string html = htmlOf(reportOf(steadyCustomers(13, 2)));
    // The first month: all 13 are new, the largest (c12, paying 22.00) first.
    EXPECT_EQ(countOf(html, ">New (13)</td><td>c12 <span class=\"n\">22.00</span> \xC2\xB7 c11"), 1u);
    EXPECT_EQ(countOf(html, "c3 <span class=\"n\">13.00</span> \xC2\xB7 and 3 more</td>"), 1u);
    EXPECT_EQ(countOf(html, "c2 <span"), 0u);
}

TEST(ReportMoversHtml, TheAppendixPrintsOnlyWhenItFitsAFewPages) {
    struct Case {
        int customers, months;
        std::size_t tables;  // of the appendix, 12 months to a table
    };
    for (const Case& c : {Case{60, 12, 1}, Case{60, 13, 2}, Case{3, 36, 3}, Case{61, 2, 0}, Case{3, 37, 0}}) {
        SCOPED_TRACE(std::to_string(c.customers) + " customers, " + std::to_string(c.months) + " months");
        const std::string html = htmlOf(reportOf(steadyCustomers(c.customers, c.months)));
        EXPECT_EQ(countOf(html, "<table style=\"font-size:11px\">"), c.tables);
        EXPECT_EQ(countOf(html, "are too many to print here: the CSV export holds the whole table (tallyrise report "
                                "FILE --format csv --table 3)."),
                  c.tables == 0 ? 1u : 0u);
    }
}

}  // namespace
