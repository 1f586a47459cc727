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
    RawRows rows;           // header first, blank rows left out
    std::string sheetName;  // "Sheet1" when the workbook names none
};

// How a worksheet's rows are read: streamed, scanned as the sheet's part is
// decoded when the whole sheet keeps to the plain form workbook writers
// use, else as scanned; scanned straight from the whole sheet's text where
// it keeps to that form, the XML parser taking any other rows; or all of
// them parsed, the reading the others must match in every row and every
// refusal.
enum class SheetReading { streamed, scanned, parsed };

// Reads the first worksheet of an XLSX workbook as rows of cell texts, each
// padded to its last cell. Throws FileReadError.
WorkbookRows readWorkbookRows(std::string_view bytes, SheetReading reading = SheetReading::streamed);

// The first worksheet as a table, as buildLoadedTable would make it of
// readWorkbookRows' rows, without the rows in between: shared strings are
// copied only into the table, padding costs nothing, and the row, cell and
// text limits are checked while the sheet is read. Throws FileReadError.
LoadedTable readWorkbookTable(std::string_view bytes, const std::string& fileName,
                              SheetReading reading = SheetReading::streamed);

}  // namespace tallyrise
