#pragma once
// The loaded-table types: one parsed input file, and the error of file intake.
//
// A LoadedTable is built once (by buildLoadedTable) and never changed; it is
// shared read-only as std::shared_ptr<const LoadedTable>. Only cells holding
// text are stored, row after row, each with where its text lies and its
// column. Empty cells, the padding of short rows under a wide header
// included, take no room. A TableRow is a cheap view of one row.
//
// Each data row also knows the row number it has in its file, the way a
// spreadsheet shows it: the header is row 1 and blank rows, though left
// out of the table, keep their numbers. Most files have no blank rows, so
// only the places where the numbering jumps are stored.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_bytes.hpp"
#include "base/huge_pages.hpp"

namespace tallyrise {

// The failure of file intake the user can act on; what() is the finished
// English message, shown as it is.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string message() const { return what(); }
};

class LoadedTable;

// From data row `row` on, the file's row numbers continue from `fileRow`.
struct FileRowJump {
    std::uint32_t row;
    std::uint32_t fileRow;

    bool operator==(const FileRowJump&) const = default;
};

// One cell that holds text: where its text begins, how long it is and its
// column, together in 8 bytes, so that reading a cell touches one place.
// A length of kLongCell or more is kLongCell here and the length itself in
// StoredCells::longLengths.
struct StoredCell {
    static constexpr std::uint16_t kLongCell = 0xFFFF;
    std::uint32_t begin;
    std::uint16_t length;
    std::uint16_t column;
};

// The cells of a table that hold text. Row r's cells are the entries
// [rowStarts[r], rowStarts[r + 1]) of `cells`, in ascending column order. A
// table read from a file's own text keeps that text (or the file itself,
// mapped) in `source`: a begin below source.size() is in `source`, a larger
// one in `text` counted on from source.size(). Most cells of a delimited
// file are then views into it, and only those changed by unquoting are
// copied; without a source every cell's text is in `text`.
struct StoredCells {
    std::string text;
    LargeVector<StoredCell> cells;
    std::vector<std::uint32_t> rowStarts{0};
    // Ascending by row: where the file's row numbers stop following row
    // index + 2 (none: the header is row 1 and no blank row lies between
    // data rows).
    std::vector<FileRowJump> fileRowJumps;
    FileBytes source;
    // The lengths of the long cells, by cell index, ascending.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> longLengths;

    std::size_t count() const { return cells.size(); }
    // Stores the next cell; its text begins at `begin` as counted above.
    void add(std::size_t begin, std::size_t length, std::size_t column) {
        if (length >= StoredCell::kLongCell)
            longLengths.emplace_back(static_cast<std::uint32_t>(cells.size()), static_cast<std::uint32_t>(length));
        cells.push_back({static_cast<std::uint32_t>(begin),
                         static_cast<std::uint16_t>(std::min<std::size_t>(length, StoredCell::kLongCell)),
                         static_cast<std::uint16_t>(column)});
    }
};

// One data row: the trimmed cell text of every column, in column order.
class TableRow {
public:
    TableRow(const LoadedTable& table, std::size_t index) : table_(&table), index_(index) {}

    // Cell of a column position; "" past the last column.
    std::string_view cell(std::size_t column) const;
    // Cell under a column key; "" when the key is not one of the table's keys.
    // In loops, resolve the key once with LoadedTable::columnIndex instead.
    std::string_view cell(std::string_view key) const;
    std::size_t size() const;

private:
    const LoadedTable* table_;
    std::size_t index_;
};

// The stored cells of one row, for a pass that reads several cells of
// every row: the row is looked up once.
class RowCells {
public:
    RowCells(const StoredCells& stored, std::size_t row)
        : stored_(&stored), first_(stored.rowStarts[row]), last_(stored.rowStarts[row + 1]) {}

