#pragma once
// The MRR engine: rebuilds monthly recurring revenue per customer from
// individual payments and produces the whole report.

#include <string>
#include <string_view>

#include "analysis/report.hpp"
#include "analysis/row_meaning.hpp"
#include "analysis/row_reading.hpp"
#include "intake/loaded_table.hpp"
#include "intake/row_source.hpp"

namespace tallyrise {

// The value of the option "through" that makes the report end with the last
// month the data covers to its last day. Otherwise the option holds a month
// key (YYYY-MM), or nothing for every month up to the latest date.
inline constexpr const char* kThroughLastCompleteMonth = "last complete month";
// The value that makes it end before dates far after the rest of the file
// (probably mistyped years), and with every month when there are none.
inline constexpr const char* kThroughBeforeFarDates = "before far dates";

// The title of the finding about an incomplete last month: {date} is the
// data check's lastDate, {month} its partialMonth. Views translate this text
// with the two values rather than the filled-in title.

// The values of the option "dateOrder" that read dates such as 03/04/2024
// day first and month first; "" leaves it to the file.
inline constexpr const char* kDayFirst = "dmy";
inline constexpr const char* kMonthFirst = "mdy";

// What the user chose for the payments table: the key of each column (""
// for none; customer, date and amount are required), where the report
// ends ("", kThroughLastCompleteMonth, kThroughBeforeFarDates or a month
// key), the order of day and month ("", kDayFirst or kMonthFirst) and the
// statuses, types and one-off sales counted anyway.
struct PaymentColumns {
    std::string customer;
    std::string date;
    std::string amount;
    std::string interval;
    std::string status;
    std::string through;
    std::string dateOrder;
    CountedAnyway counted{};
};

// The tables of every report: the movement by month, the cohorts and the
// retention by month, in this order.
inline constexpr std::size_t kReportTableCount = 3;

// Reads the payments table with the chosen columns. Pure; throws
// AnalysisError with a user-facing message, NothingCounted (with the data
// check) when no row counts.
AnalysisReport analyzePayments(const LoadedTable& table, const PaymentColumns& columns);
// The same with the rows read from `rows`, a table's or a file's scan of
// the same rows; `head`, the table or its first kEvidenceRows rows, gives
// the columns their positions and what the column guess reads.
AnalysisReport analyzePayments(const LoadedTable& head, const RowSource& rows, const PaymentColumns& columns);

// Every row's reading with the chosen columns, recorded by the payment pass
// as it reads for the report; a file where no row counts reads too.
// Throws AnalysisError as analyzePayments does for columns it cannot read.
RowsAsRead readRowsAsRead(const LoadedTable& table, const PaymentColumns& columns);
RowsAsRead readRowsAsRead(const LoadedTable& head, const RowSource& rows, const PaymentColumns& columns);

}  // namespace tallyrise
