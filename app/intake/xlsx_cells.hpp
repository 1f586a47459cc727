#pragma once
// Small scanners for workbook cell values: column references, integers, blank
// text, date formats and date serials. Pure functions; none allocates except
// where a std::string is returned.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {

// Cells from this column index on (past column XFD) are ignored.
inline constexpr std::size_t kMaxColumns = 16'384;

// The 0-based column of a reference such as "C5": its leading ASCII letters
// read in base 26 (A = 1 ... Z = 26), minus 1. Nothing when the reference does
// not start with a letter; 1,048,576 for letter runs beyond that.
std::optional<std::size_t> columnIndexFromReference(std::string_view reference);

// An optional sign and decimal digits, nothing else; nothing when the text is
// not such an integer or does not fit 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text);

// Whether a number format id is one of the built-in date and time formats.
bool isBuiltinDateFormat(std::int64_t id);

// Whether a custom number format code shows a date or time: after removing
// double-quoted runs, backslash escapes and bracketed runs (colours,
// conditions, locales, elapsed-time units), one of y, m, d, h, s is left.
bool isDateFormatCode(std::string_view code);

// A date serial as "YYYY-MM-DD" (time of day dropped), counted from
// 1899-12-30, or from 1904-01-01 in the 1904 system. Nothing when the trimmed
// text is not a decimal number or lies beyond 2,958,466 days either way.
std::optional<std::string> serialToIsoDate(std::string_view text, bool uses1904);

}  // namespace tallyrise
