#pragma once
// The rows as read as CSV, written alike by the tool's --rows-as-read and
// the verify view's "Export CSV": one record per row of the file in file
// order, with the same escaping as the result tables.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/row_reading.hpp"

namespace tallyrise {

// row, status, reason, date, month, amount, months, per_month, customer.
std::vector<std::string> rowsAsReadHeaders();
// One row's fields: "counted" or "left out" with the data check's reason
// label; the date and amount as far as read; for a counted row the months
// its amount is spread over, the amount per month and its customer.
std::vector<std::string> rowAsReadFields(const RowsAsRead& read, const RowReading& row);
std::string rowsAsReadCsv(const RowsAsRead& read);

// "tallyrise-rows-as-read.csv".
inline constexpr std::string_view kRowsAsReadFileName = "tallyrise-rows-as-read.csv";

}  // namespace tallyrise
