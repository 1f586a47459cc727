#pragma once
// The XLSX workbook reader: rows of the first worksheet.

#include <string>
#include <string_view>

#include "intake/load_table.hpp"

namespace tallyrise {

struct WorkbookRows {
    RawRows rows;           // header first, blank rows left out
    std::string sheetName;  // "Sheet1" when the workbook names none
};

// Reads the first worksheet of an XLSX workbook. Throws FileReadError.
WorkbookRows readWorkbookRows(std::string_view bytes);

}  // namespace tallyrise
