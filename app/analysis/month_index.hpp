#pragma once
// Calendar months as numbers, and their keys as the outputs write them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {

// A calendar month counted from January of year 0: year x 12 + month - 1.
// Consecutive months are consecutive numbers, across year ends too.
using MonthIndex = std::int32_t;

constexpr MonthIndex monthIndex(int year, int month) { return year * 12 + (month - 1); }
// The month key: the year, "-" and the two-digit month, e.g. "2026-01".
std::string monthKey(MonthIndex month);
// The month of a key written as YYYY-MM (year 1000 to 9999, month 01 to
// 12); nothing for any other text.
std::optional<MonthIndex> parseMonthKey(std::string_view key);

}  // namespace tallyrise
