/*
 * Tests the row-by-row reading of a payments table, first against hand-written expectations and
 * then against the report made from the same table. Each test loads a table, turns its options
 * into payment columns with paymentColumnsOf and passes both to readRowsAsRead, which returns one
 * entry per row that is not blank, left-out rows included. The last test walks the fixture
 * directory and sorts the readings by reason and by customer to compare them with the data check
 * and the customer ledger.
 */
#include "analysis/row_reading.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/column_mapping.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "payments_table.hpp"

namespace tallyrise {
namespace {

// The options stay changeable after loading, so a test can remap a column or set a month before it
// calls paymentColumnsOf.
struct Loaded {
    LoadedTablePtr table;
    OptionValues options;
};

// A fixture with its columns mapped as the app maps them.
std::optional<Loaded> loadFixture(const std::filesystem::path& path) {
    // Binary mode keeps line endings and workbook bytes exactly as they are on disk.
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Loaded loaded;
    try {
        loaded.table = std::make_shared<const LoadedTable>(loadTableFile(bytes, path.filename().string()));
    } catch (const std::exception&) {
        return std::nullopt;  // the files that test the loader's errors
    }
    // Defaults go in first, so an option that the mapping does not set still has its entry.
    for (const ToolOption& option : tallyriseTool().options) loaded.options[option.id] = option.defaultValue;
    autoMapOptionValues(tallyriseTool().options, {{"pay", loaded.table}}, loaded.options);
    return loaded;
}

// The month is set after the mapping, so it replaces whatever default the option had. Each call
// returns its own options, and a change in one test does not reach another.
Loaded mixed(const std::string& through = "") {
    auto loaded = loadFixture(std::string(TALLYRISE_FIXTURES) + "/rows-as-read/mixed.csv");
    loaded->options["through"] = through;
    return *loaded;
}

// Rows are numbered as in the file with the header as row 1, so the first data row is 2. For a row
// left out, the last three fields are fillers that are not compared.
struct Expected {
    std::uint32_t row;
    std::optional<LeftOutReason> reason;  // nothing: counted
    std::optional<CalendarDate> date;
    std::optional<double> amount;
    int spread;  // counted rows only
    double perMonth;
    std::string customer;
};

TEST(RowReading, EachRowReadsWithItsDecisionAndWhatWasReadOfIt) {
    using R = LeftOutReason;
    // The first reason found ends a row's reading, and what was read before it is kept: a date
    // failure leaves date and amount empty, an unreadable amount keeps the date, and a zero, a
    // negative or a status failure keeps both.
    const std::vector<Expected> expected = {
        {2, {}, CalendarDate{2026, 1, 5}, 10.0, 1, 10.0, "ann"},
        {3, R::noDate, {}, {}, 0, 0, ""},
        {4, R::badDate, {}, {}, 0, 0, ""},
        {5, R::noAmount, CalendarDate{2026, 1, 7}, {}, 0, 0, ""},
        {6, R::badAmount, CalendarDate{2026, 1, 8}, {}, 0, 0, ""},
        {7, R::zeroAmount, CalendarDate{2026, 1, 9}, 0.0, 0, 0, ""},
        {8, R::negativeAmount, CalendarDate{2026, 1, 10}, -5.0, 0, 0, ""},
        {9, R::notPaid, CalendarDate{2026, 1, 11}, 12.0, 0, 0, ""},
        {10, {}, CalendarDate{2026, 2, 1}, 120.0, 12, 10.0, "ivy"},  // yearly: spread over 12 months
        {11, {}, CalendarDate{2026, 2, 2}, 9.99, 1, 9.99, "jon"},    // blank interval: its own month
        {12, R::unknownStatus, CalendarDate{2026, 2, 3}, 5.0, 0, 0, ""},
        // Row 13 is blank: not read, but numbered.
        {14, {}, CalendarDate{2026, 2, 5}, 10.0, 1, 10.0, "ann"},
    };
    const Loaded loaded = mixed();
    const RowsAsRead read = readRowsAsRead(*loaded.table, paymentColumnsOf(loaded.options));
    ASSERT_EQ(read.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RowReading& row = read.rows[i];
        const Expected& want = expected[i];
        SCOPED_TRACE("row " + std::to_string(want.row));
        EXPECT_EQ(row.fileRow(), want.row);
        EXPECT_EQ(row.reason(), want.reason);
        EXPECT_EQ(row.counted(), !want.reason);
        EXPECT_EQ(row.date(), want.date);
        EXPECT_EQ(row.amount(), want.amount);
        // Spread, monthly share and customer are compared for counted rows alone.
        if (!row.counted()) continue;
        EXPECT_EQ(row.countedRow().spread(), want.spread);
        EXPECT_DOUBLE_EQ(row.countedRow().perMonth(), want.perMonth);
        // A row holds its customer as an index, which the reading turns back into the key; rows 2
        // and 14 both lead to "ann".
        EXPECT_EQ(read.customerKey(row.customer()), want.customer);
    }
}

TEST(RowReading, RowsAfterTheThroughMonthAndFilesWhereNothingCountsAreRead) {
    const Loaded through = mixed("2026-01");
    const RowsAsRead read = readRowsAsRead(*through.table, paymentColumnsOf(through.options));
    ASSERT_EQ(read.rows.size(), 12u);
    // Index 8 is file row 10, as the data starts at row 2 with no blank row before it. Its amount
    // is still read, so the month limit is applied after the amount.
    EXPECT_EQ(read.rows[8].reason(), LeftOutReason::afterThrough);  // the yearly row of 2026-02
    EXPECT_EQ(read.rows[8].amount(), 120.0);

    // An amount column of texts leaves every row out, each with its reason.
    Loaded none = mixed();
    none.options["amount"] = "status";
    const RowsAsRead nothing = readRowsAsRead(*none.table, paymentColumnsOf(none.options));
    ASSERT_EQ(nothing.rows.size(), 12u);
    for (const RowReading& row : nothing.rows) EXPECT_FALSE(row.counted());
    // File row 2 has a good date and fails at the amount; file row 3 already fails at its missing
    // date, which is checked first.
    EXPECT_EQ(nothing.rows[0].reason(), LeftOutReason::badAmount);
    EXPECT_EQ(nothing.rows[1].reason(), LeftOutReason::noDate);
}

// Dates read day first until a later one shows the month comes first: the
// pass reads the rows again, and the reading is that of the second pass.
TEST(RowReading, RowsReadAgainInTheOtherDateOrderReadOnce) {
    const LoadedTablePtr table = testing::paymentsTable(
        "customer,date,amount\nann,03/04/2026,10\nben,04/05/2026,10\ncat,12/25/2026,10");
    const RowsAsRead read = readRowsAsRead(*table, paymentColumnsOf(testing::standardOptions(false)));
    // Three entries, not more: rows taken in before the order changed must not remain. 12/25
    // cannot be day first, as there is no month 25, so 03/04 becomes 4 March instead of 3 April.
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[0].date(), (CalendarDate{2026, 3, 4}));
    EXPECT_EQ(read.rows[2].date(), (CalendarDate{2026, 12, 25}));
}

// The reading and the report come from the same pass: on every fixture the
// counted rows are the customer ledger's, customer by customer, and the rows
// left out are the data check's, reason by reason.
TEST(RowReading, AgreesWithTheReportOnEveryFixture) {
    std::size_t compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TALLYRISE_FIXTURES)) {
        if (!entry.is_regular_file()) continue;
        const auto loaded = loadFixture(entry.path());
        if (!loaded) continue;
        SCOPED_TRACE(entry.path().string());
        const PaymentColumns columns = paymentColumnsOf(loaded->options);
        DataCheck check;
        std::optional<AnalysisReport> report;
        try {
            report = analyzePayments(*loaded->table, columns);
            check = report->dataCheck;
        } catch (const NothingCounted& nothing) {
            // This outcome has a data check but no report, so the left-out rows are still compared
            // and the ledger is not.
            check = nothing.dataCheck;
        } catch (const AnalysisError&) {
            // Columns that the report refuses must be refused by the reading too.
            EXPECT_THROW(readRowsAsRead(*loaded->table, columns), AnalysisError);
            continue;
        }
        const RowsAsRead read = readRowsAsRead(*loaded->table, columns);
        ++compared;
        EXPECT_EQ(read.rows.size(), check.rowsRead);

        std::map<LeftOutReason, std::vector<std::size_t>> leftOut;
        // Without a report this is empty, so a single counted row then fails the bounds assertion
        // below.
        std::vector<std::vector<CountedRow>> byCustomer(report ? report->customers.customerCount() : 0);
        std::uint32_t before = 0;
        for (const RowReading& row : read.rows) {
            // Row numbers must rise strictly but may jump, as from 12 to 14 over a blank row.
            EXPECT_GT(row.fileRow(), before);
            before = row.fileRow();
            if (const auto reason = row.reason()) {
                leftOut[*reason].push_back(row.fileRow());
                continue;
            }
            ASSERT_LT(row.customer(), byCustomer.size());
            byCustomer[row.customer()].push_back(row.countedRow());
        }
        for (const LeftOutRows& rows : check.leftOut) {
            // A reason the reading never gave yields an empty list here, so the count comparison
            // fails instead of the lookup.
            const std::vector<std::size_t>& rowsRead = leftOut[rows.reason];
            EXPECT_EQ(rowsRead.size(), rows.count) << leftOutReasonName(rows.reason);
            for (std::size_t e = 0; e < rows.examples.size() && e < rowsRead.size(); ++e)
                EXPECT_EQ(rowsRead[e], rows.examples[e].row);
        }
        // The loop above visits just the reasons the data check lists; this total also catches a
        // reason found by the reading alone. In the mixed fixture, 12 rows read less 4 counted
        // leaves 8.
        std::size_t leftOutRows = 0;
        for (const auto& [reason, rows] : leftOut) leftOutRows += rows.size();
        EXPECT_EQ(leftOutRows, check.rowsRead - check.rowsUsed);
        if (!report) continue;
        for (std::size_t c = 0; c < byCustomer.size(); ++c) {
            const auto rows = report->customers.rows(c);
            // Equal vectors mean the same rows in the same order, and the next check requires both
            // sides to number their customers alike.
            EXPECT_EQ(byCustomer[c], std::vector<CountedRow>(rows.begin(), rows.end())) << "customer " << c;
            EXPECT_EQ(read.customerKey(std::uint32_t(c)), report->customers.customerKey(c));
        }
    }
    // Keeps the test from passing when the directory yields few or no files that load.
    EXPECT_GT(compared, 40u);
}

}  // namespace
}  // namespace tallyrise
