/*
 * Completes the record of the current row with its outcome and appends it, so rows_ keeps file
 * order.
 */
#include "analysis/row_reading.hpp"

namespace tallyrise {

void RowReadings::leftOut(LeftOutReason reason) {
    RowReading row = current_;
    row.read_ = CountedRow(fileRow_, row.amounted_ ? amount_ : 0, row.dated_ ? date_ : CalendarDate{}, 0,
                           IntervalRead::blank);
    // Shifted by one, as 0 marks a counted row.
    row.reason_ = std::uint8_t(std::size_t(reason) + 1);
    rows_.push_back(row);
}

void RowReadings::counted(const CountedRow& counted, std::size_t customer) {
    RowReading row = current_;
    row.read_ = counted;
    row.customer_ = std::uint32_t(customer);
    rows_.push_back(row);
}

}  // namespace tallyrise
