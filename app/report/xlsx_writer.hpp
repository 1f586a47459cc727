#pragma once
// A workbook written from typed tables: one worksheet per table, its first
// row the column headers (bold, frozen while the rest scrolls), every figure
// a real number with a number format, every other cell an inline string.
// No cell is ever a formula, so a text that starts with "=" stays text.
//
//   cell kind        written as
//   money, ratio     number, "#,##0.00"
//   count            number, "0"
//   percent          its ratio, "0%", "0.0%" or "0.00%" by its decimals
//   month, text      inline string
//   empty            no cell
//   not given (NaN)  the string "-", as cellText writes it
//
// Text is XML-escaped; characters XML 1.0 forbids (controls other than tab,
// LF and CR, U+FFFE, U+FFFF) are left out and malformed UTF-8 becomes U+FFFD.
// The same sheets always give the same bytes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report_cell.hpp"

namespace tallyrise {

struct XlsxSheet {
    std::string name;  // made valid by xlsxSheetNames
    std::vector<std::string> headers;
    std::vector<std::vector<Cell>> rows;
    // Rows made one at a time rather than held, after `rows`: row r of
    // `madeRows` is madeRow(r). A table of customers by month is written so.
    std::size_t madeRows = 0;
    std::function<std::vector<Cell>(std::size_t)> madeRow{};
};

// The package (ZIP) of a workbook holding `sheets` in order; at least one.
std::string buildXlsx(const std::vector<XlsxSheet>& sheets);

// Names a spreadsheet accepts, one per wanted name, in order: each of
// []:*?/\ and every control character turned into "-", spaces and
// apostrophes trimmed from both ends, cut to 31 UTF-16 units at a character
// boundary; an empty name and the reserved "History" become "Sheet N"; a name
// equal (case aside) to an earlier one gets " (2)", " (3)", ... within the 31.
std::vector<std::string> xlsxSheetNames(const std::vector<std::string>& wanted);

}  // namespace tallyrise
