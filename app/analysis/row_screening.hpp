#pragma once
// The data check's side of the payment pass: the tally of rows counted and
// left out, and the columns it looks at beyond the chosen ones.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/data_check.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/key_text.hpp"
#include "analysis/row_reading.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

// Whether a column key names a currency: it holds "currency", "ccy" or
// "curr", where "curr" inside "current" or "recurr" does not count (exports
// have columns such as current_period_end and recurring_interval).
bool isCurrencyKey(std::string_view key);
// Whether a column key names a payment status: it holds "status", "outcome"
// or "state", where "state" inside "statement" does not count (exports have
// a statement descriptor column).
bool isStatusKey(std::string_view key);
// The first column, in column order, whose key passes the test.
std::optional<std::size_t> firstColumnWhere(const LoadedTable& table, bool (*test)(std::string_view key));

// The date as YYYY-MM-DD.
std::string isoDate(CalendarDate date);
// Whether the date is the last day of its month (29 February in leap years).
bool isLastDayOfMonth(CalendarDate date);

// Counts of distinct cell texts in the order first seen.
class ValueTally {
public:
    // Inline for the common case, the value of the row before.
    void add(std::string_view value) {
        if (!values_.empty() && sameText(values_[last_].value, value))
            ++values_[last_].rows;
        else
            addOther(value);
    }
    std::size_t distinct() const { return values_.size(); }
    // Most rows first; equal counts in the order first seen.
    std::vector<ValueCount> mostRowsFirst() const;

private:
    void addOther(std::string_view value);

    // value -> position in values_; ordered, as a file can be made to pile
    // its texts on one bucket of a hash table whose hash is known.
    std::map<std::string, std::size_t, std::less<>> index_;
    std::vector<ValueCount> values_;
    std::size_t last_ = 0;  // position of the value added last: runs of one value skip the lookup
};

// Everything the data check counts during the payment pass.
class DataCheckTally {
public:
    // Every row left out is also told to `readings`, when given.
    void observe(RowReadings* readings) { readings_ = readings; }
    // A row left out, with its number in the file and the deciding cell.
    void leaveOut(LeftOutReason reason, std::size_t fileRow, std::string_view text);
    // A row counted as a payment.
    void count(std::string_view customer, std::string_view currency) {
        ++used_;
        if (customer.empty()) ++blankCustomer_;
        if (!currency.empty()) currencies_.add(currency);
    }
    // A counted row whose customer came from the fallback column.
    void countCustomerFallback() { ++customerFallback_; }
    // A status that means not paid, on a row with a date and an amount above 0.
    void noteNotPaidStatus(std::string_view status) { statuses_.add(status); }
    // Dates far after the rest of the file.
    void noteFarDates(FarDates far) { farDates_ = std::move(far); }

    // The check without lastDate and partialMonth, which the caller knows.
    DataCheck finish(std::size_t rowsRead) const;

private:
    std::array<LeftOutRows, std::size(kAllLeftOutReasons)> leftOut_{};
    std::size_t used_ = 0;
    std::size_t blankCustomer_ = 0;
    std::size_t customerFallback_ = 0;
    ValueTally currencies_;
    ValueTally statuses_;
    std::optional<FarDates> farDates_;
    RowReadings* readings_ = nullptr;
};

}  // namespace tallyrise
