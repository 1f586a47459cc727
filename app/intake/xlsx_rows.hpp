#pragma once
// A workbook opened for one row pass without its table: the table of its
// first rows, from which the columns are chosen, and its sheet's rows as a
// row source read straight from the sheet each time the pass reads them.
// Only the first rows are read here; the pass's reading checks the rest, so
// a workbook its table would refuse is refused with the same error, and
// settle() makes that refusal come before any other.

#include <cstddef>
#include <optional>
#include <string>

#include "base/file_bytes.hpp"
#include "intake/loaded_table.hpp"
#include "intake/table_row_source.hpp"
#include "intake/xlsx_row_source.hpp"

namespace tallyrise {

class XlsxRows {
public:
    // The bytes must read as a workbook (readsAsWorkbook). Throws
    // FileReadError as loadOwnedTableFile does. A sheet the stream cannot
    // read alone (one that needs the parser, or is not deflated) is loaded
    // as a table instead.
    XlsxRows(FileBytes bytes, const std::string& fileName, std::size_t headRows);
    XlsxRows(const XlsxRows&) = delete;
    XlsxRows& operator=(const XlsxRows&) = delete;

    // The first rows (or the whole table), with the headers, keys and lines above the header.
    const LoadedTable& head() const { return *head_; }
    const RowSource& rows() const;
    // Reads the rest of the sheet when no reading went through it: an error
    // found from the first rows must give way to the table's refusal.
    // Throws FileReadError.
    void settle() const;

private:
    void open(const std::string& fileName, std::size_t headRows);

    FileBytes bytes_;
    std::optional<LoadedTable> head_;
    std::optional<XlsxRowSource> scan_;
    std::optional<TableRowSource> table_;
};

}  // namespace tallyrise
