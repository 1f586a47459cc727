#include "analysis/mrr_engine.hpp"
#include "analysis/finding_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "payments_table.hpp"
#include "sample_report.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

using testing::payTables;
using testing::standardOptions;
using Rows = std::vector<std::vector<std::string>>;

const ResultTable& movementOf(const AnalysisReport& report) { return report.tables.at(0); }
const ResultTable& cohortsOf(const AnalysisReport& report) { return report.tables.at(1); }

AnalysisReport analyze(std::string_view csv, bool withInterval = true) {
    return tallyriseTool().analyze(payTables(csv), standardOptions(withInterval));
}

std::string analysisError(const TableMap& tables, const OptionValues& options) {
    try {
        tallyriseTool().analyze(tables, options);
    } catch (const AnalysisError& error) {
        return error.what();
    }
    return "no error";
}

TEST(AnalyzePayments, TheBuiltInSample) {
    const std::string& sample = tallyriseTool().slots.at(0).sampleCsv;
    const AnalysisReport report = analyze(sample);

    // The hand-written figures are the shown ones (0.431 for 43.1%): the
    // cells agree in kind and in the text every output writes.
    const AnalysisReport expected = test::sampleReport();
    ASSERT_EQ(report.cards.size(), expected.cards.size());
    for (std::size_t i = 0; i < expected.cards.size(); ++i) {
        EXPECT_EQ(test::shownCard(report.cards[i]), test::shownCard(expected.cards[i]));
        EXPECT_EQ(report.cards[i].value.kind, expected.cards[i].value.kind) << expected.cards[i].label;
    }
    EXPECT_EQ(report.note, expected.note);
    ASSERT_EQ(report.findings.size(), expected.findings.size());
    for (std::size_t i = 0; i < expected.findings.size(); ++i)
        EXPECT_EQ(test::shownFinding(report.findings[i]), test::shownFinding(expected.findings[i]));
    // Each finding's texts as the outputs write them.
    ASSERT_EQ(report.findings.size(), 3u);
    EXPECT_EQ(findingTitle(report.findings[0]), "Data ends on 2026-06-25: 2026-06 is not complete");
    EXPECT_EQ(findingTitle(report.findings[1]), "Revenue churn is high");
    EXPECT_EQ(findingDetail(report.findings[1]),
              "On average 15.5% of MRR is lost each month to cancellations and downgrades. Healthy SaaS stays "
              "under 2\u20133%.");
    EXPECT_EQ(findingTitle(report.findings[2]), "dune stopped paying");
    EXPECT_EQ(findingDetail(report.findings[2]), "Was 250.00 MRR last month.");
    ASSERT_EQ(report.tables.size(), expected.tables.size());
    for (std::size_t t = 0; t < expected.tables.size(); ++t) {
        const ResultTable &table = report.tables[t], &want = expected.tables[t];
        EXPECT_EQ(table.id, want.id);
        EXPECT_EQ(table.title, want.title);
        EXPECT_EQ(table.columns, want.columns);
        EXPECT_EQ(test::texts(table.rows), test::texts(want.rows)) << want.title;
        for (std::size_t r = 0; r < want.rows.size() && r < table.rows.size(); ++r)
            for (std::size_t c = 0; c < want.rows[r].size() && c < table.rows[r].size(); ++c)
                EXPECT_EQ(table.rows[r][c].kind, want.rows[r][c].kind) << want.title << " " << r << " " << c;
    }
    EXPECT_EQ(report.dataCheck, expected.dataCheck);
}

TEST(AnalyzePayments, ErrorsTheUserCanActOn) {
    const auto tables = payTables("customer,date,amount\nacme,2026-01-05,10");
    EXPECT_EQ(analysisError({}, standardOptions()), "Add the payments export first.");
    EXPECT_EQ(analysisError({{"pay", nullptr}}, standardOptions()), "Add the payments export first.");
    EXPECT_EQ(analysisError({{"other", tables.at("pay")}}, standardOptions()),
              "Add the payments export first.");
    // The first missing option of customer, date, amount is named by its id.
    EXPECT_EQ(analysisError(tables, {}), "Choose the customer column.");
    EXPECT_EQ(analysisError(tables, {{"customer", "customer"}, {"date", ""}}),
              "Choose the date column.");
    EXPECT_EQ(analysisError(tables, {{"customer", "customer"}, {"date", "date"}}),
              "Choose the amount column.");
    // A date column the table lacks reads as empty cells: nothing can be counted.
    EXPECT_EQ(analysisError(tables, {{"customer", "customer"}, {"date", "paid"}, {"amount", "amount"}}),
              "No payments with a valid date and amount were found.");
    // Zero, negative and unreadable amounts and unreadable dates are never counted.
    EXPECT_EQ(analysisError(payTables("customer,date,amount\n"
                                      "a,2026-01-05,0\n"
                                      "a,2026-02-05,-10\n"
                                      "a,2026-03-05,(25.00)\n"
                                      "a,2026-04-05,n/a\n"
                                      "a,someday,10"),
                            standardOptions(false)),
              "No payments with a valid date and amount were found.");
}