    // The cell of a column position; "" when the row holds no text there.
    std::string_view operator[](std::size_t column) const;

private:
    const StoredCells* stored_;
    std::size_t first_;
    std::size_t last_;
};

class LoadedTable {
public:
    // Takes the finished parts. Readers use buildLoadedTable or TableBuilder.
    LoadedTable(std::string fileName, std::optional<std::string> sheetName,
                std::vector<std::string> headers, std::vector<std::string> keys, StoredCells cells);

    // The same from every cell of every row: cellText holds them back to
    // back, and cellEnds[r * keys.size() + c] is the end offset of row r's
    // cell c (the cell starts where the previous one ends).
    LoadedTable(std::string fileName, std::optional<std::string> sheetName,
                std::vector<std::string> headers, std::vector<std::string> keys,
                std::string cellText, const std::vector<std::uint32_t>& cellEnds);

    const std::string& fileName() const { return fileName_; }
    const std::optional<std::string>& sheetName() const { return sheetName_; }
    const std::vector<std::string>& headers() const { return headers_; }
    const std::vector<std::string>& keys() const { return keys_; }

    std::size_t rowCount() const { return cells_.rowStarts.size() - 1; }
    // Data row `row`'s number in its file (the header being row 1, or the
    // row after the lines above it).
    std::size_t fileRow(std::size_t row) const;
    // Lines above the header row that are not part of the table (a title,
    // the period covered, blank lines).
    std::size_t linesAboveHeader() const { return linesAboveHeader_; }
    // Set by the loader that found the header below such lines, before the
    // table is shared.
    void setLinesAboveHeader(std::size_t lines) { linesAboveHeader_ = lines; }
    std::size_t columnCount() const { return keys_.size(); }
    TableRow row(std::size_t index) const { return TableRow(*this, index); }

    // Position of a column key, or nothing when the table has no such key.
    std::optional<std::size_t> columnIndex(std::string_view key) const;
    std::string_view cell(std::size_t row, std::size_t column) const;
    // The cells of a row in range, to be read by column positions in range.
    RowCells cells(std::size_t row) const { return RowCells(cells_, row); }

private:
    std::string fileName_;
    std::optional<std::string> sheetName_;
    std::vector<std::string> headers_;
    std::vector<std::string> keys_;
    StoredCells cells_;
    std::size_t linesAboveHeader_ = 0;
};

// Defined here so that the analysis passes, which read a few cells of every
// row, have it inlined.
inline std::string_view RowCells::operator[](std::size_t column) const {
    const StoredCell* const stored = stored_->cells.data();
    // Columns ascend strictly, so column c is stored at index first + c or
    // before it; in a row without empty cells exactly there.
    std::size_t at = first_ + column;
    if (at >= last_ || stored[at].column != column) {
        const StoredCell* const end = stored + std::min(last_, at);
        const StoredCell* const found =
            std::lower_bound(stored + first_, end, column,
                             [](const StoredCell& cell, std::size_t c) { return cell.column < c; });
        if (found == end || found->column != column) return {};
        at = static_cast<std::size_t>(found - stored);
    }
    const StoredCell cell = stored[at];
    std::size_t length = cell.length;
    if (length == StoredCell::kLongCell) {
        const auto& longs = stored_->longLengths;
        length = std::lower_bound(longs.begin(), longs.end(),
                                  std::pair<std::uint32_t, std::uint32_t>(static_cast<std::uint32_t>(at), 0))
                     ->second;
    }
    const std::string_view source = stored_->source.view();
    return cell.begin < source.size() ? std::string_view(source.data() + cell.begin, length)
                                      : std::string_view(stored_->text.data() + (cell.begin - source.size()), length);
}

inline std::string_view LoadedTable::cell(std::size_t row, std::size_t column) const {
    if (row >= rowCount() || column >= keys_.size()) return {};
    return cells(row)[column];
}

using LoadedTablePtr = std::shared_ptr<const LoadedTable>;

}  // namespace tallyrise
