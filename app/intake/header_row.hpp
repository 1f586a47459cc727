#pragma once
// Where the header row of a delimited text begins. Report-style exports
// start with a title, the period covered or blank lines before the header;
// read from the first line, such a file has one column named after the
// title and its real headers as data.

#include <cstddef>
#include <string_view>

namespace tallyrise {

// At most this many lines are looked at for the header.
inline constexpr std::size_t kHeaderSearchLines = 12;
// A line longer than this ends the search: title lines are short, and a
// hostile line of millions of delimiters must not be split here.
inline constexpr std::size_t kMaxHeaderSearchLineBytes = 65'536;

// Where the header row starts and how many lines lie above it.
struct HeaderRowStart {
    std::size_t offset = 0;  // of the header line in the text
    std::size_t lines = 0;   // lines above it: titles, periods, blank lines
};

// The first of the first kHeaderSearchLines lines whose fields look like
// column names (two or more filled, none of them a number) and that is
// followed by a line of as many fields, when every line above it has fewer
// filled fields; otherwise the first line (offset 0, no lines above), also
// when a line above kMaxHeaderSearchLineBytes comes first.
HeaderRowStart findHeaderRow(std::string_view text);

}  // namespace tallyrise
