/*
 * Checks that the explanation of a figure and the table or card showing that figure agree, on
 * reports made by the same analysis the tool runs. The explaining functions are called on a
 * finished report, and their customers are added up, counted and ordered against the cells of that
 * report. Three checks share the work: one compares the figures with their customer lists, one
 * compares the largest movers with the heads of those lists, and one rebuilds each customer's MRR
 * from its rows. The last two tests pin exact lists and details from small fixtures, where the
 * expected customers can be worked out by hand.
 */
#include "analysis/figure_explanation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/largest_movers.hpp"
#include "analysis/number_format.hpp"
#include "analysis/payment_ledger.hpp"
#include "fixture_report.hpp"

namespace tallyrise {
namespace {

// Defaults go in first and the column mapping second, so that every option has a value before the
// headers of the sample decide the columns. The table is filed under "pay" in both calls, the key
// the analysis looks for.
AnalysisReport sampleReport() {
    const FileSlot& slot = tallyriseTool().slots.at(0);
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(slot.sampleCsv, slot.sampleFileName));
    OptionValues options;
    for (const ToolOption& option : tallyriseTool().options) options[option.id] = option.defaultValue;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    return tallyriseTool().analyze({{"pay", table}}, options);
}

// The parts as the lists write them, added up as a spreadsheet adds a column.
long long shownSum(const FigureExplanation& explained) {
    // Adds whole hundredths, not doubles, so the sum itself cannot drift. Counts are scaled the
    // same way to compare with moneyCents: three customers counting 1 each give 300, as a cell of
    // 3 does.
    long long sum = 0;
    for (const ExplainedCustomer& c : explained.customers)
        sum += isCountFigure(explained.figure) ? std::llround(c.part * 100) : c.shownCents;
    return sum;
}

// The column must exist in the table, and the returned reference lives only as long as the table
// does.
const Cell& cellAt(const ResultTable& table, std::size_t row, std::string_view column) {
    return table.rows.at(row).at(*table.columnIndex(column));
}

// The common check of one cell. Its fatal assertion leaves only this helper, so the caller goes on
// with the next figure, and the trace names the month and figure in each failure.
void expectExplains(const AnalysisReport& report, MonthIndex month, Figure figure, const Cell& cell) {
    SCOPED_TRACE(monthKey(month) + ":" + std::string(figureName(figure)));
    const auto explained = explainFigure(report, month, figure);
    ASSERT_TRUE(explained);
    EXPECT_EQ(explained->total, cell.number);  // the very figure, to the last bit
    // Parts rounded one by one may miss the rounded total. Three parts of 10.004 make 30.012,
    // shown as 30.01, while 10.00 three times is 30.00; one of them has to be shown as 10.01 for
    // the list to add up.
    EXPECT_EQ(shownSum(*explained), *moneyCents(cell.number));
    for (const ExplainedCustomer& c : explained->customers) {
        // That adjustment may move a part to the cent above or below it, but never by a whole
        // cent: 10.004 shown as 10.01 is 0.6 cents away. Counts have no cents to adjust.
        if (!isCountFigure(figure)) {
            EXPECT_LT(std::fabs(c.part * 100 - double(c.shownCents)), 1.0);
        }
    }
    // For a count the list must also be as long as the figure, so no customer is missing or listed
    // twice with a smaller part.
    if (isCountFigure(figure)) {
        EXPECT_EQ(double(explained->customers.size()), cell.number);
    }
    // Largest part first, with ties allowed. Starting at 1 means that lists of no or one customer
    // have nothing to compare.
    for (std::size_t i = 1; i < explained->customers.size(); ++i)
        EXPECT_GE(explained->customers[i - 1].part, explained->customers[i].part);
    // Losses are positive parts too, and a customer that adds nothing to the figure must not be
    // listed.
    for (const ExplainedCustomer& c : explained->customers) EXPECT_GT(c.part, 0);
}

// Every figure of every month of the movement, retention and cohort
// tables, and the cards, against the customers explaining it.
void checkEveryFigure(const AnalysisReport& report) {
    const ResultTable& movement = *findTable(report, TableId::mrrByMonth);
    for (std::size_t r = 0; r < movement.rows.size(); ++r) {
        const MonthIndex month = *parseMonthKey(cellAt(movement, r, "month").text);
        // The movement table's "new" column is Figure::newMrr, which includes customers who came
        // back. The retention table uses the same column name for Figure::firstTime, which does
        // not.
        const std::pair<Figure, std::string_view> columns[] = {
            {Figure::mrr, "mrr"},           {Figure::customers, "customers"},   {Figure::newMrr, "new"},
            {Figure::expansion, "expansion"}, {Figure::contraction, "contraction"}, {Figure::churned, "churned"}};
        for (const auto& [figure, column] : columns) expectExplains(report, month, figure, cellAt(movement, r, column));

        // The movement's New is the retention table's New and Reactivation together.
        const auto fresh = explainFigure(report, month, Figure::newMrr);
        const auto firstTime = explainFigure(report, month, Figure::firstTime);
        const auto back = explainFigure(report, month, Figure::reactivation);
        std::size_t marked = 0;
        // Adds a bool, so each customer marked as a reactivation counts as 1.
        for (const ExplainedCustomer& c : fresh->customers) marked += c.month.movement == Movement::reactivation;
        EXPECT_EQ(marked, back->customers.size());
        // The split into first-time and returning customers is not required of the report's first
        // month; there only the number marked as returning is compared.
        if (month != report.customers.startMonth()) {
            EXPECT_EQ(fresh->customers.size(), firstTime->customers.size() + back->customers.size());
        }
    }
    const ResultTable& retention = *findTable(report, TableId::retentionByMonth);
    for (std::size_t r = 0; r < retention.rows.size(); ++r) {
        const MonthIndex month = *parseMonthKey(cellAt(retention, r, "month").text);
        const std::pair<Figure, std::string_view> columns[] = {{Figure::startMrr, "startMrr"},
                                                               {Figure::firstTime, "new"},
                                                               {Figure::reactivation, "reactivation"},
                                                               {Figure::logosAtStart, "logosAtStart"},
                                                               {Figure::logosChurned, "logosChurned"}};
        for (const auto& [figure, column] : columns)
            expectExplains(report, month, figure, cellAt(retention, r, column));
    }
    const ResultTable& cohorts = *findTable(report, TableId::cohortRetention);
    for (std::size_t r = 0; r < cohorts.rows.size(); ++r) {
        const MonthIndex cohort = *parseMonthKey(cellAt(cohorts, r, "cohort").text);
        // Offset 0 is the whole cohort. Its total is the divisor of every retention cell in the
        // row, so without it the checks below cannot run.
        const auto members = explainCohort(report, cohort, 0);
        ASSERT_TRUE(members);
        EXPECT_EQ(members->total, cellAt(cohorts, r, "customers").number);
        for (int q = 1; q <= 6; ++q) {
            const Cell& cell = cellAt(cohorts, r, "m" + std::to_string(q));
            const auto kept = explainCohort(report, cohort, q);
            // An explanation must exist exactly where the cell is filled. A month in which nobody
            // of the cohort paid is 0%, which is a filled cell, so it needs an explanation with a
            // total of 0 and not a missing one.
            EXPECT_EQ(bool(kept), cell.kind != CellKind::empty) << monthKey(cohort) << " M" << q;
            if (kept) {
                // The cell holds a fraction, not a percentage. Exact equality holds only if the
                // table divides the same two numbers.
                EXPECT_EQ(kept->total / members->total, cell.number) << monthKey(cohort) << " M" << q;
            }
        }
    }
    // The cards show the last month, so its MRR and customer count must match the cards at
    // positions 0 and 2.
    const auto last = explainFigure(report, report.customers.endMonth(), Figure::mrr);
    EXPECT_EQ(last->total, report.cards.at(0).value.number);
    EXPECT_EQ(double(explainFigure(report, report.customers.endMonth(), Figure::customers)->customers.size()),
              report.cards.at(2).value.number);
}

// The largest movers of every month are the heads of the lists the figures
// explain, counted in full.
void checkLargestMovers(const AnalysisReport& report) {
    const CustomerLedger& ledger = report.customers;
    // Both end months are included, and at most three customers are asked for in each movement.
    const std::vector<MonthMovers> months = largestMovers(report, ledger.startMonth(), ledger.endMonth(), 3);
    std::size_t movements = 0;
    for (MonthIndex month = ledger.endMonth(); month >= ledger.startMonth(); --month)
        for (const Figure figure : {Figure::newMrr, Figure::expansion, Figure::contraction, Figure::churned}) {
            SCOPED_TRACE(monthKey(month) + ":" + std::string(figureName(figure)));
            const auto explained = explainFigure(report, month, figure);
            // A movement without customers should have no entry among the movers. Skipping it here
            // leaves it out of the tally, so an entry made for it fails the final comparison.
            if (explained->customers.empty()) continue;
            const auto found =
                std::find_if(months.begin(), months.end(), [&](const MonthMovers& m) { return m.month == month; });
            ASSERT_NE(found, months.end());
            const auto movers = std::find_if(found->movers.begin(), found->movers.end(),
                                             [&](const Movers& m) { return m.figure == figure; });
            ASSERT_NE(movers, found->movers.end());
            // The count covers the full list even when only three customers are kept: with five
            // new customers, count is 5 and largest holds 3.
            EXPECT_EQ(movers->count, explained->customers.size());
            ASSERT_EQ(movers->largest.size(), std::min<std::size_t>(3, explained->customers.size()));
            for (std::size_t i = 0; i < movers->largest.size(); ++i) {
                EXPECT_EQ(movers->largest[i].customer, explained->customers[i].customer);
                EXPECT_EQ(movers->largest[i].part, explained->customers[i].part);
            }
            ++movements;
        }
    // The loop above only proves that each expected entry is there. Equal totals prove that there
    // are no extra or repeated ones.
    std::size_t listed = 0;
    for (const MonthMovers& m : months) listed += m.movers.size();
    EXPECT_EQ(listed, movements);
}

// Each customer's rows make its MRR: spread as read, summed in file order.
void checkRowsMakeTheMrr(const AnalysisReport& report) {
    const CustomerLedger& ledger = report.customers;
    // Shared by all customers, so a row counted for two of them, or twice for one, fails to
    // insert.
    std::set<std::uint32_t> fileRows;
    for (std::size_t c = 0; c < ledger.customerCount(); ++c) {
        SCOPED_TRACE(std::string(ledger.customerKey(c)));
        std::map<MonthIndex, double> rebuilt;
        for (const CountedRow& row : ledger.rows(c)) {
            EXPECT_TRUE(fileRows.insert(row.fileRow()).second);
            const MonthIndex from = monthIndex(row.date().year, row.date().month);
            // A payment adds its monthly share from its own month on, cut off at the end of the
            // report: 1,200 a year paid in January adds 100 to each of five months if the report
            // ends in May. Adding in row order matters, because the result is compared bit for
            // bit.
            for (int l = 0; l < row.spread() && from + l <= ledger.endMonth(); ++l) rebuilt[from + l] += row.perMonth();
        }
        std::map<MonthIndex, double> held;
        // Months after a customer left are held with an MRR of 0. The rebuilt map has no entry for
        // them, so they are left out here too.
        for (std::size_t i = 0; i < ledger.monthCount(c); ++i)
            if (ledger.month(c, i).mrr > 0) held[ledger.month(c, i).month] = ledger.month(c, i).mrr;
        EXPECT_EQ(rebuilt, held);
    }
    // With no row repeated, equal numbers mean that the customers' rows account for as many rows
    // as the data check says were used.
    EXPECT_EQ(fileRows.size(), report.dataCheck.rowsUsed);
}

// Hundreds of customers paying amounts that no binary fraction holds,
// quarterly and yearly, stopping and coming back: sums that drift if taken in
// any other order than the report's.
AnalysisReport driftingSumsReport() {
    std::string csv = "customer,date,amount,interval\n";
    for (int c = 0; c < 400; ++c)
        for (int month = 1 + c % 5; month <= 12; month += 1 + c % 3) {
            // Makes the gaps. Customer c3 starts in month 4 and steps by 1; months 4 and 11 are
            // skipped, so it pays from May to October, is gone in November and is back in
            // December.
            if ((c + month) % 7 == 0) continue;
            // The yearly test comes first, so c44, which fits both conditions, is yearly.
            const char* plan = c % 11 == 0 ? "yearly" : c % 4 == 0 ? "quarterly" : "monthly";
            // The cents run from 10 to 98, so they always have two digits and no amount is zero:
            // c3 pays 3.13 and c0 pays 0.10.
            csv += "c" + std::to_string(c) + ",2025-" + (month < 10 ? "0" : "") + std::to_string(month) + "-03," +
                   std::to_string(c % 97) + "." + std::to_string(10 + c % 89) + "," + plan + "\n";
        }
    const auto table = std::make_shared<const LoadedTable>(loadTableFile(csv, "drift.csv"));
    OptionValues options;
    for (const ToolOption& option : tallyriseTool().options) options[option.id] = option.defaultValue;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    return tallyriseTool().analyze({{"pay", table}}, options);
}

TEST(FigureExplanation, EveryFigureOfEveryMonthIsItsCustomersToTheCent) {
    // Each case holds a function, not a report, so a report is made only inside the loop, where
    // the trace already names the case.
    const std::pair<std::string, std::function<AnalysisReport()>> cases[] = {
        {"the sample", sampleReport},
        {"reactivations, yearly spreads, refunds, left-out rows",
         [] { return testing::fixtureReport("explain/reactivations.csv"); }},
        {"left-out rows", [] { return testing::fixtureReport("data-check/left-out-rows.csv"); }},
        {"mixed plans", [] { return testing::fixtureReport("intervals/mixed-plans.csv"); }},
        {"a recognised export", [] { return testing::fixtureReport("layouts/stripe-payments.csv"); }},
        {"a workbook", [] { return testing::fixtureReport("xlsx/openpyxl-payments.xlsx"); }},
        {"sums that drift in another order", driftingSumsReport},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const AnalysisReport report = make();
        checkEveryFigure(report);
        checkLargestMovers(report);
        checkRowsMakeTheMrr(report);
    }
}

TEST(FigureExplanation, ListsTheCustomersOfTheCellItIsOpenedFrom) {
    const AnalysisReport report = testing::fixtureReport("explain/reactivations.csv");
    // Turns a list into customer keys in list order, marking those who came back. It is only for
    // months inside the report, since it reads the explanation without testing for one.
    const auto keys = [&](Figure figure, const char* month) {
        std::vector<std::string> out;
        const auto explained = explainFigure(report, *parseMonthKey(month), figure);
        for (const ExplainedCustomer& c : explained->customers)
            out.push_back(std::string(report.customers.customerKey(c.customer)) +
                          (c.month.movement == Movement::reactivation ? " (back)" : ""));
        return out;
    };
    using Keys = std::vector<std::string>;
    // April: ann is back after a month without MRR, eve and dee are new.
    EXPECT_EQ(keys(Figure::newMrr, "2026-04"), (Keys{"ann (back)", "<b>eve</b>, \"the\" =1+1", "dee"}));
    EXPECT_EQ(keys(Figure::firstTime, "2026-04"), (Keys{"<b>eve</b>, \"the\" =1+1", "dee"}));
    EXPECT_EQ(keys(Figure::reactivation, "2026-04"), (Keys{"ann (back)"}));
    EXPECT_EQ(keys(Figure::contraction, "2026-04"), (Keys{"cat"}));
    // March: ann's payment failed, so she left with 150.00; cat left in February.
    const auto left = explainFigure(report, *parseMonthKey("2026-03"), Figure::churned);
    ASSERT_EQ(left->customers.size(), 1u);
    // The part of a churned customer is the MRR lost, taken from the month before; the customer's
    // own MRR in the month is already 0.
    EXPECT_EQ(left->customers[0].part, 150.0);
    EXPECT_EQ(left->customers[0].month.mrr, 0.0);
    EXPECT_EQ(keys(Figure::churned, "2026-02"), (Keys{"cat"}));
    // A month outside the report gives no explanation at all, which differs from an explanation
    // with an empty list.
    EXPECT_FALSE(explainFigure(report, *parseMonthKey("2025-12"), Figure::mrr));
    EXPECT_FALSE(explainFigure(report, *parseMonthKey("2026-06"), Figure::mrr));
    EXPECT_FALSE(explainCohort(report, *parseMonthKey("2026-02"), 0));  // nobody started in February
}

TEST(FigureExplanation, ACustomersDetailIsItsMonthsAndTheRowsAsRead) {
    const AnalysisReport report = testing::fixtureReport("explain/reactivations.csv");
    const auto ann = customerDetail(report, "ann");
    ASSERT_TRUE(ann);
    // Row 7 failed: it is left out and so is not one of hers.
    std::vector<std::uint32_t> rows;
    for (const CountedRow& row : ann->rows) rows.push_back(row.fileRow());
    EXPECT_EQ(rows, (std::vector<std::uint32_t>{2, 5, 9, 12, 16}));
    std::vector<std::pair<std::string, Movement>> months;
    for (const CustomerMonth& m : ann->months) months.emplace_back(monthKey(m.month), m.movement);
    // March stays in the list as churned although ann paid nothing, so her months run on without a
    // gap.
    EXPECT_EQ(months, (std::vector<std::pair<std::string, Movement>>{{"2026-01", Movement::newCustomer},
                                                                      {"2026-02", Movement::expansion},
                                                                      {"2026-03", Movement::churned},
                                                                      {"2026-04", Movement::reactivation},
                                                                      {"2026-05", Movement::unchanged}}));

    const auto ben = customerDetail(report, "ben");
    ASSERT_TRUE(ben);
    ASSERT_EQ(ben->rows.size(), 1u);
    // The amount is the one read from the file, not its monthly share; the spread of 12 is kept
    // beside it.
    EXPECT_EQ(ben->rows[0].amount(), 1200.0);
    EXPECT_EQ(ben->rows[0].spread(), 12);
    EXPECT_EQ(ben->rows[0].interval(), IntervalRead::named);
    EXPECT_EQ(ben->rows[0].date(), (CalendarDate{2026, 1, 10}));
    EXPECT_EQ(ben->months.size(), 5u);  // the year is spread only as far as the report goes

    const auto dee = customerDetail(report, "dee");
    // An interval text that names no period counts as one month, like a blank cell, but the two
    // are told apart so that the detail can say which it was.
    EXPECT_EQ(dee->rows[0].interval(), IntervalRead::unknown);
    EXPECT_EQ(dee->rows[0].spread(), 1);
    EXPECT_EQ(customerDetail(report, "cat")->rows[0].interval(), IntervalRead::blank);
    // Keys are matched exactly, capitals included.
    EXPECT_FALSE(customerDetail(report, "Ann"));
    EXPECT_FALSE(customerDetail(report, std::string(kNoCustomerName)));  // every row here names its customer
    EXPECT_FALSE(customerDetail(report, "eli"));  // its only row has no amount

    // The rows without a customer count as one, named as the lists name it.
    const AnalysisReport blank = testing::fixtureReport("data-check/left-out-rows.csv");
    const auto nameless = customerDetail(blank, std::string(kNoCustomerName));
    ASSERT_TRUE(nameless);
    ASSERT_EQ(nameless->rows.size(), 1u);
    EXPECT_EQ(nameless->rows[0].fileRow(), 8u);
}

}  // namespace
}  // namespace tallyrise
