// The chart model read from small report tables: the money axis's round
// ticks and labels, the month labels, the heat-map steps and the months taken
// from the monthly table.
#include <gtest/gtest.h>

#include <cmath>

#include "report/report_charts.hpp"
#include "sample_report.hpp"
#include "cell_text.hpp"

using namespace tallyrise;

namespace {

// Keeps tick order, so one vector comparison checks the number of ticks, their order and their
// text together.
std::vector<std::string> labelsOf(const MoneyAxis& axis) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.ticks) labels.push_back(tick.label);
    return labels;
}

TEST(NiceMoneyAxis, RoundStepsCoverTheRangeAndZero) {
    struct Case {
        double low, high;
        double axisLow, axisHigh;
        std::vector<std::string> labels;
    };
    // UTF-8 bytes of U+2212, the same sign the percent texts use, not the ASCII hyphen.
    const std::string minus = "\xE2\x88\x92";
    // The expected steps fit a quarter of the range rounded up to 1, 2, 2.5 or 5 times a power of
    // ten. For 0 to 830 a quarter is 207.5, which gives 250 and a top of 1,000; for 0 to 1001 it
    // is 250.25, which gives 500 and 1,500. The range taken includes zero, so 500 to 830 ends up
    // with the same axis as 0 to 830. Labels turn to k once the axis reaches 10,000, while 8,000
    // is still written in full.
    const Case cases[] = {
        {0, 830, 0, 1000, {"0", "250", "500", "750", "1,000"}},
        {0, 1000, 0, 1000, {"0", "250", "500", "750", "1,000"}},
        {0, 1001, 0, 1500, {"0", "500", "1,000", "1,500"}},
        {0, 7400, 0, 8000, {"0", "2,000", "4,000", "6,000", "8,000"}},
        {0, 9999, 0, 10000, {"0", "2.5k", "5k", "7.5k", "10k"}},
        {0, 1234567, 0, 1500000, {"0", "0.5M", "1M", "1.5M"}},
        {0, 123456, 0, 150000, {"0", "50k", "100k", "150k"}},
        {0, 23456789, 0, 30000000, {"0", "10M", "20M", "30M"}},
        {0, 0.3, 0, 0.3, {"0", "0.1", "0.2", "0.3"}},
        // A range above zero still starts at zero.
        {500, 830, 0, 1000, {"0", "250", "500", "750", "1,000"}},
        // Below zero the labels carry a true minus sign.
        {-250, 500, -400, 600, {minus + "400", minus + "200", "0", "200", "400", "600"}},
        {-3000, 0, -3000, 0, {minus + "3,000", minus + "2,000", minus + "1,000", "0"}},
        // Nothing to show: a unit axis rather than a division by zero.
        {0, 0, 0, 1, {"0", "0.25", "0.5", "0.75", "1"}},
        {std::nan(""), INFINITY, 0, 1, {"0", "0.25", "0.5", "0.75", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        const MoneyAxis axis = niceMoneyAxis(c.low, c.high);
        EXPECT_DOUBLE_EQ(axis.low, c.axisLow);
        EXPECT_DOUBLE_EQ(axis.high, c.axisHigh);
        EXPECT_EQ(labelsOf(axis), c.labels);
        // Stops here if there are no ticks, since front() and back() on an empty vector are
        // undefined.
        ASSERT_FALSE(axis.ticks.empty());
        // The outer ticks have to lie on the axis ends, or the chart would have a stretch without
        // a gridline. The comparison allows a few units of rounding, which a step such as 0.1
        // taken three times needs.
        EXPECT_DOUBLE_EQ(axis.ticks.front().value, axis.low);
        EXPECT_DOUBLE_EQ(axis.ticks.back().value, axis.high);
    }
}

// In a language's number style: its group and decimal marks.
TEST(NiceMoneyAxis, LabelsInALanguagesStyle) {
    // The literal is split after the minus sign because a hex escape would otherwise take in the
    // digit 2 that follows. The range of 10,000 over 4 gives steps of 2,500, and the top of 10,000
    // brings the k form, so the decimal comma shows.
    EXPECT_EQ(labelsOf(niceMoneyAxis(-2000, 8000, 4, numberStyleFor("de"))),
              (std::vector<std::string>{"\xE2\x88\x92" "2,5k", "0", "2,5k", "5k", "7,5k", "10k"}));
    // Here the top is 8,000, below the k form, so this line checks the group mark instead.
    EXPECT_EQ(labelsOf(niceMoneyAxis(0, 7500, 4, numberStyleFor("de"))),
              (std::vector<std::string>{"0", "2.000", "4.000", "6.000", "8.000"}));
    EXPECT_EQ(labelsOf(niceMoneyAxis(0, 7500, 4, numberStyleFor("fr"))).back(), "8\u202F" "000");
}

TEST(NiceMoneyAxis, HugeAmountsStayFiniteWithFewTicks) {
    // Both ends are finite, but their distance of 2e308 is beyond the largest double, so a plain
    // high minus low would be infinite and spoil the step.
    const MoneyAxis axis = niceMoneyAxis(-1e308, 1e308);
    EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
    EXPECT_LE(axis.ticks.size(), 7u);
    EXPECT_GE(axis.ticks.size(), 3u);
}

TEST(MonthLabelPositions, RoundEveryAndAlwaysTheNewest) {
    struct Case {
        std::size_t count, maxLabels;
        std::vector<std::size_t> positions;
    };
    // Positions count back from the last index in steps of 1, 2, 4, 6 or 12 months. With 36 months
    // and room for 10 labels, every 2nd would give 18, so every 4th is used, giving 9. For 50
    // months a step of 5 would just fit, yet 6 is expected, as 5 is not among the steps. A limit
    // of zero still leaves the newest month labelled.
    const Case cases[] = {
        {0, 10, {}},
        {1, 10, {0}},
        {6, 10, {0, 1, 2, 3, 4, 5}},
        {12, 10, {1, 3, 5, 7, 9, 11}},         // every 2nd, from the newest back
        {36, 10, {3, 7, 11, 15, 19, 23, 27, 31, 35}},  // every 4th
        {50, 10, {1, 7, 13, 19, 25, 31, 37, 43, 49}},   // every 6th
        {120, 10, {11, 23, 35, 47, 59, 71, 83, 95, 107, 119}},  // every year
        {5, 0, {4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthLabelPositions(c.count, c.maxLabels), c.positions) << c.count << " months";
}

TEST(HeatLevel, FifthsOfTheShareClamped) {
    // The level is the share times five, rounded down and held within 0 to 4. A full share of 1
    // would come to 5, so it needs the upper clamp, and NaN has to be caught before it is turned
    // into an integer.
    const std::pair<double, int> cases[] = {{-0.5, 0}, {0, 0}, {0.19, 0}, {0.2, 1}, {0.6, 3},
                                            {0.79, 3}, {0.8, 4}, {1, 4},   {1.7, 4}, {std::nan(""), 0}};
    for (const auto& [share, level] : cases) EXPECT_EQ(heatLevel(share), level) << share;
}

TEST(ChartsForReport, TheSampleOldestFirstWithItsTexts) {
    const std::optional<ReportCharts> charts = chartsForReport(test::sampleReport());
    ASSERT_TRUE(charts);
    ASSERT_EQ(charts->months.size(), 6u);
    EXPECT_EQ(charts->totalMonths, 6u);
    EXPECT_EQ(charts->months.front().month, "2026-01");
    EXPECT_EQ(charts->latest().month, "2026-06");
    EXPECT_EQ(charts->latest().mrrText, "830.00");
    EXPECT_DOUBLE_EQ(charts->latest().mrr, 830);
    EXPECT_EQ(charts->latest().customers, "4");
    EXPECT_DOUBLE_EQ(charts->latest().newMrr, 500);
    EXPECT_DOUBLE_EQ(charts->latest().churned, 250);
    // Index 4 of the oldest-first list is May, the month before the latest.
    EXPECT_EQ(charts->months[4].contractionText, "50.00");
    EXPECT_EQ(labelsOf(charts->mrrAxis), (std::vector<std::string>{"0", "250", "500", "750", "1,000"}));
    // The largest gain is 500 (June's new), the deepest loss 250 (June's
    // churned): steps of 200 around them.
    EXPECT_DOUBLE_EQ(charts->movementAxis.low, -400);
    EXPECT_DOUBLE_EQ(charts->movementAxis.high, 600);
}

TEST(ChartsForReport, ShowsTheLatestMonthsOfALongTable) {
    // Borrows the sample's monthly table for its id and columns, so the eight cells of the rows
    // below must keep that column order.
    ResultTable table = test::sampleReport().tables.front();
    table.rows.clear();
    // Counts down so that the newest month comes first, as the report's table has it. Testing
    // before the decrement lets the unsigned counter reach 0 without wrapping inside the body.
    for (std::size_t k = kChartMonthCap + 30; k-- > 0;)
        table.rows.push_back({Cell::month("m" + std::to_string(k)), Cell::money(1000), Cell::count(1), Cell::money(0),
                              Cell::money(0), Cell::money(0), Cell::money(0), Cell::empty()});
    AnalysisReport report;
    report.tables = {table};
    const std::optional<ReportCharts> charts = chartsForReport(report);
    ASSERT_TRUE(charts);
    // The total counts the whole table, while the list of months stops at the cap. The 30 oldest,
    // m0 to m29, are dropped, which leaves m30 in front.
    EXPECT_EQ(charts->totalMonths, kChartMonthCap + 30);
    ASSERT_EQ(charts->months.size(), kChartMonthCap);
    EXPECT_EQ(charts->months.front().month, "m30");
    EXPECT_EQ(charts->latest().month, "m" + std::to_string(kChartMonthCap + 29));
}

TEST(ChartsForReport, NoChartsWithoutAUsableMonthlyTable) {
    // Swaps only the first table and keeps the rest of the sample, so a missing chart can be put
    // down to the one change made in that table.
    const auto withMonthly = [](ResultTable table) {
        AnalysisReport report = test::sampleReport();
        report.tables.front() = std::move(table);
        return report;
    };
    const ResultTable sample = test::sampleReport().tables.front();

    ResultTable renamed = sample;
    renamed.id = TableId::retentionByMonth;
    ResultTable withoutChurned = sample;
    // Only the column's id changes, not its title, so this holds the lookup to ids.
    withoutChurned.columns[6].id = "lost";
    ResultTable empty = sample;
    empty.rows.clear();
    ResultTable notMoney = sample;
    // An amount of the wrong kind in a middle row: checking just the newest row's cells would miss
    // it.
    notMoney.rows[2][1] = Cell::count(630);
    ResultTable negativeChurn = sample;
    // Churned amounts are stored as positive numbers, and the sign belongs to the drawing.
    negativeChurn.rows[0][6] = Cell::money(-250);
    ResultTable shortRow = sample;
    // Three cells are left, so reading churned at index 6 would run past the end of the row.
    shortRow.rows[1].resize(3);

    for (const auto& [name, table] : {std::pair{"renamed", renamed}, {"no Churned column", withoutChurned},
                                      {"no rows", empty}, {"MRR not money", notMoney},
                                      {"negative churned", negativeChurn}, {"short row", shortRow}})
        EXPECT_FALSE(chartsForReport(withMonthly(table))) << name;
    EXPECT_FALSE(chartsForReport(AnalysisReport{}));
}

}  // namespace
