#pragma once
// One row of the file that counts as a payment, as the payment pass read it:
// what a customer's MRR is traced back to. 16 bytes, as there is one per
// counted row and a file may hold 200,000 of them.

#include <cstdint>

#include "analysis/date_parsing.hpp"

namespace tallyrise {

// How the interval cell of a counted row was read.
enum class IntervalRead : std::uint8_t {
    blank,    // no interval cell: counts for its own month
    named,    // the cell names a period: spread over its months (1 for a month or less)
    unknown,  // the cell names no period: counts as monthly, and the data check lists it
};

class CountedRow {
public:
    CountedRow() = default;
    CountedRow(std::uint32_t fileRow, double amount, CalendarDate date, int spread, IntervalRead interval)
        : amount_(amount),
          fileRow_(fileRow),
          // year 1000-9999 in 14 bits, month 4, day 5, spread 1-36 in 6, interval 2
          packed_(std::uint32_t(date.year) << 18 | std::uint32_t(date.month) << 14 | std::uint32_t(date.day) << 9 |
                  std::uint32_t(spread) << 2 | std::uint32_t(interval)) {}

    // The row number as the data check counts it.
    std::uint32_t fileRow() const { return fileRow_; }
    // The amount as read from its cell, before any spread.
    double amount() const { return amount_; }
    CalendarDate date() const {
        return {int(packed_ >> 18), int(packed_ >> 14 & 0xf), int(packed_ >> 9 & 0x1f)};
    }
    // The months the amount is spread over, from the month of its date.
    int spread() const { return int(packed_ >> 2 & 0x3f); }
    IntervalRead interval() const { return IntervalRead(packed_ & 0x3); }
    // What the row adds to each month of its spread, exactly as the MRR sums it.
    double perMonth() const { return amount_ / spread(); }

    bool operator==(const CountedRow&) const = default;

private:
    double amount_ = 0;
    std::uint32_t fileRow_ = 0;
    std::uint32_t packed_ = 0;
};
static_assert(sizeof(CountedRow) == 16);

}  // namespace tallyrise
