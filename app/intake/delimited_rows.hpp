#pragma once
// A delimited file opened for one row pass without its table: the table of
// its first rows, from which the columns are chosen, and every record as a
// row source read straight from the file's text.

#include <cstddef>
#include <optional>
#include <string>

#include "base/file_bytes.hpp"
#include "intake/csv_row_source.hpp"
#include "intake/loaded_table.hpp"
#include "intake/table_row_source.hpp"
#include "intake/text_decoding.hpp"

namespace tallyrise {

class DelimitedRows {
public:
    // The bytes must read as delimited text (readsAsDelimitedText). Throws
    // FileReadError as loadOwnedTableFile does. A file with so many lines
    // that its rows might pass a table limit is loaded as a table instead,
    // so that the limit's error comes before anything else is read, as it
    // does for a table.
    DelimitedRows(FileBytes bytes, const std::string& fileName, std::size_t headRows, std::size_t maxBytes);
    DelimitedRows(const DelimitedRows&) = delete;
    DelimitedRows& operator=(const DelimitedRows&) = delete;

    // The first rows (or the whole table), with the headers, keys and lines above the header.
    const LoadedTable& head() const { return *head_; }
    const RowSource& rows() const;

private:
    FileBytes bytes_;
    DecodedText decoded_ = DecodedText::viewing({});
    std::optional<LoadedTable> head_;
    std::optional<CsvRowSource> scan_;
    std::optional<TableRowSource> table_;
};

}  // namespace tallyrise
