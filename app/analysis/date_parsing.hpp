#pragma once
// Reading calendar dates from the text of date cells, and deciding for a
// whole column whether ambiguous dates such as 03/04/2024 put the day or the
// month first. Nothing here throws or allocates: a cell that cannot be read
// yields nothing and the caller skips it.

#include <compare>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tallyrise {

// Order of day and month in dates of the form n/n/year. `automatic` means
// undecided (the column gave no evidence, or conflicting evidence).
enum class DateOrder { automatic, dmy, mdy };

// A day of the proleptic Gregorian calendar, year 1000 to 9999; no time, no
// time zone, so nothing can move it into another day or month.
struct CalendarDate {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31

    auto operator<=>(const CalendarDate&) const = default;
};

// The date, or nothing when the year is outside 1000-9999, the month outside
// 1-12 or the day not in that month (31 April, 29 February of a common year).
// Inline, so that the readers calling it for every cell build the date in place.
inline std::optional<CalendarDate> makeDate(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > (month == 2 && leapYear ? 29 : kDays[month - 1])) return std::nullopt;
    return CalendarDate{year, month, day};
}

// What one cell that starts with n/n/yy..yyyy (separators "/", "." or "-")
// tells of the order: a first number above 12 with a second of at most 12
// puts the day first, the reverse the month; two different numbers of at
// most 12 could be either. Other cells tell nothing.
enum class DateEvidence { none, dayFirst, monthFirst, either };
DateEvidence dateOrderEvidence(std::string_view cell);

// Votes over the cells that start with n/n/yy..yyyy (separators "/", "." or
// "-"): a first number above 12 with a second of at most 12 votes day first,
// the reverse votes month first. Returns dmy or mdy when the votes agree,
// automatic when there are none or both kinds.
DateOrder detectDateOrder(std::span<const std::string_view> cells);

// The same vote, one cell at a time, for cells that are not in one list.
class DateOrderVote {
public:
    // Counts the cell's vote, and returns what it told.
    DateEvidence see(std::string_view cell);
    // Both kinds of vote came: no further cell can change the result.
    bool settled() const { return dayFirst_ && monthFirst_; }
    DateOrder result() const;

private:
    bool dayFirst_ = false;
    bool monthFirst_ = false;
};

// Whether the text starts ^\d{4}[-/.]\d{2}[-/.]\d{2}: parseDate reads such a
// date in a few steps, quicker than finding it among texts read before.
inline bool startsWithDigitDate(std::string_view text) {
    if (text.size() < 10) return false;
    for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
        if (static_cast<unsigned>(text[at] - '0') > 9) return false;
    const auto separator = [&](std::size_t at) { return text[at] == '-' || text[at] == '/' || text[at] == '.'; };
    return separator(4) && separator(7);
}

// Reads one date cell; `order` is the column's order from detectDateOrder.
// Accepted, in this order: year first (2024-01-05, 2024/1/5, with anything
// after it such as a time), n/n/year as the whole text (the value's own
// evidence beats the column's order; undecided means day first; two-digit
// years 70-99 are 19xx, 00-69 are 20xx), day-month name-year (5-Jan-24;
// two-digit years 50-99 are 19xx), and otherwise, when the text holds three
// ASCII letters in a row, the free-form reader.
std::optional<CalendarDate> parseDate(std::string_view text, DateOrder order);

// The fallback reader for dates written with words, such as "Jan 5th, 2024"
// or "Mon, 05 Jan 2024 10:00:00 +0000", and for the numeric forms followed by
// a time. The setting breaks the tie for n/n/year when both numbers are at
// most 12: day first for automatic and dmy, month first for mdy.
class FreeFormDateReader {
public:
    explicit FreeFormDateReader(DateOrder setting) : setting_(setting) {}

    std::optional<CalendarDate> read(std::string_view text) const;

private:
    DateOrder setting_;
};

}  // namespace tallyrise