TEST(AnalyzePayments, SingleMonth) {
    const AnalysisReport report = analyze("customer,date,amount\na,2026-03-01,10\nb,2026-03-31,20",
                                          false);
    EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2026-03) = 30.00 (good)");
    EXPECT_EQ(test::shownCard(report.cards.at(3)), "Avg monthly revenue churn = 0.0% (good, judged)");
    EXPECT_EQ(report.cards.at(5).value, "-");
    EXPECT_TRUE(report.findings.empty());
    EXPECT_EQ(test::texts(movementOf(report).rows), (Rows{{"2026-03", "30.00", "2", "30.00", "0.00", "0.00", "0.00", ""}}));
    EXPECT_EQ(test::texts(cohortsOf(report).rows), (Rows{{"2026-03", "2", "", "", "", "", "", ""}}));
}

TEST(AnalyzePayments, YearlyPaymentsSpreadOverTwelveMonths) {
    const AnalysisReport shown = analyze(
        "customer,date,amount,interval\n"
        "a,2025-11-10,1200,Yearly\n"
        "b,2026-01-05,10,month");
    // The spread runs on past January, but no month after the last date is shown.
    EXPECT_EQ(test::texts(movementOf(shown).rows),
              (Rows{{"2026-01", "110.00", "2", "10.00", "0.00", "0.00", "0.00", "10.0%"},
                    {"2025-12", "100.00", "1", "0.00", "0.00", "0.00", "0.00", "0.0%"},
                    {"2025-11", "100.00", "1", "100.00", "0.00", "0.00", "0.00", ""}}));

    // A refund row a year later shows where the spread ends: October.
    const AnalysisReport longer = analyze(
        "customer,date,amount,interval\n"
        "a,2025-11-10,1200,annual plan\n"
        "a,2026-12-01,-50,\n");
    const Rows& rows = test::texts(movementOf(longer).rows);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[2], (Rows::value_type{"2026-10", "100.00", "1", "0.00", "0.00", "0.00", "0.00", "0.0%"}));
    EXPECT_EQ(rows[1], (Rows::value_type{"2026-11", "0.00", "0", "0.00", "0.00", "0.00", "100.00", "-100.0%"}));
    EXPECT_EQ(rows[0], (Rows::value_type{"2026-12", "0.00", "0", "0.00", "0.00", "0.00", "0.00", ""}));
}

TEST(AnalyzePayments, IntervalCellsThatMeanYearly) {
    struct Case {
        const char* interval;
        const char* firstMonthMrr;
    };
    const Case cases[] = {
        {"month", "120.00"},      {"Monthly", "120.00"}, {"", "120.00"},
        {"Yearly", "10.00"},      {"ANNUAL", "10.00"},   {"annual plan", "10.00"},
        {"12 months", "10.00"},   {"every 1 year", "10.00"}, {"1 2", "120.00"},
    };
    for (const auto& c : cases) {
        const std::string csv = std::string("customer,date,amount,interval\na,2026-01-05,120,") +
                                c.interval + "\nb,2026-02-05,1,month";
        EXPECT_EQ(movementOf(analyze(csv)).rows.back().at(1), c.firstMonthMrr) << c.interval;
    }
    // Without an interval column every payment is monthly, whatever the cells say.
    EXPECT_EQ(movementOf(analyze("customer,date,amount,interval\na,2026-01-05,120,year", false))
                  .rows.back().at(1),
              "120.00");
}

TEST(AnalyzePayments, PaymentsOfOneMonthAddUp) {
    const AnalysisReport report = analyze(
        "customer,date,amount\na,2026-01-05,10\na,2026-01-20,15.50\nb,2026-01-07,1", false);
    EXPECT_EQ(test::texts(movementOf(report).rows),
              (Rows{{"2026-01", "26.50", "2", "26.50", "0.00", "0.00", "0.00", ""}}));
}

