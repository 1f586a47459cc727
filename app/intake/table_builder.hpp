#pragma once
// Building a LoadedTable row by row: the trimming, blank-row and column-key
// rules shared by the delimited-text and the workbook paths.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intake/loaded_table.hpp"

namespace tallyrise {

// One key per header: the header lower-cased with only a-z and 0-9 kept;
// "column" + position when nothing is left; "column_" + position for
// "prototype" and "constructor"; the k-th repeat of a key gets "_" + k. A
// key that would repeat an earlier one (say an empty third header, named
// "column3", after a header "Column 3") takes the next free suffix, so keys
// are always unique.
std::vector<std::string> makeColumnKeys(const std::vector<std::string>& headers);

// At most this many cells (rows times columns) in a table. Short rows under
// a wide header are padded, so a small file could otherwise ask for
// gigabytes: 1,000 header cells over 200,000 one-cell rows.
inline constexpr std::size_t kMaxTableCells = 30'000'000;

// At most this many columns, as in spreadsheet programs. Every column costs
// a header, a key and a cell per row, so a header line of millions of
// delimiters must not get that far.
inline constexpr std::size_t kMaxTableColumns = 16'384;
extern const char* const kTooManyColumns;  // "The file has more than 16384 columns."

// The error of a file without a single data row.
extern const char* const kNeedsDataRows;  // "The file needs a header row and at least one data row."

// Accumulates data rows into one text buffer with end offsets. Cells are
// trimmed as they arrive, cells past the header width dropped, short rows
// padded with "", and a row whose cells are all blank left out.
class TableBuilder {
public:
    // `headers` are the header cells as read (at most kMaxTableColumns); they
    // are trimmed here. The capacities are hints that avoid regrowing the
    // buffers.
    explicit TableBuilder(const std::vector<std::string>& headers, std::size_t textCapacity = 0,
                          std::size_t cellCapacity = 0);

    enum class RowOutcome {
        kept,
        blank,         // left out
        tooManyCells,  // the table would pass kMaxTableCells
        tooMuchText,   // the text would outgrow the 32-bit offsets
    };

    void addCell(std::string_view cell);
    // Ends the row. After a failure outcome the builder must not be used.
    RowOutcome endRow();

    // The row ended next has this number in its file (the header being row 1
    // unless blank rows come first); the rows after it count on from there,
    // blank ones included. Without a call the first row is file row 2.
    void setNextFileRow(std::size_t fileRow) { nextFileRow_ = fileRow; }

    std::size_t rowCount() const { return rowCount_; }
    std::size_t columnCount() const { return headers_.size(); }

    LoadedTable finish(const std::string& fileName, std::optional<std::string> sheetName);

    // The message of a failure outcome; nullptr for kept and blank.
    static const char* failureMessage(RowOutcome outcome);

private:
    // Records a jump when the kept row's file row breaks the count.
    void noteFileRow(std::size_t fileRow);

    std::vector<std::string> headers_;
    std::string cellText_;
    std::vector<std::uint32_t> cellEnds_;
    std::size_t column_ = 0;         // position of the next cell in the current row
    bool rowBlank_ = true;           // no non-blank cell in the current row yet
    std::size_t rowTextStart_ = 0;   // where the current row's text begins
    std::size_t rowCount_ = 0;
    std::size_t nextFileRow_ = 2;        // file row number of the current row
    std::vector<FileRowJump> fileRowJumps_;
};

}  // namespace tallyrise
