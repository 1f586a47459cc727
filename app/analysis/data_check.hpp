#pragma once
// The data check of a report: how many rows of the payments table were read
// and counted, why the others were left out (with the first rows of each
// reason), and what in the data deserves a second look before the figures
// are trusted. Counts are plain numbers; dates and month keys are text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/column_role.hpp"
#include "analysis/date_parsing.hpp"

namespace tallyrise {

// Why a row is not counted as a payment. Each row gets the first reason that
// applies, in this order.
enum class LeftOutReason {
    noDate,          // the date cell is empty
    badDate,         // the date cell cannot be read as a date
    noAmount,        // the amount cell is empty
    badAmount,       // the amount cell cannot be read as a number
    zeroAmount,      // the amount is 0
    negativeAmount,  // the amount is below 0: refunds, reversals
    testMode,        // the mode column says the payment was made in test mode: no money moved
    notSale,         // the row type says the row is no sale: a refund, fee, transfer, conversion, hold, payout
    unknownType,     // the recognised export's row type is not known to be a sale
    notPaid,         // the chosen status column says the payment did not go through
    unknownStatus,   // the chosen status column holds a value not known to mean the payment went through
    oneOff,          // the file marks the row as a one-off sale, which is no recurring revenue
    afterThrough,    // dated after the month the report is made through
};

inline constexpr LeftOutReason kAllLeftOutReasons[] = {
    LeftOutReason::noDate,       LeftOutReason::badDate,       LeftOutReason::noAmount,
    LeftOutReason::badAmount,    LeftOutReason::zeroAmount,    LeftOutReason::negativeAmount,
    LeftOutReason::testMode,     LeftOutReason::notSale,       LeftOutReason::unknownType,
    LeftOutReason::notPaid,      LeftOutReason::unknownStatus, LeftOutReason::oneOff,
    LeftOutReason::afterThrough};

// The reason's name in the tool's JSON: "noDate", "badDate", ...
std::string_view leftOutReasonName(LeftOutReason reason);

// One left-out row: its number in the file (the header is row 1, blank rows
// counted) and the text of the cell that decided the reason.
struct RowExample {
    std::size_t row = 0;
    std::string text;

    bool operator==(const RowExample&) const = default;
};

// At most this many example rows per reason, the first ones in the file.
inline constexpr std::size_t kLeftOutExamples = 5;

struct LeftOutRows {
    LeftOutReason reason = LeftOutReason::noDate;
    std::size_t count = 0;
    std::vector<RowExample> examples;

    bool operator==(const LeftOutRows&) const = default;
};

// A cell text and the number of rows that hold it.
struct ValueCount {
    std::string value;
    std::size_t rows = 0;

    bool operator==(const ValueCount&) const = default;
};

// Rows dated far after the rest of the file, probably mistyped.
struct FarDates {
    std::size_t count = 0;
    std::vector<RowExample> examples;  // the first kLeftOutExamples, with their date cells
    std::string monthBefore;           // YYYY-MM: the latest month before them

    bool operator==(const FarDates&) const = default;
};

// An interval text that names no period the reader knows: its rows count
// as monthly.
struct UnknownInterval {
    std::string value;
    std::size_t rows = 0;
    std::vector<std::size_t> firstRows;  // the first kLeftOutExamples, numbered as in the file

    bool operator==(const UnknownInterval&) const = default;
};

// At most this many unknown interval texts are told apart, the first ones
// in the file; the rows of any others are counted together.
inline constexpr std::size_t kListedIntervals = 20;

struct UnknownIntervals {
    std::size_t rows = 0;                 // counted rows whose interval names no period
    std::vector<UnknownInterval> values;  // most rows first; equal counts in file order
    std::size_t otherRows = 0;            // rows of texts beyond the listed ones

    bool operator==(const UnknownIntervals&) const = default;
};

// What decided whether dates such as 03/04/2024 put the day or the month first.
enum class DateOrderSource {
    values,  // other dates of the column (a day above 12)
    layout,  // the recognised export writes its dates in this order
    guess,   // nothing decided: day first
    chosen,  // chosen by hand
};

// "values", "layout", "guess", "chosen".
std::string_view dateOrderSourceName(DateOrderSource source);

// How the ambiguous dates of the date column were read: in which order,
// decided by what, and the first of them as an example.
struct DateOrderUse {
    DateOrder order = DateOrder::dmy;  // dmy or mdy
    DateOrderSource decidedBy = DateOrderSource::guess;
    RowExample example;  // the first date whose day and month could be either
    std::string read;    // that date as read, YYYY-MM-DD

    bool operator==(const DateOrderUse&) const = default;
};

// The counted rows and amount of one currency.
struct CurrencyShare {
    std::string code;
    std::size_t rows = 0;
    double amount = 0;  // the counted payments' amounts as they stand

