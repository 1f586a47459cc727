// The order of day and month in a date column: chosen by hand, decided by
// the column's dates, by the recognised export, or guessed; and the data
// check's word on it.
#include "analysis/date_order.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture_report.hpp"
#include "intake/table_row_source.hpp"
#include "table_of.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

constexpr DateOrder automatic = DateOrder::automatic;
constexpr DateOrder dmy = DateOrder::dmy;
constexpr DateOrder mdy = DateOrder::mdy;

struct DateColumnCase {
    std::vector<std::string> cells;
    DateOrder chosen;
    DateOrder layout;
    DateOrder order;                      // what the column is read with
    std::optional<DateOrderUse> use;      // what the data check says
};

DateOrderUse use(DateOrder order, DateOrderSource by, std::size_t row, std::string text, std::string read) {
    return {order, by, {row, std::move(text)}, std::move(read)};
}

TEST(DecideDateOrder, ByHandThenValuesThenLayoutThenDayFirst) {
    using enum DateOrderSource;
    const DateColumnCase cases[] = {
        // Dates that start with the year need no word (the layout's order changes nothing for them).
        {{"2026-01-05", "2026-02-05"}, automatic, mdy, mdy, std::nullopt},
        {{"2026-01-05", "2026-02-05"}, automatic, automatic, automatic, std::nullopt},
        // A day above 12 decides; the first date that could be either is the example.
        {{"05/01/2026", "13/01/2026"}, automatic, mdy, dmy, use(dmy, values, 2, "05/01/2026", "2026-01-05")},
        {{"01/13/2026", "01/05/2026"}, automatic, dmy, mdy, use(mdy, values, 3, "01/05/2026", "2026-01-05")},
        // Nothing in the column decides: the layout's order, else day first.
        {{"09/04/2018", "10/04/2018"}, automatic, mdy, mdy, use(mdy, layout, 2, "09/04/2018", "2018-09-04")},
        {{"09/04/2018", "10/04/2018"}, automatic, automatic, automatic, use(dmy, guess, 2, "09/04/2018", "2018-04-09")},
        // Both kinds of vote are no decision either.
        {{"13/01/2026", "01/13/2026", "02/03/2026"}, automatic, dmy, dmy,
         use(dmy, layout, 4, "02/03/2026", "2026-03-02")},
        // A choice by hand beats the values and the layout.
        {{"01/13/2026", "02/03/2026"}, dmy, mdy, dmy, use(dmy, chosen, 3, "02/03/2026", "2026-03-02")},
        // The same day and month, or a date that is not read, is no example.
        {{"05/05/2026", "9/4/2018T10", "bad"}, automatic, automatic, automatic, std::nullopt},
    };
    for (const DateColumnCase& c : cases) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& cell : c.cells) rows.push_back({cell});
        const LoadedTable table = test::makeTable("dates.csv", {"date"}, rows);
        const ColumnDateOrder decided = decideDateOrder(TableRowSource(table), 0, c.chosen, c.layout);
        EXPECT_EQ(decided.order, c.order) << c.cells.front();
        EXPECT_EQ(decided.use, c.use) << c.cells.front();
    }
}

// A US PayPal download whose days are all 12 or less, read as PayPal writes
// English downloads: month first.
TEST(DateOrderInTheReport, AUsPayPalDownloadReadsMonthFirst) {
    const AnalysisReport report = testing::fixtureReport("dates/paypal-us-early-days.csv");
    // November by hand: Carla's 11/04 payment of 19.00 + Dev's 11/11 of 50.00 = 69.00.
    EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2025-11) = 69.00 (good)");
    EXPECT_EQ(report.dataCheck.lastDate, "2025-11-11");
    EXPECT_EQ(report.dataCheck.dateOrder,
              use(mdy, DateOrderSource::layout, 2, "09/04/2025", "2025-09-04"));

    // Read day first on request, Carla's three payments fall in April and
    // Dev's two in November.
    const AnalysisReport dayFirst = testing::fixtureReport("dates/paypal-us-early-days.csv", {{"dateOrder", "dmy"}});
    EXPECT_EQ(test::shownCard(dayFirst.cards.at(0)), "MRR (2025-11) = 100.00 (good)");
    EXPECT_EQ(dayFirst.dataCheck.dateOrder->decidedBy, DateOrderSource::chosen);
}

}  // namespace
}  // namespace tallyrise
