#pragma once
// The XLSX workbook reader: rows of the first worksheet.

#include <cstddef>
#include <string>
#include <string_view>

#include "intake/load_table.hpp"

namespace tallyrise {

// At most this many non-blank rows, header included, in a workbook's sheet.
inline constexpr std::size_t kMaxWorkbookRows = 200'000;

struct WorkbookRows {
    RawRows rows;                        // header first, blank rows left out
    std::vector<std::size_t> rowNumbers;  // each row's number in the sheet, from 1
    std::string sheetName;               // "Sheet1" when the workbook names none
};

// Reads the first worksheet of an XLSX workbook. Throws FileReadError.
WorkbookRows readWorkbookRows(std::string_view bytes);

}  // namespace tallyrise