    bool operator==(const CurrencyShare&) const = default;
};

// Rows and the sum of their amounts.
struct MoneyRows {
    std::size_t rows = 0;
    double amount = 0;

    bool operator==(const MoneyRows&) const = default;
};

// The rows of one status or row-type value that were left out for it, or
// that count only because the user counts that value anyway. Values that
// fold alike (foldValueText) are one entry, shown by the text seen first.
struct ValueRows {
    std::string value;  // the cell text as first seen
    std::string key;    // the folded text, which choosing to count the value names
    // What the value means: notPaid or unknownStatus for a status, notSale
    // or unknownType for a row type.
    LeftOutReason meaning = LeftOutReason::notPaid;
    bool counted = false;  // counted anyway by the user's choice
    MoneyRows money;
    std::vector<std::size_t> firstRows;  // the first kLeftOutExamples file rows

    bool operator==(const ValueRows&) const = default;
};

// A list of values with the most rows first, at most kListedValues of them,
// and the values beyond those taken together.
inline constexpr std::size_t kListedValues = 20;
struct ValueList {
    std::vector<ValueRows> values;
    std::size_t otherValues = 0;  // distinct values not listed
    MoneyRows others;             // their rows and amounts

    bool empty() const { return values.empty(); }
    bool operator==(const ValueList&) const = default;
};

// What the status, row-type, mode, recurring and refunded columns said
// about the rows with a readable date and an amount above 0.
struct RowMeaningCheck {
    ValueList statuses;  // status values left out, or counted by choice
    ValueList types;     // row types left out, or counted by choice
    MoneyRows testMode;  // test payments, left out
    // Sales the file marks one-off: left out of MRR, or counted as recurring
    // revenue when oneOffCounted.
    MoneyRows oneOff;
    bool oneOffCounted = false;
    // The header of the recurring column when its cell is blank on every
    // row: the file does not fill it, so it marks nothing one-off.
    std::string recurringUnused;
    // Counted rows refunded in part (by their status, or a refunded amount
    // above 0), and the refunded column's total over them when that column
    // holds amounts. Refunds do not change MRR: these count in full.
    MoneyRows partlyRefunded;
    std::optional<double> refunded;
    // Counted rows whose status cell is blank.
    std::size_t blankStatus = 0;

    bool operator==(const RowMeaningCheck&) const = default;
};

// A column the run read: its role ("customer", "email", ...), key and
// header, and why it was taken.
struct ColumnUse {
    std::string role;
    std::string key;
    std::string header;
    ColumnReason reason = ColumnReason::header;

    bool operator==(const ColumnUse&) const = default;
};

struct DataCheck {
    std::size_t rowsRead = 0;  // the data rows of the table
    std::size_t rowsUsed = 0;  // the rows counted as payments
    // Only reasons with rows, in the order of LeftOutReason.
    std::vector<LeftOutRows> leftOut;
    // Counted rows with an empty customer cell; they count as one customer
    // whose key is the empty text.
    std::size_t blankCustomer = 0;
    // The latest date the date column holds in the whole file, YYYY-MM-DD.
    std::string lastDate;
    // The month key of lastDate when the report ends in that month and the
    // data stops before its last day.
    std::optional<std::string> partialMonth;
    // The currency codes of the counted rows when there is more than one,
    // most rows first; otherwise empty.
    std::vector<ValueCount> currencies;
    // Status values that say a payment did not go through, most rows first.
    std::vector<ValueCount> statusWarnings;
    // Counted rows whose customer cell was blank and whose customer is the
    // text of another column of the row, an e-mail or a name: its header.
    std::size_t customerFallbackRows = 0;
    std::string customerFallbackHeader;
    // The recognised export ("Stripe payments export"); empty for none.
    std::string layout;
    // The columns read, by role; filled by describeColumns.
    std::vector<ColumnUse> columns;
    // Lines above the header row that were not part of the table: a
    // report's title, its period, blank lines.
    std::size_t skippedLines = 0;
    // Dates far after the rest, when there are any.
    std::optional<FarDates> farDates;
    // Counted rows whose interval cell names no known period, when there are any.
    std::optional<UnknownIntervals> unknownIntervals;
    // When the date column holds dates whose day and month could be either.
    std::optional<DateOrderUse> dateOrder;
    // The one currency of every counted row that names one, from the
    // column that belongs to the chosen amount; empty when there is no such
    // column or the rows name several.
    std::string currency;
    // When they name several: each one's rows and amount, most amount first.
    std::vector<CurrencyShare> currencyShares;
    // Statuses, row types, test mode, one-off sales and partial refunds.
    RowMeaningCheck rowMeaning;

    bool operator==(const DataCheck&) const = default;
};

}  // namespace tallyrise
