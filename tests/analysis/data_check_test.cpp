// The data check: every reason a row is left out with its first rows and
// their file row numbers, the partial last month, --through, and the
// currency and status columns found by key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/mrr_engine.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/row_screening.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

// The file read as the app reads it, so blank lines and quoted cells over
// several lines count as they do in a real export.
TableMap tablesOf(const std::string& csv) {
    // The row numbers and cell texts the tests expect come from this load, so the layout of the
    // CSV text, blank lines included, is part of each test's input.
    return {{"pay", std::make_shared<const LoadedTable>(loadTableFile(csv, "payments.csv"))}};
}

// The three required columns are fixed here, so test files must have headers that fold to
// customer, date and amount. merge keeps an entry that is already present: more can add a status
// or a through month, but it cannot replace one of these three.
OptionValues optionsWith(OptionValues more = {}) {
    OptionValues options{{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}};
    options.merge(more);
    return options;
}

// Runs the whole analysis with the columns given by hand, without the automatic mapping. A status
// column is therefore only mapped when a test passes it in more.
AnalysisReport analyze(const std::string& csv, OptionValues more = {}) {
    return tallyriseTool().analyze(tablesOf(csv), optionsWith(std::move(more)));
}

// Returns the message of an AnalysisError. If the analysis succeeds, the caller gets "no error",
// which then shows up as a readable mismatch against the expected message. Other exceptions are
// not caught and fail the test.
std::string errorOf(const std::string& csv, OptionValues more) {
    try {
        analyze(csv, std::move(more));
    } catch (const AnalysisError& error) {
        return error.what();
    }
    return "no error";
}

// A row is counted under one reason only, the first that applies in the order date, amount,
// status, through month. The row of h is both negative and refunded and lands under the negative
// amounts.
TEST(DataCheck, EachReasonInOrderWithItsFirstRowsAndFileRows) {
    // Row numbers count records, not lines of text: the quoted cell of d runs over two lines, yet
    // d is row 6 and e is row 7. Blank lines do take a number, or the numbers would not match what
    // a spreadsheet shows. Adding a line here shifts the expected numbers of the rows after it.
    const std::string csv =
        "customer,date,amount,status\n"    // row 1
        "a,2026-01-05,10,paid\n"           // 2 counted
        "\n"                               // 3 blank
        "b,,10,paid\n"                     // 4
        "c,someday,10,paid\n"              // 5
        "\"d\nover two lines\",2026-01-07,,paid\n"  // 6
        "e,2026-01-08,n/a,paid\n"          // 7
        "f,2026-01-09,0,paid\n"            // 8
        "g,2026-01-10,(12.50),paid\n"      // 9
        "h,2026-01-11,-3,refunded\n"       // 10: the amount decides before the status
        " , , , \n"                        // 11 blank
        "i,2026-01-12,10,Failed\n"         // 12
        "j,2026-02-01,10,paid\n"           // 13
        ",2026-01-13,10,paid\n";           // 14 counted, no customer
    const DataCheck check = analyze(csv, {{"status", "status"}, {"through", "2026-01"}}).dataCheck;

    // The left-out counts below add up to 9, and with the 2 counted rows, a and the one without a
    // customer, that makes 11.
    EXPECT_EQ(check.rowsRead, 11u);  // the two blank lines are no data rows
    EXPECT_EQ(check.rowsUsed, 2u);
    // The examples keep the cell as it was written, so the amount in brackets is recognised as
    // negative but still shown as "(12.50)".
    const std::vector<LeftOutRows> expected = {
        {LeftOutReason::noDate, 1, {{4, ""}}},
        {LeftOutReason::badDate, 1, {{5, "someday"}}},
        {LeftOutReason::noAmount, 1, {{6, ""}}},
        {LeftOutReason::badAmount, 1, {{7, "n/a"}}},
        {LeftOutReason::zeroAmount, 1, {{8, "0"}}},
        {LeftOutReason::negativeAmount, 2, {{9, "(12.50)"}, {10, "-3"}}},
        {LeftOutReason::notPaid, 1, {{12, "Failed"}}},
        {LeftOutReason::afterThrough, 1, {{13, "2026-02-01"}}},
    };
    EXPECT_EQ(check.leftOut, expected);
    // A missing customer is no reason to leave a row out; the row is counted and reported
    // separately here.
    EXPECT_EQ(check.blankCustomer, 1u);
    EXPECT_EQ(check.lastDate, "2026-02-01");  // the whole file, also past --through
    // The report ends with January, and the row dated 2026-02-01 shows that the data goes on past
    // it, so January counts as complete.
    EXPECT_EQ(check.partialMonth, std::nullopt);
    // "refunded" is missing here because that row had already dropped out for its amount before
    // its status was looked at.
    EXPECT_EQ(check.statusWarnings, (std::vector<ValueCount>{{"Failed", 1}}));
    EXPECT_TRUE(check.currencies.empty());

    // Pins the name of each reason together with the order of the list.
    std::vector<std::string> names;
    for (const LeftOutRows& rows : expected) names.emplace_back(leftOutReasonName(rows.reason));
    EXPECT_EQ(names, (std::vector<std::string>{"noDate", "badDate", "noAmount", "badAmount", "zeroAmount",
                                               "negativeAmount", "notPaid", "afterThrough"}));
}

