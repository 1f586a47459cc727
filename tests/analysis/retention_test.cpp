// The retention table on a small hand-worked example: a reactivation, an
// expansion, a contraction, churn, and a customer paying for one month only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/mrr_engine.hpp"
#include "analysis/retention.hpp"
#include "payments_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const ResultTable& retentionOf(const AnalysisReport& report) { return report.tables.at(2); }

TEST(RetentionByMonth, EveryColumnOfAHandWorkedExample) {
    // MRR by month (Jan..May): a 100 100 150 150 150 (expands in March);
    // b 50 0 0 60 60 (back in April); c 200 120 120 0 0 (contracts, then
    // churns); d 0 0 40 0 0 (a single month); e 0 0 0 0 30 (new in May).
    const AnalysisReport report = tallyriseTool().analyze(testing::payTables("customer,date,amount\n"
                                                                     "a,2026-01-05,100\n"
                                                                     "b,2026-01-06,50\n"
                                                                     "c,2026-01-07,200\n"
                                                                     "a,2026-02-05,100\n"
                                                                     "c,2026-02-07,120\n"
                                                                     "a,2026-03-05,150\n"
                                                                     "c,2026-03-07,120\n"
                                                                     "d,2026-03-08,40\n"
                                                                     "a,2026-04-05,150\n"
                                                                     "b,2026-04-06,60\n"
                                                                     "a,2026-05-05,150\n"
                                                                     "b,2026-05-06,60\n"
                                                                     "e,2026-05-31,30"),
                                                  testing::standardOptions(false));
    const ResultTable& table = retentionOf(report);
    EXPECT_EQ(table.title, "Retention by month");
    EXPECT_EQ(columnHeaders(table), (std::vector<std::string>{"Month", "Start MRR", "New", "Reactivation", "Logos at start",
                                                       "Logos churned", "Logo churn", "Gross MRR churn",
                                                       "Net MRR churn", "NRR", "GRR", "Quick ratio"}));
    EXPECT_EQ(test::texts(table.rows),
              (Rows{
                  // Start 210; e new; nothing lost, so no quick ratio.
                  {"2026-05", "210.00", "30.00", "0.00", "2", "0", "0.0%", "0.0%", "0.0%", "100.0%", "100.0%", "-"},
                  // Start 310; b back with 60; c (120) and d (40) churn: lost 160.
                  // Net (160 - 60) / 310; NRR (310 + 60 - 160) / 310; quick 60 / 160.
                  {"2026-04", "310.00", "0.00", "60.00", "3", "2", "66.7%", "51.6%", "32.3%", "67.7%", "48.4%", "0.38"},
                  // Start 220; d new with 40; a expands by 50: net churn below zero.
                  {"2026-03", "220.00", "40.00", "0.00", "2", "0", "0.0%", "0.0%", "-22.7%", "122.7%", "100.0%", "-"},
                  // Start 350; b (50) churns, c contracts by 80: lost 130, won nothing.
                  {"2026-02", "350.00", "0.00", "0.00", "3", "1", "33.3%", "37.1%", "37.1%", "62.9%", "62.9%", "0.00"},
              }));
    // New and Reactivation together are the movement table's New.
    const ResultTable& movement = report.tables.at(0);
    EXPECT_EQ(movement.rows.at(1).at(3), "60.00");  // April
    EXPECT_EQ(movement.rows.at(0).at(3), "30.00");  // May
}

TEST(RetentionByMonth, ASingleMonthHasNoRowsAndAMonthWithoutMrrNoRatios) {
    const AnalysisReport single = tallyriseTool().analyze(testing::payTables("customer,date,amount\na,2026-03-31,10"),
                                                  testing::standardOptions(false));
    EXPECT_TRUE(test::texts(retentionOf(single).rows).empty());
    EXPECT_EQ(retentionOf(single).columns.size(), 12u);

    // February has no MRR: March starts from nothing, so every share is "-".
    const AnalysisReport gap = tallyriseTool().analyze(
        testing::payTables("customer,date,amount\na,2026-01-05,10\na,2026-03-31,10"), testing::standardOptions(false));
    EXPECT_EQ(test::texts(retentionOf(gap).rows).front(),
              (std::vector<std::string>{"2026-03", "0.00", "0.00", "10.00", "0", "0", "-", "-", "-", "-", "-", "-"}));
}

TEST(RetentionByMonth, FormulasNameEveryColumnButTheMonth) {
    const auto formulas = columnFormulas(TableId::retentionByMonth);
    ASSERT_EQ(formulas.size(), 11u);
    EXPECT_EQ(formulas[0].columnId, "startMrr");
    EXPECT_EQ(formulas[10].columnId, "quickRatio");
    EXPECT_TRUE(columnFormulas(TableId::mrrByMonth).empty());
}

}  // namespace
}  // namespace tallyrise
