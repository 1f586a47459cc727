#pragma once
// The payments of a table turned into MRR per customer and month: the first
// stage of the MRR engine.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "intake/loaded_table.hpp"

namespace tallyrise {

// A calendar month counted from January of year 0: year x 12 + month - 1.
// Consecutive months are consecutive numbers, across year ends too.
using MonthIndex = std::int32_t;

constexpr MonthIndex monthIndex(int year, int month) { return year * 12 + (month - 1); }
// The month key: the year, "-" and the two-digit month, e.g. "2026-01".
std::string monthKey(MonthIndex month);

// The MRR of one customer in one month.
struct MonthRevenue {
    MonthIndex month;
    double mrr;
};

// The chosen columns of the payments table; nothing for a key the table
// lacks, which then reads as an empty cell in every row.
struct PaymentColumns {
    std::optional<std::size_t> customer;
    std::optional<std::size_t> date;
    std::optional<std::size_t> amount;
    std::optional<std::size_t> interval;  // nothing also when no interval column is chosen
};

// MRR per customer and month. Customers are numbered in the order of their
// first counted payment in the file; sums over customers are taken in that
// order everywhere.
class PaymentLedger {
public:
    std::size_t customerCount() const { return firstMonths_.size(); }
    std::string_view customerKey(std::size_t customer) const;
    // The month of the customer's earliest counted payment.
    MonthIndex firstMonth(std::size_t customer) const { return firstMonths_[customer]; }
    // The customer's months with revenue, ascending, one entry per month.
    std::span<const MonthRevenue> revenue(std::size_t customer) const;
    // The customer's MRR in a month, 0 when it has no entry.
    double mrrIn(std::size_t customer, MonthIndex month) const;

    // The earliest first month of all customers.
    MonthIndex startMonth() const { return startMonth_; }
    // The month of the latest readable date of any row, counted or not.
    MonthIndex endMonth() const { return endMonth_; }

private:
    friend PaymentLedger readPayments(const LoadedTable&, const PaymentColumns&);

    std::string customerText_;                 // every customer key, back to back
    std::vector<std::size_t> customerKeyEnds_;  // key c is customerText_[ends[c], ends[c + 1])
    std::vector<MonthIndex> firstMonths_;
    std::vector<MonthRevenue> revenue_;       // every customer's months, customer after customer
    std::vector<std::size_t> revenueBegin_;  // customer c's months start at revenueBegin_[c]; one extra end entry
    MonthIndex startMonth_ = 0;
    MonthIndex endMonth_ = 0;
};

// Reads every row: a row counts when its date is readable and its amount is
// greater than 0; a yearly payment (the interval cell holds "year", "annual"
// or "12", any case) is spread evenly over 12 months from its own. Throws
// AnalysisError when no row counts.
PaymentLedger readPayments(const LoadedTable& table, const PaymentColumns& columns);

}  // namespace tallyrise
