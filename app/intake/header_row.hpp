#pragma once
// Where the header row of an export begins. Report-style exports start with
// a title, the period covered or blank lines before the header; read from
// the first row, such a file has one column named after the title and its
// real headers as data.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tallyrise {

// At most this many rows (lines of a text) are looked at for the header.
inline constexpr std::size_t kHeaderSearchLines = 12;
// A line longer than this ends the search: title lines are short, and a
// hostile line of millions of delimiters must not be split here.
inline constexpr std::size_t kMaxHeaderSearchLineBytes = 65'536;

// What the header search needs to know of one row.
struct RowShape {
    std::size_t width = 0;   // fields up to the last one, filled or not
    std::size_t filled = 0;  // fields with text
    bool names = false;      // two or more filled fields, none of them a number
};

// The shape of a row of (untrimmed) fields.
RowShape rowShape(std::span<const std::string_view> fields);

// The header among the first rows of a file: the first row when the first
// row with text has two or more filled fields (blank rows before it are no
// title); else the first row whose fields look like column
// names, that has more filled fields than every row above it and that is
// followed by a row of two or more filled fields within its width. Nothing
// when no row qualifies yet
// (the caller takes the first row once it has seen kHeaderSearchLines rows
// or the end of the file).
std::optional<std::size_t> findHeaderAmong(std::span<const RowShape> rows);

// Where the header row starts in a delimited text and how many lines lie
// above it.
struct HeaderRowStart {
    std::size_t offset = 0;  // of the header line in the text
    std::size_t lines = 0;   // lines above it: titles, periods, blank lines
};

// findHeaderAmong over the first kHeaderSearchLines lines of the text; the
// first line (offset 0, no lines above) when none qualifies or a line longer
// than kMaxHeaderSearchLineBytes comes first.
HeaderRowStart findHeaderRow(std::string_view text);

}  // namespace tallyrise