TEST(AnalyzePayments, AMonthWithoutPaymentsHasARow) {
    const AnalysisReport report =
        analyze("customer,date,amount\na,2026-01-05,10\na,2026-03-05,12", false);
    EXPECT_EQ(test::texts(movementOf(report).rows),
              (Rows{{"2026-03", "12.00", "1", "12.00", "0.00", "0.00", "0.00", ""},
                    {"2026-02", "0.00", "0", "0.00", "0.00", "0.00", "10.00", "-100.0%"},
                    {"2026-01", "10.00", "1", "10.00", "0.00", "0.00", "0.00", ""}}));
    // All of January's MRR was lost in February, over a base of January and February.
    EXPECT_EQ(report.cards.at(3).value, "100.0%");
    EXPECT_EQ(test::texts(cohortsOf(report).rows), (Rows{{"2026-01", "1", "0%", "100%", "", "", "", ""}}));
}

TEST(AnalyzePayments, CustomerKeysAreComparedExactly) {
    const AnalysisReport report = analyze(
        "customer,date,amount\nAcme,2026-01-05,10\nacme,2026-01-06,20\n,2026-01-07,5\n"
        ",2026-01-08,5\nAcme,2026-02-05,10",
        false);
    EXPECT_EQ(test::texts(movementOf(report).rows).back().at(2), "3");  // Acme, acme and the empty key
    // Customers in the order of their first payment; the empty key is a
    // customer too. February is not over: its finding comes first.
    ASSERT_EQ(report.findings.size(), 4u);
    EXPECT_EQ(findingTitle(report.findings[0]), "Data ends on 2026-02-05: 2026-02 is not complete");
    EXPECT_EQ(findingTitle(report.findings[2]), "acme stopped paying");
    // The empty key is named, never shown as an empty name.
    EXPECT_EQ(findingTitle(report.findings[3]), "(no customer) stopped paying");
    EXPECT_EQ(findingDetail(report.findings[3]), "Was 10.00 MRR last month.");
    EXPECT_EQ(report.findings[3].amount, "10.00");
    EXPECT_EQ(report.findings[3].subject, "(no customer)");
    EXPECT_EQ(report.findings[2].subject, "acme");
    EXPECT_EQ(report.findings[0].kind, FindingKind::partialMonth);
    EXPECT_EQ(report.findings[3].args,
              (std::vector<FindingArg>{{"customer", Cell::plain("(no customer)")}, {"mrr", Cell::money(10)}}));
}

TEST(AnalyzePayments, ALaterRefundExtendsTheMonths) {
    const AnalysisReport report =
        analyze("customer,date,amount\na,2026-01-05,10\nb,2026-01-06,30\nb,2026-02-06,30\n"
                "a,2026-03-05,-10",
                false);
    EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2026-03) = 0.00 (good)");
    EXPECT_EQ(report.cards.at(4).value, "-");  // no active customers: no ARPA
    ASSERT_EQ(test::texts(movementOf(report).rows).size(), 3u);
    EXPECT_EQ(report.findings.back(),
              (Finding{Severity::medium, FindingKind::customerStoppedPaying,
                       {{"customer", Cell::plain("b")}, {"mrr", Cell::money(30)}}, Cell::money(30), "b"}));
    EXPECT_EQ(findingTitle(report.findings.back()), "b stopped paying");
    EXPECT_EQ(findingDetail(report.findings.back()), "Was 30.00 MRR last month.");
}

TEST(AnalyzePayments, ChurnTones) {
    struct Case {
        const char* secondMonthAmount;
        const char* churn;
        Tone tone;
        bool highFinding;
    };
    // A customer paying 100 in January and less in February.
    const Case cases[] = {
        {"100", "0.0%", Tone::good, false},
        {"98", "2.0%", Tone::good, false},   // exactly 2%: not above it
        {"97", "3.0%", Tone::warn, false},
        {"95", "5.0%", Tone::warn, false},
        {"94", "6.0%", Tone::bad, true},
    };
    for (const auto& c : cases) {
        const AnalysisReport report = analyze(std::string("customer,date,amount\na,2026-01-05,100\n") +
                                                  "a,2026-02-05," + c.secondMonthAmount,
                                              false);
        EXPECT_EQ(report.cards.at(3).value, c.churn);
        EXPECT_EQ(report.cards.at(3).tone, c.tone) << c.secondMonthAmount;
        const bool highFinding = std::any_of(report.findings.begin(), report.findings.end(),
                                             [](const Finding& f) { return f.severity == Severity::high; });
        EXPECT_EQ(highFinding, c.highFinding) << c.secondMonthAmount;
    }
}