TEST(DataCheck, KeepsTheFirstFiveRowsOfAReasonAndCountsTheRest) {
    // This one counted row is file row 2, so the negative rows start at 3.
    std::string csv = "customer,date,amount\na,2026-01-31,10\n";
    // Writes the amounts -1 to -7 on the 10th to the 16th. The examples below stop at row 7 with
    // -5, while -6 and -7 only raise the count to 7.
    for (int i = 0; i < 7; ++i) csv += "a,2026-01-" + std::to_string(10 + i) + ",-" + std::to_string(i + 1) + "\n";
    const DataCheck check = analyze(csv).dataCheck;
    ASSERT_EQ(check.leftOut.size(), 1u);
    EXPECT_EQ(check.leftOut[0].count, 7u);
    EXPECT_EQ(check.leftOut[0].examples,
              (std::vector<RowExample>{{3, "-1"}, {4, "-2"}, {5, "-3"}, {6, "-4"}, {7, "-5"}}));
    EXPECT_EQ(check.rowsRead, 8u);
    EXPECT_EQ(check.rowsUsed, 1u);
}

// Whether the last month is complete depends on the last date in the file being the last calendar
// day of its month. The cases come in pairs one day apart, with February tested in a common and in
// a leap year.
TEST(DataCheck, PartialMonthOnBothSidesOfTheLastDay) {
    struct Case {
        const char* lastRow;  // dated after a payment in November 2025
        const char* lastDate;
        std::optional<std::string> partialMonth;
    };
    const Case cases[] = {
        {"a,2025-12-30,10", "2025-12-30", "2025-12"},
        {"a,2025-12-31,10", "2025-12-31", std::nullopt},
        {"a,2027-02-27,10", "2027-02-27", "2027-02"},
        {"a,2027-02-28,10", "2027-02-28", std::nullopt},
        {"a,2028-02-28,10", "2028-02-28", "2028-02"},  // a leap year: the 29th is the last day
        {"a,2028-02-29,10", "2028-02-29", std::nullopt},
        // A refund still sets the last date and the end month.
        {"a,2026-01-03,-10", "2026-01-03", "2026-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastRow);
        // The November payment gives the report something to count even in the refund case, whose
        // only other row is left out.
        const AnalysisReport report = analyze(std::string("customer,date,amount\na,2025-11-10,10\n") + c.lastRow);
        EXPECT_EQ(report.dataCheck.lastDate, c.lastDate);
        EXPECT_EQ(report.dataCheck.partialMonth, c.partialMonth);
        // Ties the finding to the data check: it has to lead the list when there is a partial
        // month and must not lead it when there is none.
        const bool findingFirst = !report.findings.empty() && findingTitle(report.findings[0]).starts_with("Data ends on");
        EXPECT_EQ(findingFirst, c.partialMonth.has_value());
        if (c.partialMonth) {
            // Compares the finding itself, with its severity and values, apart from the sentences
            // built from it below, so a change of wording and a change of data fail in different
            // places.
            EXPECT_EQ(report.findings[0],
                      (Finding{Severity::medium, FindingKind::partialMonth,
                               {{"date", Cell::plain(c.lastDate)}, {"month", Cell::month(*c.partialMonth)}}}));
            EXPECT_EQ(findingTitle(report.findings[0]),
                      "Data ends on " + std::string(c.lastDate) + ": " + *c.partialMonth + " is not complete");
            EXPECT_EQ(findingDetail(report.findings[0]),
                      "Its MRR, growth and the customers listed as stopped paying may change once the month is over.");
        }
    }
}

// The rows fall one in January, two in February and one in March, with the last on March 15.
// Ending at 2026-02 therefore drops one row and ending at 2026-01 drops three. February is then
// complete, as later rows exist, while March stays partial whether it is chosen or reached by
// default.
TEST(DataCheck, ThroughBeforeInsideAndAfterTheData) {
    const std::string csv =
        "customer,date,amount\n"
        "a,2026-01-05,10\n"
        "a,2026-02-10,10\n"
        "b,2026-02-11,20\n"
        "a,2026-03-15,10\n";
    struct Case {
        std::string through;
        const char* mrrCard;
        std::size_t months;
        std::size_t afterThrough;
        std::optional<std::string> partialMonth;
    };
    const Case cases[] = {
        {"", "MRR (2026-03)", 3, 0, "2026-03"},
        {"2026-02", "MRR (2026-02)", 2, 1, std::nullopt},
        {kThroughLastCompleteMonth, "MRR (2026-02)", 2, 1, std::nullopt},
        {"2026-03", "MRR (2026-03)", 3, 0, "2026-03"},
        {"2026-01", "MRR (2026-01)", 1, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.through);
        const AnalysisReport report = analyze(csv, {{"through", c.through}});
        EXPECT_EQ(report.cards.at(0).label, c.mrrCard);
        EXPECT_EQ(report.tables.at(0).rows.size(), c.months);
        // Cuts the month out of the card label: "MRR (" is 5 characters long and "2026-03" is 7.
        // The first table row has to be that month, so the table runs from the newest month to the
        // oldest.
        EXPECT_EQ(report.tables.at(0).rows.front().at(0), std::string(c.mrrCard).substr(5, 7));
        // Rows after the through month come last in the order of reasons, so back() finds them. No
        // other reason occurs in this file, and an empty list stands for zero.
        const std::size_t left = report.dataCheck.leftOut.empty() ? 0 : report.dataCheck.leftOut.back().count;
        EXPECT_EQ(left, c.afterThrough);
        EXPECT_EQ(report.dataCheck.lastDate, "2026-03-15");
        EXPECT_EQ(report.dataCheck.partialMonth, c.partialMonth);
    }
    // A month outside the data would show empty months as churn, or nothing.
    for (const char* outside : {"2025-12", "2026-04", "9999-12", "1000-01"})
        EXPECT_EQ(errorOf(csv, {{"through", outside}}),
                  "The data runs from 2026-01 to 2026-03: choose a month in that range to report through, not " +
                      std::string(outside) + ".");
    // The only month with data ends on the 11th, so asking for the last complete month has no
    // answer and must give an error instead of an empty report.
    EXPECT_EQ(errorOf("customer,date,amount\na,2026-03-05,10\nb,2026-03-11,20\n",
                      {{"through", kThroughLastCompleteMonth}}),
              "The data runs from 2026-03 to 2026-03 and has no complete month yet: report all months instead.");
    // These fail on their form, before the range of the data matters. "0999-01" is refused here
    // while "1000-01" above passes as a month and is then refused as out of range.
    for (const char* bad : {"2026-13", "2026-1", "26-01", "2026/01", "0999-01", "2026-01-01"})
        EXPECT_EQ(errorOf(csv, {{"through", bad}}), "Report through needs a month written as YYYY-MM.") << bad;
}

TEST(DataCheck, DatesFarAfterTheRestAreProbablyMistyped) {
    // Two years of monthly payments by ten customers (240 dated rows), then
    // the rows of each case.
    std::string base = "customer,date,amount\n";
    // The months run from 2024-01 to 2025-12: month 8 is written "09" and month 9 "10", without
    // the extra zero. Together with the header this fills file rows 1 to 241, so the first row of
    // a case is row 242.
    for (int month = 0; month < 24; ++month)
        for (int customer = 0; customer < 10; ++customer)
            base += "c" + std::to_string(customer) + "," + std::to_string(2024 + month / 12) + "-" +
                    (month % 12 < 9 ? "0" : "") + std::to_string(month % 12 + 1) + "-10,10\n";
    struct Case {
        const char* rows;
        std::size_t count;  // 0: no far dates
        const char* firstExample;
    };
    // The limit lies between twelve and thirteen months after the last regular month, 2025-12: a
    // date in 2026-12 passes and one in 2027-01 is far. Once a row is past the gap, later ones
    // such as 2099-01 count with it.
    const Case cases[] = {
        {"", 0, ""},
        {"x,2062-06-05,150\n", 1, "2062-06-05"},
        {"x,2062-06-05,0\n", 1, "2062-06-05"},         // not counted, still a date that moves the months
        {"x,2027-01-31,10\ny,2099-01-01,5\n", 2, "2027-01-31"},  // 13 months after 2025-12, and beyond
        {"x,2026-12-31,10\n", 0, ""},                  // twelve months on: a pause, not a typo
        {"x,1926-06-05,10\n", 0, ""},                  // far before the rest: the months show it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const DataCheck check = analyze(base + c.rows).dataCheck;
        // The assertion stops the test on a mismatch, so the checks after the continue can read
        // farDates without testing it again.
        ASSERT_EQ(check.farDates.has_value(), c.count > 0);
        if (!check.farDates) continue;
        EXPECT_EQ(check.farDates->count, c.count);
        EXPECT_EQ(check.farDates->examples.at(0), (RowExample{242, c.firstExample}));
        EXPECT_EQ(check.farDates->monthBefore, "2025-12");
    }
    // Ending before them leaves them out, and the check has nothing to add.
    const AnalysisReport before = analyze(base + "x,2062-06-05,150\n", {{"through", kThroughBeforeFarDates}});
    EXPECT_EQ(before.cards.at(0).label, "MRR (2025-12)");
    EXPECT_FALSE(before.dataCheck.farDates);
    EXPECT_EQ(before.dataCheck.leftOut.back().reason, LeftOutReason::afterThrough);
    // Without far dates there is nothing to cut off, and the same setting reports through the last
    // month of the data instead of failing.
    EXPECT_EQ(analyze(base, {{"through", kThroughBeforeFarDates}}).cards.at(0).label, "MRR (2025-12)");

    // Half the rows after a long pause are a second period of the business.
    std::string resumed = "customer,date,amount\na,2020-01-10,10\nb,2020-02-10,10\na,2024-01-10,10\nb,2024-01-10,10\n";
    // The pause from 2020-02 to 2024-01 is 47 months, well past the limit, so it is the share of
    // rows after it, 2 of 4, that keeps them from being called far.
    EXPECT_FALSE(analyze(resumed).dataCheck.farDates);
}

// The keys are given in folded form, as the table has them. A plain search for "curr" would
// wrongly take "currentperiodend" and "recurringinterval", and one for "stat" would take
// "statistics", so each lookalike guards against loosening the match.
TEST(DataCheck, ColumnKeysThatNameACurrencyOrAStatus) {
    struct Case {
        const char* key;
        bool currency;
        bool status;
    };
    const Case cases[] = {
        {"currency", true, false},
        {"chargecurrency", true, false},
        {"ccy", true, false},
        {"curr", true, false},
        {"settlementcurr", true, false},
        {"currentperiodend", false, false},  // lookalikes
        {"recurringinterval", false, false},
        {"cur", false, false},
        {"country", false, false},
        {"status", false, true},
        {"paymentstatus", false, true},
        {"state", false, true},
        {"outcome", false, true},
        {"statementdescriptor", false, false},  // lookalikes
        {"stat", false, false},
        {"statistics", false, false},
        {"income", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCurrencyKey(c.key), c.currency) << c.key;
        EXPECT_EQ(isStatusKey(c.key), c.status) << c.key;
    }
}

TEST(DataCheck, CurrenciesOfCountedRowsMostRowsFirst) {
    const std::string csv =
        "customer,date,amount,ccy,currentperiodend\n"
        "a,2026-01-31,10,EUR,x\n"
        "b,2026-01-31,10,USD,y\n"
        "c,2026-01-31,10,USD,z\n"
        "d,2026-01-31,-5,GBP,w\n"  // not counted
        "e,2026-01-31,10,,v\n";   // no code
    // Of five rows three count here: the GBP row drops out for its negative amount, and the row
    // without a code is counted in the figures but adds no currency.
    EXPECT_EQ(analyze(csv).dataCheck.currencies, (std::vector<ValueCount>{{"USD", 2}, {"EUR", 1}}));
    // One currency throughout is no warning, and a lookalike column is no currency.
    EXPECT_TRUE(analyze("customer,date,amount,currency\na,2026-01-31,10,USD\nb,2026-01-31,5,USD").dataCheck.currencies
                    .empty());
    // The key "recurring" contains "curr", so "yes" and "no" would be listed as two currencies if
    // the match were looser.
    EXPECT_TRUE(analyze("customer,date,amount,recurring\na,2026-01-31,10,yes\nb,2026-01-31,5,no").dataCheck.currencies
                    .empty());
}

// The same file is analysed twice. A status column that is only found by its key leads to a
// warning, and its rows still count; once the user maps it, those rows are left out.
TEST(DataCheck, StatusWarnsUnmappedAndLeavesOutMapped) {
    const std::string csv =
        "customer,date,amount,payment_status,statement\n"
        "a,2026-01-31,10,paid,failed\n"  // the statement column is no status
        "b,2026-01-31,20,failed,\n"
        "c,2026-01-31,30,failed,\n"
        "d,2026-01-31,40,refunded,\n";
    const std::vector<ValueCount> warnings{{"failed", 2}, {"refunded", 1}};

    const AnalysisReport unmapped = analyze(csv);
    EXPECT_EQ(unmapped.dataCheck.statusWarnings, warnings);
    EXPECT_TRUE(unmapped.dataCheck.leftOut.empty());
    // All four amounts are in: 10 + 20 + 30 + 40.
    EXPECT_EQ(unmapped.cards.at(0).value, "100.00");

    const AnalysisReport mapped = analyze(csv, {{"status", "paymentstatus"}});
    // The warnings are the same as in the unmapped run, so they do not depend on whether the rows
    // were left out.
    EXPECT_EQ(mapped.dataCheck.statusWarnings, warnings);
    ASSERT_EQ(mapped.dataCheck.leftOut.size(), 1u);
    // Different statuses share the one reason, and the examples keep them apart by showing each
    // row's own text.
    EXPECT_EQ(mapped.dataCheck.leftOut[0],
              (LeftOutRows{LeftOutReason::notPaid, 3, {{3, "failed"}, {4, "failed"}, {5, "refunded"}}}));
    EXPECT_EQ(mapped.cards.at(0).value, "10.00");
}

}  // namespace
}  // namespace tallyrise
