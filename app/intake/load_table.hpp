#pragma once
// Loading a file's bytes into a LoadedTable: format dispatch and table building.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_bytes.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

inline constexpr std::size_t kDefaultMaxFileBytes = 15'728'640;  // 15 MiB
inline constexpr std::size_t kUserFileMaxBytes = 20'971'520;     // 20 MiB

// Rows of cell texts, header row first, as the readers deliver them.
using RawRows = std::vector<std::vector<std::string>>;

// Reads a CSV/TSV/TXT or XLSX file's bytes into a table. Pure function of its
// arguments; throws FileReadError (the only error it lets escape: running
// out of memory is one too, IntakeFailure::notEnoughMemory).
LoadedTable loadTableFile(std::string_view bytes, const std::string& fileName,
                          std::size_t maxBytes = kDefaultMaxFileBytes);

// The same, keeping the bytes (a string, or the file mapped): a delimited
// file's cells are then views into its text rather than copies, and the
// table holds the file once.
LoadedTable loadOwnedTableFile(FileBytes bytes, const std::string& fileName,
                               std::size_t maxBytes = kDefaultMaxFileBytes);
inline LoadedTable loadOwnedTableFile(std::string bytes, const std::string& fileName,
                                      std::size_t maxBytes = kDefaultMaxFileBytes) {
    return loadOwnedTableFile(FileBytes(std::move(bytes)), fileName, maxBytes);
}

// Whether loadOwnedTableFile reads the bytes as delimited text: not empty,
// within maxBytes, and neither a workbook nor an old .xls file.
bool readsAsDelimitedText(std::string_view bytes, const std::string& fileName,
                          std::size_t maxBytes = kDefaultMaxFileBytes);

// Whether loadOwnedTableFile reads the bytes as a workbook: not empty,
// within maxBytes, and named or signed as one.
bool readsAsWorkbook(std::string_view bytes, const std::string& fileName,
                     std::size_t maxBytes = kDefaultMaxFileBytes);

// The shared last step of both formats: trims cells, forms column keys,
// leaves out blank rows. Throws FileReadError with fewer than two rows.
LoadedTable buildLoadedTable(const RawRows& rows, const std::string& fileName,
                             std::optional<std::string> sheetName);

}  // namespace tallyrise
