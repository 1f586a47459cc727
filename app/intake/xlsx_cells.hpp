#pragma once
// Small scanners for workbook cell values: column references, integers, blank
// text, date formats and date serials. Pure functions; none allocates except
// where a std::string is returned.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrise {

// Cells from this column index on (past column XFD) are ignored.
inline constexpr std::size_t kMaxColumns = 16'384;

// The column and integer readers are defined here, so that the sheet
// readers, which call them for every cell, have them inlined.

// The 0-based column of a reference such as "C5": its leading ASCII letters
// read in base 26 (A = 1 ... Z = 26), minus 1. Nothing when the reference does
// not start with a letter; 1,048,576 for letter runs beyond that.
inline std::optional<std::size_t> columnIndexFromReference(std::string_view reference) {
    constexpr std::size_t kBeyond = 1'048'576;
    std::size_t number = 0;
    std::size_t letters = 0;
    for (const char ch : reference) {
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        if (upper < 'A' || upper > 'Z') break;
        ++letters;
        number = number * 26 + static_cast<std::size_t>(upper - 'A' + 1);
        if (number > kBeyond) return kBeyond;
    }
    if (letters == 0) return std::nullopt;
    return number - 1;
}

// An optional sign and decimal digits, nothing else; nothing when the text is
// not such an integer or does not fit 64 bits.
inline std::optional<std::int64_t> parseInteger(std::string_view text) {
    // Styles, string indexes and row numbers are short digit runs: read
    // directly (18 digits never overflow).
    if (!text.empty() && text.size() <= 18) {
        std::int64_t value = 0;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            const auto digit = static_cast<unsigned>(text[i] - '0');
            if (digit > 9) break;
            value = value * 10 + digit;
        }
        if (i == text.size()) return value;
    }
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Whether a number format id is one of the built-in date and time formats.
bool isBuiltinDateFormat(std::int64_t id);

// Whether a custom number format code shows a date or time: after removing
// double-quoted runs, backslash escapes and bracketed runs (colours,
// conditions, locales, elapsed-time units), one of y, m, d, h, s is left.
bool isDateFormatCode(std::string_view code);

// Appends a date serial to `out` as "YYYY-MM-DD" (time of day dropped),
// counted from 1899-12-30, or from 1904-01-01 in the 1904 system. Returns
// false, leaving `out` as it was, when the trimmed text is not a decimal
// number or lies beyond 2,958,466 days either way. The text is read whole
// before `out` changes, so it may be a view into `out`.
bool appendIsoDate(std::string& out, std::string_view serial, bool uses1904);

}  // namespace tallyrise
