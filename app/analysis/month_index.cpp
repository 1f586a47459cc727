/*
 * Turns month numbers into YYYY-MM text and back, with 12 months to the year.
 */
#include "analysis/month_index.hpp"

#include "analysis/text_scan.hpp"

namespace tallyrise {

std::string monthKey(MonthIndex month) {
    const int year = month / 12;
    // 24312 is 2026 x 12 with remainder 0, so it gives month 1 and "2026-01".
    const int number = month % 12 + 1;
    std::string key = std::to_string(year);
    key.push_back('-');
    key.push_back(char('0' + number / 10));
    key.push_back(char('0' + number % 10));
    return key;
}

std::optional<MonthIndex> parseMonthKey(std::string_view key) {
    // The length test comes first so that key[4] exists.
    if (key.size() != 7 || key[4] != '-' || scan::digitRun(key, 0) != 4 || scan::digitRun(key, 5) != 2)
        return std::nullopt;
    const int year = scan::digitsValue(key.substr(0, 4));
    const int month = scan::digitsValue(key.substr(5, 2));
    if (year < 1000 || month < 1 || month > 12) return std::nullopt;
    return monthIndex(year, month);
}

}  // namespace tallyrise
