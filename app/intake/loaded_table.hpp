#pragma once
// The loaded-table types: one parsed input file, and the error of file intake.
//
// A LoadedTable is built once (by buildLoadedTable) and never changed; it is
// shared read-only as std::shared_ptr<const LoadedTable>. Cells are stored
// compactly: one text buffer holding every cell back to back, and one end
// offset per cell, row after row. A TableRow is a cheap view of one row.
//
// Each data row also knows the row number it has in its file, the way a
// spreadsheet shows it: the header is row 1 and blank rows, though left
// out of the table, keep their numbers. Most files have no blank rows, so
// only the places where the numbering jumps are stored.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

class LoadedTable {
public:
    // Takes the finished parts; cellText holds every cell of every row, and
    // cellEnds[r * keys.size() + c] is the end offset of row r's cell c (the
    // cell starts where the previous one ends). `fileRowJumps`, ascending by
    // row, say where the file's row numbers stop following row index + 2
    // (none: the header is row 1 and no blank row lies between data rows).
    // Use buildLoadedTable to make one.
    LoadedTable(std::string fileName, std::optional<std::string> sheetName,
                std::vector<std::string> headers, std::vector<std::string> keys,
                std::string cellText, std::vector<std::uint32_t> cellEnds,
                std::vector<FileRowJump> fileRowJumps = {});

    const std::string& fileName() const { return fileName_; }
    const std::optional<std::string>& sheetName() const { return sheetName_; }
    const std::vector<std::string>& headers() const { return headers_; }
    const std::vector<std::string>& keys() const { return keys_; }

    std::size_t rowCount() const { return rowCount_; }
    std::size_t columnCount() const { return keys_.size(); }
    TableRow row(std::size_t index) const { return TableRow(*this, index); }

    // Position of a column key, or nothing when the table has no such key.
    std::optional<std::size_t> columnIndex(std::string_view key) const;
    std::string_view cell(std::size_t row, std::size_t column) const;
    // The number of data row `row` in its file, counting every record or
    // sheet row, blank ones too, with the header as row 1.
    std::size_t fileRow(std::size_t row) const;

private:
    std::string fileName_;
    std::optional<std::string> sheetName_;
    std::vector<std::string> headers_;
    std::vector<std::string> keys_;
    std::string cellText_;
    std::vector<std::uint32_t> cellEnds_;
    std::vector<FileRowJump> fileRowJumps_;
    std::size_t rowCount_ = 0;
};

using LoadedTablePtr = std::shared_ptr<const LoadedTable>;

}  // namespace tallyrise
