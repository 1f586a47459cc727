#pragma once
// A workbook's first sheet, opened: its archive, the parts its cells need,
// and where its rows are, so that the rows can be read more than once.

#include <string>
#include <string_view>

#include "intake/xlsx_reader.hpp"
#include "intake/xlsx_sheet_rows.hpp"
#include "intake/zip_container.hpp"

namespace tallyrise {

struct OpenedSheet {
    ZipContainer zip;       // views the workbook's bytes
    std::string partName;   // the sheet's entry in the archive
    std::string sheetName;  // "Sheet1" when the workbook names none
    CellContext context;
};

// Opens the workbook and reads its shared strings and styles. Throws FileReadError.
OpenedSheet openFirstSheet(std::string_view bytes);

// Reads the sheet's rows into the sink, as `reading` says. Throws FileReadError.
void readSheetRows(OpenedSheet& sheet, RowSink& sink, SheetReading reading);

}  // namespace tallyrise
