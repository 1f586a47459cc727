#pragma once
// Delimited text straight into a LoadedTable, without an intermediate list
// of records: the same result as buildLoadedTable(parseCsv(text), ...) with
// one copy of each cell.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/file_bytes.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

// Throws FileReadError "The file has more than 200000 rows." as soon as the
// record limit passes, or the table-building errors.
LoadedTable readCsvTable(std::string_view text, const std::string& fileName);

// The table of the first `rows` kept rows alone, the rest of the text not
// read: the same errors as the whole table's for those rows.
LoadedTable readCsvHead(std::string_view text, const std::string& fileName, std::size_t rows);

// The same for the text of `source` from `textStart` on, kept in the table:
// cells that are slices of it are views, not copies.
LoadedTable readCsvTable(FileBytes source, std::size_t textStart, const std::string& fileName);

}  // namespace tallyrise
