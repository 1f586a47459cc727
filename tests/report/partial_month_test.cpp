// A month not over yet in words: the last complete month is the movement
// table's second row, with its growth left out where it has none.
#include <gtest/gtest.h>

#include "report/partial_month.hpp"
#include "report/report_charts.hpp"
#include "sample_report.hpp"

using namespace tallyrise;

namespace {

using Rows = std::vector<std::vector<Cell>>;

// Rows go newest first, so a caller puts 2026-04 in the first row to match the partial month set
// here. Their cells follow the three columns: month, MRR, growth.
AnalysisReport endingInPartialMonth(Rows rows) {
    AnalysisReport report;
    report.dataCheck.lastDate = "2026-04-10";
    report.dataCheck.partialMonth = "2026-04";
    report.tables = {{TableId::mrrByMonth,
                      "MRR by month",
                      {{"month", "Month"}, {"mrr", "MRR"}, {"growth", "Growth"}},
                      std::move(rows)}};
    return report;
}

}  // namespace

TEST(PartialMonth, TheSampleEndsInAMonthNotOverWithItsMonthBefore) {
    const std::optional<PartialMonth> partial = partialMonthOf(test::sampleReport());
    ASSERT_TRUE(partial);
    EXPECT_EQ(partialMonthWords(*partial), "2026-06 is not over yet: the data ends on 2026-06-25.");
    EXPECT_EQ(completeMonthWords(*partial), "Last complete month, 2026-05: MRR 580.00, growth \u22127.9%.");
}

TEST(PartialMonth, TheMonthBeforeAsTheTableHasIt) {
    struct Case {
        const char* name;
        Rows rows;
        std::string complete;
    };
    // In the first case the unfinished month's own growth is -0.778, from 16 against 72. Expecting
    // 5.0% shows that the words take both figures from the second row, not the first.
    const Case cases[] = {
        {"growth",
         {{Cell::month("2026-04"), Cell::money(16), Cell::percent(-0.778)},
          {Cell::month("2026-03"), Cell::money(72), Cell::percent(0.05)}},
         "Last complete month, 2026-03: MRR 72.00, growth 5.0%."},
        {"no growth after a month without MRR",
         {{Cell::month("2026-04"), Cell::money(16), Cell::empty()},
          {Cell::month("2026-03"), Cell::money(72), Cell::empty()}},
         "Last complete month, 2026-03: MRR 72.00."},
        {"the only month", {{Cell::month("2026-04"), Cell::money(16), Cell::empty()}}, ""},
    };
    for (const Case& each : cases) {
        const std::optional<PartialMonth> partial = partialMonthOf(endingInPartialMonth(each.rows));
        // A fatal check, because the next line dereferences the optional. The single-month case
        // also passes here: the partial month is still reported, and only the sentence about a
        // complete month comes out empty.
        ASSERT_TRUE(partial) << each.name;
        EXPECT_EQ(completeMonthWords(*partial), each.complete) << each.name;
    }
}

TEST(PartialMonth, NoneWhenTheLastMonthIsComplete) {
    AnalysisReport report = endingInPartialMonth({{Cell::month("2026-04"), Cell::money(16), Cell::empty()}});
    // The table and the last date stay as they were, so the missing partial month alone has to
    // bring about the empty result.
    report.dataCheck.partialMonth.reset();
    EXPECT_FALSE(partialMonthOf(report));
}
