// How the printable report shows its content: the two charts as inline SVG,
// many per-customer findings as one group, the cohort table as a heat map,
// number cells aligned with a true minus sign, and a header that repeats on
// every printed page. The texts and values stay the report's own.
#include <gtest/gtest.h>

#include <cmath>

#include "cell_text.hpp"
#include "count_of.hpp"
#include "analysis/number_format.hpp"
#include "report/report_findings_html.hpp"
#include "report/report_html.hpp"
#include "report/report_table_html.hpp"
#include "sample_report.hpp"

using namespace tallyrise;

namespace {

using test::countOf;

std::string htmlOf(const AnalysisReport& report) { return buildReportHtml(report, "Tallyrise", {2026, 3, 5}); }

// The sample with `count` more customers who stopped paying, 10.00 each.
AnalysisReport sampleWithStopped(std::size_t count) {
    AnalysisReport report = test::sampleReport();
    for (std::size_t i = 0; i < count; ++i) {
        report.findings.push_back(test::stoppedPaying("c" + std::to_string(i), Cell::money(10)));
    }
    return report;
}

TEST(ReportPresentation, SampleHasBothChartsInlineWithNothingExternal) {
    const std::string html = htmlOf(test::sampleReport());
    EXPECT_EQ(countOf(html, "<svg "), 2u);
    EXPECT_EQ(countOf(html, "</svg>"), 2u);
    // The latest month's MRR labels the line's last point.
    EXPECT_NE(html.find("class=\"lb\">830.00</text>"), std::string::npos);
    // Month axis oldest to newest, left to right.
    EXPECT_LT(html.find(">2026-01</text>"), html.find(">2026-06</text>"));
    // Every movement part in the legend, named and placed.
    for (const char* part : {"New (above zero)", "Expansion (above zero)", "Contraction (below zero)",
                             "Churned (below zero)"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // Self-contained: no script, no link, no source, no reference but to the
    // document's own patterns.
    for (const char* banned : {"<script", "href", "src=", "<link", "<img", "http"})
        EXPECT_EQ(html.find(banned), std::string::npos) << banned;
    EXPECT_EQ(countOf(html, "url("), countOf(html, "url(#"));
    // The charts come before the findings and the tables.
    EXPECT_LT(html.find("</svg>"), html.find("<h2>Findings"));
}

TEST(ReportPresentation, AMonthNotOverIsHatchedOnBothChartsAndSaidBeforeTheCards) {
    const std::string html = htmlOf(test::sampleReport());
    EXPECT_EQ(countOf(html, "<pattern id=\"hp\""), 1u);
    EXPECT_EQ(countOf(html, "<rect fill=\"url(#hp)\""), 2u);
    EXPECT_EQ(countOf(html, "stroke-dasharray"), 1u) << "the line into the month is dashed";
    EXPECT_EQ(countOf(html, "Hatched: 2026-06, not over yet</figcaption>"), 2u);
    EXPECT_LT(html.find("2026-06 is not over yet: the data ends on 2026-06-25."), html.find("<div class=\"m\">"));

    // A report whose last month is complete has none of it.
    AnalysisReport complete = test::sampleReport();
    complete.dataCheck.partialMonth.reset();
    const std::string plain = htmlOf(complete);
    for (const char* mark : {"#hp", "stroke-dasharray", "not over yet"})
        EXPECT_EQ(plain.find(mark), std::string::npos) << mark;
}

TEST(ReportPresentation, NoChartsWithoutTheMonthlyTable) {
    AnalysisReport report = test::sampleReport();
    report.tables.erase(report.tables.begin());
    EXPECT_EQ(htmlOf(report).find("<svg"), std::string::npos);
}

TEST(ReportPresentation, EveryTableHasAHeaderThatRepeats) {
    for (const std::size_t stopped : {0u, 6u, 30u}) {
        const std::string html = htmlOf(sampleWithStopped(stopped));
        EXPECT_EQ(countOf(html, "<table>"), countOf(html, "<table><thead><tr>")) << stopped;
        EXPECT_EQ(countOf(html, "<table"), countOf(html, "<table>")) << stopped;
    }
}

TEST(ReportPresentation, NumbersRightAlignedWithATrueMinus) {
    const std::string html = htmlOf(test::sampleReport());
    EXPECT_NE(html.find("<tr><td>2026-05</td><td class=\"n\">580.00</td><td class=\"n\">4</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"n\">\xE2\x88\x92" "7.9%</td>"), std::string::npos);
    AnalysisReport falling = test::sampleReport();
    falling.cards[5].value = Cell::percent(-0.079);
    falling.cards[4].value = Cell::money(kNotGiven);  // no value: the mark stays a hyphen
    const std::string cards = htmlOf(falling);
    EXPECT_NE(cards.find("MoM growth<b>\xE2\x88\x92" "7.9%</b>"), std::string::npos);
    EXPECT_NE(cards.find("ARPA<b>-</b>"), std::string::npos);
    EXPECT_EQ(html.find("-7.9%"), std::string::npos);
    EXPECT_NE(html.find("<th>Month</th><th class=\"n\">MRR</th>"), std::string::npos);
    // The first month has no growth: a blank cell, aligned like its column.
    EXPECT_NE(html.find("<td class=\"n\">0.00</td><td class=\"n\"></td></tr></tbody>"), std::string::npos);
}

TEST(ReportPresentation, CohortSharesTintedByStepWithALegend) {
    const std::string html = htmlOf(test::sampleReport());
    EXPECT_NE(html.find("<tr><td>2026-02</td><td class=\"n\">1</td><td class=\"n h4\">100%</td>"
                        "<td class=\"n h0\">0%</td>"),
              std::string::npos);
    // Cohort sizes are counts, not shares: never tinted.
    EXPECT_EQ(countOf(html, "class=\"n h"), 14u);
    EXPECT_NE(html.find("<p class=\"lg\">Retained share:"), std::string::npos);
    EXPECT_EQ(countOf(html, "class=\"lg\""), 1u);
}

// WCAG relative luminance of "#rrggbb".
double luminance(std::string_view hex) {
    double channels[3];
    for (int i = 0; i < 3; ++i) {
        const double c = std::stoi(std::string(hex.substr(1 + 2 * std::size_t(i), 2)), nullptr, 16) / 255.0;
        channels[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
}

TEST(ReportPresentation, HeatTintsKeepTheTextReadable) {
    const double text = luminance("#101828");
    double previous = 1.1;
    for (const std::string_view tint : kHeatTints) {
        const double background = luminance(tint);
        EXPECT_GE((background + 0.05) / (text + 0.05), 4.5) << tint;
        EXPECT_LT(background, previous) << tint << " is not darker than the step before";
        previous = background;
    }
}

TEST(ReportPresentation, ManyStoppedCustomersAreOneGroup) {
    struct Case {
        std::size_t added;
        std::size_t groups;
        bool afterTables;
    };
    // The sample has one stopped customer already, and two other findings.
    for (const Case& c : {Case{4, 0, false}, Case{5, 1, false}, Case{19, 1, false}, Case{20, 1, true}}) {
        SCOPED_TRACE(c.added);
        const std::string html = htmlOf(sampleWithStopped(c.added));
        const std::string title = std::to_string(c.added + 1) + " customers stopped paying";
        // All findings are still counted in the heading.
        EXPECT_NE(html.find("<h2>Findings (" + std::to_string(c.added + 3) + ")</h2>"), std::string::npos);
        EXPECT_EQ(countOf(html, "<h2>" + title + "</h2>"), c.groups);
        if (c.groups == 0) {
            EXPECT_NE(html.find("<td>c3 stopped paying</td>"), std::string::npos);
            continue;
        }
        // One summary row with the total, no row per customer in the findings.
        const std::string total = std::to_string(250 + 10 * c.added) + ".00";
        EXPECT_NE(html.find("<td class=\"medium\">medium</td><td>" + title + "</td>"), std::string::npos);
        EXPECT_NE(html.find("Total MRR lost: <b>" + total + "</b>"), std::string::npos);
        EXPECT_EQ(countOf(html, "stopped paying</td>"), 1u);
        // The list: customer and MRR lost, in report order.
        EXPECT_NE(html.find("<thead><tr><th>Customer</th><th class=\"n\">MRR lost</th></tr></thead><tbody>"
                            "<tr><td>dune</td><td class=\"n\">250.00</td></tr><tr><td>c0</td>"),
                  std::string::npos);
        const std::size_t list = html.find("<h2>" + title + "</h2>");
        const std::size_t lastTable = html.find("<h2>Cohort retention");
        EXPECT_EQ(list > lastTable, c.afterTables);
        EXPECT_NE(html.find(c.afterTables ? "Listed after the tables." : "Listed below the findings."),
                  std::string::npos);
    }
}

TEST(ReportPresentation, ALongGroupListsItsFirstMembersAndCountsTheRest) {
    for (const auto& [added, more] : {std::pair<int, std::size_t>{198, 0}, {199, 0}, {200, 1}, {1200, 1001}}) {
        SCOPED_TRACE(added);
        const std::string html = htmlOf(sampleWithStopped(added));
        // The sample's own stopped customer comes first, then c0, c1, ...
        EXPECT_EQ(html.find("<td>c198</td>") != std::string::npos, added >= 199);
        EXPECT_EQ(html.find("<td>c199</td>"), std::string::npos);
        const std::string note = "First 200 customers shown, and " + formatCount(more) + " more;";
        EXPECT_EQ(html.find(note) != std::string::npos, more > 0) << note;
    }
}

}  // namespace

// A table that needs more than a portrait page's width prints on landscape
// pages of its own, its heading with it; the page rule is written only when
// some table needs it. Widths are estimated from the texts: longer headers
// (a language's) or longer figures (larger amounts) make a table wide.
TEST(ReportPresentation, OnlyTablesWiderThanPortraitPrintInLandscape) {
    const auto tableOf = [](std::string_view header, double amount) {
        ResultTable table{TableId::retentionByMonth, "Retention by month", {}, {}};
        std::vector<Cell> row;
        for (int column = 0; column < 12; ++column) {
            table.columns.push_back({"c" + std::to_string(column), std::string(header)});
            row.push_back(Cell::money(amount));
        }
        table.rows.push_back(row);
        return table;
    };
    struct Case {
        const char* name;
        ResultTable table;
        bool wide;
    } cases[] = {
        {"short headers, small amounts", tableOf("Logo churn", 10), false},
        {"long words in the headers", tableOf("Brutto-MRR-Churn", 10), true},
        {"many-digit amounts", tableOf("NRR", 12345678.9), true},
        {"a sample-sized report", test::sampleReport().tables.back(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printsWide(c.table), c.wide) << c.name;
        AnalysisReport report;
        report.tables.push_back(c.table);
        const std::string html = htmlOf(report);
        EXPECT_EQ(html.find(kWidePageStyle) != std::string::npos, c.wide) << c.name;
        EXPECT_EQ(html.find("<section class=\"wd\"><h2>Retention by month (1)</h2><table>") != std::string::npos,
                  c.wide)
            << c.name;
        if (c.wide) EXPECT_NE(html.find("</table></section>"), std::string::npos) << c.name;
    }
}