TEST(AnalyzePayments, DatesFollowTheColumnsOrder) {
    // 25/04 decides the column: day first, so 03/04 is 3 April.
    const AnalysisReport dayFirst =
        analyze("customer,date,amount\na,03/04/2024,10\nb,25/04/2024,10", false);
    EXPECT_EQ(test::texts(movementOf(dayFirst).rows).size(), 1u);
    EXPECT_EQ(test::texts(movementOf(dayFirst).rows)[0][0], "2024-04");
    // 04/25 decides it the other way: 03/04 is 4 March.
    const AnalysisReport monthFirst =
        analyze("customer,date,amount\na,03/04/2024,10\nb,04/25/2024,10", false);
    EXPECT_EQ(test::texts(movementOf(monthFirst).rows).back()[0], "2024-03");
    // The order also decides the latest date, so the months shown and the
    // last complete one: 12/01 is 1 December here, not 12 January.
    const std::string_view lateInTheYear = "customer,date,amount\na,12/01/2024,10\nb,01/25/2024,10";
    EXPECT_EQ(movementOf(analyze(lateInTheYear, false)).rows.front()[0], "2024-12");
    OptionValues throughLastComplete = standardOptions(false);
    throughLastComplete["through"] = kThroughLastCompleteMonth;
    const AnalysisReport ended = tallyriseTool().analyze(payTables(lateInTheYear), throughLastComplete);
    EXPECT_EQ(test::texts(movementOf(ended).rows).front()[0], "2024-11");
}

TEST(AnalyzePayments, SumsRunInCustomerOrder) {
    // a, b and c are numbered by their first payment; February's rows come
    // in another order. 1e16 + 1 + 1 is 1e16 in that order, 1e16 + 2 in file order.
    const AnalysisReport report = analyze(
        "customer,date,amount\na,2026-01-01,10000000000000000\nb,2026-01-02,1\nc,2026-01-03,1\n"
        "b,2026-02-01,1\nc,2026-02-02,1\na,2026-02-03,10000000000000000",
        false);
    EXPECT_EQ(test::texts(movementOf(report).rows)[0][1], "10,000,000,000,000,000.00");
}

// Amounts near the largest double add up past it: every figure made from
// such a sum shows "-", never "Infinity" or "NaN".
TEST(AnalyzePayments, SumsThatAreNotFiniteShowADash) {
    const std::string huge = "1" + std::string(308, '0');
    const AnalysisReport report = analyze("customer,date,amount\na,2026-01-01,5\na,2026-02-01," + huge +
                                              "\nb,2026-02-02," + huge + "\nb,2026-03-02," + huge + "\n",
                                          false);
    const Rows& rows = test::texts(movementOf(report).rows);
    ASSERT_EQ(rows.size(), 3u);
    // February: a and b together pass the largest double; in March a stops.
    EXPECT_EQ(rows[1][1], "-");
    EXPECT_EQ(rows[0][7], "-");
    EXPECT_EQ(report.cards.at(3).value, "-");
    EXPECT_EQ(report.cards.at(3).tone, Tone::neutral);
    for (const MetricCard& card : report.cards) {
        EXPECT_EQ(cellText(card.value).find("NaN"), std::string::npos) << card.label;
        EXPECT_EQ(cellText(card.value).find("Infinity"), std::string::npos) << card.label;
    }
    // Every table, the retention by month too, and every finding.
    for (const ResultTable& table : report.tables)
        for (const Rows::value_type& row : test::texts(table.rows))
            for (const std::string& cell : row) {
                EXPECT_EQ(cell.find("NaN"), std::string::npos) << table.title;
                EXPECT_EQ(cell.find("Infinity"), std::string::npos) << table.title;
            }
    for (const Finding& finding : report.findings) {
        EXPECT_EQ(findingDetail(finding).find("Infinity"), std::string::npos) << findingTitle(finding);
        EXPECT_EQ(cellText(finding.amount.value_or(Cell::empty())).find("Infinity"), std::string::npos) << findingTitle(finding);
    }
}

TEST(AnalyzePayments, AFarOffDateShowsEveryMonthOfTheSpan) {
    const AnalysisReport report = analyze(
        "customer,date,amount\na,1000-01-15,10\nb,2026-06-01,10\nc,9999-12-15,10", false);
    const Rows& rows = test::texts(movementOf(report).rows);
    ASSERT_EQ(rows.size(), 9000u * 12u);
    EXPECT_EQ(rows.front()[0], "9999-12");
    EXPECT_EQ(rows.back()[0], "1000-01");
    EXPECT_EQ(rows[rows.size() - 2][6], "10.00");  // a churned in February 1000
    EXPECT_EQ(test::texts(cohortsOf(report).rows).size(), 3u);
    EXPECT_EQ(report.cards.at(0).label, "MRR (9999-12)");
}

}  // namespace
}  // namespace tallyrise
