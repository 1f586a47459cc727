#pragma once
// Building a LoadedTable row by row: the trimming, blank-row and column-key
// rules shared by the delimited-text and the workbook paths.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intake/intake_failure.hpp"
#include "intake/loaded_table.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {

// One key per header: the header lower-cased with only a-z and 0-9 kept;
// "column" + position when nothing is left; "column_" + position for
// "prototype" and "constructor"; the k-th repeat of a key gets "_" + k. A
// key that would repeat an earlier one (say an empty third header, named
// "column3", after a header "Column 3") takes the next free suffix, so keys
// are always unique.
std::vector<std::string> makeColumnKeys(const std::vector<std::string>& headers);

// At most this many cells holding text in a table. Empty cells, padding
// included, cost nothing to store and do not count here.
inline constexpr std::size_t kMaxTableCells = 30'000'000;

// At most this many cells in a table's grid, its data rows times its
// columns, empty ones included: every reader that walks the grid (the
// tool's load prints every cell of it) takes a step per cell, so a sheet
// with one cell at column XFD and many rows must not get that far. Twice
// the stored cells, so that short rows under a wide header stay cheap; a
// grid past it has more cells than kMaxTableCells, as its message says.
inline constexpr std::size_t kMaxTableGrid = 2 * kMaxTableCells;

// At most this much text in a table's headers and cells together, as
// stored (trimmed). Cells repeat a workbook's shared strings, so a small
// workbook could otherwise name gigabytes of text; the largest delimited
// file holds far less.
inline constexpr std::size_t kMaxTableText = 128u << 20;

// At most this many columns, as in spreadsheet programs. Every column costs
// a header and a key, and every reader of the table a step per row, so a
// header line of millions of delimiters must not get that far.
inline constexpr std::size_t kMaxTableColumns = 16'384;

// Accumulates data rows into stored cells. Cells are trimmed as they
// arrive; empty ones and those past the header width are not stored, and a
// row whose cells are all blank is left out.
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
        tooManyCells,  // the table would pass kMaxTableCells or kMaxTableGrid
        tooMuchText,   // the table would pass kMaxTableText
    };

    // Cells that are slices of `source` are stored as views into it from now
    // on; finish() must then be given the string `source` views, whose
    // bytes the table keeps. Call before the first cell.
    void viewInto(std::string_view source);

    // The next cell of the current row.
    void addCell(std::string_view cell) { addCellAt(column_, cell); }
    // A cell at a column after those already added to the current row.
    void addCellAt(std::size_t column, std::string_view cell);
    // Ends the row. After a failure outcome the builder must not be used.
    RowOutcome endRow();

    // The row ended next has this number in its file (the header being row 1
    // unless blank rows come first); the rows after it count on from there,
    // blank ones included. Without a call the first row is file row 2.
    void setNextFileRow(std::size_t fileRow) { nextFileRow_ = fileRow; }

    // Rows after the first `rows` kept are checked against the limits as
    // if stored, but not stored: a table of a file's first rows that
    // refuses the file exactly as its whole table would.
    void storeRowsUpTo(std::size_t rows) { rowsStored_ = rows; }

    std::size_t rowCount() const { return cells_.rowStarts.size() - 1; }
    std::size_t columnCount() const { return headers_.size(); }

    LoadedTable finish(const std::string& fileName, std::optional<std::string> sheetName,
                       FileBytes source = {});

    // The intake failure of a failure outcome; nothing for kept and blank.
    // Inline: it is asked after every row.
    static std::optional<IntakeFailure> failureOf(RowOutcome outcome) {
        switch (outcome) {
        case RowOutcome::kept:
        case RowOutcome::blank:
            break;
        case RowOutcome::tooManyCells:
            return IntakeFailure::tooManyCells;
        case RowOutcome::tooMuchText:
            return IntakeFailure::tooMuchText;
        }
        return std::nullopt;
    }

private:
    // Records that the row about to be kept breaks the count of file rows.
    void noteJump(std::size_t fileRow);

    std::vector<std::string> headers_;
    StoredCells cells_;
    std::string_view source_;                      // what cells may view, once viewInto was called
    std::size_t textSize_ = 0;                     // header and cell text so far
    std::size_t column_ = 0;                       // position of the next cell of addCell
    bool rowBlank_ = true;                         // no non-blank cell in the current row yet
    RowOutcome failure_ = RowOutcome::kept;        // a limit passed in the current row
    std::size_t nextFileRow_ = 2;                  // file row number of the current row
    std::size_t nextFollowingFileRow_ = 2;         // the next kept row's file row when no jump comes between
    std::size_t rowsStored_ = ~std::size_t{0};     // rows stored; the rest only checked
    std::size_t cellsPassed_ = 0;                  // cells and rows checked but not stored
    std::size_t rowsPassed_ = 0;
};

// addCellAt and endRow are inline: the readers call them for every cell and row.
inline void TableBuilder::addCellAt(std::size_t column, std::string_view cell) {
    column_ = column + 1;
    const std::string_view trimmed = trimText(cell);
    if (trimmed.empty()) return;
    rowBlank_ = false;
    if (column >= headers_.size() || failure_ != RowOutcome::kept) return;
    // Checked before the text is copied, so a refused table never holds it.
    if (trimmed.size() > kMaxTableText - textSize_) {
        failure_ = RowOutcome::tooMuchText;
        return;
    }
    textSize_ += trimmed.size();
    if (rowCount() >= rowsStored_) {
        ++cellsPassed_;
        return;
    }
    // A slice of the source is stored as a view into it; any other text
    // (assembled by unquoting, or with no source) is copied. A text lies
    // wholly inside the source or wholly outside it, so its start tells.
    std::size_t begin = reinterpret_cast<std::uintptr_t>(trimmed.data()) - reinterpret_cast<std::uintptr_t>(source_.data());
    if (begin >= source_.size()) {
        begin = source_.size() + cells_.text.size();
        cells_.text.append(trimmed);
    }
    cells_.add(begin, trimmed.size(), column);
}

inline TableBuilder::RowOutcome TableBuilder::endRow() {
    column_ = 0;
    const std::size_t fileRow = nextFileRow_++;
    // A blank row stored nothing.
    if (rowBlank_) return RowOutcome::blank;
    rowBlank_ = true;
    if (failure_ != RowOutcome::kept) return failure_;
    const std::size_t rows = rowCount() + rowsPassed_;
    if (cells_.count() + cellsPassed_ > kMaxTableCells || (rows + 1) * headers_.size() > kMaxTableGrid)
        return RowOutcome::tooManyCells;
    if (rowCount() >= rowsStored_) {
        ++rowsPassed_;
        return RowOutcome::kept;
    }
    if (fileRow != nextFollowingFileRow_) noteJump(fileRow);
    ++nextFollowingFileRow_;
    cells_.rowStarts.push_back(static_cast<std::uint32_t>(cells_.count()));
    return RowOutcome::kept;
}

}  // namespace tallyrise
